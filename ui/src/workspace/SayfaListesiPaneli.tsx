import type { Duzenleyici } from './duzenleyici';

export function SayfaListesiPaneli({ d }: { d: Duzenleyici }) {
  return <aside class="sayfa-listesi-paneli" aria-label="Sayfalar" data-is={d.id} />;
}
