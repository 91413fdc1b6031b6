import type { ComponentChildren } from 'preact';

import type { Duzenleyici } from '../workspace/duzenleyici';
import { DuzenBolumu } from './DuzenBolumu';
import { IcerikBolumu } from './IcerikBolumu';
import { KesimBolumu } from './KesimBolumu';
import { SirtBolumu } from './SirtBolumu';
import { TabakaBolumu } from './TabakaBolumu';
import { TasmaBolumu } from './TasmaBolumu';

// The settings panel beside the preview: one section open at a time, remembered by the editor.
export function AyarPaneli({ d }: { d: Duzenleyici }) {
  return (
    <aside class="ayar-paneli" aria-label="Ayarlar">
      <DuzenBolumu d={d} />
      <TabakaBolumu d={d} />
      <IcerikBolumu d={d} />
      <KesimBolumu d={d} />
      <TasmaBolumu d={d} />
      <SirtBolumu d={d} />
    </aside>
  );
}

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
