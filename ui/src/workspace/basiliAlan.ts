// The measurements taken from a rendering of the job's pages: trims from the printed areas and
// one scale for all pages. The native side measures and works out the new settings and the
// sentence that explains them; here they are saved like any other change of the job, the progress
// of the measurement is shown while it runs, and a failure leaves the job as it was.
import { signal } from '@preact/signals';

import { engineCommand } from '../bridge/komutlar';
import { olayDinle } from '../bridge/olaylar';
import { tercihler } from '../imposition/disaAktarim';
import type { IsKaydi } from './isAkisi';
import { ayarlariUygula } from './yerlesimKipi';

type Ayarlar = Record<string, unknown>;

export const BASILI_ALAN_IPUCU =
  'Sayfadaki basılı alanı ölçer; kesimi ve krosları işin kenarına alır, sayfanın boş kısmını atar.';
export const TEK_OLCEK = 'Tüm sayfaları tek ölçekte sığdır';
const OLCULUYOR = 'Sayfaların basılı alanı ölçülüyor…';

// The running measurement's progress text, empty when none runs.
export const olcumIlerlemesi = signal('');

// The label of the common trim button: with several pages each may end up with its own trim.
export function kesimDugmesiEtiketi(sayfaSayisi: number): string {
  return sayfaSayisi > 1 ? 'Kesimi basılı alana göre al (her sayfa ayrı)' : 'Kesimi basılı alana göre al';
}

async function olc(is: IsKaydi, komut: string, ek: Ayarlar): Promise<boolean> {
  if (olcumIlerlemesi.value) return false;
  olcumIlerlemesi.value = OLCULUYOR;
  const birak = olayDinle('basili_alan_ilerleme', (v) => {
    olcumIlerlemesi.value = String((v as { metin?: string }).metin || OLCULUYOR);
  });
  try {
    return await ayarlariUygula(is, async () => {
      const { okunan } = await tercihler();
      return engineCommand<{ ayarlar: Ayarlar; ileti: string }>(komut, {
        kimlik: is.id,
        ayarlar: is.config,
        birim: String(okunan.birim ?? 'mm'),
        ...ek,
      });
    });
  } finally {
    birak();
    olcumIlerlemesi.value = '';
  }
}

// The trims of the chosen page positions (all when none are given: one common trim when the
// pages allow it) taken from their printed areas.
export function basiliAlanaGoreKes(is: IsKaydi, konumlar?: number[]): Promise<boolean> {
  return olc(is, 'basili_alana_gore_kes', konumlar ? { konumlar } : {});
}

export function tekOlcegeSigdir(is: IsKaydi): Promise<boolean> {
  return olc(is, 'tek_olcege_sigdir', {});
}
