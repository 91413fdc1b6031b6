// "Taşma yok: otomatik üret?": under the gaps of a grid label job whose PDF ends at the cut line,
// until a way of generating bleed (or none) is chosen.
import { useSayfaAyarBilgisi } from '../imposition/sayfaAyarlari';
import type { Duzenleyici } from '../workspace/duzenleyici';

export function EtiketTasmaOnerisi({ d }: { d: Duzenleyici }) {
  const o = useSayfaAyarBilgisi(d)?.etiketTasmasi;
  if (!o) return null;
  return (
    <div class="alan-grubu" role="group" aria-label={o.baslik}>
      <strong>{o.baslik}</strong> {o.metin}
      <div class="dugme-dizisi">
        {o.secenekler.map((s) => (
          <button key={s.etiket} type="button" onClick={() => void d.yama(s.yama)}>
            {s.etiket}
          </button>
        ))}
      </div>
    </div>
  );
}
