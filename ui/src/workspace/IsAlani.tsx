import type { ComponentChildren } from 'preact';
import { useEffect, useRef, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import { disaAktarimiAc } from '../imposition/disaAktarim';
import type { IsOzeti } from './calismaAlani';
import { type IsKaydi, yuklenenIsler } from './isAkisi';
import { AkisYuzu } from './AkisYuzu';
import { Duzenleyici } from './Duzenleyici';
import { type Hucre, isiBirak } from './onizleme';
import { OlcumDugmeleri } from './OlcumDugmeleri';
import { TumTabakalar } from './TumTabakalar';
import { isiCevir, KIPLER, kipDegistir } from './yerlesimKipi';
import { akisPenceresi, alttakiler, usttekiler } from './yuzAkisi';
import { useYuzGorunumu } from './yuzGorunumu';
import { type Cevirme, YuzOnizleme } from './YuzOnizleme';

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
          <Duzenleyici id={is.id}>
            <IsOnizlemesi is={yuklenen} />
          </Duzenleyici>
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

// The system's wish for less motion, asked at the moment of the turn.
const azHareket = () => window.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;

function IsOnizlemesi({ is }: { is: IsKaydi }) {
  const ayarlar = is.config as Record<string, unknown>;
  const [yuz, setYuz] = useState(0);
  const [yuzSayisi, setYuzSayisi] = useState(0);
  const [genel, setGenel] = useState(false);
  const [secili, setSecili] = useState<Hucre | undefined>();
  const [cevirme, setCevirme] = useState<Cevirme | undefined>();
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
  const goster = (i: number) => {
    setYuz(i);
    setSecili(undefined);
  };

  // "İşi çevir": unless the system asks for less motion, the pieces of the picture shown now turn
  // into their new cells while the turned face is drawn.
  const cevir = async () => {
    const kare = durum.kare;
    const dolu = kare?.bilgi.cells.some((h) => h.position !== undefined);
    const bitti = () => setCevirme(undefined);
    if (kare && dolu && !durum.error && !azHareket()) setCevirme({ kare, bitti });
    if (!(await isiCevir(is))) bitti();
  };

  return (
    <div class="is-onizlemesi">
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
          <button disabled={gosterilen === 0} onClick={() => goster(gosterilen - 1)} aria-label="Önceki yüz">
            ‹
          </button>
          <span class="yuz-sayaci" aria-label="Gösterilen yüz">
            {yuzSayisi ? gosterilen + 1 : 0} / {yuzSayisi}
          </span>
          <button disabled={gosterilen + 1 >= yuzSayisi} onClick={() => goster(gosterilen + 1)} aria-label="Sonraki yüz">
            ›
          </button>
          <button aria-pressed={genel} title="Bütün tabakaları tek ekranda göster" onClick={() => setGenel(!genel)}>
            Tüm tabakalar
          </button>
          {!yok && (
            <button disabled={!!cevirme} onClick={() => void cevir()}>
              İşi çevir
            </button>
          )}
          <OlcumDugmeleri is={is} seciliKonum={secili?.position} />
        </div>
        {genel ? (
          <TumTabakalar
            kimlik={is.id}
            ayarlar={ayarlar}
            yuzSayisi={yuzSayisi}
            yok={yok}
            sec={(i) => {
              goster(i);
              setGenel(false);
            }}
          />
        ) : (
          <YuzSutunu
            kimlik={is.id}
            ayarlar={ayarlar}
            yuzSayisi={yuzSayisi}
            gosterilen={gosterilen}
            yok={yok}
            sec={goster}
          >
            <YuzOnizleme
              durum={durum}
              yok={yok}
              secili={secili?.cell}
              hucreSec={setSecili}
              cevirme={cevirme}
              tasma={Number(ayarlar.bleed) || 0}
            />
          </YuzSutunu>
        )}
      </div>
    </div>
  );
}

// With more than one face the preview is a column of the faces around the shown one, the shown
// face in its place with everything drawn over it and scrolled into view when it changes.
function YuzSutunu(props: {
  kimlik: string;
  ayarlar: unknown;
  yuzSayisi: number;
  gosterilen: number;
  yok: boolean;
  sec: (yuz: number) => void;
  children: ComponentChildren;
}) {
  const { kimlik, ayarlar, yuzSayisi, gosterilen, yok, sec, children } = props;
  const ana = useRef<HTMLDivElement>(null);
  useEffect(() => ana.current?.scrollIntoView({ block: 'nearest' }), [gosterilen]);
  if (yuzSayisi <= 1) return <>{children}</>;
  const p = akisPenceresi(gosterilen, yuzSayisi);
  const oran = { en: Number((ayarlar as { sw?: number }).sw) || 1, boy: Number((ayarlar as { sh?: number }).sh) || 1 };
  const yuzler = [];
  for (let i = p.ilk; i <= p.son; i++) {
    yuzler.push(
      i === gosterilen ? (
        <div key={i} ref={ana} class="gosterilen-yuz">
          {children}
        </div>
      ) : (
        <AkisYuzu key={i} kimlik={kimlik} ayarlar={ayarlar} yuz={i} yok={yok} oran={oran} sec={sec} />
      ),
    );
  }
  return (
    <div class="yuz-sutunu">
      {p.ustte > 0 && <p class="akis-notu">{usttekiler(p.ustte)}</p>}
      {yuzler}
      {p.altta > 0 && <p class="akis-notu">{alttakiler(p.altta)}</p>}
    </div>
  );
}
