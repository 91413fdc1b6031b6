// The card shown while the layout does not lie on its sheet: what is wrong, and the corrections
// that make it fit (or the line that says none was found). A click applies one as one step.
import type { Duzenleyici } from '../workspace/duzenleyici';

export function SigmamaKarti({ d }: { d: Duzenleyici }) {
  const duzen = d.duzen.value;
  const tani = duzen?.tani;
  if (!tani) return null;
  const duzeltmeler = duzen?.duzeltmeler;
  return (
    <div class="sigmama-karti" role="group" aria-label="Tabakaya sığmıyor">
      <p class="sigmama-iletisi">{tani.ileti}</p>
      {duzeltmeler && <p>{duzeltmeler.baslik}</p>}
      {duzeltmeler?.adaylar.map((q) => (
        <button
          key={q.etiket}
          type="button"
          class={q.azalir ? 'duzeltme azalir' : 'duzeltme'}
          onClick={() => void d.yama(q.yama)}
        >
          <strong>{q.etiket}</strong>
          <span>{q.ayrinti}</span>
        </button>
      ))}
    </div>
  );
}
