import { describe, expect, it } from 'vitest';

import { ogeleriKoy, bicakSatiri, hepsineOku, ortakAdet, yerlesimMatrisi } from './stickerMetinleri';

// An L of 10 × 4 mm whose box starts at (2, 3): the transform must bring the turned box's
// top-left, not the outline's first point, onto the placement.
const L = [
  [
    { x: 2, y: 3 },
    { x: 12, y: 3 },
    { x: 12, y: 5 },
    { x: 4, y: 5 },
    { x: 4, y: 7 },
    { x: 2, y: 7 },
  ],
];
const uygula = (m: number[], p: { x: number; y: number }) => [m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]];
const kutu = (m: number[]) => {
  const n = L[0].map((p) => uygula(m, p));
  const xs = n.map((p) => p[0]);
  const ys = n.map((p) => p[1]);
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs) - Math.min(...xs), Math.max(...ys) - Math.min(...ys)].map(
    (v) => Math.round(v * 1e9) / 1e9,
  );
};

describe('a placed sticker on its sheet', () => {
  it.each([
    [0, 1, [50, 20, 10, 4]],
    [90, 1, [50, 20, 4, 10]],
    [180, 2, [50, 20, 20, 8]],
    [270, 1, [50, 20, 4, 10]],
    [450, 1, [50, 20, 4, 10]],
  ])('at %s° and scale %s its box starts at the placement', (donme, olcek, beklenen) => {
    const m = yerlesimMatrisi(L, { x: 50, y: 20, donme, olcek });
    expect(kutu(m)).toEqual(beklenen);
  });

  it('turns clockwise on screen for a positive angle, exactly at quarter turns', () => {
    const m = yerlesimMatrisi(L, { x: 0, y: 0, donme: 90, olcek: 1 });
    expect(m.slice(0, 4)).toEqual([0, 1, -1, 0]);
    // The long arm pointing right (+x) now points down (+y).
    const [a, b] = [uygula(m, { x: 2, y: 3 }), uygula(m, { x: 12, y: 3 })];
    expect([b[0] - a[0], b[1] - a[1]]).toEqual([0, 10]);
  });

  it('keeps a free angle inside its placement box', () => {
    const m = yerlesimMatrisi(L, { x: 5, y: 5, donme: 30, olcek: 1 });
    const [x, y] = kutu(m);
    expect([x, y]).toEqual([5, 5]);
  });
});

describe('the panel\'s counts and texts', () => {
  it.each([
    ['12', 12],
    ['1.000', 1000],
    ['2,7', 2],
    [' 5 ', 5],
    ['500.000', 100000],
    ['-3', null],
    ['beş', null],
    ['', null],
  ])('"Hepsine" reads %j as %s', (metin, beklenen) => {
    expect(hepsineOku(metin)).toBe(beklenen);
  });

  it('sets one count on every page, keeping angles, and clears them without leaving empty records', () => {
    const a = { stickerOgeler: { '1': { adet: 2, aci: 90 }, '2': { adet: 5 }, '7': { adet: 1 } } };
    expect(ogeleriKoy(a, [1, 2, 3], 'adet', 4)).toEqual({ '1': { adet: 4, aci: 90 }, '2': { adet: 4 }, '3': { adet: 4 }, '7': { adet: 1 } });
    expect(ogeleriKoy(a, [1, 2], 'adet', undefined)).toEqual({ '1': { aci: 90 }, '7': { adet: 1 } });
    expect(ortakAdet({ stickerOgeler: ogeleriKoy(a, [1, 2], 'adet', 3) }, [1, 2])).toBe(3);
    expect(ortakAdet(a, [1, 2])).toBeUndefined();
  });

  it.each([
    [0, 0, 'Beyaz kenar 0: bıçak resmin kenarından, 0,3 mm içeriden keser.'],
    [2, 0, 'Bıçak beyazın dış çizgisinden keser.'],
    [2, 0.5, 'Bıçak resimden 1,5 mm uzakta; dışındaki 0,5 mm beyaz kesilip atılır.'],
    [2, 2, 'Bıçak resmin kenarından keser; 2 mm beyazın hepsi dışarıda kalır.'],
  ])('white margin %s with the knife %s inside: %s', (beyaz, iceri, beklenen) => {
    expect(bicakSatiri(beyaz, iceri)).toBe(beklenen);
  });
});
