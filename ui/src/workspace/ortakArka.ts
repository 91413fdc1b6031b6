// The common back suggestion of a business-card job: pages that do not pair up may all share the
// last (or the first) page as their back.
import type { Ayarlar } from './duzenleyici';

const sabit = (v: unknown) => typeof v === 'number' && v > 0;

// The non-blank source pages of the page list when the suggestion applies (a "kartvizit" job laid
// out duplex "multi" without fixed faces, with an odd number of at least three), else nothing.
export function ortakArkaSayfalari(a: Ayarlar): number[] | undefined {
  if (a.isTipi !== 'kartvizit' || a.mode !== 'multi' || a.duplex !== true) return undefined;
  if (sabit(a.fixedFront) || sabit(a.fixedBack)) return undefined;
  const sayfalar = ((a.order ?? []) as (number | null)[]).filter((s): s is number => typeof s === 'number');
  return sayfalar.length >= 3 && sayfalar.length % 2 === 1 ? sayfalar : undefined;
}
