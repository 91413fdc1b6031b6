// Images picked or dropped on the main window become one-page PDFs and then ordinary jobs; an
// image that cannot be read leaves only its line in the notice.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { deflateSync } from 'node:zlib';

import { programiBaslat, tarayiciAc } from './ortak.mjs';

const crcTablosu = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc = (b) => {
  let c = 0xffffffff;
  for (const x of b) c = crcTablosu[(c ^ x) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};
const parca = (tur, veri) => {
  const govde = Buffer.concat([Buffer.from(tur, 'latin1'), veri]);
  const uzunluk = Buffer.alloc(4);
  uzunluk.writeUInt32BE(veri.length);
  const son = Buffer.alloc(4);
  son.writeUInt32BE(crc(govde));
  return Buffer.concat([uzunluk, govde, son]);
};
// An RGB PNG of w × h red pixels at 25.4 dpi (one pixel a millimetre).
function png(w, h) {
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(w, 0);
  ihdr.writeUInt32BE(h, 4);
  ihdr.set([8, 2, 0, 0, 0], 8);
  const phys = Buffer.alloc(9);
  phys.writeUInt32BE(1000, 0);
  phys.writeUInt32BE(1000, 4);
  phys[8] = 1;
  const satir = Buffer.concat([Buffer.from([0]), Buffer.alloc(3 * w, Buffer.from([255, 0, 0]))]);
  return Buffer.concat([
    Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]),
    parca('IHDR', ihdr),
    parca('pHYs', phys),
    parca('IDAT', deflateSync(Buffer.concat(Array(h).fill(satir)))),
    parca('IEND', Buffer.alloc(0)),
  ]);
}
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
const isAdlari = () => sayfa.getByRole('list', { name: 'İşler' }).locator('li .is-adi').allTextContents();

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await (await tarayici.newContext()).newPage();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#uygulama[data-depo="disk"]');
  await sayfa.getByRole('list', { name: 'İşler' }).waitFor({ state: 'attached' });
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('a picked PNG and a dropped TIFF become jobs of one page each', async () => {
  program.yanitla({ tur: 'ac', yollar: [join(dosyalar, 'Logo.png')] });
  await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
  await sayfa.waitForFunction(() => document.querySelectorAll('.is-listesi li').length === 1);
  assert.deepEqual(await isAdlari(), ['Logo.pdf']);

  await sayfa.evaluate((baytlar) => {
    const aktarim = new DataTransfer();
    aktarim.items.add(new File([new Uint8Array(baytlar)], 'Tarama.tif', { type: 'image/tiff' }));
    for (const tur of ['dragenter', 'drop']) {
      window.dispatchEvent(new DragEvent(tur, { dataTransfer: aktarim, bubbles: true, cancelable: true }));
    }
  }, [...tiff(4, 2)]);
  await sayfa.waitForFunction(() => document.querySelectorAll('.is-listesi li').length === 2);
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
  assert.equal(await sayfa.getByRole('list', { name: 'İşler' }).locator('li').count(), 2);
});
