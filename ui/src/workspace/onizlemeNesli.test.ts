import { beforeEach, describe, expect, it, vi } from 'vitest';

// The bridge as the page sees it: the requests sent, and the ready events the test delivers.
const kopru = vi.hoisted(() => ({
  istekler: [] as { ayarlar: unknown; yuz: number; nesil: number }[],
  hazir: (_: unknown) => {},
}));
vi.mock('../bridge/komutlar', () => ({
  engineCommand: async (ad: string, a: { ayarlar: unknown; yuz: number; nesil: number }) => {
    if (ad !== 'onizleme_iste') throw new Error('beklenmedik ' + ad);
    kopru.istekler.push(a);
    return { kabul: true };
  },
}));
vi.mock('../bridge/olaylar', () => ({
  olayDinle: (_: string, f: (o: unknown) => void) => {
    kopru.hazir = f;
    return () => {};
  },
}));

import { IPTAL, isiBirak, yuzResmi } from './onizleme';

// Whether the promise has settled after the bridge's answers so far, and how.
async function durum(p: Promise<unknown>): Promise<string> {
  let d = 'bekliyor';
  p.then(
    () => (d = 'çözüldü'),
    (h: Error) => (d = h.message),
  );
  for (let i = 0; i < 5; i++) await Promise.resolve();
  return d;
}

describe('generations of face requests', () => {
  beforeEach(() => {
    isiBirak('is');
    kopru.istekler = [];
  });

  it('a view asking with the settings before the latest change withdraws nothing', async () => {
    const eski = { mode: 'none' };
    void yuzResmi('is', eski, 1, 480, 1).catch(() => undefined);
    const yeni = { mode: 'multi' };
    const ana = yuzResmi('is', yeni, 0, 1400, 0);
    // The column, counted by the layout of the old settings, sharpens its face meanwhile.
    const sutun = yuzResmi('is', eski, 1, 880, 1);
    expect(await durum(sutun)).toBe(IPTAL);
    expect(await durum(ana)).toBe('bekliyor');
    expect(kopru.istekler.map((i) => [i.yuz, i.nesil])).toEqual([
      [1, 1],
      [0, 2],
    ]);
    kopru.hazir({ kimlik: 'is', nesil: 2, yuz: 0, detay: 1400, hata: 'çizilemedi' });
    expect(await durum(ana)).toBe('çizilemedi');
  });

  it('new settings equal to earlier ones (an undo) are a newer generation', async () => {
    const ilk = { mode: 'none' };
    const eski = yuzResmi('is', ilk, 0, 480);
    void yuzResmi('is', { mode: 'multi' }, 0, 480).catch(() => undefined);
    expect(await durum(eski)).toBe(IPTAL);
    const geri = yuzResmi('is', { mode: 'none' }, 0, 480);
    expect(await durum(geri)).toBe('bekliyor');
    expect(kopru.istekler.at(-1)!.nesil).toBe(3);
  });
});
