import { describe, expect, it } from 'vitest';

import { bosTasmaSatirlari } from './onizleme';

describe('empty-bleed lines', () => {
  it('names each page once with its sides in the order left, right, top, bottom', () => {
    const bant = (page: number, side: string) => ({ x: 0, y: 0, w: 1, h: 1, page, side });
    expect(bosTasmaSatirlari([bant(3, 'alt'), bant(1, 'üst'), bant(3, 'sol'), bant(1, 'sol'), bant(1, 'sol')])).toEqual([
      'Sayfa 1: sol, üst kenar',
      'Sayfa 3: sol, alt kenar',
    ]);
  });
});
