import { basiliAlanaGoreKes, BASILI_ALAN_IPUCU, kesimDugmesiEtiketi, olcumIlerlemesi, TEK_OLCEK, tekOlcegeSigdir } from './basiliAlan';
import type { Duzenleyici } from './duzenleyici';

// The measurements the preview offers: trims from the printed areas (common, every page on its
// own, or the chosen page alone) and one scale for all pages. While one runs the others wait and
// its progress stands in their place.
export function OlcumDugmeleri({ d, seciliKonum }: { d: Duzenleyici; seciliKonum?: number }) {
  const order = (d.ayarlar.value.order ?? []) as unknown[];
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
      <button title={BASILI_ALAN_IPUCU} onClick={() => void basiliAlanaGoreKes(d)}>
        {kesimDugmesiEtiketi(order.length)}
      </button>
      {order.length > 1 && (
        <button title={BASILI_ALAN_IPUCU} onClick={() => void basiliAlanaGoreKes(d, order.map((_, i) => i))}>
          Hepsini basılı alanlarına göre al
        </button>
      )}
      {seciliKonum !== undefined && (
        <button title={BASILI_ALAN_IPUCU} onClick={() => void basiliAlanaGoreKes(d, [seciliKonum])}>
          Bu sayfayı basılı alana göre al
        </button>
      )}
      <button onClick={() => void tekOlcegeSigdir(d)}>{TEK_OLCEK}</button>
    </div>
  );
}
