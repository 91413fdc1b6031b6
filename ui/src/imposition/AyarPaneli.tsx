import type { Duzenleyici } from '../workspace/duzenleyici';

export function AyarPaneli({ d }: { d: Duzenleyici }) {
  return <aside class="ayar-paneli" aria-label="Ayarlar" data-is={d.id} />;
}
