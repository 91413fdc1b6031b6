// Switching a loaded job's layout mode from its tab: the native side derives the new settings,
// the job is saved against the revision it was loaded with, and the window's mirror follows.
// A save that meets a newer stored job changes nothing here and says why.
import { engineCommand, storeCommand } from '../bridge/komutlar';
import { bildir } from './calismaAlani';
import { type IsKaydi, yuklenenIsler } from './isAkisi';

export const KIPLER = [
  { deger: 'none', etiket: 'Sayfa düzenlemesi yok' },
  { deger: 'single', etiket: 'Sayfada tek' },
  { deger: 'multi', etiket: 'Sayfada çok' },
  { deger: 'booklet', etiket: 'Kitapçık' },
] as const;

export async function kipDegistir(is: IsKaydi, kip: string): Promise<void> {
  try {
    const { ayarlar } = await engineCommand<{ ayarlar: Record<string, unknown> }>('duzen_turu_sec', {
      ayarlar: is.config,
      kip,
      kaynak: is.source,
    });
    const yeni = { ...is, config: ayarlar };
    const c = await storeCommand<{ surum?: number; cakisma?: { ileti: string } }>('is_kaydet', {
      is: yeni,
      surum: is.surum,
    });
    if (c.cakisma) {
      bildir(c.cakisma.ileti);
      return;
    }
    yuklenenIsler.value = { ...yuklenenIsler.value, [is.id]: { ...yeni, surum: c.surum } };
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
}
