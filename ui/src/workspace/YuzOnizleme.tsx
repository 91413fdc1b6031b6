import type { ComponentChildren } from 'preact';
import { useEffect, useState } from 'preact/hooks';

import { cevirmeParcalari } from './cevirme';
import type { Kare } from './kareDeposu';
import { KunyeKatmani } from './KunyeKatmani';
import {
  bosTasmaSatirlari,
  type Cizgi,
  type Hucre,
  hucreBasligi,
  icerikAlaniBasligi,
  type Kutu,
  TASMA_BOS,
  TASMA_BOS_ONERI,
  TASMA_KIRPILDI,
  type TasmaBandi,
  tasmaKirpildiOnerisi,
  type YuzBilgisi,
} from './onizleme';
import type { YuzDurumu } from './yuzGorunumu';

// A turn under way: the picture shown before it, and what to call once its pieces have moved and
// the turned face's own picture is there.
export interface Cevirme {
  kare: Kare<YuzBilgisi>;
  bitti: () => void;
}

// The shown face: the paper with its picture, the guides drawn over it in face millimetres, the
// caption under it and the composer's notes. The guides come with the picture, so they always
// match it, even while a newer picture is pending.
export function YuzOnizleme({
  durum,
  hazirlaniyor,
  yok = false,
  secili,
  hucreSec,
  cevirme,
  tasma = 0,
  genislik,
  katman,
  kunyeTasi,
  aynala,
}: {
  durum: YuzDurumu;
  hazirlaniyor?: string;
  yok?: boolean; // mode "none": no cells to choose
  secili?: number;
  hucreSec?: (h: Hucre) => void;
  cevirme?: Cevirme;
  tasma?: number; // the job's bleed in mm, named in the note on clipped bleed
  genislik?: (b: YuzBilgisi) => number; // the paper's width on screen for the face shown
  katman?: (b: YuzBilgisi) => ComponentChildren; // drawn over the guides (the measuring layer)
  kunyeTasi?: (dx: number, dy: number) => Promise<boolean>; // the slug dragged by dx, dy mm
  aynala?: () => void; // a label job without automatic bleed: generate it by mirroring the edges
}) {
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
    <figure class="yuz-onizleme" aria-busy={pending} style={genislik ? { width: `${genislik(b)}px` } : undefined}>
      <div class="kagit" style={{ aspectRatio: `${b.width} / ${b.height}` }}>
        {cevirme ? (
          <CevirmeOrtusu cevirme={cevirme} yeni={pending || kare === cevirme.kare ? undefined : b} />
        ) : (
          <>
            <img src={kare.url} alt={b.alt} draggable={false} />
            {!yok && hucreSec && <HucreAlanlari b={b} secili={secili} kapali={pending} sec={hucreSec} />}
            <Kilavuzlar b={b} />
            {b.slug && <KunyeKatmani k={b.slug} en={b.width} boy={b.height} tasi={kunyeTasi} />}
            {katman?.(b)}
          </>
        )}
      </div>
      <figcaption>
        <span class="yuz-baslik">{b.caption + ek}</span>
        {[...b.warnings, ...(b.slug?.warnings ?? [])].map((u) => (
          <span class="yuz-uyari" key={u}>
            {u}
          </span>
        ))}
        <TasmaUyarisi baslik={TASMA_BOS} bantlar={b.bleedBands} oneri={TASMA_BOS_ONERI} aynala={aynala} />
        <TasmaUyarisi
          baslik={TASMA_KIRPILDI}
          bantlar={b.clippedBleedBands}
          oneri={tasmaKirpildiOnerisi(`${mm(tasma)} mm`, `${mm(tasma * 2)} mm`)}
        />
      </figcaption>
    </figure>
  );
}

// The note on empty bleed: its heading, one line per page with the sides, and the advice.
function TasmaUyarisi({
  baslik,
  bantlar,
  oneri,
  aynala,
}: {
  baslik: string;
  bantlar: TasmaBandi[];
  oneri: string;
  aynala?: () => void;
}) {
  if (bantlar.length === 0) return null;
  return (
    <span class="yuz-uyari bos-tasma-uyarisi">
      <strong>{baslik}</strong>
      {bosTasmaSatirlari(bantlar).map((s) => (
        <span key={s}>{s}</span>
      ))}
      <span>{oneri}</span>
      {aynala && (
        <button type="button" onClick={aynala}>
          Kenarları aynalayarak taşma üret
        </button>
      )}
    </span>
  );
}

const dikdortgen = (k: Kutu) => ({ x: k.x, y: k.y, width: k.w, height: k.h });
const mm = (n: number) => n.toLocaleString('tr-TR', { maximumFractionDigits: 3 });

// The guides over a face picture. A face of the column shows only the trims, the content areas and
// the cell labels (`yalin`).
const SIRT_RENKLERI: Record<string, string> = { red: '#e3262d', cyan: '#1f78d1', magenta: '#d6007e', black: '#1b2430' };
const SIRT_BASLIKLARI: Record<string, string> = { sirt: 'Sırt kırımı', orta: 'Sırt ortası', pilyaj: 'Katlama pilyajı' };
const cizgi = ({ x1, y1, x2, y2 }: Cizgi) => ({ x1, y1, x2, y2 });

export function Kilavuzlar({ b, yalin = false }: { b: YuzBilgisi; yalin?: boolean }) {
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
        <rect key={`i${i}`} {...dikdortgen(k)} class="icerik-alani" vector-effect="non-scaling-stroke">
          <title>{icerikAlaniBasligi(k, b.cells)}</title>
        </rect>
      ))}
      {!yalin && b.marks.map((c, i) => (
        <line key={`m${i}`} {...c} class="kros" vector-effect="non-scaling-stroke" />
      ))}
      {!yalin && b.foldGuides.map((c, i) => (
        <line key={`f${i}`} {...cizgi(c)} class="brosur-katlama" vector-effect="non-scaling-stroke">
          <title>Broşür katlama</title>
        </line>
      ))}
      {!yalin && b.coverGuides.map((c, i) => (
        <line
          key={`s${i}`}
          {...cizgi(c)}
          class={`sirt-kilavuzu sirt-${c.kind}`}
          stroke={SIRT_RENKLERI[c.color] ?? SIRT_RENKLERI.red}
          vector-effect="non-scaling-stroke"
        >
          <title>{SIRT_BASLIKLARI[c.kind]}</title>
        </line>
      ))}
      {!yalin && b.bleedBands.map((k, i) => (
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

const CEVIRME_SURESI_MS = 150;
const yuzde = (n: number, toplam: number) => `${(n / toplam) * 100}%`;

// One clickable area per cell of the face, closed while a newer picture is on its way.
function HucreAlanlari({ b, secili, kapali, sec }: { b: YuzBilgisi; secili?: number; kapali: boolean; sec: (h: Hucre) => void }) {
  return (
    <div class="hucre-alanlari">
      {b.cells.map((h) => (
        <button
          key={h.cell}
          class={h.cell === secili ? 'hucre-alani secili' : 'hucre-alani'}
          title={hucreBasligi(h)}
          aria-label={hucreBasligi(h)}
          aria-pressed={h.cell === secili}
          disabled={kapali}
          style={{ left: yuzde(h.x, b.width), top: yuzde(h.y, b.height), width: yuzde(h.w, b.width), height: yuzde(h.h, b.height) }}
          onClick={() => sec(h)}
        />
      ))}
    </div>
  );
}

// The old picture cut along its filled cells. The pieces wait in place until the turned face's
// geometry is known, then move and turn to their new cells; the turn ends when they have arrived.
function CevirmeOrtusu({ cevirme, yeni }: { cevirme: Cevirme; yeni?: YuzBilgisi }) {
  const eski = cevirme.kare.bilgi;
  const [basladi, setBasladi] = useState(false);
  const parcalar = cevirmeParcalari(eski, yeni?.cells ?? eski.cells);
  useEffect(() => {
    if (!yeni) return;
    if (parcalar.length === 0) {
      cevirme.bitti();
      return;
    }
    const kare = requestAnimationFrame(() => requestAnimationFrame(() => setBasladi(true)));
    return () => cancelAnimationFrame(kare);
  }, [yeni]);
  // A page in the background may never report the end of the move; the turn ends all the same.
  useEffect(() => {
    if (!basladi) return;
    const zaman = setTimeout(cevirme.bitti, 2 * CEVIRME_SURESI_MS);
    return () => clearTimeout(zaman);
  }, [basladi]);
  return (
    <div class="cevirme-ortusu" aria-hidden="true">
      {parcalar.map((p, i) => (
        <div
          key={p.cell}
          class="cevirme-parcasi"
          style={{
            left: `${p.x}%`,
            top: `${p.y}%`,
            width: `${p.w}%`,
            height: `${p.h}%`,
            backgroundImage: `url(${cevirme.kare.url})`,
            backgroundSize: `${(100 / p.w) * 100}% ${(100 / p.h) * 100}%`,
            backgroundPosition: `${p.w >= 100 ? 0 : (p.x / (100 - p.w)) * 100}% ${p.h >= 100 ? 0 : (p.y / (100 - p.h)) * 100}%`,
            transform: basladi ? `translate(${p.dx}%, ${p.dy}%) rotate(${p.aci}deg)` : undefined,
            transition: `transform ${CEVIRME_SURESI_MS}ms ease-out`,
          }}
          onTransitionEnd={i === 0 ? () => cevirme.bitti() : undefined}
        />
      ))}
    </div>
  );
}
