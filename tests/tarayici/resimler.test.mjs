// Images picked or dropped on the main window become one-page PDFs and then ordinary jobs; an
// image that cannot be read leaves only its line in the notice.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { evEkraniAc, pngYap as png, programiBaslat, tarayiciAc } from './ortak.mjs';

// An uncompressed little-endian RGB TIFF of w × h green pixels.
function tiff(w, h) {
  const girdiler = [
    [256, 3, 1, w], [257, 3, 1, h], [258, 3, 1, 8], [259, 3, 1, 1], [262, 3, 1, 2],
    [273, 4, 1, 0], [277, 3, 1, 3], [278, 3, 1, h], [279, 4, 1, w * h * 3],
  ];
  const dizin = 8, veri = dizin + 2 + 12 * girdiler.length + 4;
  const b = Buffer.alloc(veri + w * h * 3);
  b.write('II', 0, 'latin1');
  b.writeUInt16LE(42, 2);
  b.writeUInt32LE(dizin, 4);
  b.writeUInt16LE(girdiler.length, dizin);
  girdiler.forEach(([etiket, tip, adet, deger], i) => {
    const o = dizin + 2 + 12 * i;
    b.writeUInt16LE(etiket, o);
    b.writeUInt16LE(tip, o + 2);
    b.writeUInt32LE(adet, o + 4);
    b.writeUInt32LE(etiket === 273 ? veri : deger, o + 8);
  });
  for (let i = 0; i < w * h; i++) b[veri + 3 * i + 1] = 255;
  return b;
}

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-resimler-'));
writeFileSync(join(dosyalar, 'Logo.png'), png(40, 20));

let program, tarayici, sayfa;
const isAdlari = () => sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr .is-adi').allTextContents();

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await evEkraniAc(program, tarayici);
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('a picked PNG and a dropped TIFF become jobs of one page each', async () => {
  program.yanitla({ tur: 'ac', yollar: [join(dosyalar, 'Logo.png')] });
  await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
  await sayfa.waitForFunction(() => document.querySelectorAll('.is-listesi tbody tr').length === 1);
  assert.deepEqual(await isAdlari(), ['Logo.pdf']);

  await sayfa.evaluate((baytlar) => {
    const aktarim = new DataTransfer();
    aktarim.items.add(new File([new Uint8Array(baytlar)], 'Tarama.tif', { type: 'image/tiff' }));
    for (const tur of ['dragenter', 'drop']) {
      window.dispatchEvent(new DragEvent(tur, { dataTransfer: aktarim, bubbles: true, cancelable: true }));
    }
  }, [...tiff(4, 2)]);
  await sayfa.waitForFunction(() => document.querySelectorAll('.is-listesi tbody tr').length === 2);
  assert.deepEqual(await isAdlari(), ['Tarama.pdf', 'Logo.pdf']);

});

test('an image that cannot be read leaves its line and no job', async () => {
  writeFileSync(join(dosyalar, 'bozuk.png'), Buffer.from([137, 80, 78, 71, 13, 10, 26, 10, 0, 0]));
  program.yanitla({ tur: 'ac', yollar: [join(dosyalar, 'bozuk.png')] });
  await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
  await sayfa.getByRole('alert').waitFor();
  assert.deepEqual(await sayfa.getByRole('alert').locator('p').allTextContents(), [
    'bozuk.png: Resim dosyası bozuk ya da eksik.',
  ]);
  assert.equal(await sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr').count(), 2);
});
