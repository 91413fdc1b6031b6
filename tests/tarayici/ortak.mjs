// Browser tests run the real program in headless mode on a temporary data folder and drive
// Debian's Chromium against it.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, readFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const require = createRequire(new URL('../../ui/package.json', import.meta.url));
const { chromium } = require('playwright-core');

export const PROGRAM = process.env.KOLVEX ?? new URL('../../build/kolvex', import.meta.url).pathname;

// Starts `kolvex --sunucu` and resolves with its address once it printed it.
export async function programiBaslat(ekSecenekler = []) {
  const klasor = mkdtempSync(join(tmpdir(), 'kolvex-tarayici-'));
  const gunluk = join(klasor, 'gunluk.txt');
  const surec = spawn(PROGRAM, ['--sunucu', '--veri', join(klasor, 'veri'), '--deneme-gunluk', gunluk, ...ekSecenekler], {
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
    async kapat() {
      surec.kill('SIGTERM');
      await new Promise((coz) => surec.once('exit', coz));
      rmSync(klasor, { recursive: true, force: true });
    },
  };
}

export async function tarayiciAc() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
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
}
