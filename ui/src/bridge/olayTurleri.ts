// Every native event and what it carries. `olayDinle` takes its types from here. A native test
// reads the names of `OlayVerileri` from this file and compares them with the events the native
// side sends, both ways: write one event a line, its name first, two spaces in.
import type { EklemeIlerlemesi } from '../workspace/calismaAlani';
import type { YuzBilgisi } from '../workspace/onizleme';
import type { KagitListesi } from './komutTurleri';

// A face picture is ready (`id`, with the face's facts) or could not be made (`hata`).
export type OnizlemeHazir = { kimlik: string; nesil: number; yuz: number; detay: number } & (
  | ({ id: string; hata?: undefined } & YuzBilgisi)
  | { id?: undefined; hata: string }
);

export interface OlayVerileri {
  // Every stream begins with it.
  hazir: null;
  onizleme_hazir: OnizlemeHazir;
  basili_alan_ilerleme: { biten: number; toplam: number; metin: string };
  disa_aktarim_ilerleme: { oran: number; metin: string };
  is_ekleme: EklemeIlerlemesi & { metin: string; islem?: string };
  tercihler_degisti: Record<string, unknown>;
  sablonlar_degisti: null;
  kagitlar_degisti: KagitListesi;
  renk_profilleri_degisti: null;
  etiket_ekleme: { id: string; biten: number; toplam: number; metin: string };
  sticker_ilerleme: { id: string; oran: number | null; metin: string };
  // The window's close button, while closing asks first.
  kapatma_istegi: null;
}

export type OlayAdi = keyof OlayVerileri;
