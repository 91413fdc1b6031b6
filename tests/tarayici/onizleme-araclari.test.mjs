// The preview's own tools against the real program: the trim taken from the printed area, the
// cell areas, and "İşi çevir" with and without the turning animation.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { bolumAc, isliPencereAc, kipSec, pdfYap, programiBaslat, resimOrnegi, tarayiciAc } from './ortak.mjs';

// One 90 × 50 mm page whose ink (blue) stops 10 mm short of every edge: 70 × 30 mm printed.
function kenarBosPdf() {
  const mm = 72 / 25.4;
  const icerik = `0 0 1 rg ${10 * mm} ${10 * mm} ${70 * mm} ${30 * mm} re f`;
  return pdfYap([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${90 * mm} ${50 * mm}] /Contents 4 0 R >>`,
    `<< /Length ${icerik.length} >>\nstream\n${icerik}\nendstream`,
  ]);
}

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-onizleme-araclari-'));
writeFileSync(join(dosyalar, 'Kenar.pdf'), kenarBosPdf());

let program, tarayici, sayfa;
const onizleme = () => sayfa.locator('.yuz-onizleme');

// The picture's proportions and the colour near its top-left corner.
const resimOlcusu = async (img) => {
  const { oran, renk } = await resimOrnegi(img, 0.01, 0.01);
  return { oran, kose: renk };
};

// Whether the turning overlay ever appears from now on, recorded in the page.
const cevirmeyiIzle = () =>
  sayfa.evaluate(() => {
    window.cevirmeGorundu = false;
    new MutationObserver(() => {
      if (document.querySelector('.cevirme-ortusu')) window.cevirmeGorundu = true;
    }).observe(document.querySelector('.onizleme-alani'), { subtree: true, childList: true });
  });

const hucreOrani = async () => {
  const k = await onizleme().getByRole('button', { name: 'Hücre 1 · Sayfa 1' }).boundingBox();
  return k.width / k.height;
};

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await isliPencereAc(program, tarayici, join(dosyalar, 'Kenar.pdf'));
  await onizleme().getByRole('img', { name: 'Sayfa 1 önizlemesi' }).waitFor();
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('trim from the printed area: the message, and the picture cut to the ink', async () => {
  const resim = onizleme().getByRole('img', { name: 'Sayfa 1 önizlemesi' });
  const once = await resimOlcusu(resim);
  assert.ok(Math.abs(once.oran - 90 / 50) < 0.02, String(once.oran));
  assert.deepEqual(once.kose, [255, 255, 255]);

  const dugme = sayfa.getByRole('button', { name: 'Kesimi basılı alana göre al' });
  assert.equal(
    await dugme.getAttribute('title'),
    'Sayfadaki basılı alanı ölçer; kesimi ve krosları işin kenarına alır, sayfanın boş kısmını atar.',
  );
  await dugme.click();
  const ileti = sayfa.locator('.bildirim-metni');
  await ileti.waitFor();
  assert.match(
    await ileti.textContent(),
    /^Basılı alan 70(,\d)? × 30(,\d)? mm ortak kesim oldu; kroslar işin kenarında, sütun\/satır düzeni korunur\.$/,
  );
  await sayfa.waitForFunction(() => {
    const r = document.querySelector('.yuz-onizleme img');
    return r?.complete && r.naturalWidth / r.naturalHeight > 2.2;
  });
  const sonra = await resimOlcusu(onizleme().getByRole('img', { name: 'Sayfa 1 önizlemesi' }));
  assert.ok(Math.abs(sonra.oran - 70 / 30) < 0.03, String(sonra.oran));
  assert.ok(sonra.kose[2] > 200 && sonra.kose[0] < 60, JSON.stringify(sonra.kose));
  await sayfa.getByRole('button', { name: 'Uyarıyı kapat' }).click();
});

test('a cell area chooses its cell and its page', async () => {
  await kipSec(sayfa, 'multi');
  await onizleme().getByRole('img', { name: 'Tabaka 1 ön önizlemesi' }).waitFor();
  const hucre = onizleme().getByRole('button', { name: 'Hücre 1 · Sayfa 1' });
  await hucre.click();
  assert.equal(await hucre.getAttribute('aria-pressed'), 'true');
  const liste = sayfa.getByRole('list', { name: 'Sayfa listesi' });
  assert.equal(await liste.locator('[data-konum="0"]').getAttribute('aria-pressed'), 'true');
  await sayfa.getByRole('button', { name: 'Bu sayfayı basılı alana göre al' }).waitFor();

  // The rotation settings open on the chosen cell's place on every sheet; an angle given there is
  // one undo step.
  const panel = sayfa.locator('[aria-label="Ayarlar"]');
  assert.equal(await panel.getByRole('button', { name: 'Döndürme ve ters–düz' }).getAttribute('aria-expanded'), 'true');
  const kapsam = panel.getByRole('combobox', { name: 'Kapsam' });
  assert.equal(await kapsam.inputValue(), 'yuva');
  const doksan = panel.getByRole('group', { name: 'Dönüş açısı' }).getByRole('button', { name: '90°' });
  await doksan.click();
  await sayfa.waitForFunction(() => document.querySelector('[aria-label="Dönüş açısı"] [aria-pressed="true"]')?.textContent === '90°');
  await sayfa.locator('body').click({ position: { x: 2, y: 2 } });
  await sayfa.keyboard.press('Control+z');
  await sayfa.waitForFunction(() => !document.querySelector('[aria-label="Dönüş açısı"] [aria-pressed="true"]'));
});

test('"İşi çevir" turns the cells; the pieces move unless the system asks for less motion', async () => {
  for (const [azHareket, animasyon] of [
    ['reduce', false],
    ['no-preference', true],
  ]) {
    await sayfa.emulateMedia({ reducedMotion: azHareket });
    const once = await hucreOrani();
    await cevirmeyiIzle();
    await sayfa.getByRole('button', { name: 'İşi çevir' }).click();
    await sayfa.waitForFunction(
      (o) => {
        const b = document.querySelector('.hucre-alani')?.getBoundingClientRect();
        return b && !document.querySelector('.cevirme-ortusu') && Math.abs(b.width / b.height - 1 / o) < 0.05;
      },
      once,
    );
    assert.equal(await sayfa.evaluate(() => window.cevirmeGorundu), animasyon, azHareket);
    assert.equal(await onizleme().locator('.yuz-baslik').textContent(), 'Tabaka 1 · Ön yüz');
  }
});

test('one scale for all pages: the scale and the page that set it', async () => {
  await sayfa.getByRole('button', { name: 'Tüm sayfaları tek ölçekte sığdır' }).click();
  const ileti = sayfa.locator('.bildirim-metni');
  await ileti.waitFor();
  assert.match(
    await ileti.textContent(),
    /^Bütün sayfalar %[\d.,]+ ölçeğinde, oran bozulmadan\. Ölçeği sayfa 1 belirledi: basılı alanı [\d,]+ × [\d,]+ mm → /,
  );
  await sayfa.getByRole('button', { name: 'Uyarıyı kapat' }).click();
  await sayfa.getByRole('button', { name: 'Tüm sayfaları tek ölçekte sığdır' }).waitFor();
});

test('the tool row: the measuring reading moves no button, "İşi çevir" says what it does, lengths show their unit', async () => {
  const sonraki = sayfa.getByRole('button', { name: 'Sonraki yüz' });
  const once = await sonraki.boundingBox();
  await sayfa.getByRole('button', { name: 'Ölç', exact: true }).click();
  const kagit = await onizleme().locator('.kagit').boundingBox();
  await sayfa.mouse.move(kagit.x + kagit.width / 2, kagit.y + kagit.height / 2);
  await sayfa.getByRole('status').filter({ hasText: /mm/ }).first().waitFor();
  assert.deepEqual(await sonraki.boundingBox(), once);
  await sayfa.getByRole('button', { name: 'Ölç', exact: true }).click();
  assert.match(await sayfa.getByRole('button', { name: 'İşi çevir' }).getAttribute('title'), /90°/);
  await bolumAc(sayfa, 'Taşma ve işaretler');
  const birim = sayfa.locator('[aria-label="Ayarlar"] .uzunluk-alani .uzunluk-birimi').first();
  await sayfa.waitForFunction(() => document.querySelector('[aria-label="Ayarlar"] .uzunluk-birimi')?.textContent === 'mm');
  assert.equal(await birim.textContent(), 'mm');
});
