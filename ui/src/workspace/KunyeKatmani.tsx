// The slug over the face picture (layer "Künye"): the picture is composed without it, so moving or
// editing it never waits for a render. Its text is drawn from its baseline origin, turned as it
// prints, in the program's own DejaVu Sans; its box, grown by a millimetre, is what the pointer
// takes. Dragging the box moves the slug by the pointer's travel, in tenths of a millimetre, as
// one edit when the pointer is let go; until the next picture's slug arrives the box stays where
// it was dropped. The layer lies over the paper like the guides (`kilavuzlar`): only the box takes
// the pointer.
import { useEffect, useRef, useState } from 'preact/hooks';

import type { KunyeBilgisi } from './onizleme';

import './kunye.css';

const PAY = 1; // mm around the box
const KOSE = 0.8; // mm

export const kunyeBasligi = (metin: string) => `Künye: ${metin} — sürükleyerek yerini değiştir`;

// The pointer's travel in millimetres of the face, rounded to 0.1 mm.
export function surukleme(piksel: number, mmBasina: number): number {
  return Math.round((piksel / mmBasina) * 10) / 10 || 0;
}

export function KunyeKatmani({
  k,
  en,
  boy,
  tasi,
}: {
  k: KunyeBilgisi;
  en: number; // the face, mm
  boy: number;
  tasi?: (dx: number, dy: number) => Promise<boolean>;
}) {
  const [kayma, setKayma] = useState<{ dx: number; dy: number } | null>(null);
  const svg = useRef<SVGSVGElement>(null);
  useEffect(() => setKayma(null), [k]);

  const bas = (e: PointerEvent) => {
    if (!tasi || e.button !== 0 || !svg.current) return;
    e.preventDefault();
    const oge = e.currentTarget as Element;
    oge.setPointerCapture(e.pointerId);
    const mmBasina = svg.current.getBoundingClientRect().width / en;
    const { clientX: x0, clientY: y0 } = e;
    const yol = (m: PointerEvent) => ({ dx: surukleme(m.clientX - x0, mmBasina), dy: surukleme(m.clientY - y0, mmBasina) });
    const hareket = (m: PointerEvent) => setKayma(yol(m));
    const birak = (m: PointerEvent) => {
      oge.removeEventListener('pointermove', hareket as EventListener);
      oge.removeEventListener('pointerup', birak as EventListener);
      oge.removeEventListener('pointercancel', birak as EventListener);
      const { dx, dy } = m.type === 'pointerup' ? yol(m) : { dx: 0, dy: 0 };
      if (dx === 0 && dy === 0) {
        setKayma(null);
        return;
      }
      setKayma({ dx, dy });
      void tasi(dx, dy).then((oldu) => oldu || setKayma(null));
    };
    oge.addEventListener('pointermove', hareket as EventListener);
    oge.addEventListener('pointerup', birak as EventListener);
    oge.addEventListener('pointercancel', birak as EventListener);
  };

  const { box: b } = k;
  return (
    <svg ref={svg} class="kilavuzlar kunye-katmani" viewBox={`0 0 ${en} ${boy}`} preserveAspectRatio="none" aria-label="Künye">
      <g transform={kayma ? `translate(${kayma.dx} ${kayma.dy})` : undefined}>
        <text class="kunye-metni" transform={`translate(${k.x} ${k.y}) rotate(${k.rotation})`} font-size={k.size}>
          {k.text}
        </text>
        <rect
          class={k.outside ? 'kunye-kutusu disarida' : 'kunye-kutusu'}
          data-kaydirmaz
          x={b.x - PAY}
          y={b.y - PAY}
          width={b.w + 2 * PAY}
          height={b.h + 2 * PAY}
          rx={KOSE}
          vector-effect="non-scaling-stroke"
          onPointerDown={bas}
        >
          <title>{kunyeBasligi(k.text)}</title>
        </rect>
      </g>
    </svg>
  );
}
