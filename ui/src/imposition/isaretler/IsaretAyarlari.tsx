// The printer's marks in the order they are printed around the work: crop marks, brochure fold
// marks, the CMYK strip, the slug and the job barcode.
import type { Duzenleyici } from '../../workspace/duzenleyici';
import { BrosurKatlama } from './BrosurKatlama';
import { CmykSeridi } from './CmykSeridi';
import { IsBarkodu } from './IsBarkodu';
import { KesimIsaretleri } from './KesimIsaretleri';
import { Kunye } from './Kunye';

import './isaretler.css';

export function IsaretAyarlari({ d }: { d: Duzenleyici }) {
  return (
    <div class="isaret-ayarlari">
      <KesimIsaretleri d={d} />
      <BrosurKatlama d={d} />
      <CmykSeridi d={d} />
      <Kunye d={d} />
      <IsBarkodu d={d} />
    </div>
  );
}
