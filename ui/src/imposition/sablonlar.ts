// The stored layout templates as every window sees them: read once, read again whenever a window
// changes them ("sablonlar_degisti").
import { izlenenDeger } from '../bridge/izlenenDeger';
import { storeCommand } from '../bridge/komutlar';
import type { SablonKaydi } from '../bridge/komutTurleri';

const depo = izlenenDeger<SablonKaydi[], 'sablonlar_degisti'>([], () => storeCommand('sablonlari_oku'), 'sablonlar_degisti');
export const sablonlar = depo.deger;
export const sablonlariYukle = depo.yukle;

export type SablonDurumu = 'yok' | 'degisti' | 'ayni';

export const SABLON_EKI: Record<SablonDurumu, string> = { ayni: '', degisti: ' · değiştirildi', yok: ' · listede yok' };

export function rozetBasligi(ad: string, durum: SablonDurumu): string {
  if (durum === 'ayni') return `Bu işe uygulanan şablon: ${ad}; ayarlar şablondakiyle aynı.`;
  if (durum === 'degisti')
    return `Bu işe uygulanan şablon: ${ad}. Ayarlar şablondan sonra değiştirildi; şablonu yeniden seçersen şablondaki ayarlara döner.`;
  return `Bu işe uygulanan şablon (${ad}) artık şablon listesinde yok (silinmiş ya da adı değişmiş).`;
}
