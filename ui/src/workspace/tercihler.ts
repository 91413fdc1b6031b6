// The preferences: kept and normalised by the native side; a change goes as the changed keys and
// comes back to every window as "tercihler_degisti".
import { storeCommand } from '../bridge/komutlar';

type Ayarlar = Record<string, unknown>;

export const AYAR_KAYDEDILEMEDI = 'Ayar kaydedilemedi: bilgisayarın depolama alanı kapalı ya da dolu.';

export async function tercihler(): Promise<Ayarlar> {
  return storeCommand('tercihleri_oku');
}

export async function tercihleriDegistir(degisen: Ayarlar): Promise<Ayarlar> {
  return storeCommand('tercihleri_degistir', { degisen });
}

export async function tercihYaz(anahtar: string, deger: unknown): Promise<void> {
  await tercihleriDegistir({ [anahtar]: deger });
}
