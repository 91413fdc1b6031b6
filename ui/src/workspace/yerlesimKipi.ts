// The layout modes as the editor names them, and the two mode changes the preview's tool row
// offers. Both go to the job's editor like every other change of its settings.
import type { Duzenleyici } from './duzenleyici';

export const KIPLER = [
  { deger: 'none', etiket: 'Sayfa düzenlemesi yok' },
  { deger: 'single', etiket: 'Sayfada tek' },
  { deger: 'multi', etiket: 'Sayfada çok' },
  { deger: 'booklet', etiket: 'Kitapçık' },
  { deger: 'crossfold', etiket: 'Fransız katlaması' },
] as const;

export const kipAdi = (kip: string): string => KIPLER.find((k) => k.deger === kip)?.etiket ?? kip;

export function kipDegistir(d: Duzenleyici, kip: string): Promise<boolean> {
  return d.duzenle({ tur: 'kip', kip });
}

// "İşi çevir": a quarter turn of every cell, with the notices the change brings.
export function isiCevir(d: Duzenleyici): Promise<boolean> {
  return d.duzenle({ tur: 'is_yonu' });
}
