// One section of the settings pages: a heading, its explaining text and its rows.
import type { ComponentChildren } from 'preact';

export function AyarBolumu({ baslik, metin, children }: { baslik: string; metin?: string; children: ComponentChildren }) {
  return (
    <section class="kart ayar-bolumu" aria-label={baslik}>
      <h2>{baslik}</h2>
      {metin && <p>{metin}</p>}
      {children}
    </section>
  );
}

// A row of a section: its title, note and controls.
export function AyarSatiri({ baslik, not, children }: { baslik: string; not?: string; children: ComponentChildren }) {
  return (
    <div class="ayar-satiri" role="group" aria-label={baslik}>
      <h3>{baslik}</h3>
      {not && <p class="ipucu">{not}</p>}
      {children}
    </div>
  );
}
