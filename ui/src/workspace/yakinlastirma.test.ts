import { describe, expect, it } from 'vitest';

import { anaDetay, sigdir, sinirla, tekerlekle, tusla } from './yakinlastirma';

describe('zoom', () => {
  it.each([
    [90, 100, 0, 74], // 90·e^(−0.2) = 73.7
    [90, -100, 0, 110],
    [90, 3, 1, 82], // lines count 16 px
    [90, 1, 2, 60], // pages count 200 px: 90·e^(−0.4) = 60.3
    [90, 1, 0, 89], // too small to change the rounded zoom: one step down
    [90, -1, 0, 91],
    [21, 100, 0, 20], // stops at the lower limit
    [20, 1, 0, 20],
    [350, -1, 0, 350],
  ])('wheel from %i by %i (mode %i) gives %i', (z, delta, kip, beklenen) => {
    expect(tekerlekle(z, delta, kip)).toBe(beklenen);
  });

  it.each([
    [90, 'yakin', 108],
    [90, 'uzak', 75],
    [300, 'yakin', 350],
    [22, 'uzak', 20],
  ] as const)('key step from %i %s gives %i', (z, tus, beklenen) => {
    expect(tusla(z, tus)).toBe(beklenen);
  });

  it('clamps and rounds', () => {
    expect([sinirla(10), sinirla(90.5), sinirla(1000)]).toEqual([20, 91, 350]);
  });

  it.each([
    // A4 portrait in a 900 × 700 area: the height decides, (620/297)/(520/330)·90 = 119.2
    [{ en: 900, boy: 700, bantlar: 0 }, 210, 297, 350, 119],
    // the same under the automatic limit, and with a banner of 100 px
    [{ en: 2000, boy: 1400, bantlar: 0 }, 210, 297, 200, 200],
    [{ en: 900, boy: 700, bantlar: 100 }, 210, 297, 350, 100],
    // a banner that leaves under 60 px is ignored, but then at most 90
    [{ en: 900, boy: 700, bantlar: 580 }, 210, 297, 350, 90],
    // a wide sheet: the width decides
    [{ en: 900, boy: 700, bantlar: 0 }, 700, 500, 350, 65],
    // a tiny area still gives the lower limit
    [{ en: 50, boy: 50, bantlar: 0 }, 700, 500, 350, 20],
  ])('fits %o for a %i × %i mm face with limit %i at %i', (alan, en, boy, sinir, beklenen) => {
    expect(sigdir(alan, en, boy, sinir)).toBe(beklenen);
  });

  it.each([
    [330, 90, 1, 1400], // 520 px: the minimum
    [1000, 90, 1, 2100], // 1575.8 px → next step of 700
    [1000, 200, 2, 7700], // 7003.5 px
  ])('main detail of a %i mm sheet at %i%% (dpr %i) is %i', (s, z, dpr, beklenen) => {
    expect(anaDetay(s, z, dpr)).toBe(beklenen);
  });
});
