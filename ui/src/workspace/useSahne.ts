// The preview area's zoom and panning. A zoom keeps the point under the given screen position
// (the centre of the area for keys and the slider) where it was: the paper under that point is
// measured before the change and the scroll offsets are corrected once the new size is laid out.
// A fit scrolls the sheet to its top left. Automatic fitting (limit 200) happens when the editor
// is first shown and when the job type or the layout mode changes, until the user zooms; a fit
// by the button or Ctrl+0 turns it on again.
import { type RefObject } from 'preact';
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import type { Duzenleyici } from './duzenleyici';
import { EN_COK, OTOMATIK_SINIR, sigdir, sinirla, tekerlekle } from './yakinlastirma';

// Editors the user has zoomed by hand, and editors already shown once in this window.
const elleYakinlastirilan = new WeakSet<Duzenleyici>();
const gosterilen = new WeakSet<Duzenleyici>();

// A press moves this far before it becomes a pan.
const KAYDIRMA_ESIGI = 4;
// Where a left press on the preview is not a pan: boxes that drag themselves (variable fields,
// the slug) mark themselves [data-kaydirmaz]; fields, links and buttons other than cells.
const KAYDIRMAZ = '[data-kaydirmaz], input, select, textarea, a, button:not(.hucre-alani)';

type Bekleyen = { tur: 'nokta'; oge: Element; ux: number; uy: number; ex: number; ey: number } | { tur: 'sol-ust' };

export interface Sahne {
  yakinlastir(z: number, ekranX?: number, ekranY?: number): void; // by the user
  sigdir(): void; // "Ekrana sığdır", Ctrl+0
}

export function useSahne(
  d: Duzenleyici,
  alan: RefObject<HTMLElement>,
  bantlar: RefObject<HTMLElement>,
  yuzOlcusu: { en: number; boy: number } | undefined, // the shown face in mm, once its picture is current
  otomatikAnahtar: string, // job type and layout mode: a change asks for an automatic fit
  olcumAcik: boolean,
): Sahne {
  const bekleyen = useRef<Bekleyen | null>(null);
  const sigdirilacak = useRef(!gosterilen.has(d));
  const z = d.yakinlastirma.value;
  gosterilen.add(d);

  const ayarla = (yeni: number, b: Bekleyen | null) => {
    bekleyen.current = b;
    if (yeni === d.yakinlastirma.peek()) duzelt();
    else d.yakinlastirma.value = yeni;
  };

  // Puts the remembered point back under the screen position after the new size is laid out.
  const duzelt = () => {
    const b = bekleyen.current;
    const a = alan.current;
    bekleyen.current = null;
    if (!b || !a) return;
    if (b.tur === 'sol-ust') {
      a.scrollTo(0, 0);
      return;
    }
    const k = b.oge.getBoundingClientRect();
    a.scrollLeft += k.left + b.ux * k.width - b.ex;
    a.scrollTop += k.top + b.uy * k.height - b.ey;
  };
  useLayoutEffect(duzelt, [z]);

  const noktadan = (yeni: number, ex?: number, ey?: number) => {
    const a = alan.current;
    if (!a) return ayarla(yeni, null);
    const r = a.getBoundingClientRect();
    const x = ex ?? r.left + a.clientWidth / 2;
    const y = ey ?? r.top + a.clientHeight / 2;
    const kagitlar = [...a.querySelectorAll('.kagit')];
    const altta = kagitlar.find((k) => {
      const q = k.getBoundingClientRect();
      return y >= q.top && y <= q.bottom;
    });
    const oge = altta ?? a.querySelector('.gosterilen-yuz .kagit, .yuz-onizleme .kagit');
    if (!oge) return ayarla(yeni, null);
    const q = oge.getBoundingClientRect();
    if (!q.width || !q.height) return ayarla(yeni, null);
    ayarla(yeni, { tur: 'nokta', oge, ux: (x - q.left) / q.width, uy: (y - q.top) / q.height, ex: x, ey: y });
  };

  const sigdirSinirla = (sinir: number) => {
    const a = alan.current;
    if (!a || !yuzOlcusu) return false;
    const yeni = sigdir(
      { en: a.clientWidth, boy: a.clientHeight, bantlar: bantlar.current?.offsetHeight ?? 0 },
      yuzOlcusu.en,
      yuzOlcusu.boy,
      sinir,
    );
    ayarla(yeni, { tur: 'sol-ust' });
    return true;
  };

  // A new job type or layout mode asks for a fit; the first show asks for one too.
  const ilkAnahtar = useRef(otomatikAnahtar);
  useEffect(() => {
    if (ilkAnahtar.current !== otomatikAnahtar) sigdirilacak.current = true;
    ilkAnahtar.current = otomatikAnahtar;
  }, [otomatikAnahtar]);
  // The banners above the sheet arrive with their own answers; while the zoom in force is the
  // automatic fit's, it follows their height.
  const [bantBoyu, setBantBoyu] = useState(0);
  const otomatikte = useRef(false);
  useEffect(() => {
    const b = bantlar.current;
    if (!b) return;
    const izle = new ResizeObserver(() => setBantBoyu(b.offsetHeight));
    izle.observe(b);
    return () => izle.disconnect();
  }, []);
  useEffect(() => {
    if (!yuzOlcusu || !(sigdirilacak.current || otomatikte.current)) return;
    sigdirilacak.current = false;
    otomatikte.current = !elleYakinlastirilan.has(d) && sigdirSinirla(OTOMATIK_SINIR);
  }, [otomatikAnahtar, yuzOlcusu?.en, yuzOlcusu?.boy, bantBoyu]);

  const sahne: Sahne = {
    yakinlastir(yeni, ex, ey) {
      elleYakinlastirilan.add(d);
      otomatikte.current = false;
      noktadan(sinirla(yeni), ex, ey);
    },
    sigdir() {
      elleYakinlastirilan.delete(d);
      otomatikte.current = false;
      sigdirSinirla(EN_COK);
    },
  };

  // Ctrl+wheel zooms about the pointer; the page itself must not zoom, so the listener is active.
  useEffect(() => {
    const a = alan.current;
    if (!a) return;
    const teker = (e: WheelEvent) => {
      if (!e.ctrlKey && !e.metaKey) return;
      e.preventDefault();
      sahne.yakinlastir(tekerlekle(d.yakinlastirma.peek(), e.deltaY, e.deltaMode), e.clientX, e.clientY);
    };
    a.addEventListener('wheel', teker, { passive: false });
    return () => a.removeEventListener('wheel', teker);
  });

  // Panning: a left press on an empty part (not while measuring) or a middle press anywhere, when
  // the content is larger than the area. The click that ends a pan is swallowed.
  useEffect(() => {
    const a = alan.current;
    if (!a) return;
    const bas = (e: PointerEvent) => {
      const orta = e.button === 1;
      if (!orta && (e.button !== 0 || olcumAcik || (e.target as Element).closest(KAYDIRMAZ))) return;
      if (a.scrollWidth <= a.clientWidth && a.scrollHeight <= a.clientHeight) return;
      if (orta) e.preventDefault();
      const { clientX: x0, clientY: y0 } = e;
      const sol = a.scrollLeft;
      const ust = a.scrollTop;
      let kayiyor = false;
      const hareket = (m: PointerEvent) => {
        if (!kayiyor && Math.hypot(m.clientX - x0, m.clientY - y0) < KAYDIRMA_ESIGI) return;
        if (!kayiyor) {
          kayiyor = true;
          a.classList.add('kayiyor');
        }
        a.scrollLeft = sol - (m.clientX - x0);
        a.scrollTop = ust - (m.clientY - y0);
      };
      const birak = () => {
        window.removeEventListener('pointermove', hareket);
        window.removeEventListener('pointerup', birak);
        window.removeEventListener('pointercancel', birak);
        a.classList.remove('kayiyor');
        if (!kayiyor) return;
        const yut = (c: MouseEvent) => {
          c.stopPropagation();
          c.preventDefault();
        };
        window.addEventListener('click', yut, { capture: true, once: true });
        setTimeout(() => window.removeEventListener('click', yut, { capture: true }), 0);
      };
      window.addEventListener('pointermove', hareket);
      window.addEventListener('pointerup', birak);
      window.addEventListener('pointercancel', birak);
    };
    a.addEventListener('pointerdown', bas);
    return () => a.removeEventListener('pointerdown', bas);
  }, [olcumAcik]);

  return sahne;
}
