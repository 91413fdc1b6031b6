import type { Duzenleyici } from './duzenleyici';
import type { Sahne } from './useSahne';
import { EN_AZ, EN_COK } from './yakinlastirma';

// The zoom control of the tool row: fit, the slider and the percentage.
export function YakinlastirmaDenetimi({ d, sahne }: { d: Duzenleyici; sahne: Sahne }) {
  const z = d.yakinlastirma.value;
  return (
    <div class="yakinlastirma" role="group" aria-label="Yakınlaştırma denetimi">
      <button title="Ekrana sığdır (Ctrl+0)" onClick={() => sahne.sigdir()}>
        Ekrana sığdır
      </button>
      <input
        type="range"
        min={EN_AZ}
        max={EN_COK}
        step={1}
        value={z}
        aria-label="Yakınlaştırma"
        title="Yakınlaştırma (Ctrl+artı / Ctrl+eksi, Ctrl+tekerlek)"
        onInput={(e) => sahne.yakinlastir(Number(e.currentTarget.value))}
      />
      <span class="yakinlastirma-orani">{z}%</span>
    </div>
  );
}
