// The measurements taken from a rendering of the job's pages: trims from the printed areas and
// one scale for all pages. The native side measures and works out the new settings and the
// sentence that explains them; the keys they change go to the job's editor as one edit, the
// progress of the measurement is shown while it runs, and a failure leaves the job as it was.
import { signal } from '@preact/signals';

import { engineCommand } from '../bridge/komutlar';
import { olayDinle } from '../bridge/olaylar';
import { bildir } from './calismaAlani';
import type { Ayarlar, Duzenleyici } from './duzenleyici';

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

// Keys a patch must carry along with a changed key, or the patch rules would derive them anew:
// a bleed without `autoBleed` switches automatic bleed off, a trim without the art size resets the
// art size, a sheet size without `sourceSize` leaves the source size.
const BIRLIKTE: Record<string, string[]> = {
  bleed: ['autoBleed'],
  w: ['h', 'artW', 'artH'],
  h: ['w', 'artW', 'artH'],
  sw: ['sh', 'sourceSize'],
  sh: ['sw', 'sourceSize'],
};

// The top-level keys whose values differ between the two settings, as a patch that gives `yeni`.
export function degisenler(eski: Ayarlar, yeni: Ayarlar): Ayarlar {
  const yama: Ayarlar = {};
  for (const [k, v] of Object.entries(yeni)) {
    if (JSON.stringify(v) === JSON.stringify(eski[k])) continue;
    yama[k] = v;
    for (const e of BIRLIKTE[k] ?? []) if (e in yeni) yama[e] = yeni[e];
  }
  return yama;
}

async function olc(d: Duzenleyici, komut: 'basili_alana_gore_kes' | 'tek_olcege_sigdir', ek: { konumlar?: number[] }): Promise<boolean> {
  if (olcumIlerlemesi.value) return false;
  olcumIlerlemesi.value = OLCULUYOR;
  const birak = olayDinle('basili_alan_ilerleme', (v) => {
    olcumIlerlemesi.value = v.metin || OLCULUYOR;
  });
  try {
    const once = d.ayarlar.peek();
    const c = await engineCommand(komut, {
      kimlik: d.id,
      ayarlar: once,
      birim: d.birim.peek(),
      ...ek,
    });
    const yama = degisenler(once, c.ayarlar);
    const degisti = Object.keys(yama).length > 0 && (await d.yama(yama));
    if (c.ileti && (degisti || !Object.keys(yama).length)) bildir(c.ileti, d.id);
    return degisti;
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata), d.id);
    return false;
  } finally {
    birak();
    olcumIlerlemesi.value = '';
  }
}

// The trims of the chosen page positions (all when none are given: one common trim when the
// pages allow it) taken from their printed areas.
export function basiliAlanaGoreKes(d: Duzenleyici, konumlar?: number[]): Promise<boolean> {
  return olc(d, 'basili_alana_gore_kes', konumlar ? { konumlar } : {});
}

export function tekOlcegeSigdir(d: Duzenleyici): Promise<boolean> {
  return olc(d, 'tek_olcege_sigdir', {});
}
