// Which groups of the layout sections are shown for the settings in force. A setting that the
// mode ignores is not offered: the grid only in "multi", the booklet settings only in the booklet
// modes, duplex not with the single-sided "mixed" pattern, fixed faces only in a duplex "multi"
// job, the mixed-size flow only when pages differ (or the user made them all one size).
import type { Ayarlar } from '../workspace/duzenleyici';

export interface Gorunurluk {
  cok: boolean;
  kitapcik: boolean;
  ciftTaraf: boolean; // "Çift taraflı": off, or on with the way the sheet is turned
  tekTarafSecilir: boolean; // the booklet modes are always double-sided
  arkaYuz: boolean; // where the back block goes
  sabitYuzler: boolean;
  kendiEbadi: boolean; // "Her sayfa kendi ebadında"
  karisikAkis: boolean;
  izgara: boolean; // "Sütun", "Satır", "İşin yönü", alternating rows and columns
  bicakBoslugu: boolean; // both gaps of a grid
  sirtBoslugu: boolean;
  dikeyBosluk: boolean; // the gap between the rows of a cross fold
  donus: boolean;
  yerlesim: boolean; // margin, anchor and shift of the block on the sheet
}

export function gorunurluk(a: Ayarlar, karisik: boolean): Gorunurluk {
  const cok = a.mode === 'multi';
  const kitapcik = a.mode === 'booklet' || a.mode === 'crossfold';
  const tekYuzlu = cok && a.pattern === 'mixed';
  const arkaYuz = !tekYuzlu && (kitapcik || a.duplex === true);
  return {
    cok,
    kitapcik,
    ciftTaraf: !tekYuzlu,
    tekTarafSecilir: !tekYuzlu && !kitapcik,
    arkaYuz,
    sabitYuzler: cok && arkaYuz,
    kendiEbadi: cok && (karisik || a.ownSizes === false),
    karisikAkis: cok && karisik,
    izgara: cok,
    bicakBoslugu: cok,
    sirtBoslugu: kitapcik,
    dikeyBosluk: a.mode === 'crossfold',
    donus: !kitapcik,
    // A page-sized face in mode "none" has no free sheet area to place anything in.
    yerlesim: !(a.mode === 'none' && a.sourceSize !== false),
  };
}
