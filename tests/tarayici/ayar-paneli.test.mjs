// The layout sections of the settings panel against the real program: the mode cards, lengths
// typed in cm and inch, a layout that does not fit with its one-click correction, and undo.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import {
  bolumAc as ortakBolumAc,
  isliPencereAc,
  kayitliAyarlar,
  kutuyaYaz,
  pdfYap,
  programiBaslat,
  tarayiciAc,
} from './ortak.mjs';

const MM = 72 / 25.4;

// `sayfa` pages of `g` × `y` mm.
function sayfalar(sayfa, g, y) {
  const kidler = Array.from({ length: sayfa }, (_, i) => `${3 + i} 0 R`).join(' ');
  return pdfYap([
    '<< /Type /Catalog /Pages 2 0 R >>',
    `<< /Type /Pages /Kids [${kidler}] /Count ${sayfa} >>`,
    ...Array.from({ length: sayfa }, () => `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${g * MM} ${y * MM}] >>`),
  ]);
}

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-ayar-paneli-'));
writeFileSync(join(dosyalar, 'Kartlar.pdf'), sayfalar(8, 90, 50));
writeFileSync(join(dosyalar, 'A4 cm.pdf'), sayfalar(1, 210, 297));
writeFileSync(join(dosyalar, 'A4 inç.pdf'), sayfalar(1, 210, 297));

let program, tarayici, sayfa;
const panel = (s = sayfa) => s.locator('[aria-label="Ayarlar"]');
const bolumAc = (baslik, s = sayfa) => ortakBolumAc(s, baslik);
const kutu = (etiket, s = sayfa) => panel(s).getByRole('textbox', { name: etiket, exact: true });

const ayarlar = (ad, kosul) => kayitliAyarlar(program, ad, kosul);

const yaz = kutuyaYaz;

// Waits until a box shows `metin` (its text is formatted by the native side after it appears).
async function gosterir(girdi, metin) {
  await girdi.page().waitForFunction(([e, m]) => e.value === m, [await girdi.elementHandle(), metin]);
}

const tercihYaz = (deger) => program.komut('deger_yaz', { anahtar: 'kolvex-preferences', deger });

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  // Without crop marks a grid that fills the sheet to its edges fits.
  await tercihYaz({ isaretAcik: false });
  sayfa = await isliPencereAc(program, tarayici, join(dosyalar, 'Kartlar.pdf'));
  await panel().waitFor();
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('the mode cards take a job through every layout mode', async () => {
  await bolumAc('Düzen');
  // Eight 90 × 50 mm cards: one per face, thirty on a 320 × 450 mm sheet, two booklet sheets,
  // one cross-folded sheet.
  for (const [kip, yuzler] of [
    ['single', 8],
    ['multi', 1],
    ['booklet', 4],
    ['crossfold', 2],
    ['none', 8],
  ]) {
    const kart = panel().locator(`[data-kip-karti="${kip}"]`);
    await kart.click();
    await sayfa.waitForFunction(
      ([k, n]) =>
        document.querySelector(`[data-kip-karti="${k}"]`)?.getAttribute('aria-pressed') === 'true' &&
        new RegExp(`/ ${n}$`).test(document.querySelector('.yuz-sayaci')?.textContent?.trim() ?? ''),
      [kip, yuzler],
    );
    assert.equal(await panel().locator('[data-kip-karti][aria-pressed="true"]').count(), 1, kip);
    const c = await ayarlar('Kartlar.pdf', (a) => a.mode === kip);
    if (kip === 'booklet') assert.deepEqual([c.cols, c.rows, c.duplex], [2, 1, true]);
    if (kip === 'crossfold') assert.deepEqual([c.cols, c.rows, c.duplex], [2, 2, true]);
  }
});

test('a grid that does not fit: the diagnosis, and a correction applied with one click', async () => {
  await bolumAc('Düzen');
  await panel().locator('[data-kip-karti="multi"]').click();
  await ayarlar('Kartlar.pdf', (a) => a.mode === 'multi');
  await bolumAc('Tabaka ve ızgara');
  await yaz(kutu('Tabaka eni'), '320');
  await yaz(kutu('Tabaka boyu'), '450');
  await panel().getByRole('button', { name: 'Tasarım yönünde' }).click();
  await yaz(kutu('Satır'), '1');
  await yaz(kutu('Sütun'), '2');
  await ayarlar('Kartlar.pdf', (a) => a.sw === 320 && a.sh === 450 && a.cols === 2 && a.rows === 1 && a.rotation === 0);

  // The typed column count is kept; nine rows of 90 × 50 mm cards fit under it.
  await panel().getByRole('button', { name: /^2 sütunda: 2×9 = 18 sığar/ }).click();
  await ayarlar('Kartlar.pdf', (a) => a.cols === 2 && a.rows === 9 && a.rotation === 0);

  await yaz(kutu('Sütun'), '10');
  const kart = panel().getByRole('group', { name: 'Tabakaya sığmıyor' });
  await kart.getByText('Tek tıkla düzelt:').waitFor();
  assert.match(await kart.locator('.sigmama-iletisi').textContent(), /^Yerleşim 320 × 450 mm tabakaya sığmıyor: enine /);
  // No gap or margin to take from: the best fit with fewer cells.
  const duzeltme = kart.getByRole('button', { name: /^6 × 5 = 30 adet diz/ });
  assert.match(await duzeltme.textContent(), /şu an 10 × 9 = 90 adet · adet azalır$/);
  await duzeltme.click();
  await ayarlar('Kartlar.pdf', (a) => a.cols === 6 && a.rows === 5 && a.rotation === 90);
  await kart.waitFor({ state: 'detached' });
});

test('Ctrl+Z outside a text box takes back a panel change', async () => {
  await bolumAc('Tabaka ve ızgara');
  const konum = panel().getByRole('group', { name: 'Konum' });
  await konum.getByRole('button', { name: 'Sol üst' }).click();
  await ayarlar('Kartlar.pdf', (a) => a.position === 'top-left');
  await sayfa.evaluate(() => document.activeElement?.blur());
  await sayfa.keyboard.press('Control+z');
  await ayarlar('Kartlar.pdf', (a) => a.position === 'center');
  await sayfa.waitForFunction(
    () => document.querySelector('[aria-label="Konum"] [aria-pressed="true"]')?.getAttribute('aria-label') === 'Ortalı',
  );
});

test('lengths typed in cm and in inch, and a round trip that does not drift', async () => {
  await tercihYaz({ birim: 'cm' });
  const cm = await isliPencereAc(program, tarayici, join(dosyalar, 'A4 cm.pdf'));
  await bolumAc('Tabaka ve ızgara', cm);
  await gosterir(kutu('Tabaka eni', cm), '21');
  await yaz(kutu('Tabaka eni', cm), '32,5');
  // Applied while typing (3, 32, 32,5): the last value stays.
  await ayarlar('A4 cm.pdf', (a) => a.sw === 325);
  await cm.close();

  await tercihYaz({ birim: 'in' });
  const inc = await isliPencereAc(program, tarayici, join(dosyalar, 'A4 inç.pdf'));
  await bolumAc('Tabaka ve ızgara', inc);
  const en = kutu('Tabaka eni', inc);
  await gosterir(en, '8,268');
  // Entered and left as it was shown: exactly 210 mm still.
  await en.click();
  await en.press('Enter');
  await yaz(kutu('Tabaka boyu', inc), '12');
  const c = await ayarlar('A4 inç.pdf', (a) => a.sh === 304.8);
  assert.equal(c.sw, 210);
  // Typed after another value: 8,268 inch is read as such.
  await yaz(en, '8,3');
  await ayarlar('A4 inç.pdf', (a) => a.sw === 210.82);
  await yaz(en, '8,268');
  await ayarlar('A4 inç.pdf', (a) => a.sw === 210.0072);
  await inc.close();
});

test('the creep calculator: by grammage, then by thickness, applied per sheet', async () => {
  await bolumAc('Düzen');
  await panel().locator('[data-kip-karti="booklet"]').click();
  await panel().getByRole('button', { name: 'Kaymayı hesapla' }).click();
  const kutu = sayfa.getByRole('dialog', { name: 'İç tabaka kaymasını hesapla' });
  // Eight pages nest in two sheets; 80 g/m² "1. hamur" is 0,1 mm a leaf.
  await kutu.getByText('2 tabaka · yaprak 0,1 mm · tabaka başına 0,2 mm · en içteki tabakada toplam 0,2 mm kayma.').waitFor();
  await kutu.getByRole('radio', { name: 'Kalınlıktan' }).check();
  await yaz(kutu.getByRole('textbox', { name: 'Yaprak kalınlığı' }), '150');
  await kutu.getByText('2 tabaka · yaprak 0,15 mm · tabaka başına 0,3 mm · en içteki tabakada toplam 0,3 mm kayma.').waitFor();
  await kutu.getByRole('button', { name: 'Kaymayı uygula' }).click();
  await kutu.waitFor({ state: 'detached' });
  await ayarlar('Kartlar.pdf', (a) => a.mode === 'booklet' && a.creep === 0.3);
});

test('a typed length is one edit, also when Enter comes before its answer', async () => {
  await bolumAc('Sayfa içeriği');
  const girdi = kutu('İçerik kenar boşluğu');
  const duzenlemeler = [];
  // The typed value's edit is held until Enter has been pressed.
  let birak;
  const enter = new Promise((coz) => (birak = coz));
  const tut = async (r) => {
    duzenlemeler.push(r.request().postData());
    await enter;
    await r.continue();
  };
  await sayfa.route('**/komut/duzenle', tut);
  await girdi.click();
  await girdi.press('Control+a');
  await girdi.pressSequentially('3');
  await sayfa.waitForFunction(() => document.activeElement?.value === '3');
  await girdi.press('Enter');
  birak();
  await ayarlar('Kartlar.pdf', (a) => a.contentInset === 3);
  await gosterir(girdi, '3');
  await sayfa.unroute('**/komut/duzenle', tut);
  assert.equal(duzenlemeler.length, 1, duzenlemeler.join('\n'));
});
