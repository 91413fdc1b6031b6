// The open job tabs and the active one, kept in the job library's database so a reload of the page
// or a restart of the program comes back to them. A value that cannot be read or written only
// loses the tabs at the next start.
import { effect, signal } from '@preact/signals';

import { storeCommand } from '../bridge/komutlar';
import { acikSekmeler, aktif, isler } from './calismaAlani';
import { EV } from './sekmeler';

const ANAHTAR = 'kolvex-acik-sekmeler';

interface Kayit {
  acik?: unknown;
  aktif?: unknown;
}

// Nothing is written before the stored tabs were read, so a start never overwrites them with none.
const geriAcildi = signal(false);

// Reopens the tabs of jobs that still exist. Called once the stored jobs are read.
export async function sekmeleriGeriAc(): Promise<void> {
  try {
    const k = (await storeCommand('deger_oku', { anahtar: ANAHTAR })) as Kayit | null;
    const var_ = new Set(isler.peek().map((i) => i.id));
    const acik = Array.isArray(k?.acik) ? k.acik.filter((id): id is string => typeof id === 'string' && var_.has(id)) : [];
    const yeni = acikSekmeler.peek().filter((id) => !acik.includes(id));
    acikSekmeler.value = [...acik, ...yeni];
    if (aktif.peek() === EV && typeof k?.aktif === 'string' && acik.includes(k.aktif)) aktif.value = k.aktif;
  } catch {
    // nothing to reopen
  }
  geriAcildi.value = true;
}

// Keeps every change of the tabs from then on, one write after another so the last one stays.
export function sekmeleriSakla(): () => void {
  let onceki = '';
  let sira: Promise<unknown> = Promise.resolve();
  return effect(() => {
    if (!geriAcildi.value) return;
    const deger = { acik: acikSekmeler.value, aktif: aktif.value };
    const metin = JSON.stringify(deger);
    if (metin === onceki) return;
    onceki = metin;
    sira = sira.then(() => storeCommand('deger_yaz', { anahtar: ANAHTAR, deger }).catch(() => undefined));
  });
}
