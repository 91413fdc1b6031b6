import { bosTasmaSatirlari, type Kutu, TASMA_BOS, TASMA_BOS_ONERI, type YuzBilgisi } from './onizleme';
import type { YuzDurumu } from './yuzGorunumu';

// The shown face: the paper with its picture, the guides drawn over it in face millimetres, the
// caption under it and the composer's notes. The guides come with the picture, so they always
// match it, even while a newer picture is pending.
export function YuzOnizleme({ durum, hazirlaniyor }: { durum: YuzDurumu; hazirlaniyor?: string }) {
  const { kare, pending, sharpening, error } = durum;
  if (error) {
    return (
      <figure class="yuz-onizleme">
        <div class="yuz-hata" role="alert">
          <strong>Yerleşimi kontrol et</strong>
          <p>{error}</p>
        </div>
      </figure>
    );
  }
  if (!kare) return <p class="yuz-bekliyor">{hazirlaniyor ?? 'Önizleme hazırlanıyor…'}</p>;
  const b = kare.bilgi;
  const ek = pending ? ' · Güncelleniyor…' : sharpening ? ' · Netleştiriliyor…' : '';
  return (
    <figure class="yuz-onizleme" aria-busy={pending}>
      <div class="kagit" style={{ aspectRatio: `${b.width} / ${b.height}` }}>
        <img src={kare.url} alt={b.alt} draggable={false} />
        <Kilavuzlar b={b} />
      </div>
      <figcaption>
        <span class="yuz-baslik">{b.caption + ek}</span>
        {b.warnings.map((u) => (
          <span class="yuz-uyari" key={u}>
            {u}
          </span>
        ))}
        {b.bleedBands.length > 0 && (
          <span class="yuz-uyari bos-tasma-uyarisi">
            <strong>{TASMA_BOS}</strong>
            {bosTasmaSatirlari(b.bleedBands).map((s) => (
              <span key={s}>{s}</span>
            ))}
            <span>{TASMA_BOS_ONERI}</span>
          </span>
        )}
      </figcaption>
    </figure>
  );
}

const dikdortgen = (k: Kutu) => ({ x: k.x, y: k.y, width: k.w, height: k.h });
const mm = (n: number) => n.toLocaleString('tr-TR', { maximumFractionDigits: 3 });

function Kilavuzlar({ b }: { b: YuzBilgisi }) {
  return (
    <svg class="kilavuzlar" viewBox={`0 0 ${b.width} ${b.height}`} preserveAspectRatio="none" aria-label="Kesim işaretleri önizlemesi">
      <defs>
        <pattern id="tasma-tarama" width="1.6" height="1.6" patternUnits="userSpaceOnUse" patternTransform="rotate(45)">
          <rect width="1.6" height="1.6" fill="#e3262d" fill-opacity="0.13" />
          <line x1="0" y1="0" x2="0" y2="1.6" stroke="#e3262d" stroke-width="0.5" />
        </pattern>
      </defs>
      {b.trims.map((k, i) => (
        <rect key={`k${i}`} {...dikdortgen(k)} class="kesim-siniri" vector-effect="non-scaling-stroke">
          <title>{`Kesim sınırı · ${mm(k.w)} × ${mm(k.h)} mm`}</title>
        </rect>
      ))}
      {b.insets.map((k, i) => (
        <rect key={`i${i}`} {...dikdortgen(k)} class="icerik-alani" vector-effect="non-scaling-stroke" />
      ))}
      {b.marks.map((c, i) => (
        <line key={`m${i}`} {...c} class="kros" vector-effect="non-scaling-stroke" />
      ))}
      {b.bleedBands.map((k, i) => (
        <rect key={`t${i}`} {...dikdortgen(k)} fill="url(#tasma-tarama)" class="bos-tasma" vector-effect="non-scaling-stroke">
          <title>{`Taşma boş · Sayfa ${k.page} ${k.side} kenar`}</title>
        </rect>
      ))}
      {b.cells
        .filter((c) => c.label)
        .map((c) => (
          <text
            key={`h${c.cell}`}
            class="hucre-etiketi"
            x={c.record ? c.x + 1 : c.x + c.w / 2}
            y={c.record ? c.y + 4 : c.y + c.h / 2}
            text-anchor={c.record ? 'start' : 'middle'}
            dominant-baseline={c.record ? 'auto' : 'middle'}
            font-size={Math.max(2, Math.min(c.w, c.h) / 8)}
          >
            {c.label}
          </text>
        ))}
    </svg>
  );
}
