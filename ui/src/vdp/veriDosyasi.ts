// A data file as the import dialog reads it: the choices it offers, how they travel to the native
// reader (x-… headers), and the table that comes back with the choices then in force.
import { storeCommand } from '../bridge/komutlar';

export type Ayrac = 'virgul' | 'noktali_virgul' | 'tab' | 'bosluk' | 'dikey_cizgi';
export type Nitelik = 'cift' | 'tek' | 'yok';
export type Kodlama = 'utf8' | 'windows-1254' | 'iso-8859-9' | 'utf16le' | 'utf16be';

export const AYRACLAR: { deger: Ayrac; etiket: string }[] = [
  { deger: 'virgul', etiket: 'Virgül' },
  { deger: 'noktali_virgul', etiket: 'Noktalı virgül' },
  { deger: 'tab', etiket: 'Tab' },
  { deger: 'bosluk', etiket: 'Boşluk' },
  { deger: 'dikey_cizgi', etiket: 'Dikey çizgi' },
];
export const NITELIKLER: { deger: Nitelik; etiket: string }[] = [
  { deger: 'cift', etiket: 'Çift tırnak (")' },
  { deger: 'tek', etiket: "Tek tırnak (')" },
  { deger: 'yok', etiket: 'Yok' },
];
export const KODLAMALAR: { deger: Kodlama; etiket: string }[] = [
  { deger: 'utf8', etiket: 'UTF-8' },
  { deger: 'windows-1254', etiket: 'Türkçe (Windows-1254)' },
  { deger: 'iso-8859-9', etiket: 'Türkçe (ISO-8859-9)' },
  { deger: 'utf16le', etiket: 'UTF-16 LE' },
  { deger: 'utf16be', etiket: 'UTF-16 BE' },
];

export const KABUL_EDILENLER = '.csv,.txt,.tsv,.xlsx,.xls';

// What the person chose in the dialog; what is absent the reader guesses.
export interface VeriSecimi {
  ayrac?: Ayrac;
  nitelik?: Nitelik;
  kodlama?: Kodlama;
  baslik?: boolean;
  sayfa?: string;
}

export type VeriSecimiBasliklari = {
  'x-ad': string;
  'x-ayrac'?: string;
  'x-nitelik'?: string;
  'x-kodlama'?: string;
  'x-baslik'?: string;
  'x-sayfa'?: string;
};

export interface VeriOkumasi {
  tur: 'metin' | 'kitap';
  baslik: boolean;
  columns: string[];
  rows: string[][];
  notlar: string[];
  sayfalar?: string[];
  sayfa?: string;
  kodlama?: Kodlama;
  ayrac?: Ayrac;
  nitelik?: Nitelik;
}

export function secimBasliklari(ad: string, s: VeriSecimi): VeriSecimiBasliklari {
  const b: VeriSecimiBasliklari = { 'x-ad': encodeURIComponent(ad) };
  if (s.ayrac) b['x-ayrac'] = s.ayrac;
  if (s.nitelik) b['x-nitelik'] = s.nitelik;
  if (s.kodlama) b['x-kodlama'] = s.kodlama;
  if (s.baslik !== undefined) b['x-baslik'] = s.baslik ? '1' : '0';
  if (s.sayfa !== undefined) b['x-sayfa'] = encodeURIComponent(s.sayfa);
  return b;
}

export function veriDosyasiOku(govde: Blob | Uint8Array, ad: string, s: VeriSecimi): Promise<VeriOkumasi> {
  return storeCommand('veri_dosyasi_oku', govde, secimBasliklari(ad, s));
}

// A paste from a spreadsheet is data when its trimmed text holds a tab or a line end.
export function veriGibi(metin: string): boolean {
  return /[\t\r\n]/.test(metin.trim());
}

export const YAPISTIRILAN_AD = 'Yapıştırılan veri.txt';
