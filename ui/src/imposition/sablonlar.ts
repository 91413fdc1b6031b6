// The stored layout templates as every window sees them: read once, read again whenever a window
// changes them ("sablonlar_degisti").
import { signal } from '@preact/signals';

import { storeCommand } from '../bridge/komutlar';
import type { SablonKaydi } from '../bridge/komutTurleri';
import { olayDinle } from '../bridge/olaylar';

export const sablonlar = signal<SablonKaydi[]>([]);
let dinleniyor = false;

export async function sablonlariYukle(): Promise<void> {
  if (!dinleniyor) {
    dinleniyor = true;
    olayDinle('sablonlar_degisti', () => void sablonlariYukle());
  }
  sablonlar.value = await storeCommand('sablonlari_oku');
}

export type SablonDurumu = 'yok' | 'degisti' | 'ayni';

export const SABLON_EKI: Record<SablonDurumu, string> = { ayni: '', degisti: ' · değiştirildi', yok: ' · listede yok' };

export function rozetBasligi(ad: string, durum: SablonDurumu): string {
  if (durum === 'ayni') return `Bu işe uygulanan şablon: ${ad}; ayarlar şablondakiyle aynı.`;
  if (durum === 'degisti')
    return `Bu işe uygulanan şablon: ${ad}. Ayarlar şablondan sonra değiştirildi; şablonu yeniden seçersen şablondaki ayarlara döner.`;
  return `Bu işe uygulanan şablon (${ad}) artık şablon listesinde yok (silinmiş ya da adı değişmiş).`;
}
