import { describe, expect, it } from 'vitest';

import type { DuzenCevabi } from '../bridge/komutTurleri';
import { degisenler } from './basiliAlan';
import { isAdimlari } from './isAdimlari';
import { ortakArkaSayfalari } from './ortakArka';

const duzen = (ek: Partial<DuzenCevabi>): DuzenCevabi => ({ kusak: 1, ...ek });

describe('steps strip', () => {
  it.each([
    // no layout yet: step 2 asks, step 3 waits
    // a job without pages (a new label job): the file comes first
    [{ mode: 'multi', order: [] }, undefined, ['Dosya', 'Ne basıyorsunuz?', 'Adet ve kâğıt', 'Kontrol et ve PDF'], ['sirada', 'bekliyor', 'bekliyor', 'bekliyor']],
    [{ mode: 'none', order: [1] }, undefined, ['Dosya', 'Ne basıyorsunuz?', 'Adet ve kâğıt', 'Kontrol et ve PDF'], ['bitti', 'sirada', 'bekliyor', 'bekliyor']],
    // printing without imposition counts as a layout
    [{ mode: 'none', isTipi: 'montajsiz', order: [1] }, undefined, ['Dosya', 'Sayfa düzenlemesi yok', 'Adet ve kâğıt', 'Kontrol et ve PDF'], ['bitti', 'bitti', 'sirada', 'bekliyor']],
    [{ mode: 'multi', order: [1] }, duzen({ tani: { tur: 'artwork', x: 0, y: 0, ileti: '' } }), ['Dosya', 'Sayfada çok', 'Adet ve kâğıt', 'Tabakaya sığmıyor'], ['bitti', 'bitti', 'sirada', 'uyari']],
    // marks that reach past the edge are only clipped: no warning
    [{ mode: 'multi', order: [1] }, duzen({ tani: { tur: 'marks', x: 0, y: 0, ileti: '' } }), ['Dosya', 'Sayfada çok', 'Adet ve kâğıt', 'Kontrol et ve PDF'], ['bitti', 'bitti', 'sirada', 'bekliyor']],
    [{ mode: 'booklet', order: [1] }, duzen({ hata: 'Sütun sayısı geçersiz.' }), ['Dosya', 'Kitapçık', 'Adet ve kâğıt', 'Ayarı düzelt'], ['bitti', 'bitti', 'sirada', 'uyari']],
  ])('%o with %o', (ayarlar, d, adlar, durumlar) => {
    const a = isAdimlari(ayarlar, d);
    expect(a.map((x) => x.ad)).toEqual(adlar);
    expect(a.map((x) => x.durum)).toEqual(durumlar);
  });
});

describe('common back suggestion', () => {
  const kart = { isTipi: 'kartvizit', mode: 'multi', duplex: true };
  it.each([
    [{ ...kart, order: [1, 2, 3] }, [1, 2, 3]],
    [{ ...kart, order: [1, null, 2, 3, null] }, [1, 2, 3]], // blanks do not count
    [{ ...kart, order: [1, 2, 3, 4] }, undefined],
    [{ ...kart, order: [1] }, undefined],
    [{ ...kart, order: [1, 2, 3], fixedBack: 3 }, undefined],
    [{ ...kart, order: [1, 2, 3], fixedFront: 0 }, [1, 2, 3]], // 0 is off
    [{ ...kart, duplex: false, order: [1, 2, 3] }, undefined],
    [{ ...kart, isTipi: 'etiket', order: [1, 2, 3] }, undefined],
  ])('%o → %o', (a, beklenen) => {
    expect(ortakArkaSayfalari(a)).toEqual(beklenen);
  });
});

describe('settings measured natively become a patch', () => {
  it('carries the changed keys and the keys the patch rules would otherwise derive anew', () => {
    const eski = { w: 90, h: 50, artW: 90, artH: 50, bleed: 3, autoBleed: true, sw: 320, sh: 450, sourceSize: true, mode: 'multi' };
    expect(degisenler(eski, { ...eski, bleed: 2 })).toEqual({ bleed: 2, autoBleed: true });
    expect(degisenler(eski, { ...eski, w: 85 })).toEqual({ w: 85, h: 50, artW: 90, artH: 50 });
    expect(degisenler(eski, { ...eski, copyOverrides: { 0: { width: 80 } } })).toEqual({ copyOverrides: { 0: { width: 80 } } });
    expect(degisenler(eski, { ...eski })).toEqual({});
  });
});
