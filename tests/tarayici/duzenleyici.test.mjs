// The job editor's frame against the real program: zooming by keys, wheel and fit; measuring a
// known distance; choosing a job type and undoing it; undo and redo after a restart; the steps strip.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { after, before, test } from 'node:test';

import {
  ayrilirkenSorar,
  basitPdf,
  disProgram,
  bolumAc,
  isliPencereAc,
  kayitliAyarlar,
  kayitliIsiAc,
  kutuyaYaz,
  programiBaslat,
  tarayiciAc,
} from './ortak.mjs';

const MM = 72 / 25.4;
const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-duzenleyici-'));
// One page of 300 × 200 mm: at high zoom larger than the preview area.
writeFileSync(join(dosyalar, 'Afis.pdf'), basitPdf(1, 300 * MM, 200 * MM));

let program, tarayici, sayfa;
const onizleme = () => sayfa.locator('.yuz-onizleme');
const kagit = () => onizleme().locator('.kagit');
const sahne = () => sayfa.locator('.onizleme-sahnesi');
const yakinlik = async () => Number(await sayfa.getByRole('slider', { name: 'Yakınlaştırma' }).inputValue());
// Screen pixels per millimetre at zoom z.
const olcek = (z) => ((520 / 330) * z) / 90;

// Waits until the zoom differs from `eski` and answers it.
async function yeniYakinlik(eski) {
  await sayfa.waitForFunction(
    (e) => Number(document.querySelector('input[aria-label="Yakınlaştırma"]').value) !== e,
    eski,
  );
  return yakinlik();
}

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await isliPencereAc(program, tarayici, join(dosyalar, 'Afis.pdf'));
  await onizleme().getByRole('img', { name: 'Sayfa 1 önizlemesi' }).waitFor();
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('zoom: keys, Ctrl+wheel about the pointer, the paper drawn at the zoom, and fit', async () => {
  await sayfa.locator('.duzen-basligi').click();
  const z0 = await yakinlik();
  await sayfa.keyboard.press('Control+Equal');
  const z1 = await yeniYakinlik(z0);
  assert.equal(z1, Math.round(z0 * 1.2));
  await sayfa.keyboard.press('Control+Minus');
  assert.equal(await yeniYakinlik(z1), Math.round(z1 / 1.2));
  assert.equal(await sayfa.locator('.yakinlastirma-orani').textContent(), `${await yakinlik()}%`);

  // Large enough to scroll, then a wheel step towards the reader over the middle of the paper's
  // visible part: that point stays under the pointer.
  await sayfa.getByRole('slider', { name: 'Yakınlaştırma' }).fill('150');
  await sayfa.waitForFunction(() => document.querySelector('.yakinlastirma-orani').textContent === '150%');
  const alan = await sahne().boundingBox();
  const once = await kagit().boundingBox();
  const x = (Math.max(alan.x, once.x) + Math.min(alan.x + alan.width, once.x + once.width)) / 2;
  const y = (Math.max(alan.y, once.y) + Math.min(alan.y + alan.height, once.y + once.height)) / 2;
  const ux = (x - once.x) / once.width;
  const uy = (y - once.y) / once.height;
  await sayfa.mouse.move(x, y);
  await sayfa.keyboard.down('Control');
  await sayfa.mouse.wheel(0, -100);
  await sayfa.keyboard.up('Control');
  const z2 = await yeniYakinlik(150);
  assert.equal(z2, Math.round(150 * Math.exp(0.2)));
  const sonra = await kagit().boundingBox();
  assert.ok(Math.abs(sonra.width - 300 * olcek(z2)) <= 1, `${sonra.width} px at ${z2}%`);
  assert.ok(Math.abs(sonra.x + ux * sonra.width - x) <= 1.5 && Math.abs(sonra.y + uy * sonra.height - y) <= 1.5);

  // Fit (focus out of the slider, whose field keeps its keys): the whole paper in view, and as
  // large as the area allows.
  await sayfa.locator('.duzen-basligi').click();
  await sayfa.keyboard.press('Control+0');
  const z3 = await yeniYakinlik(z2);
  const k = await kagit().boundingBox();
  const { W, H, T } = await sahne().evaluate((s) => ({
    W: s.clientWidth,
    H: s.clientHeight,
    T: s.querySelector('.ust-bantlar').offsetHeight,
  }));
  assert.ok(k.width <= W - 100 + 1 && k.height <= H - 80 - T + 1, `${k.width}×${k.height} in ${W}×${H}`);
  assert.ok(Math.max(k.width / (W - 100), k.height / (H - 80 - T)) > 0.97, `fit at ${z3}%`);
});

test('measuring: two clicks near the page edges snap to them and read the width', async () => {
  await sayfa.getByRole('button', { name: 'Ölç', exact: true }).click();
  const k = await kagit().boundingBox();
  const orta = k.y + k.height / 2;
  await sayfa.mouse.move(k.x + 3, orta);
  assert.match(await sayfa.locator('.olcum-okuma').textContent(), /^X 0,0 · Y \d+,\d mm$/);
  await sayfa.mouse.click(k.x + 3, orta);
  await sayfa.keyboard.down('Shift');
  await sayfa.mouse.click(k.x + k.width - 3, orta + 2);
  await sayfa.keyboard.up('Shift');
  const etiket = sayfa.locator('.olcum-etiketi');
  assert.equal(await etiket.locator('strong').textContent(), '300 mm');
  assert.equal(await etiket.locator('span').textContent(), 'Δx 300 · Δy 0');

  // Alt: no snapping, so the same clicks fall short of the edges.
  await sayfa.keyboard.down('Alt');
  await sayfa.mouse.click(k.x + 3, orta);
  await sayfa.mouse.click(k.x + k.width - 3, orta);
  await sayfa.keyboard.up('Alt');
  assert.notEqual(await etiket.locator('strong').textContent(), '300 mm');

  await sayfa.keyboard.press('Escape');
  await etiket.waitFor({ state: 'detached' });
  await sayfa.keyboard.press('Escape');
  assert.equal(await sayfa.getByRole('button', { name: 'Ölç', exact: true }).getAttribute('aria-pressed'), 'false');
});

test('"Bu iş ne?": a card lays the job out, Ctrl+Z takes it back, and both survive a restart', async () => {
  const secici = sayfa.getByRole('region', { name: 'Bu iş ne?' });
  const geriAl = sayfa.getByRole('button', { name: 'Geri al' });
  const yinele = sayfa.getByRole('button', { name: 'Yinele' });
  await secici.getByRole('button', { name: /Etiket \/ tek yüz/ }).click();
  await onizleme().getByRole('img', { name: 'Tabaka 1 ön önizlemesi' }).waitFor();
  await secici.waitFor({ state: 'detached' });
  assert.equal(await geriAl.isEnabled(), true);
  assert.equal(await sayfa.getByRole('button', { name: '2. adım: Sayfada çok' }).count(), 1);

  await sayfa.locator('.duzen-basligi').click();
  await sayfa.keyboard.press('Control+z');
  await onizleme().getByRole('img', { name: 'Sayfa 1 önizlemesi' }).waitFor();
  await secici.waitFor();
  assert.equal(await geriAl.isEnabled(), false);
  assert.equal(await yinele.isEnabled(), true);

  const klasor = program.klasor;
  await sayfa.context().close();
  await program.kapat({ sakla: true });
  program = await programiBaslat([], klasor);
  sayfa = await kayitliIsiAc(program, tarayici, 'Afis.pdf');
  await onizleme().getByRole('img', { name: 'Sayfa 1 önizlemesi' }).waitFor();
  assert.equal(await sayfa.getByRole('button', { name: 'Geri al' }).isEnabled(), false);
  assert.equal(await sayfa.getByRole('button', { name: 'Yinele' }).isEnabled(), true);
  await sayfa.getByRole('button', { name: 'Yinele' }).click();
  await onizleme().getByRole('img', { name: 'Tabaka 1 ön önizlemesi' }).waitFor();
  assert.equal(await sayfa.getByRole('button', { name: 'Geri al' }).isEnabled(), true);
  assert.equal(await sayfa.getByRole('button', { name: 'Yinele' }).isEnabled(), false);
});

test('panning: a drag that starts on a cell scrolls the preview and does not choose the cell', async () => {
  await sayfa.getByRole('slider', { name: 'Yakınlaştırma' }).fill('300');
  await sayfa.waitForFunction(() => document.querySelector('.yakinlastirma-orani').textContent === '300%');
  const hucre = onizleme().getByRole('button', { name: 'Hücre 1 · Sayfa 1' });
  const kaydirma = () => sahne().evaluate((s) => [s.scrollLeft, s.scrollTop]);
  const [x0, y0] = await kaydirma();
  // The middle of the cell's visible part.
  const k = await hucre.boundingBox();
  const a = await sahne().boundingBox();
  const x = (Math.max(a.x, k.x) + Math.min(a.x + a.width, k.x + k.width)) / 2;
  const y = (Math.max(a.y, k.y) + Math.min(a.y + a.height, k.y + k.height)) / 2;
  await sayfa.mouse.move(x, y);
  await sayfa.mouse.down();
  await sayfa.mouse.move(x + 40, y + 30, { steps: 4 });
  await sayfa.mouse.up();
  assert.deepEqual(await kaydirma(), [Math.max(0, x0 - 40), Math.max(0, y0 - 30)]);
  assert.equal(await hucre.getAttribute('aria-pressed'), 'false');
  await hucre.click();
  assert.equal(await hucre.getAttribute('aria-pressed'), 'true');
});

test('steps strip: step 2 focuses the chosen mode card, step 3 the sheet width and marks the quantities', async () => {
  const odaktaki = () => sayfa.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.dataset.kipKarti);
  await sayfa.getByRole('button', { name: '2. adım: Sayfada çok' }).click();
  await sayfa.waitForFunction(() => document.activeElement?.dataset.kipKarti === 'multi');
  assert.equal(await sayfa.locator('[aria-label="Ayarlar"] [data-bolum="duzen"] button[aria-expanded="true"]').count(), 1);

  await sayfa.getByRole('button', { name: '3. adım: Adet ve kâğıt' }).click();
  await sayfa.waitForFunction(() => document.activeElement?.getAttribute('aria-label') === 'Tabaka eni');
  assert.equal(await odaktaki(), 'Tabaka eni');
  assert.ok((await sayfa.locator('[data-adet-kutusu].vurgulu').count()) > 0);
});

test('a change that cannot be stored stays, says so, makes leaving ask, and is stored with the next', async () => {
  const kutu = (ad) => sayfa.locator('[aria-label="Ayarlar"]').getByRole('textbox', { name: ad, exact: true });
  const uyari = () => sayfa.getByRole('alert').getByText(/^İş kaydedilemedi: /);
  await bolumAc(sayfa, 'Tabaka ve ızgara');
  // Another connection holds the database's write lock until it commits.
  const kilit = spawn(disProgram('sqlite3'), [join(program.klasor, 'veri', 'kolvex.db')], { stdio: ['pipe', 'pipe', 'inherit'] });
  kilit.stdin.write("BEGIN EXCLUSIVE;\nSELECT 'kilitli';\n");
  await new Promise((coz) => createInterface({ input: kilit.stdout }).once('line', coz));
  try {
    await kutuyaYaz(kutu('Sütun'), '3');
    await uyari().waitFor();
    assert.match(await uyari().textContent(), / Bu işin son değişiklikleri program kapanınca kaybolur\. Ayrıca "Düzeni kaydet"/);
    assert.equal(await kutu('Sütun').inputValue(), '3');
    assert.equal(await ayrilirkenSorar(sayfa), true);
  } finally {
    kilit.stdin.end('COMMIT;\n');
    await new Promise((coz) => kilit.once('exit', coz));
  }
  await kutuyaYaz(kutu('Satır'), '4');
  const c = await kayitliAyarlar(program, 'Afis.pdf', (c) => c.rows === 4);
  assert.equal(c.cols, 3);
  await uyari().waitFor({ state: 'detached' });
  assert.equal(await ayrilirkenSorar(sayfa), false);
});
