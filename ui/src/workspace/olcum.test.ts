import { describe, expect, it } from 'vitest';

import { imlecYazisi, kisitla, noktayiYapistir, olcuYazilari, yapis, yapismaHedefleri } from './olcum';
import type { Hucre, YuzBilgisi } from './onizleme';

const hucre = (cell: number, x: number, y: number, w: number, h: number, position?: number): Hucre => ({
  cell,
  x,
  y,
  w,
  h,
  rotation: 0,
  page: position === undefined ? 0 : position + 1,
  position,
});

// A 320 × 225 mm face: one filled 100 × 70 cell at (10, 20) with its 90 × 50 trim centred in it,
// an empty cell beside it, a content inset of 5 mm, one crop-mark line and one fold-mark line.
const yuz = {
  width: 320,
  height: 225,
  cells: [hucre(0, 10, 20, 100, 70, 0), hucre(1, 120, 20, 100, 70)],
  trims: [{ x: 15, y: 30, w: 90, h: 50 }],
  insets: [{ x: 15, y: 25, w: 90, h: 60 }],
  marks: [{ x1: 15, y1: 22.0004, x2: 15, y2: 27 }],
  foldMarks: [{ x1: 60, y1: 10, x2: 60, y2: 14 }],
  spineMarks: [],
} as unknown as YuzBilgisi;

describe('snap targets', () => {
  it('takes sheet, filled cell, trim, bleed, inset and mark lines, rounded, once each, sorted', () => {
    expect(yapismaHedefleri(yuz, 3)).toEqual({
      // sheet 0/320, cell 10/110, trim 15/105, bleed 12/108, inset 15/105, marks 15 and 60
      x: [0, 10, 12, 15, 60, 105, 108, 110, 320],
      // sheet 0/225, cell 20/90, trim 30/80, bleed 27/83, inset 25/85, marks 22/27 and 10/14
      y: [0, 10, 14, 20, 22, 25, 27, 30, 80, 83, 85, 90, 225],
    });
  });

  it('leaves the bleed out when the job has none', () => {
    expect(yapismaHedefleri(yuz, 0).x).toEqual([0, 10, 15, 60, 105, 110, 320]);
  });
});

describe('snapping', () => {
  it.each([
    [12, [10, 15], 3, 10],
    [12.5, [10, 15], 3, 15], // a later target at the same distance wins
    [20, [10, 15], 3, undefined],
  ])('%f among %o within %f → %o', (v, h, esik, beklenen) => {
    expect(yapis(v, h, esik)).toBe(beklenen);
  });

  it('reaches 8 screen pixels per axis at the drawn scale, and not at all with Alt', () => {
    const h = { x: [0, 100], y: [0, 50] };
    // 2 px per mm: 8 px = 4 mm
    expect(noktayiYapistir({ x: 96.5, y: 45 }, h, 2, false)).toEqual({ x: 100, y: 45, yapisikX: true, yapisikY: false });
    expect(noktayiYapistir({ x: 96.5, y: 45 }, h, 2, true)).toEqual({ x: 96.5, y: 45, yapisikX: false, yapisikY: false });
  });

  it.each([
    [{ x: 50, y: 13 }, { x: 50, y: 10 }],
    [{ x: 12, y: 40 }, { x: 10, y: 40 }],
    [{ x: 40, y: 40 }, { x: 40, y: 10 }], // equal travel keeps the first point's y
  ])('Shift keeps %o on a line through the first point: %o', (p, beklenen) => {
    expect(kisitla({ x: 10, y: 10 }, p)).toEqual(beklenen);
  });
});

describe('measurement texts', () => {
  it.each([
    ['mm', { x: 30, y: 40 }, '50 mm', 'Δx 30 · Δy 40'],
    ['cm', { x: 30, y: 40 }, '5 cm', 'Δx 3 · Δy 4'],
    ['in', { x: 25.4, y: 0 }, '1 inç', 'Δx 1 · Δy 0'],
    ['mm', { x: -1.23456, y: 0 }, '1,23 mm', 'Δx 1,23 · Δy 0'],
    ['mm', { x: 1234.5, y: 0 }, '1.234,5 mm', 'Δx 1.234,5 · Δy 0'],
  ])('%s: distance and differences to %o', (birim, b, uzaklik, fark) => {
    expect(olcuYazilari({ x: 0, y: 0 }, b, birim)).toEqual({ uzaklik, fark });
  });

  it('reads the pointer with one decimal, or asks for two points', () => {
    expect(imlecYazisi({ x: 12, y: 3.46 }, 'mm')).toBe('X 12,0 · Y 3,5 mm');
    expect(imlecYazisi({ x: 25.4, y: 50.8 }, 'in')).toBe('X 1,0 · Y 2,0 inç');
    expect(imlecYazisi(undefined, 'mm')).toBe('İki noktaya tıkla');
  });
});
