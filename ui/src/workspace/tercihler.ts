// The preferences: stored as the user left them under one key, read through the native side,
// which fills in the defaults and normalises what it finds.
import { engineCommand, storeCommand } from '../bridge/komutlar';

type Ayarlar = Record<string, unknown>;

const TERCIH_ANAHTARI = 'kolvex-preferences';

export async function tercihler(): Promise<{ saklanan: Ayarlar; okunan: Ayarlar }> {
  const saklanan = ((await storeCommand('deger_oku', { anahtar: TERCIH_ANAHTARI })) ?? {}) as Ayarlar;
  const okunan = await engineCommand('tercihleri_oku', { saklanan });
  return { saklanan, okunan };
}

// One preference changed, the others stored as they were.
export async function tercihYaz(anahtar: string, deger: unknown): Promise<void> {
  const { saklanan } = await tercihler();
  await storeCommand('deger_yaz', { anahtar: TERCIH_ANAHTARI, deger: { ...saklanan, [anahtar]: deger } });
}
