// "Dosya ekle (PDF / resim)" of a label job: the files chosen in the native picker become its
// pages in one batch; the editor takes the change the native side recorded, the job its new name
// and source, and the problems stay listed in the label section.
import { type Signal, signal } from '@preact/signals';

import { diskDeposu } from '../bridge/kaynakDeposu';
import { storeCommand } from '../bridge/komutlar';
import type { EklenecekDosyaArgumani } from '../bridge/komutTurleri';
import { olayDinle } from '../bridge/olaylar';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { isKaydiniGuncelle } from '../workspace/isAkisi';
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

// "Resim ölçüsü": pages `sayfalar` of the job's PDF get the print size `w` × `h` (as typed, in the
// display unit); their thumbnails are made again.
export async function resimOlcusuUygula(d: Duzenleyici, sayfalar: number[], w: string, h: string): Promise<void> {
  const durum = eklemeDurumu(d.id);
  if (durum.peek().mesgul) return;
  durum.value = { mesgul: true, sorunlar: [] };
  try {
    const c = await kayitta(storeCommand('resim_olcusu_uygula', { id: d.id, sayfalar, w, h, birim: d.birim.peek() }));
    kucukResimleriUnut(d.id);
    isKaydiniGuncelle(d.id, c.is);
    // The page sizes changed even when the settings did not: the answer's geometries are taken.
    d.durumuUygula({ ...c.durum, degisti: true });
    durum.value = { mesgul: false, sorunlar: [], ileti: c.ileti };
  } catch (hata) {
    const ileti = hata instanceof Error && hata.message ? hata.message : 'Resim ölçüsü değiştirilemedi.';
    durum.value = { mesgul: false, sorunlar: [], ileti };
  }
}

// The batch into the label job: the picker's files, or those `hazirla` names (with the problems of
// the files it left out, listed first).
async function topluEkle(
  d: Duzenleyici,
  hazirla?: () => Promise<{ dosyalar: EklenecekDosyaArgumani[]; sorunlar: string[] }>,
): Promise<void> {
  const durum = eklemeDurumu(d.id);
  if (durum.peek().mesgul) return;
  durum.value = { mesgul: true, sorunlar: [] };
  const birak = olayDinle('etiket_ekleme', (v) => {
    if (v.id === d.id) durum.value = { ...durum.peek(), metin: v.metin };
  });
  let sorunlar: string[] = [];
  try {
    const verilen = hazirla ? await hazirla() : undefined;
    sorunlar = verilen?.sorunlar ?? [];
    const c =
      verilen && !verilen.dosyalar.length
        ? null
        : await kayitta(
            storeCommand('etiket_dosyalari_ekle', { id: d.id, birim: d.birim.peek(), dosyalar: verilen?.dosyalar }),
          );
    durum.value = { mesgul: false, sorunlar: [...sorunlar, ...(c?.hatalar ?? [])] };
    if (c?.is) isKaydiniGuncelle(d.id, c.is);
    if (c?.durum) d.durumuUygula(c.durum);
  } catch (hata) {
    const ileti = hata instanceof Error && hata.message ? hata.message : 'Resimler eklenemedi.';
    durum.value = { mesgul: false, sorunlar: [...sorunlar, ileti] };
  } finally {
    birak();
  }
}

export function etiketDosyalariEkle(d: Duzenleyici): Promise<void> {
  return topluEkle(d);
}

// Files dropped on the label job's window join it as the picked ones do: those the desktop shell
// saw by their paths are read from disk, the others uploaded first; a file of a type the job
// cannot take is a problem line of its own.
export function etiketDosyalariBirak(d: Duzenleyici, dosyalar: File[]): Promise<void> {
  return topluEkle(d, async () => {
    const turler = await storeCommand('dosya_turleri', {
      dosyalar: dosyalar.map((f) => ({ ad: f.name, tur: f.type, boyut: f.size })),
    });
    const gonderilecek: EklenecekDosyaArgumani[] = [];
    const sorunlar: string[] = [];
    for (const [i, t] of turler.entries()) {
      if (t.tur === 'desteksiz') {
        if (t.ileti) sorunlar.push(t.ileti);
      } else if (t.secim) {
        gonderilecek.push({ secim: t.secim });
      } else {
        const kimlik = crypto.randomUUID();
        await diskDeposu().dosyaYukle(kimlik, dosyalar[i]);
        gonderilecek.push({ yuklenen: kimlik, ad: t.ad, tur: dosyalar[i].type });
      }
    }
    return { dosyalar: gonderilecek, sorunlar };
  });
}
