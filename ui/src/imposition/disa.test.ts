import { describe, expect, it } from 'vitest';

import { aktarEtiketi, kucultIpuclari, pdfx4Ipucu, profilAdi, sigmamaSatirlari, tabakaSatiri } from './disaMetinleri';

describe('export dialog texts', () => {
  it.each([
    [4, 4, 'Bu işte 4 tabaka var.'],
    [3, 6, 'Bu işte 3 tabaka var (6 yüz: her tabakanın önü ve arkası).'],
    [1250, 2500, 'Bu işte 1.250 tabaka var (2.500 yüz: her tabakanın önü ve arkası).'],
  ])('%d sheets, %d faces', (tabaka, yuz, satir) => expect(tabakaSatiri(tabaka, yuz)).toBe(satir));

  it.each([
    [null, null],
    ['marks', null],
    ['back', ' Bu hâlde PDF üretilemez. Vazgeç deyip sağ paneldeki arka yüz kaydırmasını düzelt.'],
    ['offset', ' Bu hâlde PDF üretilemez. Vazgeç deyip sağ paneldeki tabakadaki konumu düzelt.'],
    ['artwork', ' Bu hâlde PDF üretilemez. Vazgeç deyip sağ paneldeki ölçüleri ya da montajı düzelt.'],
  ])('a misfit of kind %s', (tur, ikinci) => {
    expect(sigmamaSatirlari(tur)).toEqual(ikinci === null ? null : ['Yerleşim tabakaya sığmıyor.', ikinci]);
  });

  it.each([
    [2, 1, 'Prova aktar (2 tabaka)'],
    [2, 5, 'Prova aktar (2 tabaka)'],
    [null, 3, '3 dosya olarak aktar'],
    [null, 1, 'Aktar'],
    [null, 0, 'Aktar'],
  ])('the export button with proof %s and %d files', (prova, dosya, etiket) =>
    expect(aktarEtiketi(prova, dosya)).toBe(etiket),
  );

  it('names the chosen profile, else the built-in one', () => {
    expect(profilAdi('Coated GRACoL 2006|a1b2')).toBe('Coated GRACoL 2006');
    expect(profilAdi('  ')).toBeNull();
    expect(pdfx4Ipucu(true, null)).toContain('(ISO Coated v2, FOGRA39)');
    expect(pdfx4Ipucu(true, 'Coated GRACoL 2006')).toContain('(Coated GRACoL 2006)');
    expect(pdfx4Ipucu(false, 'Coated GRACoL 2006')).toBe('Düz PDF: PDF/X işaretleri yazılmaz.');
  });

  it('shows the last report only after an export', () => {
    expect(kucultIpuclari(false, '')).toHaveLength(2);
    expect(kucultIpuclari(true, 'Dosya: 1,2 MB.').at(-1)).toBe('Son kayıt: Dosya: 1,2 MB.');
  });
});
