// What the page sections of the settings panel show beyond the settings themselves — hints worked
// out against the job's PDF, and the ready patches behind their buttons — as the native side
// answers `sayfa_ayar_bilgisi` for the settings in force and the selected page position.
import { engineCommand } from '../bridge/komutlar';
import type { Ayarlar, Duzenleyici } from '../workspace/duzenleyici';
import { yuklenenIsler } from '../workspace/isAkisi';
import { useAyarSorgusu } from './ayarSorgusu';
import { hesaplanmisYama, kayitYamasi } from './hesaplanmisYama';

import './sayfaBolumleri.css';

export interface HazirYama {
  etiket: string;
  yama: Ayarlar;
}

export interface SayfaEbati {
  width: number;
  height: number;
  bleed: number;
  fit: boolean;
}

export interface SayfaAyarBilgisi {
  kutuYamalari: Record<string, Ayarlar>;
  medya: { ipucu: string; yama: Ayarlar } | null;
  kesim?: { pdfEbadi: string; fark: string; esitle?: HazirYama } | null;
  kenardanKes?: HazirYama | null;
  kaynakTasmasi: { acYamasi: Ayarlar; kapatYamasi: Ayarlar; ipuclari: string[] };
  otoTasma: {
    baslik: string;
    secili: string;
    secenekler: { deger: string; etiket: string; baslik: string; yama: Ayarlar }[];
    ipucu: string;
  } | null;
  etiketTasmasi?: { baslik: string; metin: string; secenekler: HazirYama[] } | null;
  sayfa?: { kendiliginden: boolean; konum: number | null; ebat?: SayfaEbati; don?: HazirYama; ipucu: string };
  sirt: { ayarlar: Ayarlar; ipuclari: string[]; hata?: string; ozet: string };
}

// The parts of the job's source record the rules read: its boxes, detected bleed, first page and
// the page geometries as the PDF gives them (thumbnails and the rest stay here).
function kaynakOzeti(id: string): Ayarlar {
  const kaynak = (yuklenenIsler.value[id]?.source ?? {}) as Ayarlar;
  const { boxesMm, detectedBleed, firstPageMm, pageGeometries } = kaynak;
  return { boxesMm, detectedBleed, firstPageMm, pageGeometries };
}

export function useSayfaAyarBilgisi(d: Duzenleyici): SayfaAyarBilgisi | undefined {
  const konum = d.secili.value[0];
  const kaynak = kaynakOzeti(d.id);
  return useAyarSorgusu(d, 'sayfa_ayar_bilgisi', konum === undefined ? { kaynak } : { kaynak, konum }, `${konum}`);
}

// "Kaynak kutu": the box and its size on the PDF's first page, asked when chosen (a choice made
// before the section's first answer still takes the size).
export const kutuSec = (d: Duzenleyici, kutu: string) =>
  hesaplanmisYama(d, async (ayarlar) => {
    const b = await engineCommand('sayfa_ayar_bilgisi', {
      ayarlar,
      kaynak: kaynakOzeti(d.id),
      birim: d.birim.peek(),
    });
    return b.kutuYamalari[kutu] ?? { crop: kutu };
  });

// One page position's own size changed: `degisen` holds `width`, `height`, `bleed` or `fit`.
export const sayfaEbadiYamasi = (d: Duzenleyici, konum: number, degisen: Ayarlar, kutu?: EventTarget | null) =>
  hesaplanmisYama(
    d,
    async (ayarlar) => (await engineCommand('sayfa_ebadi_yamasi', { ayarlar, konum, degisen })).yama,
    kutu,
  );

// The stored `spine` with one key changed: edits always send the whole record.
export const sirtYamasi = (d: Duzenleyici, degisen: Ayarlar, kutu?: EventTarget | null) =>
  kayitYamasi(d, 'spine', degisen, kutu);

// "Sırt konumu": the anchor changes and the spine stays where it is on the cover.
export const sirtKonumu = (d: Duzenleyici, capa: string) =>
  hesaplanmisYama(d, async (a) => {
    const c = await engineCommand('sirt_cizgileri', {
      spine: (a.spine ?? {}) as Ayarlar,
      kapakEni: Number(a.w) || 0,
      capa,
    });
    return { spine: c.spine };
  });
