// Browser tests run the real program in headless mode on a temporary data folder and drive
// Debian's Chromium against it.
import { execFileSync, spawn } from 'node:child_process';
import { accessSync, constants, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { basename, delimiter, join } from 'node:path';
import { createInterface } from 'node:readline';
import { afterEach } from 'node:test';
import { deflateSync } from 'node:zlib';

const require = createRequire(new URL('../../ui/package.json', import.meta.url));
const { chromium } = require('playwright-core');

export const PROGRAM = process.env.KOLVEX ?? new URL('../../build/kolvex', import.meta.url).pathname;

// The path of an outside program. Only those that scripts/dis-programlar.txt lists for the tests
// run: any other, or one that is not installed, fails with the package to list or install.
export function disProgram(ad) {
  const liste = readFileSync(new URL('../../scripts/dis-programlar.txt', import.meta.url), 'utf8');
  const satir = liste
    .split('\n')
    .filter((s) => !s.startsWith('#'))
    .map((s) => s.trim().split(/\s+/))
    .find(([program]) => program === ad);
  if (!satir || satir[2] !== 'deneme') {
    throw new Error(`${ad} scripts/dis-programlar.txt listesinde testler için (deneme) yok: önce oraya paketiyle ekle`);
  }
  for (const klasor of (process.env.PATH ?? '').split(delimiter)) {
    const yol = join(klasor, ad);
    try {
      accessSync(yol, constants.X_OK);
      return yol;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${ad} yok: Debian paketi ${satir[1].replaceAll(',', ' ')} (scripts/install-deps.sh kurar)`);
}

// Runs an outside program (see `disProgram`) and returns its standard output; throws when it fails.
export const arac = (ad, argumanlar) => execFileSync(disProgram(ad), argumanlar);

// Starts `kolvex --sunucu` and resolves with its address once it printed it. Dialogs take their
// answers from `klasor`/yanitlar.json (a JSON array, `yanitla` appends). A second program started
// with the same `klasor` finds the first one's data.
export async function programiBaslat(ekSecenekler = [], klasor = mkdtempSync(join(tmpdir(), 'kolvex-tarayici-'))) {
  const gunluk = join(klasor, 'gunluk.txt');
  const yanitlar = join(klasor, 'yanitlar.json');
  if (!existsSync(yanitlar)) writeFileSync(yanitlar, '[]');
  const argumanlar = ['--sunucu', '--veri', join(klasor, 'veri'), '--deneme-gunluk', gunluk, '--deneme-diyalog', yanitlar];
  const surec = spawn(PROGRAM, [...argumanlar, ...ekSecenekler], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const satir = await new Promise((coz, reddet) => {
    createInterface({ input: surec.stdout }).once('line', coz);
    surec.once('exit', (kod) => reddet(new Error('program çıktı: ' + kod)));
  });
  return {
    adres: satir,
    klasor,
    gunluk: () => (existsSync(gunluk) ? readFileSync(gunluk, 'utf8') : ''),
    // A command sent as the page sends it; resolves with its JSON answer.
    async komut(ad, arguman = {}) {
      const anahtar = /anahtar=([0-9a-f]+)/.exec(satir)[1];
      const cevap = await fetch(new URL(`/komut/${ad}`, satir), {
        method: 'POST',
        headers: { 'content-type': 'application/json', 'x-anahtar': anahtar },
        body: JSON.stringify(arguman),
      });
      const govde = await cevap.json();
      if (!cevap.ok) throw new Error(govde.hata);
      return govde;
    },
    yanitla(...cevaplar) {
      writeFileSync(yanitlar, JSON.stringify([...JSON.parse(readFileSync(yanitlar, 'utf8')), ...cevaplar]));
    },
    // Stops the program; the data folder stays when `sakla` is set.
    async kapat({ sakla = false } = {}) {
      surec.kill('SIGTERM');
      await new Promise((coz) => surec.once('exit', coz));
      if (!sakla) rmSync(klasor, { recursive: true, force: true });
    },
  };
}

// Every page of a test is watched: an error or promise rejection nothing caught fails the test it
// happened in.
const yakalanmayanlar = [];
const izlenen = new WeakSet();
function izle(sayfa) {
  if (izlenen.has(sayfa)) return;
  izlenen.add(sayfa);
  sayfa.on('pageerror', (hata) => yakalanmayanlar.push(hata.message));
}
afterEach(() => {
  if (yakalanmayanlar.length) throw new Error('Sayfada yakalanmayan hata: ' + yakalanmayanlar.splice(0).join(' | '));
});

export async function tarayiciAc() {
  const tarayici = await chromium.launch({
    executablePath: disProgram('chromium'),
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  const baglam = tarayici.newContext.bind(tarayici);
  tarayici.newContext = async (...a) => {
    const b = await baglam(...a);
    b.on('page', izle);
    return b;
  };
  const sayfa = tarayici.newPage.bind(tarayici);
  tarayici.newPage = async (...a) => {
    const s = await sayfa(...a);
    izle(s);
    return s;
  };
  return tarayici;
}

// A small sound PDF of `sayfa` pages of `g` × `y` points.
export function basitPdf(sayfa = 1, g = 595, y = 842) {
  const nesneler = ['<< /Type /Catalog /Pages 2 0 R >>'];
  const kidler = Array.from({ length: sayfa }, (_, i) => `${3 + i} 0 R`).join(' ');
  nesneler.push(`<< /Type /Pages /Kids [${kidler}] /Count ${sayfa} >>`);
  for (let i = 0; i < sayfa; i++) nesneler.push(`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${g} ${y}] >>`);
  return pdfYap(nesneler);
}

// A PDF of 90 × 50 mm pages, each filled with one colour (r, g, b from 0 to 1).
export function renkliPdf(renkler) {
  const g = 255.12, y = 141.73;
  const nesneler = ['<< /Type /Catalog /Pages 2 0 R >>'];
  const kidler = renkler.map((_, i) => `${3 + 2 * i} 0 R`).join(' ');
  nesneler.push(`<< /Type /Pages /Kids [${kidler}] /Count ${renkler.length} >>`);
  renkler.forEach(([r, gr, b], i) => {
    nesneler.push(`<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ${g} ${y}] /Contents ${4 + 2 * i} 0 R >>`);
    const icerik = `${r} ${gr} ${b} rg 0 0 ${g} ${y} re f`;
    nesneler.push(`<< /Length ${icerik.length} >>\nstream\n${icerik}\nendstream`);
  });
  return pdfYap(nesneler);
}

// A PDF of the given object bodies, numbered from 1 (object 1 is the catalog).
export function pdfYap(nesneler) {
  let metin = '%PDF-1.7\n';
  const ofsetler = [];
  nesneler.forEach((n, i) => {
    ofsetler.push(metin.length);
    metin += `${i + 1} 0 obj\n${n}\nendobj\n`;
  });
  const xref = metin.length;
  metin += `xref\n0 ${nesneler.length + 1}\n0000000000 65535 f\r\n`;
  for (const o of ofsetler) metin += `${String(o).padStart(10, '0')} 00000 n\r\n`;
  metin += `trailer\n<< /Size ${nesneler.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(metin, 'latin1');
}

// A fresh window on the program, its home screen's jobs list in place.
export async function evEkraniAc(program, tarayici) {
  const sayfa = await (await tarayici.newContext()).newPage();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#uygulama[data-depo="disk"]');
  await isListesiHazir(sayfa);
  return sayfa;
}

// The home tab's jobs list has its first answer: the table, or the empty library's drop area.
export const isListesiHazir = (sayfa) => sayfa.locator('.is-listesi-cercevesi').waitFor({ state: 'attached' });

// A fresh window on the program with the PDF at `yol` added as a job and opened in its tab.
export async function isliPencereAc(program, tarayici, yol) {
  const sayfa = await (await tarayici.newContext()).newPage();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#uygulama[data-depo="disk"]');
  program.yanitla({ tur: 'ac', yollar: [yol] });
  await sayfa.getByRole('button', { name: 'İş ekle' }).first().click();
  const ad = basename(yol);
  // The tabs open when the program last ran come back; the list is on the home tab.
  await sayfa.getByRole('tab', { name: 'İşler' }).click();
  await sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr').filter({ hasText: ad }).dblclick();
  await sayfa.getByRole('tab', { name: ad }).waitFor();
  return sayfa;
}

// A decoded picture's width over height and the colour at (x, y), given as shares of its size.
export const resimOrnegi = (img, x, y) =>
  img.evaluate(
    (r, [x, y]) => {
      const c = document.createElement('canvas');
      c.width = r.naturalWidth;
      c.height = r.naturalHeight;
      const b = c.getContext('2d');
      b.drawImage(r, 0, 0);
      const renk = [...b.getImageData(Math.floor(c.width * x), Math.floor(c.height * y), 1, 1).data.slice(0, 3)];
      return { oran: r.naturalWidth / r.naturalHeight, renk };
    },
    [x, y],
  );

// A fresh window on the program with its stored job named `ad` opened in its tab (the tab comes
// back by itself when it was open when the program last ran; the list's rows show once it has).
export async function kayitliIsiAc(program, tarayici, ad) {
  const sayfa = await (await tarayici.newContext()).newPage();
  await sayfa.goto(program.adres);
  await sayfa.waitForSelector('#uygulama[data-depo="disk"]');
  const sekme = sayfa.getByRole('tab', { name: ad });
  const satir = sayfa.getByRole('grid', { name: 'İşler' }).locator('tbody tr').filter({ hasText: ad });
  await sekme.or(satir).first().waitFor();
  if (await sekme.count()) await sekme.click();
  else await satir.dblclick();
  await sekme.waitFor();
  return sayfa;
}

// The settings panel's section `baslik`, opened unless it is open.
export async function bolumAc(sayfa, baslik) {
  const dugme = sayfa.locator('[aria-label="Ayarlar"]').getByRole('button', { name: baslik, exact: true });
  if ((await dugme.getAttribute('aria-expanded')) !== 'true') await dugme.click();
}

// The layout mode chosen with its card in the settings panel.
export async function kipSec(sayfa, kip) {
  await bolumAc(sayfa, 'Düzen');
  await sayfa.locator(`[aria-label="Ayarlar"] [data-kip-karti="${kip}"]`).click();
}

// The stored settings of the job named `ad`, once `kosul` holds for them (asked again while an
// edit is on its way, 200 times at the most).
export async function kayitliAyarlar(program, ad, kosul) {
  let config;
  for (let i = 0; i < 200; i++) {
    const { isler } = await program.komut('isleri_listele');
    ({ config } = (await program.komut('is_kaydini_oku', { is: isler.find((j) => j.name === ad) })).is);
    if (kosul(config)) return config;
    await new Promise((coz) => setTimeout(coz, 50));
  }
  throw new Error(`${ad}: ${JSON.stringify(config)}`);
}

// Types `metin` into a box as a person would: select what it holds, type, leave with Enter.
export async function kutuyaYaz(girdi, metin) {
  await girdi.click();
  await girdi.press('Control+a');
  await girdi.pressSequentially(metin);
  await girdi.press('Enter');
}

// Whether the page asks before it is left (its leave warning stands in for the window's close guard).
export const ayrilirkenSorar = (sayfa) =>
  sayfa.evaluate(() => {
    const olay = new Event('beforeunload', { cancelable: true });
    window.dispatchEvent(olay);
    return olay.defaultPrevented;
  });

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
export function pngYap(w, h) {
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
