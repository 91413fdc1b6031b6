import { describe, expect, it } from 'vitest';

import { genislikSinirla } from './panelGenisligi';

describe('side panel widths', () => {
  it.each([
    ['sol', 50, 1280, 100],
    ['sol', 400.4, 1280, 360],
    ['sol', 199.6, 1280, 200],
    ['sag', 900, 1280, 576], // 45 % of the window
    ['sag', 900, 2000, 640], // never beyond 640
    ['sag', 300, 500, 250], // a narrow window still leaves 250
  ] as const)('%s panel asked for %f px in a %i px window gets %i', (taraf, g, pencere, beklenen) => {
    expect(genislikSinirla(taraf, g, pencere)).toBe(beklenen);
  });
});
