import { describe, expect, it } from 'vitest';

import { cevirmeParcalari, donusFarki } from './cevirme';
import type { Hucre, YuzBilgisi } from './onizleme';

const hucre = (cell: number, x: number, y: number, w: number, h: number, rotation: number, position?: number): Hucre => ({
  cell,
  x,
  y,
  w,
  h,
  rotation,
  page: position === undefined ? 0 : position + 1,
  position,
});

// A 200 × 100 mm face with two filled cells side by side and an empty third.
const eski = {
  width: 200,
  height: 100,
  cells: [hucre(0, 0, 0, 80, 100, 0, 0), hucre(1, 80, 0, 80, 100, 0, 1), hucre(2, 160, 0, 40, 100, 0)],
} as YuzBilgisi;

describe('turning animation', () => {
  it.each([
    [0, 90, 90],
    [90, 180, 90],
    [270, 0, 90], // back to 0 counts as 360
    [180, 270, 90],
  ])('turns from %i° to %i° by %i°', (a, b, fark) => {
    expect(donusFarki(a, b)).toBe(fark);
  });

  it('moves each filled cell to the cell with the same number, in percent of its own size', () => {
    // Turned: the cells are now one above the other.
    const yeni = [hucre(0, 0, 0, 100, 50, 90, 0), hucre(1, 0, 50, 100, 50, 90, 1), hucre(2, 100, 0, 100, 100, 90)];
    expect(cevirmeParcalari(eski, yeni)).toEqual([
      { cell: 0, x: 0, y: 0, w: 40, h: 100, dx: 12.5, dy: -25, aci: 90 },
      { cell: 1, x: 40, y: 0, w: 40, h: 100, dx: -87.5, dy: 25, aci: 90 },
    ]);
  });

  it('leaves out a cell the turned face no longer has', () => {
    expect(cevirmeParcalari(eski, [hucre(1, 80, 0, 80, 100, 90, 1)]).map((p) => p.cell)).toEqual([1]);
  });
});
