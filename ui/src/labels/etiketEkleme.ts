// "Dosya ekle (PDF / resim)" of a label job: the files chosen in the native picker become its
// pages in one batch; the editor takes the change the native side recorded, the job its new name
// and source, and the problems stay listed in the label section.
import { type Signal, signal } from '@preact/signals';

import { storeCommand } from '../bridge/komutlar';
import { olayDinle } from '../bridge/olaylar';
import { isler } from '../workspace/calismaAlani';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { type IsKaydi, yuklenenIsler } from '../workspace/isAkisi';
import { kayitta } from '../workspace/kayitlar';
import { kucukResimleriUnut } from '../workspace/SayfaListesiResmi';

export const BOS_ETIKET_ISI =
  'Bu iş boş. Sağdaki Etiket sekmesinden dosyaları (PDF, PNG, JPEG, TIFF) ekle; her resim ya da PDF sayfası bir etiket olur.';

export interface EtiketEklemeDurumu {
  mesgul: boolean;
  metin?: string;
  sorunlar: string[];
  ileti?: string; // what the last "Resim ölçüsü" did
}

const durumlar = new Map<string, Signal<EtiketEklemeDurumu>>();

// The state of the label section of job `id`, kept while the window lives.
export function eklemeDurumu(id: string): Signal<EtiketEklemeDurumu> {
  let s = durumlar.get(id);
  if (!s) {
    s = signal<EtiketEklemeDurumu>({ mesgul: false, sorunlar: [] });
    durumlar.set(id, s);
  }
  return s;
}

function isiGuncelle(id: string, is: IsKaydi): void {
  yuklenenIsler.value = { ...yuklenenIsler.peek(), [id]: is };
  isler.value = isler.peek().map((i) => (i.id === id ? { ...i, name: is.name } : i));
}

// "Resim ölçüsü": pages `sayfalar` of the job's PDF get the print size `w` × `h` (as typed, in the
// display unit); their thumbnails are made again.
export async function resimOlcusuUygula(d: Duzenleyici, sayfalar: number[], w: string, h: string): Promise<void> {
  const durum = eklemeDurumu(d.id);
  if (durum.peek().mesgul) return;
  durum.value = { mesgul: true, sorunlar: [] };
  try {
    const c = await kayitta(storeCommand('resim_olcusu_uygula', { id: d.id, sayfalar, w, h, birim: d.birim.peek() }));
    kucukResimleriUnut(d.id);
    isiGuncelle(d.id, c.is);
    // The page sizes changed even when the settings did not: the answer's geometries are taken.
    d.durumuUygula({ ...c.durum, degisti: true });
    durum.value = { mesgul: false, sorunlar: [], ileti: c.ileti };
  } catch (hata) {
    const ileti = hata instanceof Error && hata.message ? hata.message : 'Resim ölçüsü değiştirilemedi.';
    durum.value = { mesgul: false, sorunlar: [], ileti };
  }
}

export async function etiketDosyalariEkle(d: Duzenleyici): Promise<void> {
  const durum = eklemeDurumu(d.id);
  if (durum.peek().mesgul) return;
  durum.value = { mesgul: true, sorunlar: [] };
  const birak = olayDinle('etiket_ekleme', (v) => {
    if (v.id === d.id) durum.value = { ...durum.peek(), metin: v.metin };
  });
  try {
    const c = await kayitta(storeCommand('etiket_dosyalari_ekle', { id: d.id, birim: d.birim.peek() }));
    durum.value = { mesgul: false, sorunlar: c?.hatalar ?? [] };
    if (c?.is) isiGuncelle(d.id, c.is);
    if (c?.durum) d.durumuUygula(c.durum);
  } catch (hata) {
    durum.value = { mesgul: false, sorunlar: [hata instanceof Error && hata.message ? hata.message : 'Resimler eklenemedi.'] };
  } finally {
    birak();
  }
}
