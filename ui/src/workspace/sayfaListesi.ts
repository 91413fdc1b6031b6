// The page list as the panel shows it: entries, cards, fixed faces, quantities and the selection.
// Plain functions of the settings mirror; the native side decides every change, these only say
// what is shown and which edit a gesture asks for.
import type { Ayarlar, Islem } from './duzenleyici';
import { type Secim, tiklaninca } from './secim';

export const EN_COK_ADET = 100000;

export function sayfaSirasi(ayarlar: Ayarlar): (number | null)[] {
  const o = ayarlar.order;
  return Array.isArray(o) ? o.map((s) => (typeof s === 'number' && s >= 1 ? s : null)) : [];
}

const kitapcikKipi = (kip: unknown) => kip === 'booklet' || kip === 'crossfold';
const tamSayfa = (x: unknown) => (typeof x === 'number' && Number.isInteger(x) && x >= 1 ? x : 0);

// The fixed front and back pages in force: only in a duplex many-up job outside the mixed pattern,
// and only when the page is in the list. 0 is off.
export function sabitSayfalar(ayarlar: Ayarlar): { on: number; arka: number } {
  if (ayarlar.mode !== 'multi' || ayarlar.duplex !== true || ayarlar.pattern === 'mixed') return { on: 0, arka: 0 };
  const sira = sayfaSirasi(ayarlar);
  const var_ = (s: number) => (s && sira.includes(s) ? s : 0);
  return { on: var_(tamSayfa(ayarlar.fixedFront)), arka: var_(tamSayfa(ayarlar.fixedBack)) };
}

// Card mode: a duplex job (not a booklet, not the mixed pattern) without fixed faces pairs its
// pages as front and back of one card, and the list is edited card by card.
export function kartDuzeni(ayarlar: Ayarlar): boolean {
  if (ayarlar.duplex !== true || kitapcikKipi(ayarlar.mode)) return false;
  if (ayarlar.mode === 'multi' && ayarlar.pattern === 'mixed') return false;
  const s = sabitSayfalar(ayarlar);
  return !s.on && !s.arka;
}

// The quantity of a position: 0 when stored as 0, else at least 1, whole and at most 100,000.
export function adetOku(ayarlar: Ayarlar, konum: number): number {
  const q = (ayarlar.quantities as Record<string, unknown> | undefined)?.[String(konum)];
  if (q === 0) return 0;
  if (typeof q !== 'number' || !Number.isFinite(q)) return 1;
  return Math.min(EN_COK_ADET, Math.max(1, Math.floor(q)));
}

export const adetVar = (ayarlar: Ayarlar) =>
  typeof ayarlar.quantities === 'object' && ayarlar.quantities !== null && Object.keys(ayarlar.quantities).length > 0;

export interface Girdi {
  konum: number;
  sayfa: number | null; // source page, null for a blank
  sabit?: 'on' | 'arka';
}

// What one row of the list holds: a page, or in card mode a card of a front and (maybe) a back.
// `adetKonumu` is the position whose quantity the row's box shows; none for a fixed face.
export interface Satir {
  anahtar: number; // the first position of the row
  girdiler: Girdi[];
  kart?: number;
  adetKonumu?: number;
}

export function satirlar(ayarlar: Ayarlar): Satir[] {
  const sira = sayfaSirasi(ayarlar);
  if (kartDuzeni(ayarlar)) {
    const s: Satir[] = [];
    for (let i = 0; i < sira.length; i += 2) {
      const girdiler: Girdi[] = [{ konum: i, sayfa: sira[i] }];
      if (i + 1 < sira.length) girdiler.push({ konum: i + 1, sayfa: sira[i + 1] });
      s.push({ anahtar: i, girdiler, kart: i / 2, adetKonumu: i });
    }
    return s;
  }
  const sabit = sabitSayfalar(ayarlar);
  return sira.map((sayfa, konum) => {
    const tur = sayfa === null ? undefined : sayfa === sabit.on ? 'on' : sayfa === sabit.arka ? 'arka' : undefined;
    return tur
      ? { anahtar: konum, girdiler: [{ konum, sayfa, sabit: tur }] }
      : { anahtar: konum, girdiler: [{ konum, sayfa }], adetKonumu: konum };
  });
}

// The common box "Hepsine": shown without variable data, outside the booklet modes, when at least
// two boxes exist; it holds the quantity they share, if they all share one.
export function hepsineKutusu(ayarlar: Ayarlar, s: Satir[]): { ortak: number | undefined } | undefined {
  const vdp = ayarlar.vdp as { enabled?: unknown } | undefined;
  if (vdp?.enabled === true || kitapcikKipi(ayarlar.mode)) return undefined;
  const adetler = s.flatMap((r) => (r.adetKonumu === undefined ? [] : [adetOku(ayarlar, r.adetKonumu)]));
  if (adetler.length < 2) return undefined;
  return { ortak: adetler.every((a) => a === adetler[0]) ? adetler[0] : undefined };
}

// How many pages "Adedi listeye aç" would leave, from the length of the quantity-expanded list: a
// lone last card that is printed expands with a blank back, which is not kept.
export function acilacakBoy(ayarlar: Ayarlar, genislemeBoyu: number): number {
  const n = sayfaSirasi(ayarlar).length;
  const yalnizKart = kartDuzeni(ayarlar) && n % 2 === 1 && adetOku(ayarlar, n - 1) > 0;
  return yalnizKart ? genislemeBoyu - 1 : genislemeBoyu;
}

// The selection the panel works on: the stored positions that still exist, the current one first;
// with none left, the first entry.
export function etkinSecim(secili: number[], n: number): number[] {
  const s = [...new Set(secili.filter((k) => Number.isInteger(k) && k >= 0 && k < n))];
  return s.length || n === 0 ? s : [0];
}

// A click on an entry with Shift (a range from the current one) or Ctrl (the entry added or
// removed): the new selection, current first. Removing the only selected entry keeps it.
export function tiklananSecim(secili: number[], n: number, konum: number, t: { ctrl: boolean; shift: boolean }): number[] {
  const s = etkinSecim(secili, n);
  const sira = Array.from({ length: n }, (_, i) => i);
  const y: Secim<number> = tiklaninca(sira, { secili: s, capa: s[0] ?? null }, konum, t);
  if (!y.secili.length) return [konum];
  const capa = y.capa !== null && y.secili.includes(y.capa) ? y.capa : y.secili[0];
  return [capa, ...y.secili.filter((k) => k !== capa).sort((a, b) => a - b)];
}

// What deleting the selection means: the edit, how many pages or cards go out of how many, and
// the position the selection moves to afterwards. None when it would empty the list.
export interface Silme {
  islem: Islem;
  sayi: number;
  toplam: number;
  kart: boolean;
  sonraki: number;
}

export function silme(ayarlar: Ayarlar, secili: number[]): Silme | undefined {
  const n = sayfaSirasi(ayarlar).length;
  const s = etkinSecim(secili, n);
  if (!s.length) return undefined;
  const kart = kartDuzeni(ayarlar);
  const birimler = [...new Set(kart ? s.map((k) => Math.floor(k / 2)) : s)].sort((a, b) => a - b);
  const toplam = kart ? Math.ceil(n / 2) : n;
  if (birimler.length >= toplam) return undefined;
  const ilk = kart ? 2 * birimler[0] : birimler[0];
  return {
    islem: { tur: 'sayfa_listesi', islem: kart ? 'kart_sil' : 'sil', konumlar: birimler },
    sayi: birimler.length,
    toplam,
    kart,
    sonraki: Math.max(0, ilk - 1),
  };
}

// Dropping entry (card) `nereden` on the upper or lower half of `hedef`: the place it ends up at
// once taken out of the list, or none when that is where it is.
export function birakmaYeri(nereden: number, hedef: number, alta: boolean): number | undefined {
  const yer = hedef + (alta ? 1 : 0);
  const son = yer > nereden ? yer - 1 : yer;
  return son === nereden ? undefined : son;
}

// A move of the current entry (card) from `nereden` to `nereye`: the edit and the position the
// moved entry holds afterwards.
export function tasima(ayarlar: Ayarlar, konum: number, nereye: number): { islem: Islem; yeniKonum: number } | undefined {
  const n = sayfaSirasi(ayarlar).length;
  if (kartDuzeni(ayarlar)) {
    const kart = Math.floor(konum / 2);
    if (kart === nereye || nereye < 0 || nereye >= Math.ceil(n / 2)) return undefined;
    return { islem: { tur: 'sayfa_listesi', islem: 'kart_tasi', nereden: kart, nereye }, yeniKonum: 2 * nereye + (konum % 2) };
  }
  if (konum === nereye || nereye < 0 || nereye >= n) return undefined;
  return { islem: { tur: 'sayfa_listesi', islem: 'tasi', nereden: konum, nereye }, yeniKonum: nereye };
}
