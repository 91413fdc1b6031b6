// A value the native side keeps for every window (preferences, papers, templates, profiles): read
// on first use and again whenever any window changes it. An event that carries the new value sets
// it; one that carries nothing has it read again.
import { type Signal, signal } from '@preact/signals';

import { olayDinle } from './olaylar';
import type { OlayAdi, OlayVerileri } from './olayTurleri';

export interface IzlenenDeger<T> {
  deger: Signal<T>;
  yukle(): Promise<void>;
}

export function izlenenDeger<T, K extends OlayAdi>(
  bos: T,
  oku: () => Promise<T>,
  olay: K,
  olaydan?: (veri: OlayVerileri[K]) => T,
): IzlenenDeger<T> {
  const deger = signal<T>(bos);
  let dinleniyor = false;
  const yukle = async () => {
    if (!dinleniyor) {
      dinleniyor = true;
      olayDinle(olay, (veri) => {
        if (olaydan) deger.value = olaydan(veri);
        else void yukle().catch(() => undefined);
      });
    }
    deger.value = await oku();
  };
  return { deger, yukle };
}
