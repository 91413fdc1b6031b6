// The bridge under load: small JSON commands and 8 MiB raw parts sent by the page (fetch in
// Chromium, as the page's wrappers send them: a part of a chosen file is a slice of that file) and
// the same requests sent by curl to the same server; then the page's time from a settings edit to
// the new face picture shown, beside the native face time of the same job. Prints one Markdown
// section; with KOPRU_ADIMLAR set, each edit's requests (start…end, ms from the Enter) go to stderr.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join } from 'node:path';

import { bolumAc, kipSec, kutuyaYaz, pdfYap, programiBaslat, tarayiciAc } from '../../tests/tarayici/ortak.mjs';

const TUR = 500; // JSON round trips
const PARCA = 8 << 20;
const PARCA_SAYISI = 32; // 256 MiB
const DUZENLEME = 9; // settings edits per job
const YUZ_OLC = process.env.ONIZLEME_OLC ?? new URL('../../build/bench/onizleme_olc', import.meta.url).pathname;

// `sayfa` pages of g × y points, each its own content: a caption and a fan of lines.
function cizgiliPdf(sayfa, g, y) {
  const nesneler = ['<< /Type /Catalog /Pages 2 0 R >>'];
  const kidler = Array.from({ length: sayfa }, (_, i) => `${3 + 2 * i} 0 R`).join(' ');
  nesneler.push(
    `<< /Type /Pages /Kids [${kidler}] /Count ${sayfa} /MediaBox [0 0 ${g} ${y}] /Resources << /Font << /F1 ${3 + 2 * sayfa} 0 R >> >> >>`,
  );
  for (let i = 0; i < sayfa; i++) {
    nesneler.push(`<< /Type /Page /Parent 2 0 R /Contents ${4 + 2 * i} 0 R >>`);
    let icerik = `BT /F1 ${Math.round(y / 20)} Tf ${g * 0.1} ${y * 0.85} Td (Sayfa ${i + 1}) Tj ET\n${(i % 7) / 10} 0 ${(i % 3) / 3} RG\n`;
    for (let k = 0; k < 40; k++)
      icerik += `${((k * g) / 40).toFixed(1)} ${((k * y) / 60).toFixed(1)} m ${(g * 0.9).toFixed(1)} ${(y * (0.2 + (i % 5) / 10)).toFixed(1)} l S\n`;
    nesneler.push(`<< /Length ${icerik.length} >>\nstream\n${icerik}\nendstream`);
  }
  nesneler.push('<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>');
  return pdfYap(nesneler);
}

const orta = (d) => [...d].sort((a, b) => a - b)[Math.floor(d.length / 2)];

// The job of `dosya` opened in a window and laid out in `kip`; each edit types a new content inset
// and times, in the page, from the Enter that commits it to the first new picture of the main face
// put in place (decoded) and painted. Median of the edits, in seconds.
async function duzenlemedenResme(program, tarayici, dosya, kip) {
  const sayfa = await (await tarayici.newContext()).newPage();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#uygulama[data-depo="disk"]');
  program.yanitla({ tur: 'ac', yollar: [dosya] });
  await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
  await sayfa.getByRole('tab', { name: 'İşler' }).click();
  await sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr').filter({ hasText: basename(dosya) }).dblclick();
  await sayfa.getByRole('tab', { name: basename(dosya) }).waitFor();
  await kipSec(sayfa, kip);
  await bolumAc(sayfa, 'Sayfa içeriği');
  const kutu = sayfa.locator('[aria-label="Ayarlar"]').getByRole('textbox', { name: 'İçerik kenar boşluğu', exact: true });
  const sureler = [];
  for (let i = 1; i <= DUZENLEME; i++) {
    // The main face settled: its picture of the edit before shown, not updating or sharpening.
    await sayfa.waitForFunction(() => {
      const y = document.querySelector('.yuz-onizleme');
      return y?.querySelector('img') && y.getAttribute('aria-busy') !== 'true' && !y.querySelector('figcaption')?.textContent.includes('…');
    });
    await sayfa.evaluate(() => {
      const eski = document.querySelector('.yuz-onizleme img').src;
      performance.setResourceTimingBufferSize(100000);
      performance.clearResourceTimings();
      window.__olcum = new Promise((coz) => {
        let t0;
        const enter = (e) => {
          if (e.key !== 'Enter') return;
          t0 = performance.now();
          document.removeEventListener('keydown', enter, true);
        };
        document.addEventListener('keydown', enter, true);
        const izleyici = new MutationObserver(() => {
          const y = document.querySelector('.yuz-onizleme');
          const img = y?.querySelector('img');
          if (t0 === undefined || !img || img.src === eski || y.getAttribute('aria-busy') === 'true') return;
          izleyici.disconnect();
          requestAnimationFrame(() =>
            setTimeout(() => {
              const son = performance.now();
              // The requests of the edit, from the typing before Enter to the picture painted.
              const adimlar = performance
                .getEntriesByType('resource')
                .filter((r) => r.name.includes('/komut/'))
                .map((r) => `${r.name.split('/komut/')[1]} ${Math.round(r.startTime - t0)}…${Math.round(r.responseEnd - t0)}`);
              coz({ sure: (son - t0) / 1000, adimlar });
            }),
          );
        });
        izleyici.observe(document.body, { subtree: true, childList: true, attributes: true });
      });
    });
    await kutuyaYaz(kutu, String(i));
    const { sure, adimlar } = await sayfa.evaluate(() => window.__olcum);
    sureler.push(sure);
    if (process.env.KOPRU_ADIMLAR) console.error(`${kip} ${Math.round(sure * 1000)} ms: ${adimlar.join(', ')}`);
  }
  await sayfa.context().close();
  return orta(sureler);
}

// The native face time of the same job: `onizleme_olc yuz` (the stored source composed in preview
// mode, rendered, encoded), median of five whole runs.
function yuzSuresi(dosya, kip) {
  const sureler = [];
  for (let i = 0; i < 5; i++) {
    const t = process.hrtime.bigint();
    const r = spawnSync(YUZ_OLC, ['yuz', dosya, '1400', kip], { stdio: 'ignore' });
    if (r.status !== 0) throw new Error('onizleme_olc ' + r.status);
    sureler.push(Number(process.hrtime.bigint() - t) / 1e9);
  }
  return orta(sureler);
}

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

  const kartlar = join(gecici, 'Kartlar.pdf');
  writeFileSync(kartlar, cizgiliPdf(200, 255.12, 141.73)); // 90 × 50 mm
  const kitapcik = join(gecici, 'Kitapçık.pdf');
  writeFileSync(kitapcik, cizgiliPdf(566, 420, 595)); // A5
  const isler = [
    ['200 cards of 90 × 50 mm, "Sayfada çok"', kartlar, 'multi'],
    ['566 A5 pages, booklet', kitapcik, 'booklet'],
  ].map(([ad, dosya, kip]) => ({ ad, dosya, kip, yuz: yuzSuresi(dosya, kip), sayfa: 0 }));
  for (const is of isler) is.sayfa = await duzenlemedenResme(program, tarayici, is.dosya, is.kip);

  const mib = (PARCA * PARCA_SAYISI) / (1 << 20);
  const satir = (ad, biz, o, birim) => `| ${ad} | ${birim(biz)} | ${birim(o)} | ${(biz / o).toFixed(2)} |`;
  console.log(`## Bridge round trips and raw parts

Same headless server, same requests: the page's transport (fetch in Chromium) and curl (one process, one connection).

| measure | page | curl | ratio page / curl (time) |
|---|---|---|---|
${satir(`${TUR} small JSON commands, per call`, sayfadan.json / TUR, curlJson / TUR, (s) => (s * 1000).toFixed(3) + ' ms')}
${satir(`${PARCA_SAYISI} raw parts of 8 MiB, per part`, sayfadan.ham / PARCA_SAYISI, curlHam / PARCA_SAYISI, (s) => (s * 1000).toFixed(1) + ' ms')}

Raw parts: page ${(mib / sayfadan.ham).toFixed(0)} MiB/s, curl ${(mib / curlHam).toFixed(0)} MiB/s (written to disk by the store).

A settings edit in the page (a new content inset typed into its box) to the new picture of the main
face shown: from the Enter that commits it to the decoded picture put in place and painted, median
of ${DUZENLEME} edits; beside it the native face time of the same job (\`onizleme_olc yuz\` at 1400 pixels,
median of five runs, process start included), measured in the same run.

| job | edit to picture shown | native face | ratio |
|---|---:|---:|---:|
${isler.map((is) => `| ${is.ad} | ${(is.sayfa * 1000).toFixed(0)} ms | ${(is.yuz * 1000).toFixed(0)} ms | ${(is.sayfa / is.yuz).toFixed(2)} |`).join('\n')}`);
} finally {
  rmSync(gecici, { recursive: true, force: true });
  await tarayici.close();
  await program.kapat();
}
