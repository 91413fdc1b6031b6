// The job workflow in the page against the real program: picking and dropping PDFs, the question
// for several files, merging them into one job, job numbers that survive a restart, tabs by
// keyboard, a broken PDF, and the leave warning while an add or a write runs.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { open } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { arac, basitPdf, isListesiHazir, programiBaslat, tarayiciAc } from './ortak.mjs';

const yil = new Date().getFullYear();
const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-dosyalar-'));
writeFileSync(join(dosyalar, 'Broşür.pdf'), basitPdf(4));
writeFileSync(join(dosyalar, 'Kartvizit.pdf'), basitPdf(2, 255, 156));
writeFileSync(join(dosyalar, 'bozuk.pdf'), 'bu bir PDF değil');

let program, tarayici, baglam, sayfa;
const ac = async () => {
  sayfa = await baglam.newPage();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#uygulama[data-depo="disk"]');
  await isListesiHazir(sayfa);
};
const isSatirlari = () => sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr');
const bildirim = () => sayfa.getByRole('alert').locator('p').allTextContents();

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  baglam = await tarayici.newContext();
  await ac();
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('two picked PDFs ask how to add them and become two numbered jobs', async () => {
  // The empty library offers its drop area, which picks files on a click, and the first steps.
  const rehber = sayfa.getByRole('region', { name: 'Üç adımda ilk iş' });
  assert.deepEqual(await rehber.locator('li strong').allTextContents(), [
    'PDF’ini ekle',
    'Tabakanı ve düzenini seç',
    'İşaretleri koy ve PDF al',
  ]);
  program.yanitla({ tur: 'ac', yollar: [join(dosyalar, 'Broşür.pdf'), join(dosyalar, 'Kartvizit.pdf')] });
  await sayfa.getByRole('button', { name: /^PDF ya da resimleri buraya sürükle/ }).click();
  const soru = sayfa.getByRole('dialog', { name: 'PDF ekleme seçimi' });
  await soru.waitFor();
  await soru.getByRole('button', { name: '1. dosyayı aşağı taşı' }).click();
  assert.deepEqual(await soru.locator('li span').allTextContents(), ['Kartvizit.pdf', 'Broşür.pdf']);
  await soru.getByRole('button', { name: 'Ayrı işler ekle' }).click();
  await sayfa.waitForFunction(() => document.querySelectorAll('.is-listesi tbody tr').length === 2);
  // The later added job is the newer change, so it comes first.
  assert.deepEqual(await isSatirlari().locator('.is-adi').allTextContents(), ['Broşür.pdf', 'Kartvizit.pdf']);
  assert.deepEqual((await isSatirlari().locator('.is-no').allTextContents()).sort(), [`${yil}-0001`, `${yil}-0002`]);
  assert.equal(await rehber.count(), 0);
});

test('a dropped PDF is uploaded and added; a broken one only leaves its message', async () => {
  const birak = async (ad, baytlar) =>
    sayfa.evaluate(
      ([ad, baytlar]) => {
        const aktarim = new DataTransfer();
        aktarim.items.add(new File([new Uint8Array(baytlar)], ad, { type: 'application/pdf' }));
        for (const tur of ['dragenter', 'drop']) {
          window.dispatchEvent(new DragEvent(tur, { dataTransfer: aktarim, bubbles: true, cancelable: true }));
        }
      },
      [ad, [...baytlar]],
    );
  await birak('Afiş.pdf', basitPdf(1));
  await sayfa.waitForFunction(() => document.querySelectorAll('.is-listesi tbody tr').length === 3);
  assert.equal(await isSatirlari().first().locator('.is-adi').textContent(), 'Afiş.pdf');

  await birak('bozuk.pdf', Buffer.from('bu bir PDF değil'));
  await sayfa.getByRole('alert').waitFor();
  assert.deepEqual(await bildirim(), [
    'bozuk.pdf okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden kaydedip ekle.',
  ]);
  assert.equal(await isSatirlari().count(), 3);
  await sayfa.getByRole('button', { name: 'Uyarıyı kapat' }).click();
});

test('jobs open in tabs that the keyboard cycles and closes', async () => {
  await isSatirlari().nth(0).focus();
  await sayfa.keyboard.press('Enter');
  await isSatirlari().nth(0).waitFor({ state: 'detached' });
  await sayfa.getByRole('tab', { name: 'Afiş.pdf' }).waitFor();
  assert.equal(await sayfa.title(), 'Kolvex'); // the browser's title stays; the window title is the shell's
  await sayfa.keyboard.press('Control+Tab');
  assert.equal(await sayfa.getByRole('tab', { selected: true }).textContent(), 'İşler');
  await sayfa.keyboard.press('Control+Shift+Tab');
  assert.match(await sayfa.getByRole('tab', { selected: true }).textContent(), /Afiş\.pdf/);
  await sayfa.keyboard.press('Control+w');
  assert.equal(await sayfa.getByRole('tab').count(), 1);
});

test('a job open in two windows warns in both', async () => {
  const ikinci = await baglam.newPage();
  await ikinci.goto(program.adres);
  await ikinci.getByRole('grid', { name: 'İşler' }).locator('tbody tr').first().waitFor();
  const ac = async (s) => {
    await s.getByRole('grid', { name: 'İşler' }).locator('tbody tr').filter({ hasText: 'Broşür.pdf' }).dblclick();
    await s.getByRole('tab', { name: /Broşür\.pdf/ }).waitFor();
  };
  await ac(sayfa);
  await ac(ikinci);
  const uyari =
    'Broşür.pdf başka bir Kolvex penceresinde de açık. İki pencerede birden değiştirirsen sonra kaydeden öbürünün değişikliğini siler; işi yalnız bir pencerede düzenle.';
  for (const s of [sayfa, ikinci]) {
    await s.getByRole('alert').waitFor();
    assert.deepEqual(await s.getByRole('alert').locator('p').allTextContents(), [uyari]);
  }
  await ikinci.close();
  // The warning is the job's: it leaves with the job's tab.
  await sayfa.keyboard.press('Control+w');
  await sayfa.getByRole('grid', { name: 'İşler' }).waitFor();
  assert.equal(await sayfa.getByRole('alert').count(), 0);
});

test('the page warns before leaving while an add runs', async () => {
  const uyarir = () =>
    sayfa.evaluate(() => {
      const olay = new Event('beforeunload', { cancelable: true });
      window.dispatchEvent(olay);
      return olay.defaultPrevented;
    });
  assert.equal(await uyarir(), false);
  // A picked file that is a named pipe: opening it waits until the test opens the other end, so
  // the add runs for as long as the test needs, however fast the machine; then it fails, as the
  // pipe is no PDF.
  const boru = join(dosyalar, 'bekleyen.pdf');
  arac('mkfifo', [boru]);
  program.yanitla({ tur: 'ac', yollar: [boru] });
  await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
  await sayfa.locator('.ekleme-ilerlemesi, .mesgul').first().waitFor();
  assert.equal(await uyarir(), true);
  await (await open(boru, 'w')).close();
  await sayfa.getByRole('alert').waitFor();
  assert.equal(await uyarir(), false);
});

test('a job is duplicated with a new number and deleted after confirmation', async () => {
  await isSatirlari().filter({ hasText: 'Kartvizit.pdf' }).locator('td').last().click({ position: { x: 1, y: 1 } });
  // The page cannot wait on leaving, so it warns while the copy is still being written.
  const yazarkenUyarir = await sayfa.evaluate(() => {
    document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'd', ctrlKey: true, bubbles: true }));
    const olay = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(olay);
    return olay.defaultPrevented;
  });
  assert.equal(yazarkenUyarir, true);
  const kopya = isSatirlari().filter({ hasText: 'Kartvizit (kopya).pdf' });
  await kopya.waitFor();
  assert.equal(await kopya.locator('.is-no').textContent(), `${yil}-0004`);
  assert.deepEqual(await bildirim(), ['İş çoğaltıldı; kopya yeni iş no aldı ve seçili.']);

  await kopya.focus();
  await sayfa.keyboard.press('Delete');
  const onay = sayfa.getByRole('dialog', { name: 'Silmeyi onayla' });
  await onay.waitFor();
  assert.equal(await onay.locator('h2').textContent(), '“Kartvizit (kopya).pdf” silinsin mi?');
  await sayfa.keyboard.press('Enter'); // "Sil" has the focus
  await kopya.waitFor({ state: 'detached' });
  assert.deepEqual(await bildirim(), ['İş silindi.']);
});

test('the jobs and their numbers are there after a restart', async () => {
  await sayfa.close();
  await program.kapat({ sakla: true });
  program = await programiBaslat([], program.klasor);
  await ac();
  const adlar = await isSatirlari().locator('.is-adi').allTextContents();
  assert.equal(adlar[0], 'Afiş.pdf', 'newest change first');
  assert.deepEqual(adlar.sort(), ['Afiş.pdf', 'Broşür.pdf', 'Kartvizit.pdf']);
  assert.deepEqual((await isSatirlari().locator('.is-no').allTextContents()).sort(), [
    `${yil}-0001`,
    `${yil}-0002`,
    `${yil}-0003`,
  ]);
});

test('two picked PDFs merged in the order set become one job with all their pages', async () => {
  program.yanitla({ tur: 'ac', yollar: [join(dosyalar, 'Broşür.pdf'), join(dosyalar, 'Kartvizit.pdf')] });
  await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
  const soru = sayfa.getByRole('dialog', { name: 'PDF ekleme seçimi' });
  await soru.waitFor();
  await soru.getByRole('button', { name: '2. dosyayı yukarı taşı' }).click();
  await soru.getByLabel('Birleştirilen işin adı').fill('');
  await soru.getByRole('button', { name: 'Tek iş olarak birleştir' }).click();
  await isSatirlari().filter({ hasText: 'Birleştirilmiş iş.pdf' }).waitFor();
  assert.equal(await isSatirlari().first().locator('.is-adi').textContent(), 'Birleştirilmiş iş.pdf');

  const { isler } = await program.komut('isleri_listele');
  const birlesik = isler.find((i) => i.name === 'Birleştirilmiş iş.pdf');
  const { is } = await program.komut('is_kaydini_oku', { is: birlesik });
  assert.equal(is.source.pageCount, 6);
  // Kartvizit's two 255 pt pages first, then Broşür's four of 595 pt.
  const genislikler = is.source.pageGeometries.map((g) => Math.round((g.width * 72) / 25.4));
  assert.deepEqual(genislikler, [255, 255, 595, 595, 595, 595]);
  assert.equal(isler.filter((i) => i.name === 'Birleştirilmiş iş.pdf').length, 1);
});

test('jobs selected in the list are merged into a new job; the originals stay', async () => {
  await isSatirlari().filter({ hasText: 'Afiş.pdf' }).click();
  await isSatirlari().filter({ hasText: 'Kartvizit.pdf' }).click({ modifiers: ['Control'] });
  const cubuk = sayfa.getByRole('toolbar', { name: 'Seçili işler' });
  assert.match(await cubuk.textContent(), /2 iş seçili/);
  await cubuk.getByRole('button', { name: 'Tek iş olarak birleştir' }).click();
  const soru = sayfa.getByRole('dialog', { name: 'PDF ekleme seçimi' });
  await soru.getByLabel('Birleştirilen işin adı').fill('Afiş ve kartvizit');
  await soru.getByRole('button', { name: 'Tek iş olarak birleştir' }).click();
  await isSatirlari().filter({ hasText: 'Afiş ve kartvizit.pdf' }).waitFor();
  assert.equal(await isSatirlari().filter({ hasText: 'Afiş ve kartvizit.pdf' }).getAttribute('aria-selected'), 'true');

  const { isler } = await program.komut('isleri_listele');
  const { is } = await program.komut('is_kaydini_oku', { is: isler.find((i) => i.name === 'Afiş ve kartvizit.pdf') });
  // The list shows the newest first: Kartvizit (the older job) comes after Afiş.
  assert.deepEqual(
    is.source.pageGeometries.map((g) => Math.round((g.width * 72) / 25.4)),
    [595, 255, 255],
  );
  assert.ok(isler.some((i) => i.name === 'Afiş.pdf') && isler.some((i) => i.name === 'Kartvizit.pdf'));
});

test('the about box lists the open-source components and shows a licence on a click', async () => {
  await sayfa.getByRole('button', { name: 'Ayarlar' }).click();
  await sayfa.getByRole('button', { name: 'Hakkında' }).click();
  const kutu = sayfa.getByRole('dialog', { name: 'Kolvex hakkında' });
  await kutu.getByLabel('Açık kaynak lisanslarını göster').check();
  const bilesenler = kutu.getByRole('list', { name: 'Açık kaynak bileşenleri' }).locator('li');
  await bilesenler.filter({ hasText: 'SQLite' }).waitFor();
  const satirlar = await bilesenler.allTextContents();
  for (const ad of ['SQLite', 'zlib', 'WebKitGTK', 'Preact', 'zint', 'HarfBuzz', 'FreeType', 'MuPDF', 'libjpeg-turbo']) {
    assert.ok(satirlar.some((s) => s.startsWith(ad + ' ') && /\d+\.\d+/.test(s)), `${ad} with its version: ${satirlar}`);
  }
  await kutu.getByRole('button', { name: 'SQLite' }).click();
  assert.match(await kutu.getByLabel('SQLite lisansı').textContent(), /May you do good and not evil/);
  await kutu.getByRole('button', { name: 'Tamam' }).click();
});
