import { describe, expect, it } from 'vitest';

import { akisDetayi, akisPenceresi } from './yuzAkisi';

describe('column of faces', () => {
  it.each([
    [0, 3, { ilk: 0, son: 2, ustte: 0, altta: 0 }],
    [100, 300, { ilk: 40, son: 160, ustte: 40, altta: 139 }],
    [299, 300, { ilk: 239, son: 299, ustte: 239, altta: 0 }],
  ])('shows faces around face %i of %i', (gosterilen, toplam, beklenen) => {
    expect(akisPenceresi(gosterilen, toplam)).toEqual(beklenen);
  });

  it.each([
    [600, 320, 450, 1, 1200], // portrait face 600 px wide: 600 · 450/320 = 843.75 → 1200
    [150, 320, 450, 1, 480], // small: the minimum
    [1000, 700, 500, 2, 2000],
    [2000, 320, 450, 2, 2800], // the maximum
  ])('a face %i px wide of %i × %i mm at ratio %i asks for %i px', (genislik, en, boy, dpr, detay) => {
    expect(akisDetayi(genislik, en, boy, dpr)).toBe(detay);
  });
});
