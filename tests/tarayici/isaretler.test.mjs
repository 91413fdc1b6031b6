// The marks settings and the slug in the preview against the real program: crop marks and the slug
// switched on from the panel, the fold panels worked out natively, the slug box over the face,
// dragged by the pointer's travel and taken back with one Ctrl+Z.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { bolumAc, isliPencereAc, kayitliAyarlar, kipSec, pdfYap, programiBaslat, tarayiciAc } from './ortak.mjs';

const MM = 72 / 25.4;
const AD = 'Kartvizit.pdf';

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-isaretler-'));
writeFileSync(
  join(dosyalar, AD),
  pdfYap([
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    `<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${90 * MM} ${50 * MM}] >>`,
  ]),
);

let program, tarayici, sayfa;
const panel = () => sayfa.locator('[aria-label="Ayarlar"]');
const onay = (etiket) => panel().getByRole('checkbox', { name: etiket, exact: true });

const ayarlar = (kosul) => kayitliAyarlar(program, AD, kosul);

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await isliPencereAc(program, tarayici, join(dosyalar, AD));
  await kipSec(sayfa, 'multi');
  await ayarlar((a) => a.mode === 'multi');
  await bolumAc(sayfa, 'Taşma ve işaretler');
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('crop marks and brochure folds from the panel, with the panels worked out natively', async () => {
  await onay('Kesim işaretleri').check();
  await ayarlar((a) => a.marks === true);
  await panel().getByRole('textbox', { name: 'İşaret boyu', exact: true }).waitFor();

  await onay('Broşür katlama').check();
  await ayarlar((a) => a.brosur?.tur === 'sargi');
  // A letter fold of a 90 mm page with a 2 mm shorter inside panel: 28.667, 30.667, 30.667.
  await panel().getByText('Paneller (mm) · dış yüz: 28,7 · 30,7 · 30,7 · iç yüz: 30,7 · 30,7 · 28,7.', { exact: false }).waitFor();
  await onay('Broşür katlama').uncheck();
  await ayarlar((a) => !a.brosur);
});

test('the slug is switched on, drawn over the face, dragged, and the drag undone at once', async () => {
  await onay('Künyeyi tabakaya bas').check();
  const acik = await ayarlar((a) => a.slug?.enabled === true);
  assert.ok(acik.slug.y > 0, 'placed at the bottom-left corner when it had no place');
  const { x: x0, y: y0 } = acik.slug;

  const kutu = sayfa.locator('svg[aria-label="Künye"] rect.kunye-kutusu');
  await kutu.waitFor();
  assert.match(await kutu.locator('title').textContent(), /^Künye: .+ — sürükleyerek yerini değiştir$/);

  // Zoomed in so that the preview pans; a drag that starts on the box must not pan it.
  await sayfa.evaluate(() => document.activeElement?.blur());
  for (let i = 0; i < 4; i++) await sayfa.keyboard.press('Control+=');
  await kutu.scrollIntoViewIfNeeded();
  const sahne = sayfa.locator('.onizleme-sahnesi');
  const kaydirma = () => sahne.evaluate((a) => [a.scrollLeft, a.scrollTop, a.scrollWidth > a.clientWidth]);
  const [sol, ust, kayar] = await kaydirma();
  assert.ok(kayar, 'the zoomed face is wider than the area');

  // Pixels per millimetre of the face on screen.
  const olcek = await sayfa.locator('svg[aria-label="Künye"]').evaluate((s) => s.getBoundingClientRect().width / s.viewBox.baseVal.width);
  const b = await kutu.boundingBox();
  const [px, py] = [b.x + b.width / 2, b.y + b.height / 2];
  await sayfa.mouse.move(px, py);
  await sayfa.mouse.down();
  await sayfa.mouse.move(px + 40, py - 30, { steps: 5 });
  await sayfa.mouse.move(px + 80, py - 60, { steps: 5 });
  await sayfa.mouse.up();
  const yol = (p) => Math.round((p / olcek) * 10) / 10;
  const tasindi = await ayarlar((a) => a.slug.x !== x0);
  assert.ok(Math.abs(tasindi.slug.x - (x0 + yol(80))) < 1e-6, `${tasindi.slug.x} vs ${x0} + ${yol(80)}`);
  assert.ok(Math.abs(tasindi.slug.y - (y0 + yol(-60))) < 1e-6, `${tasindi.slug.y} vs ${y0} + ${yol(-60)}`);
  assert.deepEqual((await kaydirma()).slice(0, 2), [sol, ust], 'the preview did not pan');

  // The box follows: the next picture's slug stands where it was dropped.
  await sayfa.waitForFunction(
    ([x]) => Math.abs(Number(document.querySelector('svg[aria-label="Künye"] rect.kunye-kutusu')?.getAttribute('x')) + 1 - x) < 1e-6,
    [tasindi.slug.x],
  );

  await sayfa.keyboard.press('Control+z');
  const geri = await ayarlar((a) => a.slug.x === x0);
  assert.deepEqual([geri.slug.x, geri.slug.y, geri.slug.enabled], [x0, y0, true]);
});
