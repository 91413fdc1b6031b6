// Edits whose patch is worked out from the settings in force (one page's own size, the whole
// spine record): each waits for the ones of this panel before it, so that a patch is never
// computed on settings an earlier edit is about to change — typing fast into one box sends edits
// faster than they come back.
import type { Ayarlar, Duzenleyici } from '../workspace/duzenleyici';

type Yamalayan = Pick<Duzenleyici, 'ayarlar' | 'yama'>;

const siralar = new WeakMap<Yamalayan, Promise<unknown>>();

// `hesapla` may fail with the sentence the user reads; the edits after it still run.
export function hesaplanmisYama(
  d: Yamalayan,
  hesapla: (ayarlar: Ayarlar) => Ayarlar | Promise<Ayarlar>,
  kutu?: EventTarget | null,
): Promise<boolean> {
  const s = (siralar.get(d) ?? Promise.resolve()).then(async () => d.yama(await hesapla(d.ayarlar.peek()), kutu));
  siralar.set(
    d,
    s.catch(() => false),
  );
  return s;
}

// A nested record of the settings (`spine`, `slug`, `brosur`) with some keys changed: edits always
// send the whole record, built on the record in force when the edit is sent.
export function kayitYamasi(d: Yamalayan, anahtar: string, degisen: Ayarlar, kutu?: EventTarget | null): Promise<boolean> {
  return hesaplanmisYama(d, (a) => ({ [anahtar]: { ...kayit(a, anahtar), ...degisen } }), kutu);
}

export const kayit = (a: Ayarlar, anahtar: string): Ayarlar => {
  const k = a[anahtar];
  return k && typeof k === 'object' && !Array.isArray(k) ? (k as Ayarlar) : {};
};
