// The preferences: kept and normalised by the native side; a change goes as the changed keys and
// comes back to every window as "tercihler_degisti".
import { effect, signal } from '@preact/signals';

import { izlenenDeger } from '../bridge/izlenenDeger';
import { storeCommand } from '../bridge/komutlar';
import { yakinlastir } from '../bridge/pencere';

type Ayarlar = Record<string, unknown>;

export const AYAR_KAYDEDILEMEDI = 'Ayar kaydedilemedi: bilgisayarın depolama alanı kapalı ya da dolu.';

export async function tercihler(): Promise<Ayarlar> {
  return storeCommand('tercihleri_oku');
}

// The record as every window sees it.
const depo = izlenenDeger<Ayarlar, 'tercihler_degisti'>({}, tercihler, 'tercihler_degisti', (kayit) => kayit);
export const tercihKaydi = depo.deger;
export const tercihleriYukle = depo.yukle;
// The failure of the last change made in this window, shown by the settings pages.
export const tercihHatasi = signal('');

export async function tercihleriDegistir(degisen: Ayarlar): Promise<Ayarlar> {
  try {
    const kayit = await storeCommand('tercihleri_degistir', { degisen });
    tercihKaydi.value = kayit;
    tercihHatasi.value = '';
    return kayit;
  } catch (hata) {
    tercihHatasi.value = AYAR_KAYDEDILEMEDI;
    throw hata;
  }
}

export async function tercihYaz(anahtar: string, deger: unknown): Promise<void> {
  await tercihleriDegistir({ [anahtar]: deger });
}

// A change from a settings control: its failure is shown on the page, not thrown.
export const tercihSec = (anahtar: string, deger: unknown) => void tercihYaz(anahtar, deger).catch(() => undefined);

// The whole window scaled by "Arayüz boyutu", as stored now and whenever it changes.
export function arayuzBoyutunuIzle(): () => void {
  void tercihleriYukle().catch(() => undefined);
  return effect(() => {
    const yuzde = tercihKaydi.value.arayuzBoyutu;
    if (typeof yuzde === 'number') yakinlastir(yuzde);
  });
}
