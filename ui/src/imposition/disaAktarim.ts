// The export of the active job ("PDF dışa aktar", Ctrl+E): the dialog's state, the figures it
// shows (asked of the native side, which owns the layout), the two export preferences, the run
// with its progress, and what is shown afterwards. Components read these signals and call the
// actions.
import { signal } from '@preact/signals';

import { DISA_ILERLEME_OLAYI, engineCommand, pdfDisaAktar, storeCommand } from '../bridge/komutlar';
import { olayDinle } from '../bridge/olaylar';
import { pencereIlerlemesi } from '../bridge/pencere';
import { aktifIs, bildir, mesgulSayilari } from '../workspace/calismaAlani';
import { duzenleyiciAl } from '../workspace/duzenleyici';
import { type IsKaydi, yuklenenIsler } from '../workspace/isAkisi';
import { tercihler, tercihYaz } from '../workspace/tercihler';
import { profilAdi, sigmamaSatirlari } from './disaMetinleri';

type Ayarlar = Record<string, unknown>;

interface Bolme {
  tur: '' | 'forma' | 'bolum';
  dosyaSayisi: number;
  ipucu: string;
}

export interface DisaDiyalogu {
  id: string;
  ad: string;
  birim: string;
  tabaka: number;
  yuz: number;
  engel: [string, string] | null; // the misfit that disables the export button
  bolme: Bolme; // the split with the interval as it stands in the dialog
  aralik: number; // "Kaç tabakada bir bölünsün"
  ilkAralik: number;
  prova: boolean;
  provaTabaka: number;
  pdfx4: boolean;
  boyutKucult: boolean;
  profil: string | null; // the output profile the job chose, by name
  ilerleme: { oran: number; metin: string } | null; // while the export runs
}

export type DisaSonucu = { tur: 'dikkat'; notlar: string[] } | { tur: 'hata'; ileti: string };

export const disaDiyalogu = signal<DisaDiyalogu | null>(null);
export const disaSonucu = signal<DisaSonucu | null>(null);
// The size report of the last export of this window, for the dialog's "Son kayıt".
export const sonRapor = signal('');

const hataMetni = (hata: unknown) => (hata instanceof Error ? hata.message : String(hata));

async function bolmeBilgisi(ayarlar: Ayarlar, aralik: number, ad: string, birim: string): Promise<Bolme> {
  const b = await engineCommand<Bolme & { hata?: string }>('bolme_bilgisi', {
    ayarlar: { ...ayarlar, splitEvery: aralik },
    ad,
    birim,
  });
  if (b.hata) throw new Error(b.hata);
  return b;
}

export const tabanAd = (ad: string) => ad.replace(/\.pdf$/i, '');
let aciliyor = false;

// Opens the dialog for the active job once its PDF is read. A layout that cannot be made shows
// its message instead and nothing else happens.
export async function disaAktarimiAc(): Promise<void> {
  const is = aktifIs.value ? yuklenenIsler.value[aktifIs.value.id] : undefined;
  if (!is || aciliyor || disaDiyalogu.value || disaSonucu.value) return;
  const ayarlar = is.config as Ayarlar;
  aciliyor = true;
  try {
    const { okunan } = await tercihler();
    const birim = String(okunan.birim ?? 'mm');
    const duzen = await engineCommand<{ hata?: string; tabakaSayisi: number; yuzToplami: number; tani: { tur: string } | null }>(
      'duzen_kur',
      { ayarlar, kusak: 0, birim, yuzSayisi: 0 },
    );
    if (duzen.hata) {
      bildir(duzen.hata);
      return;
    }
    const aralik = Math.max(0, Math.floor(Number(ayarlar.splitEvery) || 0));
    disaDiyalogu.value = {
      id: is.id,
      ad: is.name,
      birim,
      tabaka: duzen.tabakaSayisi,
      yuz: duzen.yuzToplami,
      engel: sigmamaSatirlari(duzen.tani?.tur),
      bolme: await bolmeBilgisi(ayarlar, aralik, tabanAd(is.name), birim),
      aralik,
      ilkAralik: aralik,
      prova: false,
      provaTabaka: 1,
      pdfx4: okunan.pdfx4 !== false,
      boyutKucult: okunan.boyutKucult !== false,
      profil: profilAdi(ayarlar.ciktiProfili),
      ilerleme: null,
    };
  } catch (hata) {
    bildir(hataMetni(hata));
  } finally {
    aciliyor = false;
  }
}

function degistir(yama: Partial<DisaDiyalogu>): void {
  if (disaDiyalogu.value) disaDiyalogu.value = { ...disaDiyalogu.value, ...yama };
}

let bolmeKusagi = 0;

export async function araligiDegistir(aralik: number): Promise<void> {
  const d = disaDiyalogu.value;
  const is = d && yuklenenIsler.value[d.id];
  if (!d || !is) return;
  const kusak = ++bolmeKusagi;
  degistir({ aralik });
  try {
    const bolme = await bolmeBilgisi(is.config as Ayarlar, aralik, tabanAd(d.ad), d.birim);
    if (kusak === bolmeKusagi) degistir({ bolme });
  } catch (hata) {
    bildir(hataMetni(hata));
  }
}

export const provayiDegistir = (prova: boolean, provaTabaka: number) => degistir({ prova, provaTabaka });

// The two check boxes are preferences: they hold for every job from here on.
export async function tercihiDegistir(anahtar: 'pdfx4' | 'boyutKucult', deger: boolean): Promise<void> {
  degistir({ [anahtar]: deger });
  try {
    await tercihYaz(anahtar, deger);
  } catch (hata) {
    bildir(hataMetni(hata));
  }
}

export function disaAktarimiKapat(): void {
  if (!disaDiyalogu.value?.ilerleme) disaDiyalogu.value = null;
}

// A changed split interval is kept in the job's settings, as the user typed it in the dialog. When
// it cannot be kept the export still runs with it, and the reason is told with the result.
async function araligiSakla(is: IsKaydi, aralik: number): Promise<{ ayarlar: Ayarlar; uyari?: string }> {
  // With the job's editor open the interval is one of its edits (an undo step), so the editor's
  // stored revision stays its own; the editor tells a refusal itself.
  const duzenleyici = duzenleyiciAl(is.id);
  if (duzenleyici) {
    await duzenleyici.yama({ splitEvery: aralik });
    return { ayarlar: { ...duzenleyici.ayarlar.peek(), splitEvery: aralik } };
  }
  try {
    const { ayarlar } = await engineCommand<{ ayarlar: Ayarlar }>('ayar_degistir', {
      ayarlar: is.config,
      yama: { splitEvery: aralik },
    });
    const c = await storeCommand<{ surum?: number; cakisma?: { ileti: string } }>('is_kaydini_kaydet', {
      is: { ...is, config: ayarlar },
      surum: is.surum,
    });
    if (c.cakisma) return { ayarlar, uyari: c.cakisma.ileti };
    if (yuklenenIsler.value[is.id]) {
      yuklenenIsler.value = { ...yuklenenIsler.value, [is.id]: { ...is, config: ayarlar, surum: c.surum } };
    }
    return { ayarlar };
  } catch (hata) {
    return { ayarlar: is.config as Ayarlar, uyari: hataMetni(hata) };
  }
}

function mesgul(id: string, fark: 1 | -1): void {
  const m = mesgulSayilari.value;
  mesgulSayilari.value = { ...m, [id]: Math.max(0, (m[id] ?? 0) + fark) };
}

export async function disaAktar(): Promise<void> {
  const d = disaDiyalogu.value;
  const is = d && yuklenenIsler.value[d.id];
  if (!d || !is || d.engel || d.ilerleme) return;
  degistir({ ilerleme: { oran: 0, metin: '' } });
  mesgul(d.id, 1);
  const birak = olayDinle(DISA_ILERLEME_OLAYI, (veri) => {
    const v = veri as { oran?: number; metin?: string };
    const oran = Math.min(1, Math.max(0, Number(v.oran) || 0));
    degistir({ ilerleme: { oran, metin: String(v.metin ?? '') } });
    pencereIlerlemesi(oran * 100);
  });
  try {
    const saklanan = !d.prova && d.aralik !== d.ilkAralik ? await araligiSakla(is, d.aralik) : null;
    const c = await pdfDisaAktar({
      kimlik: d.id,
      ayarlar: saklanan?.ayarlar ?? (is.config as Ayarlar),
      ad: d.ad,
      prova: d.prova ? d.provaTabaka : 0,
      splitEvery: d.aralik,
      pdfx4: d.pdfx4,
      boyutKucult: d.boyutKucult,
      profilSecili: d.profil !== null,
    });
    if (saklanan?.uyari) bildir(saklanan.uyari);
    if (c.saved) {
      bildir([c.ileti, saklanan?.uyari].filter(Boolean).join('\n'));
      sonRapor.value = c.rapor;
      if (c.notlar.length) disaSonucu.value = { tur: 'dikkat', notlar: c.notlar };
    }
  } catch (hata) {
    disaSonucu.value = { tur: 'hata', ileti: hataMetni(hata) };
  } finally {
    birak();
    pencereIlerlemesi(null);
    mesgul(d.id, -1);
    disaDiyalogu.value = null;
  }
}
