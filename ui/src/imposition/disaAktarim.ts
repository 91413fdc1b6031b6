// The export of the active job ("PDF dışa aktar", Ctrl+E): the dialog's state, the figures it
// shows (asked of the native side, which owns the layout), the two export preferences, the run
// with its progress, and what is shown afterwards. Components read these signals and call the
// actions.
import { signal } from '@preact/signals';

import { engineCommand, pdfDisaAktar } from '../bridge/komutlar';
import type { Bolme } from '../bridge/komutTurleri';
import { olayDinle } from '../bridge/olaylar';
import { pencereIlerlemesi } from '../bridge/pencere';
import { aktifIs, bildir, mesgulSayilari } from '../workspace/calismaAlani';
import { duzenleyiciAc } from '../workspace/duzenleyici';
import { bosIs } from '../workspace/isAdimlari';
import { yuklenenIsler } from '../workspace/isAkisi';
import { tercihler, tercihYaz } from '../workspace/tercihler';
import { profilAdi, sigmamaSatirlari } from './disaMetinleri';

type Ayarlar = Record<string, unknown>;

export interface DisaDiyalogu {
  id: string;
  ayarlar: Ayarlar; // the editor's settings in force when the dialog opened, which its figures show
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
// The size report of each job's last export in this window, for the dialog's "Son kayıt".
export const sonRaporlar = signal<Record<string, string>>({});

const hataMetni = (hata: unknown) => (hata instanceof Error ? hata.message : String(hata));

async function bolmeBilgisi(ayarlar: Ayarlar, aralik: number, ad: string, birim: string): Promise<Bolme> {
  const b = await engineCommand('bolme_bilgisi', {
    ayarlar: { ...ayarlar, splitEvery: aralik },
    ad,
    birim,
  });
  if ('hata' in b) throw new Error(b.hata);
  return b;
}

export const tabanAd = (ad: string) => ad.replace(/\.pdf$/i, '');
let aciliyor = false;

// Opens the dialog for the active job once its PDF is read. A layout that cannot be made shows
// its message instead and nothing else happens.
export async function disaAktarimiAc(): Promise<void> {
  const is = aktifIs.value ? yuklenenIsler.value[aktifIs.value.id] : undefined;
  if (!is || aciliyor || disaDiyalogu.value || disaSonucu.value) return;
  aciliyor = true;
  try {
    const ayarlar = await (await duzenleyiciAc(is.id)).yururluktekiAyarlar();
    if (bosIs(ayarlar)) return;
    const okunan = await tercihler();
    const birim = String(okunan.birim ?? 'mm');
    const duzen = await engineCommand('duzen_kur', { ayarlar, kusak: 0, birim, yuzSayisi: 0 });
    if (duzen.hata) {
      bildir(duzen.hata, is.id);
      return;
    }
    const aralik = Math.max(0, Math.floor(Number(ayarlar.splitEvery) || 0));
    disaDiyalogu.value = {
      id: is.id,
      ayarlar,
      ad: is.name,
      birim,
      tabaka: duzen.tabakaSayisi ?? 0,
      yuz: duzen.yuzToplami ?? 0,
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
    bildir(hataMetni(hata), is.id);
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
  if (!d) return;
  const kusak = ++bolmeKusagi;
  degistir({ aralik });
  try {
    const bolme = await bolmeBilgisi(d.ayarlar, aralik, tabanAd(d.ad), d.birim);
    if (kusak === bolmeKusagi) degistir({ bolme });
  } catch (hata) {
    bildir(hataMetni(hata), d.id);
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

// A changed split interval is kept in the job's settings, as the user typed it in the dialog: one
// edit of its editor (an undo step). The editor tells a refusal itself; the export still runs with
// the interval.
async function araligiSakla(id: string, aralik: number): Promise<void> {
  await (await duzenleyiciAc(id)).yama({ splitEvery: aralik });
}

function mesgul(id: string, fark: 1 | -1): void {
  const m = mesgulSayilari.value;
  mesgulSayilari.value = { ...m, [id]: Math.max(0, (m[id] ?? 0) + fark) };
}

export async function disaAktar(): Promise<void> {
  const d = disaDiyalogu.value;
  if (!d || !yuklenenIsler.value[d.id] || d.engel || d.ilerleme) return;
  degistir({ ilerleme: { oran: 0, metin: '' } });
  mesgul(d.id, 1);
  const birak = olayDinle('disa_aktarim_ilerleme', (v) => {
    const oran = Math.min(1, Math.max(0, Number(v.oran) || 0));
    degistir({ ilerleme: { oran, metin: String(v.metin ?? '') } });
    pencereIlerlemesi(oran * 100);
  });
  try {
    if (!d.prova && d.aralik !== d.ilkAralik) await araligiSakla(d.id, d.aralik);
    const c = await pdfDisaAktar({
      kimlik: d.id,
      ad: d.ad,
      prova: d.prova ? d.provaTabaka : 0,
      splitEvery: d.aralik,
      pdfx4: d.pdfx4,
      boyutKucult: d.boyutKucult,
      profilSecili: d.profil !== null,
    });
    if (c.saved) {
      bildir(c.ileti, d.id);
      sonRaporlar.value = { ...sonRaporlar.value, [d.id]: c.rapor };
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
