import { describe, expect, it } from 'vitest';

import { EN_COK_KARE, type Kare, KareDeposu } from './kareDeposu';

const kare = (anahtar: string, detay: number, piksel = 1000): Kare<null> => ({
  anahtar,
  detay,
  piksel,
  url: `${anahtar}@${detay}`,
  bilgi: null,
});

function depo() {
  const birakilan: string[] = [];
  return { d: new KareDeposu<null>((k) => birakilan.push(k.url)), birakilan };
}

describe('the frames of a preview view', () => {
  it('never shows a picture of other settings as current', () => {
    const { d } = depo();
    const eski = kare('A', 1400);
    d.ekle(eski);
    expect(d.sec('B', 1400, eski)).toEqual({ kare: eski, ait: false, ciz: true });
    expect(d.sec('B', 1400, null)).toEqual({ kare: null, ait: false, ciz: true });
  });

  it('keeps the lower-detail frame until the sharper one is stored, then drops it', () => {
    const { d, birakilan } = depo();
    const kaba = kare('A', 1400);
    d.ekle(kaba);
    expect(d.sec('A', 2800, kaba)).toEqual({ kare: kaba, ait: true, ciz: true }); // sharpening
    d.ekle(kare('A', 2800));
    expect(birakilan).toEqual(['A@1400']);
    expect(d.sec('A', 1400, null).kare?.url).toBe('A@2800'); // enough detail: no render
    expect(d.sec('A', 1400, null).ciz).toBe(false);
  });

  it('shows earlier settings again without rendering and drops the least recently used past the limits', () => {
    const { d, birakilan } = depo();
    for (let i = 0; i < EN_COK_KARE; ++i) d.ekle(kare(`K${i}`, 1400));
    expect(d.sec('K0', 1400, null)).toMatchObject({ ait: true, ciz: false }); // K0 is now recent
    d.ekle(kare('K6', 1400));
    expect(birakilan).toEqual(['K1@1400']);
    d.ekle(kare('dev', 1400, 45_000_000)); // over the pixel budget alone: kept, the rest go
    expect(d.boyut).toBe(1);
  });
});
