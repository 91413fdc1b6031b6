import { describe, expect, it } from 'vitest';

import { bosTasmaSatirlari, hucreBasligi, icerikAlaniBasligi } from './onizleme';

describe('empty-bleed lines', () => {
  it('names each page once with its sides in the order left, right, top, bottom', () => {
    const bant = (page: number, side: string) => ({ x: 0, y: 0, w: 1, h: 1, page, side });
    expect(bosTasmaSatirlari([bant(3, 'alt'), bant(1, 'üst'), bant(3, 'sol'), bant(1, 'sol'), bant(1, 'sol')])).toEqual([
      'Sayfa 1: sol, üst kenar',
      'Sayfa 3: sol, alt kenar',
    ]);
  });
});

describe('titles over the face', () => {
  const hucre = { x: 10, y: 20, w: 90, h: 50, cell: 2, page: 4, rotation: 0 };
  it.each([
    [{ ...hucre }, 'Hücre 3 · Boş'],
    [{ ...hucre, position: 3 }, 'Hücre 3 · Sayfa 4'],
    [{ ...hucre, position: 3, record: 7 }, 'Hücre 3 · Sayfa 4 · Kayıt 7'],
  ])('names a cell', (h, baslik) => {
    expect(hucreBasligi(h)).toBe(baslik);
  });

  it('tells the gap of a content area from the cell that holds it', () => {
    const baska = { ...hucre, x: 110, position: 1 };
    expect(icerikAlaniBasligi({ x: 112.5, y: 22.5, w: 85, h: 45 }, [{ ...hucre, position: 0 }, baska])).toBe(
      'İçerik alanı · her kenardan 2,5 mm boşluk · 85,0 × 45,0 mm',
    );
  });
});
