// A folder of images added to a new label job in one go: every image becomes a page in the order
// chosen, the job takes the first image's name, and a broken file leaves one line in the label
// section while the rest are added. Files dropped on the job's window join it the same way; the
// layout chooser's two cards set up the grid and the sticker job.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { bolumAc, evEkraniAc, kayitliAyarlar, pngYap, programiBaslat, tarayiciAc } from './ortak.mjs';

// A baseline JPEG header of w × h pixels with JFIF at 100 dpi: the converter passes JPEG data
// through, so a header is all it reads.
function jpeg(w, h) {
  const jfif = Buffer.from([0xff, 0xe0, 0, 16, 0x4a, 0x46, 0x49, 0x46, 0, 1, 1, 1, 0, 100, 0, 100, 0, 0]);
  const sof = Buffer.from([0xff, 0xc0, 0, 11, 8, h >> 8, h & 255, w >> 8, w & 255, 1, 1, 0x11, 0]);
  const sos = Buffer.from([0xff, 0xda, 0, 8, 1, 1, 0, 0, 63, 0]);
  return Buffer.concat([Buffer.from([0xff, 0xd8]), jfif, sof, sos, Buffer.from([0, 0xff, 0xd9])]);
}

const klasor = mkdtempSync(join(tmpdir(), 'kolvex-etiket-'));
const dosyalar = [
  ['Kavanoz.png', pngYap(40, 20)],
  ['Kapak.png', pngYap(30, 30)],
  ['bozuk.png', Buffer.from([137, 80, 78, 71, 13, 10, 26, 10, 0, 0])],
  ['Logo.jpg', jpeg(200, 100)],
  ['Serit.png', pngYap(10, 50)],
].map(([ad, bayt]) => {
  writeFileSync(join(klasor, ad), bayt);
  return join(klasor, ad);
});

let program, tarayici, sayfa;

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await evEkraniAc(program, tarayici);
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('a folder of images becomes one label job; the broken file is one line', async () => {
  await sayfa.getByRole('button', { name: 'Yeni etiket işi', exact: true }).click();
  await sayfa.getByRole('tab', { name: 'Yeni etiket işi', selected: true }).waitFor();
  await sayfa.getByRole('status').filter({ hasText: /^Bu iş boş\. Sağdaki Etiket sekmesinden/ }).waitFor();
  await bolumAc(sayfa, 'Etiket');
  program.yanitla({ tur: 'ac', yollar: dosyalar });
  await sayfa.getByRole('button', { name: 'Dosya ekle (PDF / resim)' }).click();

  await sayfa.getByRole('tab', { name: 'Kavanoz ve 3 resim', selected: true }).waitFor();
  assert.deepEqual(await sayfa.getByRole('list', { name: 'Eklenemeyen dosyalar' }).locator('li').allTextContents(), [
    'bozuk.png: Resim dosyası bozuk ya da eksik.',
  ]);
  const ayarlar = await kayitliAyarlar(program, 'Kavanoz ve 3 resim', (a) => a.order?.length === 4);
  assert.equal(ayarlar.etiketIsi, true);
  assert.deepEqual(
    Object.entries(ayarlar.stickerKaynaklar).map(([no, k]) => [no, k.ad, k.px]),
    [
      ['1', 'Kavanoz.png', [40, 20]],
      ['2', 'Kapak.png', [30, 30]],
      ['3', 'Logo.jpg', [200, 100]],
      ['4', 'Serit.png', [10, 50]],
    ],
  );
  assert.equal(await sayfa.getByRole('status').filter({ hasText: /^Bu iş boş/ }).count(), 0);
});

test('"Resim ölçüsü" gives every image page a print size in one step', async () => {
  await bolumAc(sayfa, 'Etiket');
  const olcu = sayfa.getByRole('group', { name: 'Resim ölçüsü' });
  const satirlar = olcu.getByRole('list', { name: 'Resimler' }).locator('li');
  // Logo.jpg carries 100 dpi, the PNGs a pixel per millimetre: too coarse, so marked low.
  assert.match(await satirlar.filter({ hasText: 'Logo.jpg' }).innerText(), /50,8 × 25,4 mm · 100 dpi$/);
  const kavanoz = satirlar.filter({ hasText: 'Kavanoz.png' });
  assert.match(await kavanoz.innerText(), /40 × 20 mm · 25 dpi$/);
  assert.equal(await kavanoz.getAttribute('class'), 'dusuk');

  await olcu.getByRole('button', { name: '85 × 55 mm' }).click();
  await olcu.getByRole('button', { name: 'Bütün resimlere uygula' }).click();
  await olcu.getByRole('status').filter({ hasText: '4 resim 85 × 55 mm ölçüsüne getirildi.' }).waitFor();
  await sayfa.waitForFunction(
    () => [...document.querySelectorAll('[aria-label="Resimler"] li')].every((li) => li.textContent.includes('85 × 55 mm')),
  );
  // Two images now share size and resolution: one line names both.
  assert.match(await satirlar.first().innerText(), /^2 resim \(Kavanoz\.png, Kapak\.png\) 85 × 55 mm · 9 dpi$/);
});

test('"Izgara dizim" lays the labels out with a square knife line and proposes bleed', async () => {
  await sayfa.getByRole('button', { name: /^Izgara dizim/ }).click();
  const ayarlar = await kayitliAyarlar(program, 'Kavanoz ve 3 resim', (a) => a.mode === 'multi');
  assert.equal(ayarlar.isTipi, 'etiket');
  assert.deepEqual(ayarlar.kesim.otomatik, { kose: 0 });

  await bolumAc(sayfa, 'Tabaka ve ızgara');
  const oneri = sayfa.getByRole('group', { name: 'Taşma yok: otomatik üret?' });
  await oneri.getByRole('button', { name: 'Aynala (2 mm)' }).click();
  const sonra = await kayitliAyarlar(program, 'Kavanoz ve 3 resim', (a) => a.otoTasma === 'aynala');
  assert.equal(sonra.bleed, 2);
  await oneri.waitFor({ state: 'detached' });
});

test('files dropped on the label job\'s window join that job; a GIF is one line', async () => {
  const ek = pngYap(20, 20);
  await sayfa.evaluate(
    ([png]) => {
      const aktarim = new DataTransfer();
      aktarim.items.add(new File([new Uint8Array(png)], 'Ek.png', { type: 'image/png' }));
      aktarim.items.add(new File(['GIF89a'], 'Hareketli.gif', { type: 'image/gif' }));
      for (const tur of ['dragenter', 'drop']) {
        window.dispatchEvent(new DragEvent(tur, { dataTransfer: aktarim, bubbles: true, cancelable: true }));
      }
    },
    [[...ek]],
  );
  const ayarlar = await kayitliAyarlar(program, 'Kavanoz ve 3 resim', (a) => a.order?.length === 5);
  assert.deepEqual([ayarlar.stickerKaynaklar['5'].ad, ayarlar.stickerKaynaklar['5'].px], ['Ek.png', [20, 20]]);
  await bolumAc(sayfa, 'Etiket');
  assert.deepEqual(await sayfa.getByRole('list', { name: 'Eklenemeyen dosyalar' }).locator('li').allTextContents(), [
    'Hareketli.gif: bu resim türü eklenemez; PNG, JPEG ya da TIFF olarak kaydedip yeniden ekle.',
  ]);
  assert.equal((await program.komut('isleri_listele')).isler.length, 1, 'no job of its own');
});

test('"Sticker dizimi" makes a sticker job with its settings, which a reload keeps', async () => {
  await sayfa.getByRole('tab', { name: 'İşler', exact: true }).click();
  await sayfa.getByRole('button', { name: 'Yeni etiket işi', exact: true }).click();
  await sayfa.getByRole('tab', { name: 'Yeni etiket işi', selected: true }).waitFor();
  await bolumAc(sayfa, 'Etiket');
  program.yanitla({ tur: 'ac', yollar: dosyalar.slice(0, 2) });
  await sayfa.getByRole('button', { name: 'Dosya ekle (PDF / resim)' }).click();
  await sayfa.getByRole('tab', { name: 'Kavanoz ve 1 resim', selected: true }).waitFor();

  await sayfa.getByRole('button', { name: /^Sticker dizimi.*sıkı dizim/ }).click();
  const ayarlar = await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.isTipi === 'sticker');
  assert.equal(ayarlar.mode, 'none');
  assert.equal(ayarlar.sourceSize, false);
  assert.ok(ayarlar.sw > 0 && ayarlar.sh > 0, 'a sheet of its own');
  assert.deepEqual(ayarlar.sticker, {
    enBuyuk: null,
    beyazKenar: 2,
    bicakIceri: 0,
    aralik: 2,
    donmeKipi: 'serbest',
    tabakayiDoldur: true,
    kenarBoslugu: 5,
    parca: 'tek',
    icBosluklariKes: false,
    kaynak: 'otomatik',
    saydamlikEsigi: 128,
    beyazEsigi: 240,
    aciAdimi: 15,
  });
  await sayfa.getByRole('button', { name: /^Sticker dizimi.*sıkı dizim/ }).waitFor({ state: 'detached' });

  await sayfa.reload();
  await sayfa.getByRole('tab', { name: 'Kavanoz ve 1 resim' }).click();
  await sayfa.getByRole('heading', { name: /^Resimler/ }).waitFor();
  assert.equal(await sayfa.getByRole('button', { name: /^Sticker dizimi.*sıkı dizim/ }).count(), 0, 'the chooser stays away');
  const sonra = await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.isTipi === 'sticker');
  assert.deepEqual(sonra.sticker, ayarlar.sticker);
  assert.deepEqual([sonra.sw, sonra.sh, sonra.sourceSize], [ayarlar.sw, ayarlar.sh, false]);
});
