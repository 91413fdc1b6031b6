// The bridge under load: small JSON commands and 8 MiB raw parts sent by the page (fetch in
// Chromium, as the page's wrappers send them: a part of a chosen file is a slice of that file) and
// the same requests sent by curl to the same server. Prints one Markdown section.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { programiBaslat, tarayiciAc } from '../../tests/tarayici/ortak.mjs';

const TUR = 500; // JSON round trips
const PARCA = 8 << 20;
const PARCA_SAYISI = 32; // 256 MiB

const program = await programiBaslat();
const tarayici = await tarayiciAc();
const gecici = mkdtempSync(join(tmpdir(), 'kolvex-bench-'));
try {
  const sayfa = await tarayici.newPage();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#uygulama[data-depo="disk"]');
  const { adres, anahtar } = await sayfa.evaluate(() => window.__KOLVEX__);
  const parcaDosyasi = join(gecici, 'parca');
  writeFileSync(parcaDosyasi, Buffer.alloc(PARCA, 65));
  const dosya = join(gecici, 'dosya');
  writeFileSync(dosya, Buffer.alloc(PARCA * PARCA_SAYISI, 65));
  await sayfa.evaluate(() => {
    const secici = document.createElement('input');
    secici.type = 'file';
    secici.id = 'olcum-dosyasi';
    document.body.append(secici);
  });
  await sayfa.setInputFiles('#olcum-dosyasi', dosya);

  const sayfadan = await sayfa.evaluate(
    async ({ TUR, PARCA, PARCA_SAYISI }) => {
      const k = window.__KOLVEX__;
      // A raw part must be stored: a refused one would time a failure.
      const komut = async (ad, govde, basliklar, ham) => {
        const c = await fetch(new URL('komut/' + ad, k.adres), {
          method: 'POST',
          headers: { ...basliklar, 'x-anahtar': k.anahtar, 'content-type': ham ? 'application/octet-stream' : 'application/json' },
          body: govde,
        });
        const yanit = await c.json();
        if (ham && !c.ok) throw new Error(yanit.hata);
        return yanit;
      };
      let t = performance.now();
      for (let i = 0; i < TUR; i++) await komut('kaynak_boyut', JSON.stringify({ kimlik: 'yok' }), {}, false);
      const json = (performance.now() - t) / 1000;
      const dosya = document.getElementById('olcum-dosyasi').files[0];
      t = performance.now();
      for (let i = 0; i < PARCA_SAYISI; i++) {
        const parca = dosya.slice(i * PARCA, (i + 1) * PARCA);
        await komut('kaynak_yaz', parca, { 'x-kimlik': 'sayfa', 'x-konum': String(i * PARCA) }, true);
      }
      const ham = (performance.now() - t) / 1000;
      return { json, ham };
    },
    { TUR, PARCA, PARCA_SAYISI },
  );

  // curl: one process, one connection, the same requests.
  const port = new URL(adres).port;
  const ortak = `header = "x-anahtar: ${anahtar}"\nsilent\noutput = /dev/null\n`;
  const jsonCfg = join(gecici, 'json.cfg');
  writeFileSync(
    jsonCfg,
    Array.from({ length: TUR }, () => `url = "http://127.0.0.1:${port}/komut/kaynak_boyut"\n${ortak}header = "content-type: application/json"\ndata = "{\\"kimlik\\":\\"yok\\"}"\n`).join('next\n'),
  );
  const hamCfg = join(gecici, 'ham.cfg');
  writeFileSync(
    hamCfg,
    Array.from(
      { length: PARCA_SAYISI },
      (_, i) =>
        `url = "http://127.0.0.1:${port}/komut/kaynak_yaz"\nfail\n${ortak}header = "content-type: application/octet-stream"\nheader = "x-kimlik: curl"\nheader = "x-konum: ${i * PARCA}"\ndata-binary = "@${parcaDosyasi}"\n`,
    ).join('next\n'),
  );
  const curl = (cfg) => {
    const t = process.hrtime.bigint();
    const r = spawnSync('curl', ['-K', cfg], { stdio: 'ignore' });
    if (r.status !== 0) throw new Error('curl ' + r.status);
    return Number(process.hrtime.bigint() - t) / 1e9;
  };
  const curlJson = curl(jsonCfg);
  const curlHam = curl(hamCfg);

  const mib = (PARCA * PARCA_SAYISI) / (1 << 20);
  const satir = (ad, biz, o, birim) => `| ${ad} | ${birim(biz)} | ${birim(o)} | ${(biz / o).toFixed(2)} |`;
  console.log(`## Bridge round trips and raw parts

Same headless server, same requests: the page's transport (fetch in Chromium) and curl (one process, one connection).

| measure | page | curl | ratio page / curl (time) |
|---|---|---|---|
${satir(`${TUR} small JSON commands, per call`, sayfadan.json / TUR, curlJson / TUR, (s) => (s * 1000).toFixed(3) + ' ms')}
${satir(`${PARCA_SAYISI} raw parts of 8 MiB, per part`, sayfadan.ham / PARCA_SAYISI, curlHam / PARCA_SAYISI, (s) => (s * 1000).toFixed(1) + ' ms')}

Raw parts: page ${(mib / sayfadan.ham).toFixed(0)} MiB/s, curl ${(mib / curlHam).toFixed(0)} MiB/s (written to disk by the store).`);
} finally {
  rmSync(gecici, { recursive: true, force: true });
  await tarayici.close();
  await program.kapat();
}
