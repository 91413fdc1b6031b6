import { describe, expect, it } from 'vitest';

import {
  acilacakBoy,
  adetOku,
  birakmaYeri,
  hepsineKutusu,
  kartDuzeni,
  satirlar,
  silme,
  tasima,
  tiklananSecim,
} from './sayfaListesi';
import { adetIpucu, adetOzeti, silDugmesi, silmeSorusu } from './sayfaListesiMetinleri';

const cokDuplex = { mode: 'multi', pattern: 'unique', duplex: true };

describe('card mode', () => {
  it.each([
    [{ ...cokDuplex, order: [1, 2, 3] }, true],
    [{ mode: 'single', duplex: true, order: [1, 2] }, true],
    [{ ...cokDuplex, duplex: false, order: [1, 2] }, false],
    [{ mode: 'booklet', duplex: true, order: [1, 2] }, false],
    [{ ...cokDuplex, pattern: 'mixed', order: [1, 2] }, false],
    [{ ...cokDuplex, fixedBack: 2, order: [1, 2, 3] }, false],
    // A fixed page that is not in the list is off.
    [{ ...cokDuplex, fixedBack: 9, order: [1, 2, 3] }, true],
  ])('%j → %s', (ayarlar, beklenen) => expect(kartDuzeni(ayarlar)).toBe(beklenen));

  it('pairs the entries, a lone last page without a back', () => {
    const s = satirlar({ ...cokDuplex, order: [1, null, 3] });
    expect(s.map((r) => [r.kart, r.adetKonumu, r.girdiler.map((g) => g.sayfa)])).toEqual([
      [0, 0, [1, null]],
      [1, 2, [3]],
    ]);
  });

  it('fixed faces have no quantity box, every copy of the page included', () => {
    const s = satirlar({ ...cokDuplex, fixedFront: 1, order: [1, 2, 1, null] });
    expect(s.map((r) => [r.girdiler[0].sabit, r.adetKonumu])).toEqual([
      ['on', undefined],
      [undefined, 1],
      ['on', undefined],
      [undefined, 3],
    ]);
  });
});

describe('quantities', () => {
  it.each([
    [undefined, 1],
    [0, 0],
    [2.7, 2],
    [0.4, 1],
    [-3, 1],
    [250000, 100000],
    ['5', 1],
  ])('stored %j is shown as %d', (q, beklenen) => expect(adetOku({ quantities: { 2: q } }, 2)).toBe(beklenen));

  const uc = { mode: 'multi', order: [1, 2, 3] };
  it.each([
    ['equal quantities share one value', { ...uc, quantities: { 0: 4, 1: 4, 2: 4 } }, { ortak: 4 }],
    ['different ones show none', { ...uc, quantities: { 1: 4 } }, { ortak: undefined }],
    ['one page has no common box', { ...uc, order: [1] }, undefined],
    ['booklets have none', { ...uc, mode: 'booklet' }, undefined],
    ['variable data has none', { ...uc, vdp: { enabled: true } }, undefined],
    // Two cards are two boxes; the fixed back leaves one box.
    ['cards count once', { ...cokDuplex, order: [1, 2, 3, 4] }, { ortak: 1 }],
    ['fixed faces do not count', { ...cokDuplex, fixedBack: 2, order: [1, 2] }, undefined],
  ])('Hepsine: %s', (_, ayarlar, beklenen) => expect(hepsineKutusu(ayarlar, satirlar(ayarlar))).toEqual(beklenen));

  it.each([
    ['pages', { mode: 'multi', order: [1, 2, 3] }, 7, 7],
    ['cards in pairs', { ...cokDuplex, order: [1, 2, 3, 4] }, 8, 8],
    ['a lone last card loses its blank back', { ...cokDuplex, order: [1, 2, 3] }, 8, 7],
    ['unless it is not printed', { ...cokDuplex, order: [1, 2, 3], quantities: { 2: 0 } }, 6, 6],
  ])('opening the quantities into the list: %s', (_, ayarlar, genisleme, beklenen) =>
    expect(acilacakBoy(ayarlar, genisleme)).toBe(beklenen),
  );

  it.each([
    [{ istenen: 25, basilan: 30, tabaka: 3, goz: 10, kart: false, kip: 'multi' }, 'Toplam 25 adet · 3 tabaka (tabakada 10 göz, tabakalar dolunca 30 basılır)'],
    [{ istenen: 30, basilan: 30, tabaka: 3, goz: 10, kart: false, kip: 'multi' }, 'Toplam 30 adet · 3 tabaka (tabakada 10 göz)'],
    [{ istenen: 1200, basilan: 1200, tabaka: 150, goz: 8, kart: true, kip: 'multi' }, 'Toplam 1.200 adet (ön + arka) · 150 tabaka (tabakada 8 göz)'],
    [{ istenen: 4, basilan: 4, tabaka: 4, goz: 1, kart: false, kip: 'none' }, 'Toplam 4 adet · 4 tabaka'],
    // More printed than requested is named only for the many-up grid.
    [{ istenen: 3, basilan: 4, tabaka: 1, goz: 4, kart: false, kip: 'crossfold' }, 'Toplam 3 adet · 1 tabaka (tabakada 4 göz)'],
  ])('summary %j', (o, beklenen) => expect(adetOzeti(o)).toBe(beklenen));

  it.each([
    [0, 2, undefined, 'Bu baskıda atlanıyor (adet 0)'],
    [3, 2, undefined, 'Sayfa 3 kaç adet basılacak'],
    [3, 2, 1, 'Kart 2 (ön + arka) kaç adet basılacak'],
  ])('tooltip of %d at position %d, card %s', (adet, konum, kart, beklenen) => expect(adetIpucu(adet, konum, kart)).toBe(beklenen));
});

describe('selection', () => {
  it.each([
    ['a click selects one', [3], 1, {}, [1]],
    ['Shift takes the range from the current one', [3], 1, { shift: true }, [3, 1, 2]],
    ['Ctrl adds', [3], 1, { ctrl: true }, [1, 3]],
    ['Ctrl removes', [3, 1], 1, { ctrl: true }, [3]],
    ['Ctrl on the only one keeps it', [3], 3, { ctrl: true }, [3]],
    ['a position past the end counts as the first', [9], 2, { shift: true }, [0, 1, 2]],
  ])('%s', (_, secili, konum, t, beklenen) =>
    expect(tiklananSecim(secili, 5, konum, { ctrl: false, shift: false, ...t })).toEqual(beklenen),
  );
});

describe('deleting', () => {
  const sayfalar = { mode: 'multi', order: [1, 2, 3, 4, 5] };
  const kartlar = { ...cokDuplex, order: [1, 2, 3, 4, 5] };
  it.each([
    ['pages', sayfalar, [3, 1], { konumlar: [1, 3], sayi: 2, toplam: 5, sonraki: 0 }],
    ['the first page', sayfalar, [0], { konumlar: [0], sayi: 1, toplam: 5, sonraki: 0 }],
    ['a back takes its front along', kartlar, [3], { konumlar: [1], sayi: 1, toplam: 3, sonraki: 1 }],
    ['front and back are one card', kartlar, [2, 3, 4], { konumlar: [1, 2], sayi: 2, toplam: 3, sonraki: 1 }],
  ])('%s', (_, ayarlar, secili, beklenen) => {
    const s = silme(ayarlar, secili)!;
    expect({ konumlar: (s.islem as { konumlar: number[] }).konumlar, sayi: s.sayi, toplam: s.toplam, sonraki: s.sonraki }).toEqual(beklenen);
  });

  it('is not offered when it would empty the list', () => {
    expect(silme(sayfalar, [0, 1, 2, 3, 4])).toBeUndefined();
    expect(silme(kartlar, [0, 2, 4])).toBeUndefined();
    expect(silme({ order: [1] }, [])).toBeUndefined();
  });

  it.each([
    [{ kart: false, sayi: 1, toplam: 5 }, 'Bu sayfa silinsin mi?', 'İşte 5 sayfa var; 1 tanesi çıkarılacak. Geri almak için Ctrl+Z.'],
    [{ kart: false, sayi: 1500, toplam: 2000 }, '1.500 sayfa silinsin mi?', 'İşte 2.000 sayfa var; 1.500 tanesi çıkarılacak. Geri almak için Ctrl+Z.'],
    [{ kart: true, sayi: 1, toplam: 3 }, 'Bu kart (ön + arka) silinsin mi?', 'İşte 3 kart var; 1 tanesi ön ve arka yüzüyle çıkarılacak. Geri almak için Ctrl+Z.'],
    [{ kart: true, sayi: 2, toplam: 3 }, '2 kart (ön + arka) silinsin mi?', 'İşte 3 kart var; 2 tanesi ön ve arka yüzüyle çıkarılacak. Geri almak için Ctrl+Z.'],
  ])('asks %j', (s, soru, ayrinti) =>
    expect(silmeSorusu({ ...s, islem: { tur: 'adedi_ac' }, sonraki: 0 })).toEqual({ soru, ayrinti }),
  );

  it.each([
    [false, 1, 'Seçili sayfayı sil (Shift ile aralık seç)'],
    [false, 3, 'Seçili 3 sayfayı sil'],
    [true, 2, 'Seçili kartı (ön + arka) sil'],
  ])('button in card mode %s for %d', (kart, n, beklenen) => expect(silDugmesi(kart, n)).toBe(beklenen));
});

describe('moving', () => {
  it.each([
    // [from, onto, lower half] → place after taking it out
    [0, 2, false, 1],
    [0, 2, true, 2],
    [3, 1, false, 1],
    [3, 1, true, 2],
    [2, 2, true, undefined],
    [2, 3, false, undefined],
    [2, 1, true, undefined],
  ])('dropping %d on %d (below: %s) → %s', (nereden, hedef, alta, beklenen) =>
    expect(birakmaYeri(nereden, hedef, alta)).toBe(beklenen),
  );

  it('moves a card as a card, keeping the selected side', () => {
    expect(tasima({ ...cokDuplex, order: [1, 2, 3, 4, 5] }, 3, 2)).toEqual({
      islem: { tur: 'sayfa_listesi', islem: 'kart_tasi', nereden: 1, nereye: 2 },
      yeniKonum: 5,
    });
    expect(tasima({ ...cokDuplex, order: [1, 2, 3, 4] }, 3, 2)).toBeUndefined();
    expect(tasima({ order: [1, 2, 3] }, 2, 1)).toEqual({ islem: { tur: 'sayfa_listesi', islem: 'tasi', nereden: 2, nereye: 1 }, yeniKonum: 1 });
  });
});
