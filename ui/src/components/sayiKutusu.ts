// The rules of every number box: how a value is shown, when typed text is applied, and how the
// arrow keys step it.

export interface Sinirlar {
  enAz: number;
  enCok: number;
  adim: number;
}

const yuvarla3 = (x: number) => Math.round(x * 1000) / 1000;

// At most three decimals, trailing zeros dropped, decimal comma.
export function sayiGoster(deger: number): string {
  if (!Number.isFinite(deger)) return '';
  const metin = yuvarla3(deger).toFixed(3).replace(/\.?0+$/, '');
  return (metin === '-0' ? '0' : metin).replace('.', ',');
}

// A number written with a comma or a point; anything else is nothing.
export function sayiOku(metin: string): number | null {
  const t = metin.trim().replace(',', '.');
  if (!/^[-+]?(\d+\.?\d*|\.\d+)$/.test(t)) return null;
  return Number(t);
}

export const sinirla = (x: number, s: Sinirlar) => Math.min(s.enCok, Math.max(s.enAz, x));

// While typing: the value to apply at once, or null (not a number, or outside the limits).
export function yazarkenUygula(metin: string, s: Sinirlar): number | null {
  const x = sayiOku(metin);
  return x !== null && x >= s.enAz && x <= s.enCok ? x : null;
}

// On leaving the box: the typed value clamped into the limits, or null when nothing changes.
export function ayrilirkenUygula(metin: string, gosterilen: number, s: Sinirlar): number | null {
  const x = sayiOku(metin);
  if (x === null) return null;
  const yeni = sinirla(x, s);
  return sayiGoster(yeni) === sayiGoster(gosterilen) ? null : yeni;
}

// Up and Down: one step (ten with Shift), clamped and rounded to 0.001.
export function adimla(deger: number, yon: 1 | -1, onKat: boolean, s: Sinirlar): number {
  return yuvarla3(sinirla(deger + yon * s.adim * (onKat ? 10 : 1), s));
}
