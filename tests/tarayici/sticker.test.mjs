// The "Sticker dizimi" section of a sticker job made from images: its settings are edits the
// toolbar takes back, the nesting runs by itself and its sheets are drawn, and each open job keeps
// its own result through a reload and a change of tabs.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { bolumAc, evEkraniAc, kayitliAyarlar, kutuyaYaz, pngYap, programiBaslat, tarayiciAc } from './ortak.mjs';

const klasor = mkdtempSync(join(tmpdir(), 'kolvex-sticker-'));
const resim = (ad, w, h) => {
  writeFileSync(join(klasor, ad), pngYap(w, h));
  return join(klasor, ad);
};
// One pixel a millimetre: a 40 × 20 and a 30 × 30 mm sticker, and a 60 × 50 mm one for the second job.
const ilkResimler = [resim('Kavanoz.png', 40, 20), resim('Kapak.png', 30, 30)];
const ikinciResim = resim('Afis.png', 60, 50);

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

const panel = () => sayfa.locator('[aria-label="Ayarlar"] [data-bolum="sticker"]');
const ozet = () => panel().getByRole('status').first();
const tabakalar = () => panel().getByRole('img', { name: /^Tabaka \d+: \d+ sticker$/ });

async function stickerIsi(yollar, ad) {
  await sayfa.getByRole('tab', { name: 'İşler', exact: true }).click();
  await sayfa.getByRole('button', { name: 'Yeni etiket işi', exact: true }).click();
  await sayfa.getByRole('tab', { name: 'Yeni etiket işi', selected: true }).waitFor();
  await bolumAc(sayfa, 'Etiket');
  program.yanitla({ tur: 'ac', yollar });
  await sayfa.getByRole('button', { name: 'Dosya ekle (PDF / resim)' }).click();
  await sayfa.getByRole('tab', { name: ad, selected: true }).waitFor();
  await sayfa.getByRole('button', { name: /^Sticker dizimi.*sıkı dizim/ }).click();
  await kayitliAyarlar(program, ad, (a) => a.isTipi === 'sticker');
  await bolumAc(sayfa, 'Sticker dizimi');
}

// The summary once a nesting is shown, as [stickers, sheets].
async function dizim(kosul = () => true) {
  for (let i = 0; i < 2000; i++) {
    const m = /^(\d+) sticker · (\d+) tabaka/.exec(await ozet().innerText());
    const calisiyor = await panel().getByRole('progressbar').count();
    if (m && !calisiyor && kosul([Number(m[1]), Number(m[2])])) return [Number(m[1]), Number(m[2])];
    await sayfa.waitForTimeout(50);
  }
  throw new Error(`no nesting shown: ${await ozet().innerText()}`);
}

async function isKimligi(ad) {
  const { isler } = await program.komut('isleri_listele');
  return isler.find((j) => j.name === ad).id;
}

test('the gap is an edit Ctrl+Z takes back, and the nesting follows it', async () => {
  await stickerIsi(ilkResimler, 'Kavanoz ve 1 resim');
  const [ilk, sayisi] = await dizim();
  assert.equal(sayisi, 1, 'filling makes one sheet');
  assert.equal(await tabakalar().count(), 1);
  assert.equal(await tabakalar().first().locator('[data-sticker]').count(), ilk);

  await kutuyaYaz(panel().getByRole('textbox', { name: 'Aralık (bıçak izleri arası)' }), '12');
  await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.sticker.aralik === 12);
  const [seyrek] = await dizim(([n]) => n !== ilk);
  assert.ok(seyrek < ilk, `a wider gap places fewer (${seyrek} < ${ilk})`);

  await sayfa.evaluate(() => document.activeElement?.blur());
  await sayfa.keyboard.press('Control+z');
  await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.sticker.aralik === 2);
  await dizim(([n]) => n === ilk);
  assert.equal(await panel().getByRole('textbox', { name: 'Aralık (bıçak izleri arası)' }).inputValue(), '2');
});

test('fixed counts overflow onto as many sheets as the native nesting makes, each drawn', async () => {
  await panel().getByRole('checkbox', { name: 'Tabakayı doldur' }).uncheck();
  // The counts live under the images of the list; "Hepsine" below it sets them all.
  await kutuyaYaz(sayfa.getByRole('textbox', { name: 'Hepsine', exact: true }), '300');
  await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.stickerOgeler?.['2']?.adet === 300 && !a.sticker.tabakayiDoldur);
  // The boxes show the stored counts once the edit's answer is back in the page.
  for (const ad of ['Kavanoz.png adedi', 'Kapak.png adedi'])
    await sayfa.waitForFunction((k) => k.value === '300', await sayfa.getByRole('textbox', { name: ad }).elementHandle());
  const [n, m] = await dizim(([n]) => n === 600);
  // Asked once the panel's run is over, so that neither cancels the other.
  const beklenen = await program.komut('sticker_diz', { id: await isKimligi('Kavanoz ve 1 resim') });
  assert.equal(beklenen.sonuc.yerlesimler.length, n);
  assert.equal(beklenen.sonuc.tabakalar.length, m);
  assert.ok(m > 1, 'more than one sheet');
  assert.equal(await tabakalar().count(), Math.min(m, 12));
  const ilkTabaka = beklenen.sonuc.tabakalar[0];
  await panel()
    .getByText(`Tabaka 1 · ${ilkTabaka.adet} sticker · doluluk %${Math.round(100 * ilkTabaka.doluluk)}`)
    .waitFor();
});

test('the selected image takes a fixed angle and gives it back to the program', async () => {
  await sayfa.getByRole('button', { name: '2. sayfa', exact: true }).click();
  const secili = panel().getByRole('group', { name: 'Seçili resim' });
  await secili.getByText('Açıyı program seçiyor').waitFor();
  await secili.getByRole('button', { name: '↺ 15°' }).click();
  await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.stickerOgeler['2'].aci === 345);
  await secili.getByRole('button', { name: '90°', exact: true }).click();
  await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.stickerOgeler['2'].aci === 75);
  await secili.getByText('Elle açı').waitFor();
  // Every placed copy of it, once the nesting redone for the angle is drawn.
  await sayfa.waitForFunction(() => {
    const t = [...document.querySelectorAll('[data-bolum="sticker"] [data-sticker="s2"] title')];
    return t.length > 0 && t.every((e) => e.textContent === 'Kapak.png · 75°');
  });
  await secili.getByRole('button', { name: 'Programa bırak' }).click();
  await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.stickerOgeler['2'].aci === undefined);
});

test('a reload and a change of tabs keep the settings and the sheets', async () => {
  await panel().getByRole('combobox', { name: 'Döndürme' }).selectOption({ label: 'Yalnız dik' });
  await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.sticker.donmeKipi === 'dik');
  // A new count after it, so that the nesting waited for is one made with both (the one shown
  // before the change has as many stickers as the rotation alone would give).
  await kutuyaYaz(sayfa.getByRole('textbox', { name: 'Hepsine', exact: true }), '250');
  await kayitliAyarlar(program, 'Kavanoz ve 1 resim', (a) => a.stickerOgeler?.['2']?.adet === 250);
  const once = await dizim(([n]) => n === 500);

  await sayfa.reload();
  await sayfa.getByRole('tab', { name: 'Kavanoz ve 1 resim' }).click();
  await bolumAc(sayfa, 'Sticker dizimi');
  assert.equal(await panel().getByRole('combobox', { name: 'Döndürme' }).inputValue(), 'dik');
  assert.equal(await panel().getByRole('checkbox', { name: 'Tabakayı doldur' }).isChecked(), false);
  assert.deepEqual(await dizim(), once);

  await sayfa.getByRole('tab', { name: 'İşler', exact: true }).click();
  await sayfa.getByRole('tab', { name: 'Kavanoz ve 1 resim' }).click();
  await bolumAc(sayfa, 'Sticker dizimi');
  assert.deepEqual(await dizim(), once);
  assert.equal(await tabakalar().count(), Math.min(once[1], 12));
});

test('a second sticker job open at once shows its own nesting', async () => {
  const ilk = await dizim();
  await stickerIsi([ikinciResim], 'Afis');
  const [n, t] = await dizim();
  assert.equal(t, 1);
  assert.notDeepEqual([n, t], ilk);
  const baslik = await tabakalar().first().locator('[data-sticker] title').first().textContent();
  assert.match(baslik, /^Afis\.png · \d+°$/);

  await sayfa.getByRole('tab', { name: 'Kavanoz ve 1 resim' }).click();
  await bolumAc(sayfa, 'Sticker dizimi');
  assert.deepEqual(await dizim(), ilk);
});

test('the image list adds pictures to a sticker job as images, one undo step', async () => {
  await sayfa.getByRole('tab', { name: 'Afis' }).click();
  const liste = sayfa.getByRole('complementary', { name: 'Resimler' });
  const sayi = () => liste.locator('.sayfa-sayisi').textContent();
  assert.equal(await sayi(), '1');
  program.yanitla({ tur: 'ac', yollar: [resim('Etiket.png', 25, 25)] });
  await liste.getByRole('button', { name: 'Resim ekle (PNG / JPEG)' }).click();
  await kayitliAyarlar(program, 'Afis', (a) => a.stickerKaynaklar?.['2']?.ad === 'Etiket.png');
  await liste.locator('.sayfa-sayisi').getByText('2', { exact: true }).waitFor();
  await sayfa.keyboard.press('Control+z');
  await liste.locator('.sayfa-sayisi').getByText('1', { exact: true }).waitFor();
});
