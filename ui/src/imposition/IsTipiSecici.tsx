import { useEffect, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import type { IsTipiKartlari } from '../bridge/komutTurleri';
import type { Duzenleyici } from '../workspace/duzenleyici';

// "Bu iş ne?": while the job has no layout and no type, cards that set one up in one step.
// Whether it shows and what its cards say come from the native side with the settings.
export function IsTipiSecici({ d }: { d: Duzenleyici }) {
  const ayarlar = d.ayarlar.value;
  const [kartlar, setKartlar] = useState<IsTipiKartlari | undefined>();
  useEffect(() => {
    let gecerli = true;
    engineCommand('is_tipi_kartlari', { ayarlar }).then(
      (k) => gecerli && setKartlar(k),
      () => gecerli && setKartlar(undefined),
    );
    return () => {
      gecerli = false;
    };
  }, [ayarlar]);
  if (!kartlar?.goster) return null;
  return (
    <section class="is-tipi-secici" aria-label={kartlar.baslik} data-is-tipi-secici>
      <h2>{kartlar.baslik}</h2>
      <p>{kartlar.satir}</p>
      <div class="is-tipi-kartlari">
        {kartlar.kartlar.map((k) => (
          <button key={k.deger} disabled={!k.etkin} onClick={() => void d.duzenle({ tur: 'is_tipi', tip: k.deger })}>
            <strong>{k.baslik}</strong>
            <span>{k.satir}</span>
          </button>
        ))}
      </div>
    </section>
  );
}
