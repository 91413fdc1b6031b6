// The widths of the editor's side panels, one pair for the whole window: every editor follows a
// change at once. They are kept in the database under "kolvex-panel-genislik" as {sol, sag}
// (pixels, each optional); with neither set the entry is removed. A store that cannot be read or
// written only means the default widths.
import { signal } from '@preact/signals';

import { storeCommand } from '../bridge/komutlar';

export type Taraf = 'sol' | 'sag';
export type Genislikler = Partial<Record<Taraf, number>>;

export const ANAHTAR = 'kolvex-panel-genislik';
export const VARSAYILAN: Record<Taraf, number> = { sol: 200, sag: 320 };
export const OK_ADIMI = 20;

export const panelGenislikleri = signal<Genislikler>({});

// The limits of a side: the page list 100–360, the settings panel 250 up to 45 % of the window
// (never beyond 640, never below 250).
export function sinirlar(taraf: Taraf, pencereEni: number): { enAz: number; enCok: number } {
  if (taraf === 'sol') return { enAz: 100, enCok: 360 };
  return { enAz: 250, enCok: Math.max(250, Math.min(640, 0.45 * pencereEni)) };
}

export function genislikSinirla(taraf: Taraf, g: number, pencereEni: number): number {
  const s = sinirlar(taraf, pencereEni);
  return Math.round(Math.max(s.enAz, Math.min(s.enCok, g)));
}

export function genislik(taraf: Taraf, pencereEni: number): number {
  return genislikSinirla(taraf, panelGenislikleri.value[taraf] ?? VARSAYILAN[taraf], pencereEni);
}

// Only positive numbers count; anything else in the store is left out.
function oku(deger: unknown): Genislikler {
  const g: Genislikler = {};
  if (deger && typeof deger === 'object') {
    for (const t of ['sol', 'sag'] as const) {
      const v = (deger as Record<string, unknown>)[t];
      if (typeof v === 'number' && v > 0) g[t] = v;
    }
  }
  return g;
}

let okundu: Promise<void> | undefined;
export function genislikleriOku(): Promise<void> {
  okundu ??= storeCommand('deger_oku', { anahtar: ANAHTAR }).then(
    (d) => void (panelGenislikleri.value = { ...oku(d), ...panelGenislikleri.peek() }),
    () => undefined,
  );
  return okundu;
}

async function sakla(g: Genislikler): Promise<void> {
  try {
    if (g.sol === undefined && g.sag === undefined) await storeCommand('deger_sil', { anahtar: ANAHTAR });
    else await storeCommand('deger_yaz', { anahtar: ANAHTAR, deger: g });
  } catch {
    // Default widths are all that is lost.
  }
}

// The width shown while dragging: every editor follows, nothing is stored yet.
export function genislikGoster(taraf: Taraf, g: number): void {
  panelGenislikleri.value = { ...panelGenislikleri.peek(), [taraf]: g };
}

export function genislikSakla(taraf: Taraf, g: number): Promise<void> {
  genislikGoster(taraf, g);
  return sakla(panelGenislikleri.peek());
}

// Double click on the handle: the side goes back to its default width.
export function genislikSifirla(taraf: Taraf): Promise<void> {
  const g = { ...panelGenislikleri.peek() };
  delete g[taraf];
  panelGenislikleri.value = g;
  return sakla(g);
}

// The window's width, which bounds the settings panel.
export const pencereEni = signal(typeof window === 'undefined' ? 1280 : window.innerWidth);
if (typeof window !== 'undefined') window.addEventListener('resize', () => (pencereEni.value = window.innerWidth));
