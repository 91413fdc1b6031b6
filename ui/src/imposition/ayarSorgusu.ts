// What the native side says about the settings in force beyond the layout the editor keeps: asked
// again whenever the settings or the display unit change; an answer to older settings is dropped.
// Until the first answer, while `ek` is null (nothing to ask) and while a changed `ek` is not
// answered yet, there is none.
import { useEffect, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import type { Ayarlar, Duzenleyici } from '../workspace/duzenleyici';

// `anahtar` names what `ek` holds, so a change of it asks again.
export function useAyarSorgusu<T>(d: Duzenleyici, ad: string, ek: Ayarlar | null, anahtar = ''): T | undefined {
  const ayarlar = d.ayarlar.value;
  const birim = d.birim.value;
  const [cevap, setCevap] = useState<{ anahtar: string; deger: T }>();
  const sorulur = ek !== null;
  useEffect(() => {
    if (!ek) return;
    let gecerli = true;
    engineCommand<T>(ad, { ...ek, ayarlar, birim }).then(
      (deger) => gecerli && setCevap({ anahtar, deger }),
      // A question that fails leaves the last answer shown; the layout message says what is wrong.
      () => undefined,
    );
    return () => {
      gecerli = false;
    };
  }, [ayarlar, birim, ad, anahtar, sorulur]);
  return sorulur && cevap?.anahtar === anahtar ? cevap.deger : undefined;
}

// The job facts the layout sections show: mixed sizes, fixed-face choices and hints.
export interface DuzenBilgisi {
  hata?: string;
  karisik?: boolean;
  sabitYuzIpucu?: string;
  sabitYuzSecenekleri?: { kutu: boolean; secenekler: { deger: number; etiket: string }[] };
  ipuclari?: string[];
}

export const useDuzenBilgisi = (d: Duzenleyici) => useAyarSorgusu<DuzenBilgisi>(d, 'duzen_bilgisi', {});
