import { useEffect, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import { disaAktarimiAc } from '../imposition/disaAktarim';
import type { IsOzeti } from './calismaAlani';
import { type IsKaydi, yuklenenIsler } from './isAkisi';
import { isiBirak } from './onizleme';
import { SayfaSeridi } from './SayfaSeridi';
import { TumTabakalar } from './TumTabakalar';
import { KIPLER, kipDegistir } from './yerlesimKipi';
import { useYuzGorunumu } from './yuzGorunumu';
import { YuzOnizleme } from './YuzOnizleme';

// The tab of an open job: its pages, its layout mode, the shown face and the overview of all
// faces. Until the job's PDF is read it says so.
export function IsAlani({ is }: { is: IsOzeti }) {
  const yuklenen = yuklenenIsler.value[is.id];
  useEffect(() => () => isiBirak(is.id), [is.id]);
  return (
    <section class="is-alani" aria-label={is.name}>
      {yuklenen ? (
        <>
          <h1>{is.name}</h1>
          <button title="PDF dışa aktar (Ctrl+E)" onClick={() => void disaAktarimiAc()}>
            PDF dışa aktar
          </button>
          <IsOnizlemesi is={yuklenen} />
        </>
      ) : (
        <p>{is.name} açılıyor…</p>
      )}
    </section>
  );
}

// The main preview's detail: the sheet's longer side in screen pixels at the zoom (90 % until the
// editor sets one) on this screen, in steps of 700 pixels, at least 1400.
const YAKINLASTIRMA = 90;
function anaDetay(ayarlar: Record<string, unknown>): number {
  const s = Math.max(Number(ayarlar.sw) || 0, Number(ayarlar.sh) || 0);
  const dpr = window.devicePixelRatio || 1;
  return Math.max(1400, Math.ceil((s * (520 / 330) * (YAKINLASTIRMA / 90) * dpr) / 700) * 700);
}

function IsOnizlemesi({ is }: { is: IsKaydi }) {
  const ayarlar = is.config as Record<string, unknown>;
  const source = is.source as { pageCount?: number } | undefined;
  const [yuz, setYuz] = useState(0);
  const [yuzSayisi, setYuzSayisi] = useState(0);
  const [genel, setGenel] = useState(false);
  const yok = ayarlar.mode === 'none';

  useEffect(() => {
    let gecerli = true;
    engineCommand<{ yuzToplami?: number }>('duzen_kur', { ayarlar, kusak: 0, yuzSayisi: 0 }).then(
      (d) => gecerli && setYuzSayisi(d.yuzToplami ?? 0),
      () => gecerli && setYuzSayisi(0),
    );
    return () => {
      gecerli = false;
    };
  }, [ayarlar]);
  const gosterilen = Math.min(yuz, Math.max(0, yuzSayisi - 1));
  const durum = useYuzGorunumu(is.id, ayarlar, gosterilen, anaDetay(ayarlar), !genel);

  return (
    <div class="is-onizlemesi">
      <SayfaSeridi kimlik={is.id} sayfaSayisi={source?.pageCount ?? 0} />
      <div class="onizleme-alani">
        <div class="onizleme-araclari">
          <label>
            Yerleşim{' '}
            <select value={String(ayarlar.mode)} onChange={(e) => void kipDegistir(is, e.currentTarget.value)}>
              {KIPLER.map((k) => (
                <option key={k.deger} value={k.deger}>
                  {k.etiket}
                </option>
              ))}
            </select>
          </label>
          <button disabled={gosterilen === 0} onClick={() => setYuz(gosterilen - 1)} aria-label="Önceki yüz">
            ‹
          </button>
          <span class="yuz-sayaci">
            {yuzSayisi ? gosterilen + 1 : 0} / {yuzSayisi}
          </span>
          <button disabled={gosterilen + 1 >= yuzSayisi} onClick={() => setYuz(gosterilen + 1)} aria-label="Sonraki yüz">
            ›
          </button>
          <button aria-pressed={genel} onClick={() => setGenel(!genel)}>
            Tüm tabakalar
          </button>
        </div>
        {genel ? (
          <TumTabakalar
            kimlik={is.id}
            ayarlar={ayarlar}
            yuzSayisi={yuzSayisi}
            yok={yok}
            sec={(i) => {
              setYuz(i);
              setGenel(false);
            }}
          />
        ) : (
          <YuzOnizleme durum={durum} />
        )}
      </div>
    </div>
  );
}
