// The papers every sheet list offers: the built-in A · B · SRA sizes and the user's own, labelled
// in the display unit by the native side, read again whenever a window changes them.
import { izlenenDeger } from '../bridge/izlenenDeger';
import { engineCommand, storeCommand } from '../bridge/komutlar';
import type { Kagit, KagitListesi } from '../bridge/komutTurleri';

const depo = izlenenDeger<KagitListesi, 'kagitlar_degisti'>(
  { yerlesik: [], kayitli: [] },
  () => storeCommand('kagit_ebatlari'),
  'kagitlar_degisti',
  (liste) => liste,
);
export const kagitlar = depo.deger;
export const kagitlariYukle = depo.yukle;

// The first paper of the size in the same orientation (same width within 0.01 mm).
export function ayniKagit(liste: Kagit[], en: number, boy: number): number {
  return liste.findIndex((k) => Math.abs(k.width - en) < 0.01 && Math.abs(k.height - boy) < 0.01);
}

// A paper appended to the saved list after the native check; answers the check's message.
export async function kagitEkle(kagit: Kagit): Promise<string> {
  try {
    kagitlar.value = await storeCommand('kagit_kaydet', { kagit });
    return '';
  } catch (hata) {
    return hata instanceof Error ? hata.message : String(hata);
  }
}

// Lengths as the boxes of a paper show them in the display unit, and typed texts read back to
// millimetres (0 for a text that is no length, which the paper check refuses).
export async function olculeriYaz(mm: number[], birim: string): Promise<{ metinler: string[]; kisa: string }> {
  const c = await engineCommand('uzunluk_bicimle', { degerler: mm, birim });
  return { metinler: c.sonuclar.map((s) => s.kutuMetni), kisa: c.birim };
}

export const BIRIM_ADLARI: Record<string, string> = { mm: 'milimetre', cm: 'santimetre', in: 'inç' };

export function yon(k: Kagit): string {
  return k.width === k.height ? 'Kare' : k.width < k.height ? 'Dikey' : 'Yatay';
}

export async function olculeriOku(metinler: string[], birim: string): Promise<number[]> {
  return Promise.all(
    metinler.map(async (metin) => (await engineCommand('uzunluk_oku', { metin, birim }).catch(() => ({ mm: null }))).mm ?? 0),
  );
}
