// Page previews in the page against the real program: a job's page thumbnails, the face of each
// layout mode with its captions, a changed setting whose new picture replaces the old one without
// the old one ever shown as current, and the overview of all faces.
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { isliPencereAc, kipSec, programiBaslat, renkliPdf, resimOrnegi, tarayiciAc } from './ortak.mjs';

const dosyalar = mkdtempSync(join(tmpdir(), 'kolvex-onizleme-'));
writeFileSync(join(dosyalar, 'Renkler.pdf'), renkliPdf([[1, 0, 0], [0, 0, 1]]));

let program, tarayici, sayfa;
const onizleme = () => sayfa.locator('.yuz-onizleme');
const baslik = () => onizleme().locator('.yuz-baslik').textContent();

// The colour left of the middle of a decoded picture.
const ortaRenk = async (img) => (await resimOrnegi(img, 0.25, 0.5)).renk;
const yakin = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 12);

before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
  sayfa = await isliPencereAc(program, tarayici, join(dosyalar, 'Renkler.pdf'));
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('an opened job shows its page thumbnails and its first page', async () => {
  const seri = sayfa.getByRole('list', { name: 'Sayfa listesi' });
  await seri.getByRole('img', { name: 'Sayfa 2' }).waitFor();
  const kucukler = seri.getByRole('img');
  assert.equal(await kucukler.count(), 2);
  await sayfa.waitForFunction(() => [...document.querySelectorAll('.sayfa-listesi img')].every((i) => i.complete));
  assert.ok(yakin(await ortaRenk(kucukler.nth(0)), [255, 0, 0]));
  assert.ok(yakin(await ortaRenk(kucukler.nth(1)), [0, 0, 255]));

  const resim = onizleme().getByRole('img', { name: 'Sayfa 1 önizlemesi' });
  await resim.waitFor();
  assert.equal(await baslik(), 'Sayfa 1');
  assert.ok(yakin(await ortaRenk(resim), [255, 0, 0]));
  await sayfa.getByRole('button', { name: 'Sonraki yüz' }).click();
  await onizleme().getByRole('img', { name: 'Sayfa 2 önizlemesi' }).waitFor();
  assert.equal(await baslik(), 'Sayfa 2');
  await sayfa.getByRole('button', { name: 'Önceki yüz' }).click();
  await onizleme().getByRole('img', { name: 'Sayfa 1 önizlemesi' }).waitFor();
});

test('the other faces follow the shown one in a column; a click on one shows it', async () => {
  const akis = sayfa.locator('.akis-yuzu');
  const resim = akis.getByRole('img', { name: 'Sayfa 2 önizlemesi' });
  await resim.waitFor();
  assert.equal(await akis.count(), 1);
  await sayfa.waitForFunction(() => document.querySelector('.akis-yuzu figcaption')?.textContent === 'Sayfa 2');
  assert.ok(yakin(await ortaRenk(resim), [0, 0, 255]));
  await akis.click();
  await onizleme().getByRole('img', { name: 'Sayfa 2 önizlemesi' }).waitFor();
  await akis.getByRole('img', { name: 'Sayfa 1 önizlemesi' }).waitFor();
  await sayfa.getByRole('button', { name: 'Önceki yüz' }).click();
  await onizleme().getByRole('img', { name: 'Sayfa 1 önizlemesi' }).waitFor();
});

test('another layout mode replaces the picture; the old one is never shown as current', async () => {
  // Every state the preview goes through, recorded in the page as (picture, caption).
  await sayfa.evaluate(() => {
    window.kayitlar = [];
    const kaydet = () => {
      const o = document.querySelector('.yuz-onizleme');
      window.kayitlar.push([o?.querySelector('img')?.alt ?? '', o?.querySelector('.yuz-baslik')?.textContent ?? '']);
    };
    new MutationObserver(kaydet).observe(document.querySelector('.onizleme-alani'), {
      subtree: true,
      childList: true,
      attributes: true,
      characterData: true,
    });
  });
  await kipSec(sayfa, 'multi');
  const yeni = onizleme().getByRole('img', { name: 'Tabaka 1 ön önizlemesi' });
  await yeni.waitFor();
  assert.equal(await baslik(), 'Tabaka 1 · Ön yüz');
  const kayitlar = await sayfa.evaluate(() => window.kayitlar);
  const eskiGuncel = kayitlar.filter(([alt, b]) => alt === 'Sayfa 1 önizlemesi' && b !== 'Sayfa 1');
  for (const [, b] of eskiGuncel) assert.equal(b, 'Sayfa 1 · Güncelleniyor…');
  const sonrasi = kayitlar.slice(kayitlar.findIndex(([alt]) => alt === 'Tabaka 1 ön önizlemesi'));
  assert.ok(sonrasi.every(([alt]) => alt === 'Tabaka 1 ön önizlemesi'), JSON.stringify(sonrasi));
});

test('"Tüm tabakalar" shows a card per face and a card opens its face', async () => {
  // The overview is offered only with more than one face: one page per sheet gives two.
  await kipSec(sayfa, 'single');
  await sayfa.locator('.yuz-sayaci').filter({ hasText: '/ 2' }).waitFor();
  // Every caption a card ever shows, drawn or not yet.
  await sayfa.evaluate(() => {
    window.kartBasliklari = new Set();
    new MutationObserver(() => {
      for (const b of document.querySelectorAll('.tabaka-karti .kart-baslik')) window.kartBasliklari.add(b.textContent);
    }).observe(document.querySelector('.onizleme-alani'), { subtree: true, childList: true, characterData: true });
  });
  await sayfa.getByRole('button', { name: 'Tüm tabakalar' }).click();
  const genel = sayfa.getByRole('region', { name: 'Tüm tabakalar' });
  await genel.waitFor();
  await genel.getByRole('button', { name: /2 · Ön/ }).getByRole('img').waitFor();
  const basliklar = await sayfa.evaluate(() => [...window.kartBasliklari].filter(Boolean));
  assert.ok(basliklar.every((b) => /^\d+ · Ön$/.test(b)), JSON.stringify(basliklar));
  const kart = genel.getByRole('button', { name: /1 · Ön/ });
  assert.equal(await kart.first().getAttribute('title'), 'Tabaka 1 · Ön — açmak için tıkla');
  await kart.first().getByRole('img').waitFor();
  await kart.first().click();
  await genel.waitFor({ state: 'detached' });
  await onizleme().getByRole('img', { name: 'Tabaka 1 ön önizlemesi' }).waitFor();
});

test('a face number typed into the counter shows that face', async () => {
  const sayac = sayfa.getByRole('textbox', { name: 'Gösterilen yüz' });
  assert.equal(await sayac.inputValue(), '1');
  await sayac.fill('2');
  await onizleme().getByRole('img', { name: 'Tabaka 2 ön önizlemesi' }).waitFor();
  await sayfa.getByRole('button', { name: 'Önceki yüz' }).click();
  await sayfa.waitForFunction(() => document.querySelector('input[aria-label="Gösterilen yüz"]').value === '1');
});

test('every layout mode draws its faces with their captions', async () => {
  // mode, and for its first two faces: the picture's name and the caption under it
  const kipler = [
    ['single', ['Tabaka 1 ön önizlemesi', 'Tabaka 1 · Ön yüz'], ['Tabaka 2 ön önizlemesi', 'Tabaka 2 · Ön yüz']],
    ['booklet', ['Tabaka 1 ön önizlemesi', 'Tabaka 1 · Ön yüz'], ['Tabaka 1 arka önizlemesi', 'Tabaka 1 · Arka yüz']],
    ['crossfold', ['Tabaka 1 ön önizlemesi', 'Tabaka 1 · Ön yüz'], ['Tabaka 1 arka önizlemesi', 'Tabaka 1 · Arka yüz']],
    ['none', ['Sayfa 1 önizlemesi', 'Sayfa 1'], ['Sayfa 2 önizlemesi', 'Sayfa 2']],
  ];
  for (const [kip, ...yuzler] of kipler) {
    await kipSec(sayfa, kip);
    for (const [i, [ad, yazi]] of yuzler.entries()) {
      if (i > 0) await sayfa.getByRole('button', { name: 'Sonraki yüz' }).click();
      await onizleme().getByRole('img', { name: ad }).waitFor();
      await sayfa.waitForFunction((y) => document.querySelector('.yuz-onizleme .yuz-baslik')?.textContent === y, yazi);
    }
    await sayfa.getByRole('button', { name: 'Önceki yüz' }).click();
  }
});
