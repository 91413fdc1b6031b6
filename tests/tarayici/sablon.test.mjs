// Templates and layout files against the real program: a layout file saved with Ctrl+S and opened
// into its own job and into another, and a template saved in one job and applied to another.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { basitPdf, isliPencereAc, kayitliAyarlar, kipSec, programiBaslat, tarayiciAc } from './ortak.mjs';

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-sablon-'));
const A = join(dosyalar, 'Kitap.pdf');
const B = join(dosyalar, 'Afiş.pdf');
writeFileSync(A, basitPdf(4, 420, 595));
writeFileSync(B, basitPdf(2, 595, 842));

let program, tarayici, a, b;
const bildirim = (sayfa) => sayfa.locator('.duzenleyici-bildirimi');

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  a = await isliPencereAc(program, tarayici, A);
  b = await isliPencereAc(program, tarayici, B);
});

after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

async function duzenDosyasiAc(sayfa, yol) {
  program.yanitla({ tur: 'ac', yollar: [yol] });
  await sayfa.getByRole('button', { name: 'Şablon kaydet' }).click();
  await sayfa.getByRole('dialog', { name: 'Şablon olarak kaydet' }).getByRole('button', { name: 'Düzen dosyası aç' }).click();
}

test('a layout file saved with Ctrl+S restores its own job and lays only the layout over another', async () => {
  await kipSec(a, 'booklet');
  await kayitliAyarlar(program, 'Kitap.pdf', (c) => c.mode === 'booklet');
  const dosya = join(dosyalar, 'Kitap.pdf_duzen.json');
  program.yanitla({ tur: 'kaydet', yol: dosya });
  await a.keyboard.press('Control+s');
  await bildirim(a).getByText('Düzen dosyası kaydedildi.').waitFor();
  assert.match(program.gunluk(), /diyalog kaydet Kitap\.pdf_duzen\.json/);
  const kaydedilen = JSON.parse(readFileSync(dosya, 'utf8'));
  assert.equal(kaydedilen.app, 'Kolvex');
  assert.equal(kaydedilen.version, 2);
  assert.equal(kaydedilen.config.mode, 'booklet');

  const bOnce = await kayitliAyarlar(program, 'Afiş.pdf', () => true);
  await duzenDosyasiAc(b, dosya);
  await bildirim(b).getByText('Düzen dosyası başka bir PDF’in', { exact: false }).waitFor();
  const bSonra = await kayitliAyarlar(program, 'Afiş.pdf', (c) => c.mode === 'booklet');
  assert.deepEqual(bSonra.order, bOnce.order, 'the other job keeps its page order');

  await kipSec(a, 'multi');
  await kayitliAyarlar(program, 'Kitap.pdf', (c) => c.mode === 'multi');
  await duzenDosyasiAc(a, dosya);
  await bildirim(a).getByText('Düzen dosyası bu PDF’in', { exact: false }).waitFor();
  await kayitliAyarlar(program, 'Kitap.pdf', (c) => c.mode === 'booklet');
});

test('a template saved in one job applies to another', async () => {
  await kipSec(a, 'multi');
  await kayitliAyarlar(program, 'Kitap.pdf', (c) => c.mode === 'multi');
  await a.getByRole('button', { name: 'Şablon kaydet' }).click();
  const diyalog = a.getByRole('dialog', { name: 'Şablon olarak kaydet' });
  assert.equal(await diyalog.getByRole('button', { name: 'Kaydet', exact: true }).isDisabled(), true);
  await diyalog.getByRole('textbox', { name: 'Şablon adı' }).fill('  Çoklu  ');
  await diyalog.getByRole('textbox', { name: 'Şablon adı' }).press('Enter');
  await bildirim(a).getByText('Şablon kaydedildi.').waitFor();
  await diyalog.waitFor({ state: 'detached' });

  const secici = b.getByRole('combobox', { name: 'Şablon' });
  await secici.locator('option', { hasText: 'Çoklu' }).waitFor({ state: 'attached' });
  await secici.selectOption({ label: 'Çoklu' });
  const c = await kayitliAyarlar(program, 'Afiş.pdf', (c) => c.mode === 'multi' && c.sablonAdi === 'Çoklu');
  assert.equal(c.sablonAdi, 'Çoklu');
  await b.getByRole('button', { name: 'Çoklu', exact: true }).waitFor();
});
