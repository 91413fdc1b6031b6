// Variable data against the real program: a CSV and a workbook imported through the dialog, the
// table shown in the panel, a replace-all in the large window and its undo, and the data still
// there when the job is opened again by a new window.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { basitPdf, bolumAc, isliPencereAc, kayitliAyarlar, kayitliIsiAc, programiBaslat, tarayiciAc } from './ortak.mjs';

const FIKSTURLER = new URL('../vdp/dosyalar/', import.meta.url).pathname;
const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-veri-'));
writeFileSync(join(dosyalar, 'Kartlar.pdf'), basitPdf(1, 255, 142));
writeFileSync(join(dosyalar, 'liste.csv'), 'Ad;Şehir\r\nAli;İzmir\r\n"Can;Er";Van\r\nİpek;izmir\r\n');

let program, tarayici, sayfa;
const panel = () => sayfa.locator('[aria-label="Ayarlar"]');
const diyalog = () => sayfa.getByRole('dialog', { name: 'Veri dosyasını içe aktar' });
const satirlar = (tablo) => tablo.locator('tbody tr:not([aria-hidden])');

async function dosyaSec(yol) {
  await panel().getByLabel('Veri dosyası').setInputFiles(yol);
  await diyalog().waitFor();
}

// The values of the panel's table, row by row.
const panelTablosu = () =>
  satirlar(panel().getByRole('table', { name: 'Veri' })).evaluateAll((trler) =>
    trler.map((tr) => [...tr.querySelectorAll('td textarea')].map((i) => i.value)),
  );

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await isliPencereAc(program, tarayici, join(dosyalar, 'Kartlar.pdf'));
  await bolumAc(sayfa, 'Değişken veri');
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('a CSV is previewed with its guessed delimiter and imported', async () => {
  await dosyaSec(join(dosyalar, 'liste.csv'));
  const d = diyalog();
  await d.getByText('Veri setleri: 3 · 2 sütun').waitFor();
  assert.equal(await d.getByLabel('Ayraç').inputValue(), 'noktali_virgul');
  // Another delimiter reads the file again: one column, and the dialog says so.
  await d.getByLabel('Ayraç').selectOption('virgul');
  await d.getByText('Tek sütun görünüyor. Ayracı ya da kodlamayı değiştirmeyi dene.').waitFor();
  await d.getByLabel('Ayraç').selectOption('noktali_virgul');
  await d.getByText('Veri setleri: 3 · 2 sütun').waitFor();
  await d.getByRole('button', { name: 'İçe aktar' }).click();
  await d.waitFor({ state: 'detached' });
  await panel().getByText('3 kayıt · 2 sütun').waitFor();
  assert.deepEqual(await panelTablosu(), [['Ali', 'İzmir'], ['Can;Er', 'Van'], ['İpek', 'izmir']]);
  const config = await kayitliAyarlar(program, 'Kartlar.pdf', (c) => c.vdp.data.rows.length === 3);
  assert.equal(config.vdp.enabled, true);
});

test('replace-all in the large window reports and is undone', async () => {
  await panel().getByRole('button', { name: 'Tabloyu büyük pencerede aç' }).click();
  const p = sayfa.getByRole('dialog', { name: 'Veri tablosu' });
  await p.getByRole('searchbox', { name: 'Ara' }).fill('İZMİR');
  assert.equal(await satirlar(p.getByRole('table', { name: 'Veri tablosu' })).count(), 2, 'search by Turkish lower case');
  await p.getByLabel('Yerine yazılacak').fill('Muş');
  await p.getByRole('button', { name: 'Tümünü değiştir' }).click();
  await p.getByText('2 hücrede değiştirildi.').waitFor();
  await kayitliAyarlar(program, 'Kartlar.pdf', (c) => c.vdp.data.rows[0]['Şehir'] === 'Muş');
  await p.getByRole('button', { name: 'Geri al' }).click();
  await p.getByText('Değiştirme geri alındı.').waitFor();
  await kayitliAyarlar(program, 'Kartlar.pdf', (c) => c.vdp.data.rows[2]['Şehir'] === 'izmir');
  await sayfa.keyboard.press('Escape');
  await p.waitFor({ state: 'detached' });
  assert.deepEqual(await panelTablosu(), [['Ali', 'İzmir'], ['Can;Er', 'Van'], ['İpek', 'izmir']]);
});

test('a workbook imports its chosen sheet, and the table stays after a reload', async () => {
  await dosyaSec(join(FIKSTURLER, 'ornek.xlsx'));
  const d = diyalog();
  await d.getByText('Veri setleri: 3 · 5 sütun').waitFor();
  await d.getByText("Excel'de gizli ya da filtreyle saklanmış 1 satır atlandı; yalnız görünen satırlar alındı.").waitFor();
  assert.equal(await d.getByLabel('Excel sayfası').inputValue(), 'Liste');
  await d.getByRole('button', { name: 'İçe aktar' }).click();
  await d.waitFor({ state: 'detached' });
  await panel().getByText('3 kayıt · 5 sütun').waitFor();
  const tablo = await panelTablosu();
  assert.deepEqual(tablo[0].slice(3), ['8690504001470', 'a;b\n"c"']);

  // The record browser shows the copies' values.
  await panel().getByRole('button', { name: 'Adedi 3 yap' }).click();
  await panel().getByText('1 / 3').waitFor();
  await panel().getByRole('button', { name: 'Sonraki kayıt' }).click();
  await panel().getByText('2 / 3').waitFor();

  await kayitliAyarlar(program, 'Kartlar.pdf', (c) => c.vdp.copies === 3);
  const yeni = await kayitliIsiAc(program, tarayici, 'Kartlar.pdf');
  await bolumAc(yeni, 'Değişken veri');
  await yeni.locator('[aria-label="Ayarlar"]').getByText('3 kayıt · 5 sütun').waitFor();
  await sayfa.context().close();
  sayfa = yeni;
  assert.deepEqual((await panelTablosu())[0].slice(3), ['8690504001470', 'a;b\n"c"']);
});
