import type { ComponentChildren } from 'preact';

import type { Duzenleyici } from '../workspace/duzenleyici';

// A section of the panel: its heading opens and closes it; `ad` is how the editor names it.
export function Bolum({ d, ad, baslik, children }: { d: Duzenleyici; ad: string; baslik: string; children: ComponentChildren }) {
  const acik = d.acikBolum.value === ad;
  return (
    <section class="ayar-bolumu" data-bolum={ad}>
      <h2>
        <button aria-expanded={acik} onClick={() => (d.acikBolum.value = acik ? undefined : ad)}>
          {baslik}
        </button>
      </h2>
      {acik && <div class="ayar-bolumu-govdesi">{children}</div>}
    </section>
  );
}
