// Changing a loaded job's settings from its tab: the native side derives the new settings, the
// job is saved against the revision it was loaded with, and the window's mirror follows. A save
// that meets a newer stored job changes nothing here and says why.
import { engineCommand, storeCommand } from '../bridge/komutlar';
import { bildir } from './calismaAlani';
import { type IsKaydi, yuklenenIsler } from './isAkisi';

export const KIPLER = [
  { deger: 'none', etiket: 'Sayfa düzenlemesi yok' },
  { deger: 'single', etiket: 'Sayfada tek' },
  { deger: 'multi', etiket: 'Sayfada çok' },
  { deger: 'booklet', etiket: 'Kitapçık' },
] as const;

type Ayarlar = Record<string, unknown>;

// Derives the new settings with `turet`, saves them and tells `ileti` (the derivation's own notice)
// once they are stored. True when the job changed.
export async function ayarlariUygula(
  is: IsKaydi,
  turet: () => Promise<{ ayarlar: Ayarlar; ileti?: string }>,
): Promise<boolean> {
  try {
    const { ayarlar, ileti } = await turet();
    const yeni = { ...is, config: ayarlar };
    const c = await storeCommand<{ surum?: number; cakisma?: { ileti: string } }>('is_kaydet', {
      is: yeni,
      surum: is.surum,
    });
    if (c.cakisma) {
      bildir(c.cakisma.ileti);
      return false;
    }
    yuklenenIsler.value = { ...yuklenenIsler.value, [is.id]: { ...yeni, surum: c.surum } };
    if (ileti) bildir(ileti);
    return true;
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
    return false;
  }
}

export function kipDegistir(is: IsKaydi, kip: string): Promise<boolean> {
  return ayarlariUygula(is, () =>
    engineCommand<{ ayarlar: Ayarlar }>('duzen_turu_sec', { ayarlar: is.config, kip, kaynak: is.source }),
  );
}

// "İşi çevir": a quarter turn of every cell, with the notices the change brings.
export function isiCevir(is: IsKaydi): Promise<boolean> {
  return ayarlariUygula(is, async () => {
    const c = await engineCommand<{ ayarlar: Ayarlar; bildirimler?: string[] }>('is_yonu', { ayarlar: is.config });
    return { ayarlar: c.ayarlar, ileti: c.bildirimler?.join('\n') || undefined };
  });
}
