// The measuring tool's geometry on one sheet face, in face millimetres: the lines a point snaps
// to, the snapping itself, the Shift constraint and the texts shown.
import type { YuzBilgisi } from './onizleme';

export interface Nokta {
  x: number;
  y: number;
}

export interface Hedefler {
  x: number[]; // vertical lines
  y: number[]; // horizontal lines
}

// Snapping reaches this far on screen, per axis.
export const YAPISMA_PIKSELI = 8;

const bin = (n: number) => Math.round(n * 1000) / 1000;
const duzenle = (l: number[]) => [...new Set(l.map(bin))].sort((a, b) => a - b);

// The sheet's edges; for every filled cell its trim, its own edges, the bleed around the trim
// (when the job has bleed) and the content inset lines; the end points of every mark line.
export function yapismaHedefleri(b: YuzBilgisi, tasma: number): Hedefler {
  const x = [0, b.width];
  const y = [0, b.height];
  const kutu = (k: { x: number; y: number; w: number; h: number }, pay = 0) => {
    x.push(k.x - pay, k.x + k.w + pay);
    y.push(k.y - pay, k.y + k.h + pay);
  };
  for (const h of b.cells) if (h.position !== undefined) kutu(h);
  for (const t of b.trims) {
    kutu(t);
    if (tasma > 0) kutu(t, tasma);
  }
  for (const i of b.insets) kutu(i);
  for (const m of [...b.marks, ...b.foldMarks, ...b.spineMarks]) {
    x.push(m.x1, m.x2);
    y.push(m.y1, m.y2);
  }
  return { x: duzenle(x), y: duzenle(y) };
}

// The nearest target within `esik` (mm); on a tie the later one wins. Nothing when none is near.
export function yapis(deger: number, hedefler: number[], esik: number): number | undefined {
  let bulunan: number | undefined;
  let enYakin = Infinity;
  for (const h of hedefler) {
    const u = Math.abs(h - deger);
    if (u <= esik && u <= enYakin) {
      enYakin = u;
      bulunan = h;
    }
  }
  return bulunan;
}

export interface YapisikNokta extends Nokta {
  yapisikX: boolean;
  yapisikY: boolean;
}

// A pointer position snapped per axis; `mmPiksel` is the drawn scale (screen pixels per mm).
export function noktayiYapistir(p: Nokta, h: Hedefler, mmPiksel: number, kapali: boolean): YapisikNokta {
  if (kapali) return { ...p, yapisikX: false, yapisikY: false };
  const esik = YAPISMA_PIKSELI / mmPiksel;
  const x = yapis(p.x, h.x, esik);
  const y = yapis(p.y, h.y, esik);
  return { x: x ?? p.x, y: y ?? p.y, yapisikX: x !== undefined, yapisikY: y !== undefined };
}

// With Shift the second point stays on the first one's horizontal or vertical line, whichever is
// nearer to where the pointer is.
export function kisitla(ilk: Nokta, p: Nokta): Nokta {
  return Math.abs(p.x - ilk.x) >= Math.abs(p.y - ilk.y) ? { x: p.x, y: ilk.y } : { x: ilk.x, y: p.y };
}

// The display units (the preference `birim`): millimetres per unit and the short label.
const BIRIMLER: Record<string, { mm: number; kisa: string }> = {
  mm: { mm: 1, kisa: 'mm' },
  cm: { mm: 10, kisa: 'cm' },
  in: { mm: 25.4, kisa: 'inç' },
};
const birimi = (b: string) => BIRIMLER[b] ?? BIRIMLER.mm;

const sayi = (n: number, en: number, enAz = 0) =>
  n.toLocaleString('tr-TR', { minimumFractionDigits: enAz, maximumFractionDigits: en });

// "{distance} {unit}" and "Δx {|dx|} · Δy {|dy|}", at most two decimals in the display unit.
export function olcuYazilari(a: Nokta, b: Nokta, birim: string): { uzaklik: string; fark: string } {
  const u = birimi(birim);
  const dx = Math.abs(b.x - a.x) / u.mm;
  const dy = Math.abs(b.y - a.y) / u.mm;
  return { uzaklik: `${sayi(Math.hypot(dx, dy), 2)} ${u.kisa}`, fark: `Δx ${sayi(dx, 2)} · Δy ${sayi(dy, 2)}` };
}

export const IKI_NOKTA = 'İki noktaya tıkla';

// The pointer's place on the face, one decimal, or the hint when it is not over a face.
export function imlecYazisi(p: Nokta | undefined, birim: string): string {
  if (!p) return IKI_NOKTA;
  const u = birimi(birim);
  return `X ${sayi(p.x / u.mm, 1, 1)} · Y ${sayi(p.y / u.mm, 1, 1)} ${u.kisa}`;
}
