// The layout modes as the editor names them, and "İşi çevir" of the preview's tool row, which goes
// to the job's editor like every other change of its settings.
import type { Duzenleyici } from './duzenleyici';

export const KIPLER = [
  { deger: 'none', etiket: 'Sayfa düzenlemesi yok' },
  { deger: 'single', etiket: 'Sayfada tek' },
  { deger: 'multi', etiket: 'Sayfada çok' },
  { deger: 'booklet', etiket: 'Kitapçık' },
  { deger: 'crossfold', etiket: 'Fransız katlaması' },
] as const;

export const kipAdi = (kip: string): string => KIPLER.find((k) => k.deger === kip)?.etiket ?? kip;

// "İşi çevir": a quarter turn of every cell, with the notices the change brings.
export function isiCevir(d: Duzenleyici): Promise<boolean> {
  return d.duzenle({ tur: 'is_yonu' });
}
