// The sticker panel's sentences and the little arithmetic behind them: the summary of a nesting,
// what did not fit, a sheet's title, where the knife runs in the white margin, the common count
// of the images, and where a placed sticker's outline lands on its sheet.
import { sayiGoster } from '../components/sayiKutusu';
import type { Ayarlar } from '../workspace/duzenleyici';
import type { StickerHesabi, Yollar } from './stickerTurleri';

export const ONIZLEME_SINIRI = 12;
const TABAKA_SINIRI = 200;

type Sonuc = StickerHesabi['sonuc'];

const mm = (x: number) => `${sayiGoster(x)} mm`;

// The name of a page: its image's file name, else "Sayfa <n>".
export function sayfaAdi(ayarlar: Ayarlar, sayfa: number): string {
  const kaynaklar = ayarlar.stickerKaynaklar as Record<string, { ad?: unknown }> | undefined;
  const ad = kaynaklar?.[String(sayfa)]?.ad;
  return typeof ad === 'string' && ad ? ad : `Sayfa ${sayfa}`;
}

// Items are named "s" and their page number.
export const ogeSayfasi = (id: string) => Number(id.slice(1));

export function ozet(h: StickerHesabi): string {
  const d = h.denetim.enKisaAralik;
  const aralik = d !== null && Number.isFinite(d) ? ` · en kısa aralık ${sayiGoster(Math.round(d * 100) / 100)} mm` : '';
  return `${h.sonuc.yerlesimler.length} sticker · ${h.sonuc.tabakalar.length} tabaka${aralik}`;
}

export const denetimMetni = (h: StickerHesabi) =>
  h.denetim.ihlaller.length ? `Denetim: ${h.denetim.ihlaller.slice(0, 2).join(' · ')}` : undefined;

const NEDENLER: Record<string, string> = {
  buyuk: 'tabakaya sığmıyor — en büyük ölçüyü küçült ya da tabakayı büyüt',
  tabakaSiniri: `tabaka sınırı (${TABAKA_SINIRI}) doldu — adedi azalt`,
};

export function sigmayanlarMetni(sonuc: Sonuc, ayarlar: Ayarlar): string | undefined {
  if (!sonuc.sigmayanlar.length) return undefined;
  const satirlar = sonuc.sigmayanlar.map(
    (s) => `${sayfaAdi(ayarlar, ogeSayfasi(s.id))}: ${NEDENLER[s.neden] ?? 'bıçak izi çıkmadı'}`,
  );
  return `Sığmayanlar: ${satirlar.join(' · ')}`;
}

export const tabakaBasligi = (no: number, adet: number, doluluk: number) =>
  `Tabaka ${no} · ${adet} sticker · doluluk %${Math.round(100 * doluluk)}`;

// Where the knife runs, with t the distance of the knife from the artwork.
export function bicakSatiri(beyazKenar: number, bicakIceri: number): string {
  if (beyazKenar <= 0) return 'Beyaz kenar 0: bıçak resmin kenarından, 0,3 mm içeriden keser.';
  const t = beyazKenar - bicakIceri;
  if (bicakIceri <= 0) return 'Bıçak beyazın dış çizgisinden keser.';
  if (t > 0) return `Bıçak resimden ${mm(t)} uzakta; dışındaki ${mm(bicakIceri)} beyaz kesilip atılır.`;
  return `Bıçak resmin kenarından keser; ${mm(beyazKenar)} beyazın hepsi dışarıda kalır.`;
}

// The "Hepsine" box: dots dropped (thousands), a comma as the decimal point, the whole part.
export function hepsineOku(metin: string): number | null {
  const t = metin.trim().replace(/\./g, '').replace(',', '.');
  if (!/^\+?(\d+\.?\d*|\.\d+)$/.test(t)) return null;
  return Math.min(100000, Math.floor(Number(t)));
}

export type Ogeler = Record<string, { adet?: number; aci?: number }>;

export const ogeler = (a: Ayarlar): Ogeler => {
  const o = a.stickerOgeler;
  return o && typeof o === 'object' && !Array.isArray(o) ? (o as Ogeler) : {};
};

// The count every page shares, undefined when they differ or none is set.
export function ortakAdet(a: Ayarlar, sayfalar: number[]): number | undefined {
  const o = ogeler(a);
  const adetler = new Set(sayfalar.map((s) => o[String(s)]?.adet));
  const [tek] = adetler;
  return adetler.size === 1 ? tek : undefined;
}

// The per-image records with field `alan` of every page in `sayfalar` set to `deger` (undefined:
// removed); the other field stays, and a record left empty goes.
export function ogeleriKoy(a: Ayarlar, sayfalar: number[], alan: 'adet' | 'aci', deger: number | undefined): Ogeler {
  const o = { ...ogeler(a) };
  for (const s of sayfalar) {
    const yeni = { ...o[String(s)] };
    if (deger === undefined) delete yeni[alan];
    else yeni[alan] = deger;
    if (Object.keys(yeni).length) o[String(s)] = yeni;
    else delete o[String(s)];
  }
  return o;
}

// An angle in [0, 360).
export const aciNormalle = (aci: number) => {
  const a = ((aci % 360) + 360) % 360;
  return a >= 360 ? 0 : a;
};

// The distinct pages of the job's order, in order.
export function stickerSayfalari(a: Ayarlar): number[] {
  const sira = Array.isArray(a.order) ? a.order : [];
  return [...new Set(sira.filter((n): n is number => typeof n === 'number' && n >= 1))];
}

// The placement's matrix [a b c d e f] in millimetres: outline points (x, y) land at
// (a·x + c·y + e, b·x + d·y + f), the turned and scaled outlines' box with its top-left at (x, y).
export function yerlesimMatrisi(
  yollar: Yollar,
  y: { x: number; y: number; donme: number; olcek: number },
): [number, number, number, number, number, number] {
  const ceyrek = (((y.donme % 360) + 360) % 360) / 90;
  const [cos, sin] = Number.isInteger(ceyrek)
    ? ([
        [1, 0],
        [0, 1],
        [-1, 0],
        [0, -1],
      ][ceyrek] as [number, number])
    : [Math.cos((y.donme * Math.PI) / 180), Math.sin((y.donme * Math.PI) / 180)];
  const [a, b, c, d] = [y.olcek * cos, y.olcek * sin, -y.olcek * sin, y.olcek * cos];
  let bx = Infinity;
  let by = Infinity;
  for (const yol of yollar) {
    if (yol.length < 3) continue;
    for (const p of yol) {
      bx = Math.min(bx, a * p.x + c * p.y);
      by = Math.min(by, b * p.x + d * p.y);
    }
  }
  if (!Number.isFinite(bx)) bx = by = 0;
  return [a, b, c, d, y.x - bx, y.y - by];
}
