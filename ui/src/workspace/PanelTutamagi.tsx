import {
  genislik,
  genislikGoster,
  genislikSakla,
  genislikSifirla,
  genislikSinirla,
  OK_ADIMI,
  pencereEni,
  sinirlar,
  type Taraf,
} from './panelGenisligi';

const ETIKETLER: Record<Taraf, string> = { sol: 'Sayfa listesinin genişliği', sag: 'Ayar panelinin genişliği' };

// The handle between a side panel and the preview: dragging sets the width (stored on release),
// Left and Right change it by 20 pixels (towards the preview widens), a double click forgets it.
export function PanelTutamagi({ taraf }: { taraf: Taraf }) {
  const pe = pencereEni.value;
  const g = genislik(taraf, pe);
  const s = sinirlar(taraf, pe);
  const etiket = ETIKETLER[taraf];
  // Towards the preview: right for the page list, left for the settings panel.
  const yon = taraf === 'sol' ? 1 : -1;
  return (
    <div
      class={`panel-tutamagi panel-tutamagi-${taraf}`}
      role="separator"
      aria-orientation="vertical"
      aria-label={etiket}
      title={`${etiket}: sürükleyerek değiştir, çift tıklayınca eski haline döner`}
      aria-valuenow={g}
      aria-valuemin={s.enAz}
      aria-valuemax={Math.round(s.enCok)}
      tabIndex={0}
      onPointerDown={(e) => {
        if (e.button !== 0) return;
        e.preventDefault();
        const o = e.currentTarget;
        o.setPointerCapture(e.pointerId);
        const x0 = e.clientX;
        let son = g;
        const hareket = (m: PointerEvent) => {
          son = genislikSinirla(taraf, g + yon * (m.clientX - x0), pencereEni.peek());
          genislikGoster(taraf, son);
        };
        const birak = () => {
          o.removeEventListener('pointermove', hareket);
          o.removeEventListener('pointerup', birak);
          o.removeEventListener('pointercancel', birak);
          if (Math.abs(son - g) >= 1) void genislikSakla(taraf, son);
        };
        o.addEventListener('pointermove', hareket);
        o.addEventListener('pointerup', birak);
        o.addEventListener('pointercancel', birak);
      }}
      onKeyDown={(e) => {
        const adim = e.key === 'ArrowRight' ? OK_ADIMI : e.key === 'ArrowLeft' ? -OK_ADIMI : 0;
        if (!adim) return;
        e.preventDefault();
        void genislikSakla(taraf, genislikSinirla(taraf, g + yon * adim, pe));
      }}
      onDblClick={() => void genislikSifirla(taraf)}
    />
  );
}
