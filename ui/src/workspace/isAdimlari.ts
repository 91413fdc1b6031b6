// The steps strip "İş adımları" of a PDF job: four steps from the file to the PDF, each with its
// name, its short name for a narrow window and its state.
import type { DuzenCevabi } from '../bridge/komutTurleri';
import type { Ayarlar } from './duzenleyici';
import { sayfaSirasi } from './sayfaListesi';
import { kipAdi } from './yerlesimKipi';

export type AdimDurumu = 'bitti' | 'sirada' | 'bekliyor' | 'uyari';
export type AdimEylemi = 'sayfalar' | 'duzen' | 'adet' | 'sutun' | 'disa';

export interface Adim {
  no: number;
  ad: string;
  kisa: string;
  durum: AdimDurumu;
  eylem: AdimEylemi;
}

// A layout is chosen once the mode is not "none", or the job was told to print without one.
export const duzenSecili = (a: Ayarlar) => a.mode !== 'none' || a.isTipi === 'montajsiz';

// A job without pages yet (a new label job): it has no layout to show or export until pages come.
export const bosIs = (a: Ayarlar) => sayfaSirasi(a).length === 0;
export const BOS_IS_METNI = 'Bu iş boş. Soldaki "PDF sayfaları ekle" ile sayfalarını ekle; her sayfa bir etiket olur.';

// The fourth step: what still stands between the job and its PDF.
function sonAdim(duzen: DuzenCevabi | undefined): Pick<Adim, 'ad' | 'kisa' | 'eylem'> & { engel: boolean } {
  const tani = duzen?.tani;
  if (tani && tani.tur !== 'marks') return { ad: 'Tabakaya sığmıyor', kisa: 'Sığmıyor', eylem: 'sutun', engel: true };
  if (duzen?.hata) return { ad: 'Ayarı düzelt', kisa: 'Düzelt', eylem: 'disa', engel: true };
  return { ad: 'Kontrol et ve PDF', kisa: 'PDF', eylem: 'disa', engel: false };
}

export function isAdimlari(a: Ayarlar, duzen: DuzenCevabi | undefined): Adim[] {
  if (bosIs(a)) {
    return [
      { no: 1, ad: 'Dosya', kisa: 'Dosya', durum: 'sirada', eylem: 'sayfalar' },
      { no: 2, ad: 'Ne basıyorsunuz?', kisa: 'Düzen', durum: 'bekliyor', eylem: 'duzen' },
      { no: 3, ad: 'Adet ve kâğıt', kisa: 'Adet', durum: 'bekliyor', eylem: 'adet' },
      { no: 4, ad: 'Kontrol et ve PDF', kisa: 'PDF', durum: 'bekliyor', eylem: 'disa' },
    ];
  }
  const secili = duzenSecili(a);
  const son = sonAdim(duzen);
  return [
    { no: 1, ad: 'Dosya', kisa: 'Dosya', durum: 'bitti', eylem: 'sayfalar' },
    {
      no: 2,
      ad: secili ? kipAdi(String(a.mode)) : 'Ne basıyorsunuz?',
      kisa: 'Düzen',
      durum: secili ? 'bitti' : 'sirada',
      eylem: 'duzen',
    },
    { no: 3, ad: 'Adet ve kâğıt', kisa: 'Adet', durum: secili ? 'sirada' : 'bekliyor', eylem: 'adet' },
    { no: 4, ad: son.ad, kisa: son.kisa, durum: son.engel ? 'uyari' : 'bekliyor', eylem: son.eylem },
  ];
}
