import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { programiBaslat, tarayiciAc } from './ortak.mjs';

let program, tarayici;
before(async () => {
  program = await programiBaslat();
  tarayici = await tarayiciAc();
});
after(async () => {
  await tarayici?.close();
  await program?.kapat();
});

test('the page loads under its security policy and reaches the native side', async () => {
  const sayfa = await tarayici.newPage();
  const guvenlikIhlalleri = [];
  sayfa.on('console', (m) => /Content Security Policy/.test(m.text()) && guvenlikIhlalleri.push(m.text()));
  const cevap = await sayfa.goto(program.adres);
  assert.match(cevap.headers()['content-security-policy'], /connect-src 'self' blob: data:/);

  // The wrapper's round trip (kaynak_depo_bilgi) and the event stream's first event.
  await sayfa.waitForSelector('#uygulama[data-depo="disk"][data-olaylar="acik"]', { timeout: 10_000 });
  assert.equal(await sayfa.textContent('.marka-ad'), 'Kolvex');
  assert.equal(await sayfa.textContent('.marka-alt'), 'BASKI HAZIRLIK');
  assert.equal(new URL(sayfa.url()).hash, '', 'the key leaves the address bar');
  assert.deepEqual(guvenlikIhlalleri, []);
  assert.match(program.gunluk(), /POST \/komut\/kaynak_depo_bilgi 200/);
  assert.match(program.gunluk(), /GET \/olaylar 200/);

  // Inline scripts and connections to other origins are refused by the policy.
  const sonuc = await sayfa.evaluate(async () => {
    const s = document.createElement('script');
    s.textContent = 'window.__satirIci = true';
    document.head.appendChild(s);
    let disari = 'acik';
    try {
      await fetch('http://127.0.0.1:9/');
    } catch {
      disari = 'kapali';
    }
    return { satirIci: window.__satirIci === true, disari };
  });
  assert.deepEqual(sonuc, { satirIci: false, disari: 'kapali' });
  await sayfa.close();
});

test('a page without the key gets nothing from the commands', async () => {
  const sayfa = await tarayici.newPage();
  await sayfa.goto(program.adres.replace(/#.*/, ''));
  const durum = await sayfa.evaluate(async () => (await fetch('/komut/kaynak_depo_bilgi', { method: 'POST' })).status);
  assert.equal(durum, 401);
  assert.equal(await sayfa.getAttribute('#uygulama', 'data-depo'), null);
  await sayfa.close();
});
