// The desktop window's functions. Each is attempted only inside the desktop shell, and any failure
// is ignored: the window is a nicety, never a reason for a task to fail.
import { kabukKomutu } from './komutlar';
import type { KomutAdi, Parametreler } from './komutTurleri';
import { masaustundeMi } from './kopru';
import { olayDinle } from './olaylar';

function dene<K extends KomutAdi>(ad: K, ...p: Parametreler<K>): void {
  if (!masaustundeMi()) return;
  kabukKomutu(ad, ...p).catch(() => {});
}

export const pencereBasligi = (baslik: string) => dene('pencere_basligi', { baslik });
export const pencereIlerlemesi = (yuzde: number | null) =>
  dene('pencere_ilerlemesi', { yuzde: yuzde == null ? null : Math.max(0, Math.min(100, Math.round(yuzde))) });
export const dikkatIste = () => dene('pencere_dikkat');
export const pencereyiKapat = () => dene('pencere_kapat');
export const yakinlastir = (yuzde: number) => dene('pencere_yakinligi', { oran: yuzde / 100 });

// While `sor` is registered, closing the window asks it first; it answers true to let it close.
export function kapatmaOnayiIste(sor: () => Promise<boolean>): () => void {
  dene('pencere_kapatma_onayi', { acik: true });
  const birak = olayDinle('kapatma_istegi', async () => {
    if (await sor()) pencereyiKapat();
  });
  return () => {
    birak();
    dene('pencere_kapatma_onayi', { acik: false });
  };
}
