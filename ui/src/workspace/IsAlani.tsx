import type { IsOzeti } from './calismaAlani';
import { yuklenenIsler } from './isAkisi';

// The tab of an open job. The editor lives here; until the job's PDF is read it says so.
export function IsAlani({ is }: { is: IsOzeti }) {
  const yuklenen = yuklenenIsler.value[is.id];
  return (
    <section class="is-alani" aria-label={is.name}>
      {yuklenen ? <h1>{is.name}</h1> : <p>{is.name} açılıyor…</p>}
    </section>
  );
}
