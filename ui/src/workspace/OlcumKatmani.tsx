import { useMemo } from 'preact/hooks';

import type { Gorunum } from './gorunum';
import { kisitla, type Nokta, noktayiYapistir, olcuYazilari, yapismaHedefleri } from './olcum';
import type { YuzBilgisi } from './onizleme';

// The measuring layer over one face: it takes the pointer while the tool is on, snaps it to the
// face's lines, and draws the guides of snapped axes, the two points, the line between them and
// its label.
export function OlcumKatmani({ g, b, yuz, tasma, birim }: { g: Gorunum; b: YuzBilgisi; yuz: number; tasma: number; birim: string }) {
  const hedefler = useMemo(() => yapismaHedefleri(b, tasma), [b, tasma]);
  const noktalar = g.noktalar.value?.yuz === yuz ? g.noktalar.value : undefined;
  const imlec = g.imlec.value?.yuz === yuz ? g.imlec.value : undefined;

  const noktaAl = (e: PointerEvent | MouseEvent): Nokta & { yapisikX: boolean; yapisikY: boolean } => {
    const r = (e.currentTarget as HTMLElement).getBoundingClientRect();
    const ham = { x: ((e.clientX - r.left) / r.width) * b.width, y: ((e.clientY - r.top) / r.height) * b.height };
    const p = noktayiYapistir(ham, hedefler, r.width / b.width, e.altKey);
    const n = g.noktalar.peek();
    if (e.shiftKey && n?.yuz === yuz && !n.b) return { ...p, ...kisitla(n.a, p) };
    return p;
  };

  const yazilar = noktalar?.b ? olcuYazilari(noktalar.a, noktalar.b, birim) : undefined;
  const orta = noktalar?.b && { x: (noktalar.a.x + noktalar.b.x) / 2, y: (noktalar.a.y + noktalar.b.y) / 2 };
  const yuzde = (v: number, t: number) => `${(v / t) * 100}%`;
  return (
    <div
      class="olcum-katmani"
      data-olcum-yuzu={yuz}
      onPointerMove={(e) => (g.imlec.value = { ...noktaAl(e), yuz })}
      onPointerLeave={() => (g.imlec.value = undefined)}
      onClick={(e) => {
        e.stopPropagation();
        const p = noktaAl(e);
        const n = g.noktalar.peek();
        g.noktalar.value = n && n.yuz === yuz && !n.b ? { ...n, b: { x: p.x, y: p.y } } : { yuz, a: { x: p.x, y: p.y } };
      }}
    >
      <svg viewBox={`0 0 ${b.width} ${b.height}`} preserveAspectRatio="none" aria-hidden="true">
        {imlec?.yapisikX && <line class="olcum-kilavuzu" x1={imlec.x} x2={imlec.x} y1={0} y2={b.height} vector-effect="non-scaling-stroke" />}
        {imlec?.yapisikY && <line class="olcum-kilavuzu" y1={imlec.y} y2={imlec.y} x1={0} x2={b.width} vector-effect="non-scaling-stroke" />}
        {noktalar?.b && (
          <line class="olcum-cizgisi" x1={noktalar.a.x} y1={noktalar.a.y} x2={noktalar.b.x} y2={noktalar.b.y} vector-effect="non-scaling-stroke" />
        )}
      </svg>
      {[noktalar?.a, noktalar?.b].map(
        (p, i) => p && <span key={i} class="olcum-noktasi" style={{ left: yuzde(p.x, b.width), top: yuzde(p.y, b.height) }} />,
      )}
      {yazilar && orta && (
        <span class="olcum-etiketi" role="status" style={{ left: yuzde(orta.x, b.width), top: yuzde(orta.y, b.height) }}>
          <strong>{yazilar.uzaklik}</strong>
          <span>{yazilar.fark}</span>
        </span>
      )}
    </div>
  );
}
