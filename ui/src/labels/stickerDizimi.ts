// The sticker computation of each open sticker job: run on the native side a moment after its
// inputs change, with the progress it announces, cancellable. Each job keeps its own state, so a
// second job's panel never shows the first one's sheets; a run that a newer one replaced is
// dropped without a word.
import { type Signal, signal } from '@preact/signals';

import { engineCommand, hataMesaji } from '../bridge/komutlar';
import { olayDinle } from '../bridge/olaylar';
import type { Ayarlar, Duzenleyici } from '../workspace/duzenleyici';
import type { StickerHesabi } from './stickerTurleri';

export interface StickerDurumu {
  asama: 'bekliyor' | 'calisiyor' | 'hazir' | 'hata' | 'iptal';
  oran: number | null;
  yazi: string;
  gosterim?: StickerHesabi;
  hata?: string;
}

// The keys of the settings the computation reads: a change of any of them starts a new run.
const GIRDILER = ['order', 'sticker', 'stickerOgeler', 'stickerKaynaklar', 'sw', 'sh', 'eyeMarks'] as const;
const BASLAMA_GECIKMESI = 200; // ms after the last change
const IPTAL = 'Dizim iptal edildi.';

interface Is {
  durum: Signal<StickerDurumu>;
  nesil: number;
  girdi?: string;
  zamanlayici?: ReturnType<typeof setTimeout>;
}

const isler = new Map<string, Is>();

function isAl(id: string): Is {
  let i = isler.get(id);
  if (!i) {
    i = { durum: signal<StickerDurumu>({ asama: 'bekliyor', oran: null, yazi: 'Hazırlanıyor…' }), nesil: 0 };
    isler.set(id, i);
  }
  return i;
}

export const stickerDurumu = (id: string): Signal<StickerDurumu> => isAl(id).durum;

let dinleniyor = false;
function ilerlemeyiDinle() {
  if (dinleniyor) return;
  dinleniyor = true;
  olayDinle('sticker_ilerleme', ({ id, oran, metin }) => {
    const i = isler.get(id);
    if (!i || i.durum.peek().asama !== 'calisiyor') return;
    i.durum.value = { ...i.durum.peek(), oran, yazi: metin };
  });
}

// Runs the computation now; the answer of an older run still under way is dropped (the native
// side cancels it).
export async function stickerDiz(d: Duzenleyici): Promise<void> {
  ilerlemeyiDinle();
  const i = isAl(d.id);
  clearTimeout(i.zamanlayici);
  const nesil = ++i.nesil;
  i.durum.value = { ...i.durum.peek(), asama: 'calisiyor', oran: null, yazi: 'Hazırlanıyor…', hata: undefined };
  try {
    // The native side reads the editor's settings: the edits sent before are applied first.
    await d.yururluktekiAyarlar();
    if (nesil !== i.nesil) return;
    const hesap = await engineCommand('sticker_diz', { id: d.id });
    if (nesil !== i.nesil) return;
    i.durum.value = { asama: 'hazir', oran: 1, yazi: '', gosterim: hesap };
  } catch (hata) {
    if (nesil !== i.nesil) return;
    const ileti = hataMesaji(hata, 'Sticker dizimi yapılamadı.');
    i.durum.value =
      ileti === IPTAL
        ? { ...i.durum.peek(), asama: 'iptal', oran: null, yazi: '' }
        : { asama: 'hata', oran: null, yazi: '', hata: ileti };
  }
}

// A change of the inputs starts a run after a short pause; the same inputs start nothing.
export function girdiDegisti(d: Duzenleyici, ayarlar: Ayarlar): void {
  const i = isAl(d.id);
  const anahtar = JSON.stringify(GIRDILER.map((k) => ayarlar[k] ?? null));
  if (anahtar === i.girdi) return;
  i.girdi = anahtar;
  clearTimeout(i.zamanlayici);
  i.zamanlayici = setTimeout(() => void stickerDiz(d), BASLAMA_GECIKMESI);
}

// "İptal": the run stops on the native side; the sheets shown before stay.
export async function stickerIptal(d: Duzenleyici): Promise<void> {
  const i = isAl(d.id);
  clearTimeout(i.zamanlayici);
  if (i.durum.peek().asama !== 'calisiyor') return;
  await engineCommand('sticker_iptal', { id: d.id }).catch(() => undefined);
}
