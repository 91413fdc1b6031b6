// The editor's page list against the real program: pages and cards moved, duplicated, inserted and
// deleted from the list, each undone with Ctrl+Z, and the quantity that may not reach 0 everywhere.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { isliPencereAc, programiBaslat, renkliPdf, tarayiciAc } from './ortak.mjs';

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-sayfa-listesi-'));
const renkler = (n) => Array.from({ length: n }, (_, i) => [i / n, 0.5, 1 - i / n]);
writeFileSync(join(dosyalar, 'Dort.pdf'), renkliPdf(renkler(4)));
writeFileSync(join(dosyalar, 'Kartlar.pdf'), renkliPdf(renkler(5)));
writeFileSync(join(dosyalar, 'Ek.pdf'), renkliPdf([[0, 1, 0], [1, 1, 0]]));

let program, tarayici;
before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

// The list as its entries show it: source page numbers, "bos" for a blank.
const siraOku = (sayfa) =>
  sayfa.$$eval('.sayfa-listesi [data-konum]', (l) => l.map((e) => e.getAttribute('data-sayfa')).join(' '));
async function siraBekle(sayfa, beklenen) {
  await sayfa
    .waitForFunction(
      (b) => [...document.querySelectorAll('.sayfa-listesi [data-konum]')].map((e) => e.getAttribute('data-sayfa')).join(' ') === b,
      beklenen,
      { timeout: 5000 },
    )
    .catch(() => {});
  assert.equal(await siraOku(sayfa), beklenen);
}
const girdi = (sayfa, konum) => sayfa.locator(`.sayfa-listesi [data-konum="${konum}"]`);
// Waits until the entry at `konum` is the current one of the selection.
const seciliBekle = (sayfa, konum) => sayfa.locator(`.sayfa-listesi [data-konum="${konum}"].gecerli`).waitFor({ timeout: 5000 });
async function geriAl(sayfa, beklenen) {
  await sayfa.keyboard.press('Control+z');
  await siraBekle(sayfa, beklenen);
}
// Drops the row holding `nereden` on the lower (or upper) edge of the row holding `hedef`.
async function surukle(sayfa, nereden, hedef, alta) {
  const satir = (k) => girdi(sayfa, k).locator('xpath=ancestor::li[1]');
  // A thumbnail arriving changes its row's height; measure once every one is in.
  await sayfa.waitForFunction(() => {
    const liste = document.querySelector('.sayfa-listesi');
    return !liste.querySelector('.kucuk-bos') && [...liste.querySelectorAll('img')].every((r) => r.complete);
  });
  const kutu = await satir(hedef).boundingBox();
  await satir(nereden).dragTo(satir(hedef), { targetPosition: { x: kutu.width / 2, y: alta ? kutu.height - 4 : 4 } });
}
const silmeKutusu = (sayfa) => sayfa.getByRole('dialog');

describe('pages', () => {
  let sayfa;
  const adet = (k) => sayfa.locator(`[data-adet-kutusu="${k}"]`);
  before(async () => {
    sayfa = await isliPencereAc(program, tarayici, join(dosyalar, 'Dort.pdf'));
    // Tall enough for every row to be in view, so a drop lands where it is aimed.
    await sayfa.setViewportSize({ width: 1280, height: 1200 });
    await siraBekle(sayfa, '1 2 3 4');
  });

  test('moving by dragging and by the footer buttons; Ctrl+Z puts each back', async () => {
    await surukle(sayfa, 0, 2, true);
    await siraBekle(sayfa, '2 3 1 4');
    await geriAl(sayfa, '1 2 3 4');

    await girdi(sayfa, 3).click();
    await sayfa.getByRole('button', { name: 'Sayfayı yukarı taşı' }).click();
    await siraBekle(sayfa, '1 2 4 3');
    // The selection follows the moved page.
    await seciliBekle(sayfa, 2);
    await geriAl(sayfa, '1 2 3 4');
  });

  test('duplicating and inserting a blank; Ctrl+Z takes each out again', async () => {
    await girdi(sayfa, 1).click();
    await sayfa.getByRole('button', { name: 'Seçili sayfayı çoğalt' }).click();
    await siraBekle(sayfa, '1 2 2 3 4');
    await geriAl(sayfa, '1 2 3 4');

    await girdi(sayfa, 0).click({ button: 'right' });
    await sayfa.getByRole('menuitem', { name: 'Altına boş sayfa ekle' }).click();
    await siraBekle(sayfa, '1 bos 2 3 4');
    await girdi(sayfa, 1).getByText('Boş sayfa').waitFor();
    // A blank cannot be duplicated.
    await girdi(sayfa, 1).click({ button: 'right' });
    assert.equal(await sayfa.getByRole('menuitem', { name: 'Sayfayı çoğalt' }).isDisabled(), true);
    await sayfa.keyboard.press('Escape');
    await geriAl(sayfa, '1 2 3 4');
  });

  test('deleting asks first, moves the selection before the deleted pages and is undone', async () => {
    await girdi(sayfa, 1).click();
    await girdi(sayfa, 2).click({ modifiers: ['Shift'] });
    await sayfa.getByRole('button', { name: 'Seçili 2 sayfayı sil' }).click();
    const kutu = silmeKutusu(sayfa);
    await kutu.getByRole('heading', { name: '2 sayfa silinsin mi?' }).waitFor();
    await kutu.getByText('İşte 4 sayfa var; 2 tanesi çıkarılacak. Geri almak için Ctrl+Z.').waitFor();
    // "Sil" has the focus.
    await sayfa.keyboard.press('Enter');
    await siraBekle(sayfa, '1 4');
    await seciliBekle(sayfa, 0);
    await geriAl(sayfa, '1 2 3 4');

    // The Delete key asks too; "Vazgeç" keeps the page.
    await girdi(sayfa, 3).click();
    await sayfa.keyboard.press('Delete');
    await kutu.getByRole('heading', { name: 'Bu sayfa silinsin mi?' }).waitFor();
    await kutu.getByRole('button', { name: 'Vazgeç' }).click();
    await kutu.waitFor({ state: 'detached' });
    assert.equal(await siraOku(sayfa), '1 2 3 4');

    // The whole list cannot be deleted.
    await girdi(sayfa, 0).click({ modifiers: ['Shift'] });
    assert.equal(await sayfa.getByRole('button', { name: 'Seçili 4 sayfayı sil' }).isDisabled(), true);
    await sayfa.keyboard.press('Delete');
    assert.equal(await kutu.count(), 0);
  });

  test('pages of another PDF join the end of the list with their pictures; Ctrl+Z takes them out', async () => {
    program.yanitla({ tur: 'ac', yollar: [join(dosyalar, 'Ek.pdf')] });
    await sayfa.getByRole('button', { name: 'PDF sayfaları ekle' }).click();
    await siraBekle(sayfa, '1 2 3 4 5 6');
    await seciliBekle(sayfa, 4);
    await girdi(sayfa, 5).getByRole('img', { name: 'Sayfa 6' }).waitFor();
    // A click shows the face of the page: the editor laid the new page out with its own size.
    await girdi(sayfa, 5).click();
    await sayfa.locator('.yuz-onizleme').getByRole('img', { name: 'Sayfa 6 önizlemesi' }).waitFor();
    await geriAl(sayfa, '1 2 3 4');
  });

  test('"Hepsine" gives every page one quantity in one step; Esc leaves it unapplied', async () => {
    const hepsine = sayfa.getByRole('textbox', { name: 'Hepsine' });
    const adetler = () => sayfa.$$eval('[data-adet-kutusu]', (l) => l.map((k) => k.value).join(' '));
    await hepsine.fill('1.200');
    await hepsine.press('Enter');
    await sayfa.waitForFunction(() => [...document.querySelectorAll('[data-adet-kutusu]')].every((k) => k.value === '1200'));
    assert.equal(await hepsine.inputValue(), '1.200');
    await sayfa.locator('.adet-ozeti', { hasText: 'Toplam 4.800 adet · 4.800 tabaka' }).waitFor();
    await sayfa.keyboard.press('Control+z');
    await sayfa.waitForFunction(() => [...document.querySelectorAll('[data-adet-kutusu]')].every((k) => k.value === '1'));

    await hepsine.fill('7');
    await hepsine.press('Escape');
    assert.equal(await hepsine.inputValue(), '1');
    assert.equal(await adetler(), '1 1 1 1');
  });

  test('the quantities open into the list as pages', async () => {
    await adet(0).fill('3');
    await adet(0).press('Enter');
    await sayfa.getByRole('button', { name: 'Adedi listeye aç (6 sayfa)' }).click();
    await siraBekle(sayfa, '1 1 1 2 3 4');
    await sayfa.getByText('6 sayfa listeye açıldı. Shift ile aralık seç.').waitFor();
    assert.equal(await sayfa.getByRole('button', { name: /Adedi listeye aç/ }).count(), 0);
    await geriAl(sayfa, '1 2 3 4');
    await sayfa.keyboard.press('Control+z');
    await sayfa.waitForFunction(() => document.querySelector('[data-adet-kutusu="0"]')?.value === '1');
  });

  test('the last printed page cannot be set to 0', async () => {
    for (const k of [0, 1, 2]) {
      await adet(k).fill('0');
      await adet(k).press('Enter');
    }
    await sayfa.locator('.adet-ozeti', { hasText: 'Toplam 1 adet · 1 tabaka' }).waitFor();
    assert.equal(await adet(0).getAttribute('title'), 'Bu baskıda atlanıyor (adet 0)');

    await adet(3).fill('0');
    await adet(3).press('Enter');
    await sayfa.getByText('En az bir sayfa basılmalı; hepsinin adedi 0 olamaz.').waitFor();
    await sayfa.waitForFunction(() => document.querySelector('[data-adet-kutusu="3"]')?.value === '1');
    assert.equal(await adet(3).getAttribute('title'), 'Sayfa 4 kaç adet basılacak');
  });
});

describe('cards', () => {
  let sayfa;
  // A duplex many-up job of five pages: the business-card type, chosen before its tab opens.
  before(async () => {
    sayfa = await (await tarayici.newContext()).newPage();
    await sayfa.goto(program.adres);
    await sayfa.waitForSelector('#uygulama[data-depo="disk"]');
    program.yanitla({ tur: 'ac', yollar: [join(dosyalar, 'Kartlar.pdf')] });
    await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
    // The tabs of the earlier windows come back; the list is on the home tab.
    await sayfa.getByRole('tab', { name: 'İşler' }).click();
    const satir = sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr').filter({ hasText: 'Kartlar.pdf' });
    await satir.waitFor();
    const { isler } = await program.komut('isleri_listele');
    const { id } = isler.find((i) => i.name === 'Kartlar.pdf');
    await program.komut('duzenleyici_ac', { id });
    await program.komut('duzenle', { id, islem: { tur: 'is_tipi', tip: 'kartvizit' } });
    await program.komut('duzenleyici_kapat', { id, unut: false });
    await satir.dblclick();
    await siraBekle(sayfa, '1 2 3 4 5');
  });

  test('cards pair front and back; a lone last page has an empty back', async () => {
    const son = sayfa.locator('.kart-satiri').last();
    await son.getByText('Arka boş').waitFor();
    assert.equal(await son.getByText('Arka boş').getAttribute('title'), 'Bu kartın arkası boş basılır');
    assert.equal(await sayfa.locator('.kart-satiri').count(), 3);
  });

  test('a card moves whole, by dragging and by the footer; Ctrl+Z puts it back', async () => {
    await surukle(sayfa, 0, 2, true);
    await siraBekle(sayfa, '3 4 1 2 5');
    await geriAl(sayfa, '1 2 3 4 5');

    // Moved past the lone last page, that page gets a blank back.
    await girdi(sayfa, 2).click();
    await sayfa.getByRole('button', { name: 'Kartı (ön + arka) aşağı taşı' }).click();
    await siraBekle(sayfa, '1 2 5 bos 3 4');
    await geriAl(sayfa, '1 2 3 4 5');
  });

  test('a card is duplicated and deleted with both faces; Ctrl+Z undoes each', async () => {
    await girdi(sayfa, 1).click({ button: 'right' });
    await sayfa.getByRole('menuitem', { name: 'Kartı çoğalt (ön + arka)' }).click();
    await siraBekle(sayfa, '1 2 1 2 3 4 5');
    await geriAl(sayfa, '1 2 3 4 5');

    // Selecting the back deletes the front with it.
    await girdi(sayfa, 3).click();
    await sayfa.getByRole('button', { name: 'Seçili kartı (ön + arka) sil' }).click();
    const kutu = silmeKutusu(sayfa);
    await kutu.getByRole('heading', { name: 'Bu kart (ön + arka) silinsin mi?' }).waitFor();
    await kutu.getByText('İşte 3 kart var; 1 tanesi ön ve arka yüzüyle çıkarılacak. Geri almak için Ctrl+Z.').waitFor();
    await kutu.getByRole('button', { name: 'Sil' }).click();
    await siraBekle(sayfa, '1 2 5');
    await geriAl(sayfa, '1 2 3 4 5');
  });
});
