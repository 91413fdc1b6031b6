// The home screen's settings pages against the real program: a paper size added on its page, a
// backup restored into a fresh profile, and a preference changed in one window seen in another.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { basitPdf, bolumAc, evEkraniAc, isliPencereAc, kayitliAyarlar, kipSec, programiBaslat, tarayiciAc } from './ortak.mjs';

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-ayar-sayfalari-'));
const PDF = join(dosyalar, 'Kartvizit.pdf');
writeFileSync(PDF, basitPdf(1, 255, 142));

let program, tarayici;

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
});

after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

const bolumeGit = (sayfa, ad) => sayfa.locator('.ev-gezinti').getByRole('button', { name: ad }).click();

test('a paper size added on its page shows in the sheet chooser and survives a reload', async () => {
  const sayfa = await isliPencereAc(program, tarayici, PDF);
  await sayfa.getByRole('tab', { name: 'İşler' }).click();
  await bolumeGit(sayfa, 'Kâğıt ebatları');
  await sayfa.getByText('Henüz kendi ebadın yok').waitFor();
  const ekle = async (ad, en, boy) => {
    await sayfa.getByRole('textbox', { name: 'Adı' }).fill(ad);
    await sayfa.getByRole('textbox', { name: 'En' }).fill(en);
    await sayfa.getByRole('textbox', { name: 'Boy' }).fill(boy);
    await sayfa.getByRole('button', { name: 'Ekle', exact: true }).click();
  };
  await ekle('Poster', '297', '210');
  await sayfa.getByRole('alert').getByText('Bu kâğıt ebadı zaten kayıtlı; tabaka formatından seçebilirsin.').waitFor();
  await ekle('Kuşe 35×50', '350', '500');
  const tablo = sayfa.getByRole('table', { name: 'Kayıtlı ebatlar' });
  await tablo.getByRole('cell', { name: 'Kuşe 35×50', exact: true }).waitFor();
  assert.equal(await sayfa.getByRole('textbox', { name: 'Adı' }).inputValue(), '', 'the add row is cleared');

  await sayfa.getByRole('tab', { name: 'Kartvizit.pdf' }).click();
  await kipSec(sayfa, 'multi');
  await bolumAc(sayfa, 'Tabaka ve ızgara');
  const secici = sayfa.getByRole('combobox', { name: 'Tabaka formatı' });
  await secici.locator('option', { hasText: 'Kuşe 35×50' }).waitFor({ state: 'attached' });
  await secici.selectOption({ label: await secici.locator('option', { hasText: 'Kuşe 35×50' }).textContent() });
  await kayitliAyarlar(program, 'Kartvizit.pdf', (c) => c.sw === 350 && c.sh === 500);

  await sayfa.reload();
  await sayfa.getByRole('tab', { name: 'İşler' }).click();
  await bolumeGit(sayfa, 'Kâğıt ebatları');
  await tablo.getByRole('cell', { name: 'Kuşe 35×50', exact: true }).waitFor();
});

test('a backup written and restored into a fresh profile brings the template and paper size back', async () => {
  await program.komut('sablon_kaydet', { ad: 'Kartvizit 8li', ayarlar: { mode: 'multi', sw: 320, sh: 450, cols: 2, rows: 4 } });
  await program.komut('kagit_kaydet', { kagit: { name: 'Bristol 50×70', width: 500, height: 700 } });
  const sayfa = await evEkraniAc(program, tarayici);
  await bolumeGit(sayfa, 'Ayarlar');
  const yedek = join(dosyalar, 'Kolvex-ayarlar.json');
  program.yanitla({ tur: 'kaydet', yol: yedek });
  const bolum = sayfa.getByRole('region', { name: 'Yedek' });
  await bolum.getByRole('button', { name: 'Yedek al' }).click();
  await bolum.getByRole('status').getByText(/^Yedek alındı: 1 şablon, \d kâğıt ebadı ve ayarlar/).waitFor();
  assert.match(program.gunluk(), /diyalog kaydet Kolvex-ayarlar-\d{4}-\d\d-\d\d\.json/);
  assert.equal(JSON.parse(readFileSync(yedek, 'utf8')).tur, 'yedek');

  const yeni = await programiBaslat();
  let ikinci;
  try {
    ikinci = await evEkraniAc(yeni, tarayici);
    await bolumeGit(ikinci, 'Ayarlar');
    yeni.yanitla({ tur: 'ac', yollar: [yedek] });
    const b = ikinci.getByRole('region', { name: 'Yedek' });
    await b.getByRole('button', { name: 'Yedekten geri yükle' }).click();
    await b.getByRole('status').getByText(/^0 iş, 1 şablon, \d kâğıt ebadı eklendi; ayarlar yedektekiyle değişti\.$/).waitFor();
    await bolumeGit(ikinci, 'Düzen şablonları');
    const kart = ikinci.getByRole('listitem', { name: 'Kartvizit 8li' });
    await kart.getByText('2 sütun × 4 satır').waitFor();
    await bolumeGit(ikinci, 'Kâğıt ebatları');
    await ikinci.getByRole('cell', { name: 'Bristol 50×70', exact: true }).waitFor();
  } finally {
    // the window goes before its program, so no request of it is cut off mid-way
    await ikinci?.context().close();
    await yeni.kapat();
  }
});

test('a preference changed in one window shows in a second one', async () => {
  const [bir, iki] = [await evEkraniAc(program, tarayici), await evEkraniAc(program, tarayici)];
  for (const s of [bir, iki]) await bolumeGit(s, 'Ayarlar');
  const kunye = (s) => s.getByRole('group', { name: 'Künye' }).getByRole('checkbox', { name: 'Açık gelsin' });
  assert.equal(await kunye(iki).isChecked(), false);
  await kunye(bir).check();
  await iki.waitForFunction(() =>
    document.querySelector('[aria-label="Künye"] input[type="checkbox"]')?.checked === true,
  );
  await bir.getByRole('radio', { name: 'Büyük · %115' }).check();
  await iki.getByRole('radio', { name: 'Büyük · %115', checked: true }).waitFor();
  assert.equal((await program.komut('tercihleri_oku')).arayuzBoyutu, 115);
});
