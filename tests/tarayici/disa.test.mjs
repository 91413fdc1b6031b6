// The export dialog against the real program with scripted save and folder dialogs: one file, split
// files into a new numbered folder, a proof, the notes that did not stop an export, and a failure.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { arac, basitPdf, isListesiHazir, kayitliAyarlar, kipSec, pdfYap, programiBaslat, tarayiciAc } from './ortak.mjs';

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-disa-'));
const cikti = join(dosyalar, 'cikti');
mkdirSync(cikti);
writeFileSync(join(dosyalar, 'Broşür.pdf'), basitPdf(4, 420, 595));
// One page with a printable comment, which the print PDF cannot carry.
writeFileSync(
  join(dosyalar, 'Yorumlu.pdf'),
  pdfYap([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 420 595] /Annots [4 0 R] >>',
    '<< /Type /Annot /Subtype /Text /Rect [20 20 40 40] /F 4 /Contents (not) >>',
  ]),
);

let program, tarayici, sayfa;
const diyalog = () => sayfa.getByRole('dialog', { name: 'PDF dışa aktar' });
const bildirim = async () => (await sayfa.getByRole('alert').locator('p').allTextContents()).join('\n');
const pdfMi = (yol) => readFileSync(yol).subarray(0, 5).toString('latin1') === '%PDF-';

async function isiAc(ad) {
  program.yanitla({ tur: 'ac', yollar: [join(dosyalar, ad)] });
  await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
  await sayfa.getByRole('tab', { name: 'İşler' }).click();
  await sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr').filter({ hasText: ad }).dblclick();
  await sayfa.getByRole('button', { name: 'PDF dışa aktar' }).waitFor();
}

// Runs the open dialog's export and answers with the notice line it left.
async function aktar(dugme) {
  await diyalog().getByRole('button', { name: dugme, exact: true }).click();
  await diyalog().waitFor({ state: 'detached' });
}

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await (await tarayici.newContext()).newPage();
  await sayfa.goto(program.adres);
  await isListesiHazir(sayfa);
  await isiAc('Broşür.pdf');
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('Ctrl+E exports the job as one file through the save dialog', async () => {
  const hedef = join(cikti, 'Broşür_duzen.pdf');
  program.yanitla({ tur: 'kaydet', yol: hedef });
  await sayfa.keyboard.press('Control+e');
  assert.equal(await diyalog().locator('p').first().textContent(), 'Bu işte 4 tabaka var.');
  assert.equal(await diyalog().getByRole('checkbox', { name: /PDF\/X-4:2008/ }).isChecked(), true);
  await aktar('Aktar');
  assert.match(await bildirim(), /^4 yüzlü PDF hazır\. Dosya: \d+ KB\.$/);
  assert.match(program.gunluk(), /diyalog kaydet Broşür_duzen\.pdf \[PDF\]/);
  assert.ok(pdfMi(hedef));
  arac('qpdf', ['--check', hedef]); // throws on a damaged file
});

test('split files go into a new numbered folder and the interval stays with the job', async () => {
  mkdirSync(join(cikti, 'Broşür')); // taken: the export makes "Broşür (2)"
  program.yanitla({ tur: 'klasor', yol: cikti });
  await sayfa.getByRole('button', { name: 'PDF dışa aktar' }).click();
  await diyalog().getByRole('textbox', { name: 'Kaç tabakada bir bölünsün' }).fill('3');
  await diyalog().getByText('2 ayrı dosya olacak (Broşür_bolum-1.pdf…).', { exact: false }).waitFor();
  await aktar('2 dosya olarak aktar');
  const klasor = join(cikti, 'Broşür (2)');
  assert.match(await bildirim(), new RegExp(`^2 bölüm kaydedildi → ${klasor.replace(/[()]/g, '\\$&')}\\. Dosyalar \\(2 parça toplam\\): `));
  assert.deepEqual(readdirSync(klasor).sort(), ['Broşür_bolum-1.pdf', 'Broşür_bolum-2.pdf']);
  for (const ad of readdirSync(klasor)) assert.ok(pdfMi(join(klasor, ad)), ad);

  await sayfa.keyboard.press('Control+e');
  assert.equal(await diyalog().getByRole('textbox', { name: 'Kaç tabakada bir bölünsün' }).inputValue(), '3');
  await diyalog().getByRole('button', { name: 'Vazgeç' }).click();
});

test('a proof writes the first sheets only and ignores the split', async () => {
  const hedef = join(cikti, 'Broşür_prova.pdf');
  program.yanitla({ tur: 'kaydet', yol: hedef });
  await sayfa.keyboard.press('Control+e');
  await diyalog().getByText(/^Son kayıt: Dosyalar \(2 parça toplam\): /).waitFor();
  await diyalog().getByRole('checkbox', { name: /Prova:/ }).check();
  await diyalog().getByRole('textbox', { name: 'Kaç tabaka', exact: true }).fill('2');
  await diyalog().getByText('Bölme ayarı bu kayıtta kullanılmaz.').waitFor();
  await aktar('Prova aktar (2 tabaka)');
  assert.match(await bildirim(), /^Prova hazır: 2 yüz \(ilk 2 tabaka\)\. Dosya: /);
  assert.ok(pdfMi(hedef));
});

test('notes that did not stop the export are shown once it is written', async () => {
  await isiAc('Yorumlu.pdf');
  program.yanitla({ tur: 'kaydet', yol: join(cikti, 'Yorumlu_duzen.pdf') });
  await sayfa.keyboard.press('Control+e');
  await aktar('Aktar');
  const dikkat = sayfa.getByRole('dialog', { name: 'PDF kaydedildi · dikkat' });
  await dikkat.waitFor();
  assert.deepEqual(await dikkat.locator('p, li').allTextContents(), [
    'Dosya üretildi. Bunlar işi durdurmadı ama baskıda fark edilir; gerekiyorsa ayarı düzeltip yeniden aktar.',
    "PDF'te 1 yorum/damga var; çıktıya basılmaz. Basılması gerekiyorsa Acrobat'ta \"PDF olarak yazdır\" ile düzleştirip yeniden ekle.",
  ]);
  await sayfa.keyboard.press('Escape');
  await dikkat.waitFor({ state: 'detached' });
  assert.ok(existsSync(join(cikti, 'Yorumlu_duzen.pdf')));
});

test('a file that cannot be written ends in "PDF üretilemedi" and leaves nothing', async () => {
  const yok = join(cikti, 'olmayan-klasor');
  program.yanitla({ tur: 'kaydet', yol: join(yok, 'Yorumlu_duzen.pdf') });
  await sayfa.keyboard.press('Control+e');
  await aktar('Aktar');
  const hata = sayfa.getByRole('dialog', { name: 'PDF üretilemedi' });
  await hata.waitFor();
  const [ileti, satir] = await hata.locator('p').allTextContents();
  assert.match(ileti, /^PDF yazılamadı: /);
  assert.equal(
    satir,
    'Sebebi giderip yeniden dene. Ayarı sağ panelden düzeltebilir ya da Ctrl+Z ile son değişikliği geri alabilirsin.',
  );
  assert.equal(existsSync(yok), false);
});

test('the split interval chosen in the dialog is there after a restart', async () => {
  await program.kapat({ sakla: true });
  writeFileSync(join(program.klasor, 'yanitlar.json'), '[]'); // a new program reads its answers from the first
  program = await programiBaslat([], program.klasor);
  await sayfa.goto(program.adres);
  await sayfa.getByRole('tab', { name: 'Broşür.pdf' }).click();
  await sayfa.getByRole('button', { name: 'PDF dışa aktar' }).click();
  assert.equal(await diyalog().getByRole('textbox', { name: 'Kaç tabakada bir bölünsün' }).inputValue(), '3');
  assert.equal(await diyalog().getByRole('button', { name: '2 dosya olarak aktar' }).count(), 1);
  await diyalog().getByRole('button', { name: 'Vazgeç' }).click();
});

test('after leaving the tab and coming back the export still uses the settings in force', async () => {
  writeFileSync(join(dosyalar, 'Kitapçık.pdf'), basitPdf(8, 420, 595));
  await isiAc('Kitapçık.pdf');
  await kipSec(sayfa, 'booklet');
  await kayitliAyarlar(program, 'Kitapçık.pdf', (c) => c.mode === 'booklet');
  const satir = 'Bu işte 2 tabaka var (4 yüz: her tabakanın önü ve arkası).';
  await sayfa.keyboard.press('Control+e');
  assert.equal(await diyalog().locator('p').first().textContent(), satir);
  await diyalog().getByRole('button', { name: 'Vazgeç' }).click();

  await sayfa.getByRole('tab', { name: 'İşler' }).click();
  await sayfa.getByRole('tab', { name: 'Kitapçık.pdf' }).click();
  await sayfa.getByRole('button', { name: 'PDF dışa aktar' }).waitFor();
  const hedef = join(cikti, 'Kitapçık_duzen.pdf');
  program.yanitla({ tur: 'kaydet', yol: hedef });
  await sayfa.keyboard.press('Control+e');
  assert.equal(await diyalog().locator('p').first().textContent(), satir);
  await aktar('Aktar');
  assert.equal(arac('qpdf', ['--show-npages', hedef]).toString().trim(), '4');
});

test("a job's notice and its last export stay with that job", async () => {
  assert.match(await bildirim(), /PDF hazır/);
  await sayfa.getByRole('tab', { name: 'Broşür.pdf' }).click();
  await sayfa.getByRole('button', { name: 'PDF dışa aktar' }).waitFor();
  assert.equal(await sayfa.getByRole('alert').count(), 0);
  await sayfa.keyboard.press('Control+e');
  await diyalog().getByRole('button', { name: /Aktar|aktar/ }).waitFor();
  assert.equal(await diyalog().getByText(/^Son kayıt:/).count(), 0);
  await diyalog().getByRole('button', { name: 'Vazgeç' }).click();

  await sayfa.getByRole('tab', { name: 'Kitapçık.pdf' }).click();
  assert.match(await bildirim(), /PDF hazır/);
  await sayfa.keyboard.press('Control+e');
  await diyalog().getByText(/^Son kayıt: /).waitFor();
  await diyalog().getByRole('button', { name: 'Vazgeç' }).click();
});
