import { EtiketBolumu } from '../labels/EtiketBolumu';
import { StickerBolumu } from '../labels/StickerBolumu';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { VeriBolumu } from '../vdp/VeriBolumu';
import { DondurmeBolumu } from './DondurmeBolumu';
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
      <EtiketBolumu d={d} />
      <StickerBolumu d={d} />
      <DuzenBolumu d={d} />
      <TabakaBolumu d={d} />
      <DondurmeBolumu d={d} />
      <IcerikBolumu d={d} />
      <KesimBolumu d={d} />
      <TasmaBolumu d={d} />
      <SirtBolumu d={d} />
      <VeriBolumu d={d} />
    </aside>
  );
}
