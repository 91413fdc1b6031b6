// What the native side says about the settings in force beyond the layout the editor keeps: asked
// again whenever the settings or the display unit change; an answer to older settings is dropped.
// Until the first answer, while `ek` is null (nothing to ask) and while a changed `ek` is not
// answered yet, there is none.
import { useEffect, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import type { Arguman, DuzenBilgisi, Parametreler, Yanit } from '../bridge/komutTurleri';
import type { Duzenleyici } from '../workspace/duzenleyici';

// The questions asked with the settings in force and the display unit.
type AyarSorusu = 'duzen_bilgisi' | 'bolme_bilgisi' | 'kayma_hesapla' | 'sayfa_ayar_bilgisi';

// `anahtar` names what `ek` holds, so a change of it asks again.
export function useAyarSorgusu<K extends AyarSorusu>(
  d: Duzenleyici,
  ad: K,
  ek: Omit<Arguman<K>, 'ayarlar' | 'birim'> | null,
  anahtar = '',
): Yanit<K> | undefined {
  const ayarlar = d.ayarlar.value;
  const birim = d.birim.value;
  const [cevap, setCevap] = useState<{ anahtar: string; deger: Yanit<K> }>();
  const sorulur = ek !== null;
  useEffect(() => {
    if (!ek) return;
    let gecerli = true;
    engineCommand(ad, ...([{ ...ek, ayarlar, birim }] as Parametreler<K>)).then(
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
export const useDuzenBilgisi = (d: Duzenleyici): DuzenBilgisi | undefined => useAyarSorgusu(d, 'duzen_bilgisi', {});
