// Face pictures from the native preview service. A request goes out with the job's settings
// generation; the answer comes as an "onizleme_hazir" event with an opaque picture id and the
// geometry to draw over it; the JPEG is fetched by that id and decoded before anyone shows it.
// When a job's settings change its generation rises: older requests are settled as withdrawn and
// the native side stops their work, so a late picture of old settings never arrives. Only newer
// settings raise it: a view still asking with settings the job had before (the faces counted by
// the layout of the previous change) withdraws nothing and is refused at once; it asks again when
// its settings catch up.
import { engineCommand } from '../bridge/komutlar';
import { olayDinle } from '../bridge/olaylar';
import type { Ayarlar } from './duzenleyici';

export interface Kutu {
  x: number;
  y: number;
  w: number;
  h: number;
}
export interface Hucre extends Kutu {
  cell: number;
  page: number;
  rotation: number;
  record?: number;
  label?: string;
  position?: number; // the page position a filled cell shows
  slot?: number; // in a grid: the slot whose rotation key reaches this cell
}
export interface TasmaBandi extends Kutu {
  page: number;
  side: string;
}
// The slug of the face, placed as the export prints it: its text, the baseline origin, the turn,
// the font size and the box (mm), whether the box leaves the face, and the preview's warnings.
export interface KunyeBilgisi {
  text: string;
  x: number;
  y: number;
  rotation: number;
  size: number;
  box: Kutu;
  outside: boolean;
  warnings: string[];
}
export interface YuzBilgisi {
  width: number;
  height: number;
  sheet: number;
  back: boolean;
  pixels: number;
  detail: number;
  caption: string;
  shortCaption: string;
  alt: string;
  warnings: string[];
  cells: Hucre[];
  trims: Kutu[];
  insets: Kutu[];
  marks: Cizgi[];
  foldMarks: Cizgi[];
  spineMarks: Cizgi[];
  foldGuides: Cizgi[];
  coverGuides: (Cizgi & { kind: 'sirt' | 'orta' | 'pilyaj'; color: string })[];
  bleedBands: TasmaBandi[];
  clippedBleedBands: TasmaBandi[]; // empty bleed where a narrow gap cut it halfway to the neighbour
  slug: KunyeBilgisi | null;
}

export interface Cizgi {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}

export interface YuzResmi {
  url: string;
  bilgi: YuzBilgisi;
}

export const OLUSTURULAMADI = 'Önizleme oluşturulamadı.';
export const IPTAL = 'Önizleme çizimi iptal edildi.';

interface Bekleyen {
  coz: (r: { id: string; bilgi: YuzBilgisi }) => void;
  reddet: (h: Error) => void;
}

interface Nesil {
  ayar: string; // the latest settings, serialised
  nesil: number;
  gorulen: WeakSet<object>; // each settings record asked for
}

const nesiller = new Map<string, Nesil>();
const bekleyenler = new Map<string, Bekleyen[]>();
let dinleniyor = false;

const anahtar = (kimlik: string, nesil: number, yuz: number, detay: number) => `${kimlik}|${nesil}|${yuz}|${detay}`;

function dinle(): void {
  if (dinleniyor) return;
  dinleniyor = true;
  olayDinle('onizleme_hazir', (o) => {
    const a = anahtar(o.kimlik, o.nesil, o.yuz, o.detay);
    const liste = bekleyenler.get(a);
    if (!liste) return;
    bekleyenler.delete(a);
    for (const b of liste) {
      if (o.id) b.coz({ id: o.id, bilgi: o });
      else b.reddet(new Error(o.hata || OLUSTURULAMADI));
    }
  });
}

// The generation of the job's settings: the latest settings keep it; a record asked for before
// them has no generation any more (null); any other settings raise it and settle every older
// request as withdrawn.
function nesilAl(kimlik: string, ayarlar: Ayarlar): number | null {
  const ayar = JSON.stringify(ayarlar);
  let n = nesiller.get(kimlik);
  if (!n) nesiller.set(kimlik, (n = { ayar, nesil: 1, gorulen: new WeakSet() }));
  else if (ayar !== n.ayar) {
    if (n.gorulen.has(ayarlar)) return null;
    n.ayar = ayar;
    n.nesil += 1;
    geriCek(kimlik, n.nesil);
  }
  n.gorulen.add(ayarlar);
  return n.nesil;
}

function geriCek(kimlik: string, nesil: number): void {
  for (const [a, liste] of [...bekleyenler]) {
    const [k, eski] = a.split('|');
    if (k === kimlik && Number(eski) < nesil) {
      bekleyenler.delete(a);
      for (const b of liste) b.reddet(new Error(IPTAL));
    }
  }
}

// The picture of face `yuz` at `detay` pixels on its longer side, decoded. Fails with IPTAL when
// the settings changed meanwhile or were already replaced, else with the native message.
export async function yuzResmi(
  kimlik: string,
  ayarlar: Ayarlar,
  yuz: number,
  detay: number,
  oncelik = 0,
): Promise<YuzResmi> {
  dinle();
  const nesil = nesilAl(kimlik, ayarlar);
  if (nesil === null) throw new Error(IPTAL);
  const a = anahtar(kimlik, nesil, yuz, detay);
  const cevap = new Promise<{ id: string; bilgi: YuzBilgisi }>((coz, reddet) => {
    bekleyenler.set(a, [...(bekleyenler.get(a) ?? []), { coz, reddet }]);
  });
  // Settled by its event or by a newer generation even when the request failed before it was
  // waited for; that settling is nobody's error.
  cevap.catch(() => undefined);
  const { kabul } = await engineCommand('onizleme_iste', { kimlik, ayarlar, yuz, detay, oncelik, nesil });
  if (!kabul) throw new Error(IPTAL);
  const { id, bilgi } = await cevap;
  const bayt = await engineCommand('onizleme_resmi', { id });
  const url = URL.createObjectURL(new Blob([bayt], { type: 'image/jpeg' }));
  const resim = new Image();
  resim.src = url;
  try {
    await resim.decode();
  } catch {
    URL.revokeObjectURL(url);
    throw new Error(OLUSTURULAMADI);
  }
  return { url, bilgi };
}

// A picture no view shows any more is freed a little later, so a view still drawing it is not
// left blank.
export function resmiBirak(url: string): void {
  setTimeout(() => URL.revokeObjectURL(url), 5000);
}

export function isiBirak(kimlik: string): void {
  nesiller.delete(kimlik);
  void engineCommand('onizleme_birak', { kimlik }).catch(() => {});
}

export const TASMA_BOS = 'Taşma boş görünüyor — kesimde beyaz çizgi kalabilir.';
export const TASMA_BOS_ONERI =
  'Tasarımın zemini kesim çizgisinde bitiyor. Taşmalı PDF iste ya da kesim ebadını biraz küçült.';
export const TASMA_KIRPILDI = 'Yanı boş gözlerde taşma yok — aralık dar olduğu için kırpıldı.';
// `b` and `b2` are the job's bleed and twice it, written with their unit.
export const tasmaKirpildiOnerisi = (b: string, b2: string) =>
  `PDF'teki ${b} taşma yerinde. Aralık taşmanın iki katından (${b2}) az olunca taşma iki gözün ortasından ` +
  `kırpılır; yanındaki göz boşsa o kenarda kesim kayarsa beyaz çizgi kalabilir. Tabaka dolunca sorun kalmaz; ` +
  `istersen aralığı ${b2} yap.`;
const KENAR_SIRASI = ['sol', 'sağ', 'üst', 'alt'];

// One line per page whose bleed looks empty: "Sayfa {n}: {sides} kenar", the sides in the order
// left, right, top, bottom, each once.
export function bosTasmaSatirlari(bantlar: TasmaBandi[]): string[] {
  const sayfalar = new Map<number, Set<string>>();
  for (const b of bantlar) {
    if (!sayfalar.has(b.page)) sayfalar.set(b.page, new Set());
    sayfalar.get(b.page)!.add(b.side);
  }
  return [...sayfalar]
    .sort(([a], [b]) => a - b)
    .map(([s, k]) => `Sayfa ${s}: ${KENAR_SIRASI.filter((x) => k.has(x)).join(', ')} kenar`);
}

const birOndalik = (n: number) => n.toLocaleString('tr-TR', { minimumFractionDigits: 1, maximumFractionDigits: 1 });

// The title of a cell's clickable area: "Hücre {c} · Boş", else "Hücre {c} · Sayfa {p}" with the
// record after it when the cell shows one.
export function hucreBasligi(h: Hucre): string {
  if (h.position === undefined) return `Hücre ${h.cell + 1} · Boş`;
  return `Hücre ${h.cell + 1} · Sayfa ${h.page}` + (h.record ? ` · Kayıt ${h.record}` : '');
}

// The title of a content area: the gap it leaves on each side of its cell (the cell that holds
// it) and the size that remains.
export function icerikAlaniBasligi(ic: Kutu, hucreler: Hucre[]): string {
  const h = hucreler.find((c) => c.x <= ic.x && c.y <= ic.y && c.x + c.w >= ic.x + ic.w && c.y + c.h >= ic.y + ic.h);
  const m = h ? ic.x - h.x : 0;
  return `İçerik alanı · her kenardan ${birOndalik(m)} mm boşluk · ${birOndalik(ic.w)} × ${birOndalik(ic.h)} mm`;
}
