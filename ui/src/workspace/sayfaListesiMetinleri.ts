// The page list's fixed texts: buttons, the page menu, the delete question, tooltips and the
// quantity summary, with numbers written the Turkish way.
import type { Silme } from './sayfaListesi';

export const sayi = (n: number) => new Intl.NumberFormat('tr-TR', { maximumFractionDigits: 0 }).format(n);

export const baslik = (sticker: boolean) => (sticker ? 'Resimler' : 'Sayfalar');

export const cogaltEtiketi = (kart: boolean) => (kart ? 'Kartı çoğalt (ön + arka)' : 'Sayfayı çoğalt');
export const bosEkleEtiketi = (kart: boolean) => (kart ? 'Boş kart ekle (ön + arka)' : 'Boş sayfa ekle');
export const usteBosEtiketi = (kart: boolean) => (kart ? 'Üstüne boş kart ekle' : 'Üstüne boş sayfa ekle');
export const altaBosEtiketi = (kart: boolean) => (kart ? 'Altına boş kart ekle' : 'Altına boş sayfa ekle');
export const yukariEtiketi = (kart: boolean) => (kart ? 'Kartı (ön + arka) yukarı taşı' : 'Sayfayı yukarı taşı');
export const asagiEtiketi = (kart: boolean) => (kart ? 'Kartı (ön + arka) aşağı taşı' : 'Sayfayı aşağı taşı');
export const SURUKLE_NOTU = 'Sayfaları sürükleyerek sırala.';
export const SECILI_COGALT = 'Seçili sayfayı çoğalt';
export const sayfaEkle = (sticker: boolean) => (sticker ? 'Resim ekle (PNG / JPEG)' : 'PDF sayfaları ekle');
export const eklemeDurumu = (sticker: boolean, oran: number) =>
  `${sticker ? 'Resimler' : 'PDF sayfaları'} ekleniyor… %${Math.round(oran * 100)}`;

// The delete button above the list, for `n` selected entries.
export function silDugmesi(kart: boolean, n: number): string {
  if (kart) return 'Seçili kartı (ön + arka) sil';
  return n > 1 ? `Seçili ${sayi(n)} sayfayı sil` : 'Seçili sayfayı sil (Shift ile aralık seç)';
}

// The delete entry of the page menu.
export function silMenusu(kart: boolean, n: number): string {
  if (kart) return 'Kartı sil (ön + arka)';
  return n > 1 ? `${sayi(n)} sayfayı sil` : 'Sayfayı sil';
}

// The question before deleting and the line under it.
export function silmeSorusu(s: Silme): { soru: string; ayrinti: string } {
  if (s.kart) {
    return {
      soru: s.sayi > 1 ? `${sayi(s.sayi)} kart (ön + arka) silinsin mi?` : 'Bu kart (ön + arka) silinsin mi?',
      ayrinti: `İşte ${sayi(s.toplam)} kart var; ${sayi(s.sayi)} tanesi ön ve arka yüzüyle çıkarılacak. Geri almak için Ctrl+Z.`,
    };
  }
  return {
    soru: s.sayi > 1 ? `${sayi(s.sayi)} sayfa silinsin mi?` : 'Bu sayfa silinsin mi?',
    ayrinti: `İşte ${sayi(s.toplam)} sayfa var; ${sayi(s.sayi)} tanesi çıkarılacak. Geri almak için Ctrl+Z.`,
  };
}

export const BOS_SAYFA = 'Boş sayfa';
export const ARKA_BOS = 'Arka boş';
export const ARKA_BOS_IPUCU = 'Bu kartın arkası boş basılır';
export const sabitYazisi = (tur: 'on' | 'arka') => (tur === 'on' ? 'sabit ön' : 'sabit arka');
export const sabitIpucu = (tur: 'on' | 'arka') =>
  tur === 'on' ? 'Her kartın önüne basılır; adet arka yüzlerden gelir' : 'Her kartın arkasına basılır; adet ön yüzlerden gelir';

// The quantity box's tooltip: the page (1-based position) or the card (1-based), or at 0 that the
// entry is left out of this print.
export function adetIpucu(adet: number, konum: number, kart: number | undefined): string {
  if (adet === 0) return 'Bu baskıda atlanıyor (adet 0)';
  return kart === undefined ? `Sayfa ${konum + 1} kaç adet basılacak` : `Kart ${kart + 1} (ön + arka) kaç adet basılacak`;
}

export const HEPSINE_IPUCU = "Bütün tasarımlara aynı adet: yaz, Enter'a bas. Geri al tek adımda geri alır.";
export const adediAcEtiketi = (n: number) => `Adedi listeye aç (${sayi(n)} sayfa)`;
export const ADEDI_AC_IPUCU = 'Adedi tek tek sayfa olarak listeye aç; sonra Shift ile aralık seçip silebilirsin';

// "Toplam {n} adet · {m} tabaka (tabakada {k} göz …)": `istenen` and `basilan` are the requested and
// printed counts, `tabaka` the sheets, `goz` the cells of a sheet.
export function adetOzeti(o: {
  istenen: number;
  basilan: number;
  tabaka: number;
  goz: number;
  kart: boolean;
  kip: unknown;
}): string {
  let satir = `Toplam ${sayi(o.istenen)} adet${o.kart ? ' (ön + arka)' : ''} · ${sayi(o.tabaka)} tabaka`;
  if (o.kip === 'none') return satir;
  satir += ` (tabakada ${sayi(o.goz)} göz`;
  if (o.kip === 'multi' && o.basilan > o.istenen) satir += `, tabakalar dolunca ${sayi(o.basilan)} basılır`;
  return `${satir})`;
}
