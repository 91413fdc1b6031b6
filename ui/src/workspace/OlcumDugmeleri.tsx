import { basiliAlanaGoreKes, BASILI_ALAN_IPUCU, kesimDugmesiEtiketi, olcumIlerlemesi, TEK_OLCEK, tekOlcegeSigdir } from './basiliAlan';
import type { IsKaydi } from './isAkisi';

// The measurements the preview offers: trims from the printed areas (common, every page on its
// own, or the chosen page alone) and one scale for all pages. While one runs the others wait and
// its progress stands in their place.
export function OlcumDugmeleri({ is, seciliKonum }: { is: IsKaydi; seciliKonum?: number }) {
  const order = ((is.config as { order?: unknown[] }).order ?? []) as unknown[];
  const ilerleme = olcumIlerlemesi.value;
  if (ilerleme) {
    return (
      <div class="olcum-dugmeleri" role="status">
        {ilerleme}
      </div>
    );
  }
  return (
    <div class="olcum-dugmeleri" role="group" aria-label="Ölçüm">
      <button title={BASILI_ALAN_IPUCU} onClick={() => void basiliAlanaGoreKes(is)}>
        {kesimDugmesiEtiketi(order.length)}
      </button>
      {order.length > 1 && (
        <button title={BASILI_ALAN_IPUCU} onClick={() => void basiliAlanaGoreKes(is, order.map((_, i) => i))}>
          Hepsini basılı alanlarına göre al
        </button>
      )}
      {seciliKonum !== undefined && (
        <button title={BASILI_ALAN_IPUCU} onClick={() => void basiliAlanaGoreKes(is, [seciliKonum])}>
          Bu sayfayı basılı alana göre al
        </button>
      )}
      <button onClick={() => void tekOlcegeSigdir(is)}>{TEK_OLCEK}</button>
    </div>
  );
}
