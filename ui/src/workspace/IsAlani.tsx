import { useEffect } from 'preact/hooks';

import type { IsOzeti } from './calismaAlani';
import { Duzenleyici } from './Duzenleyici';
import { yuklenenIsler } from './isAkisi';
import { isiBirak } from './onizleme';

// The tab of an open job: its editor, or, until the job's PDF is read, a line that says so.
export function IsAlani({ is }: { is: IsOzeti }) {
  const yuklenen = yuklenenIsler.value[is.id];
  useEffect(() => () => isiBirak(is.id), [is.id]);
  return (
    <section class="is-alani" aria-label={is.name}>
      {yuklenen ? <Duzenleyici is={yuklenen} /> : <p>{is.name} açılıyor…</p>}
    </section>
  );
}
