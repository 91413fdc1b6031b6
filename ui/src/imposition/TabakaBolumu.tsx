// "Tabaka ve ızgara": the proposals of a many-up job, the sheet — under it, while the layout does
// not fit, what is wrong with the one-click corrections — the grid and its direction, the gaps and
// where the block sits on the sheet.
import { useEffect } from 'preact/hooks';

import type { Duzenleyici } from '../workspace/duzenleyici';
import { AlanCifti, Ipucu, OnayAlani, SayiAlani, SecimAlani, UzunlukAlani } from './alanlar/Alanlar';
import { secenekler } from './alanlar/secenekler';
import { Bolum } from './Bolum';
import { useDuzenBilgisi } from './ayarSorgusu';
import { TabakaOlcusu } from './TabakaOlcusu';
import { gorunurluk } from './panelKosullari';
import { SigmamaKarti } from './SigmamaKarti';
import { EtiketTasmaOnerisi } from '../labels/EtiketTasmaOnerisi';

export function TabakaBolumu({ d }: { d: Duzenleyici }) {
  return (
    <Bolum d={d} ad="tabaka" baslik="Tabaka ve ızgara">
      <TabakaAyarlari d={d} />
    </Bolum>
  );
}

const IZGARA = [
  ['cols', 'Sütun'],
  ['rows', 'Satır'],
] as const;
const DONUSLER = [0, 90, 180, 270].map((x) => ({ deger: x, etiket: `${x}°` }));

function TabakaAyarlari({ d }: { d: Duzenleyici }) {
  // A typed count is kept by the proposals while its fields are shown.
  useEffect(
    () => () => {
      d.yazilan.value = undefined;
    },
    [d],
  );
  const bilgi = useDuzenBilgisi(d);
  const g = gorunurluk(d.ayarlar.value, bilgi?.karisik ?? false);
  return (
    <>
      {g.cok && <Oneriler d={d} />}
      <TabakaOlcusu d={d} etiket="Tabaka formatı" />
      <SigmamaKarti d={d} />
      {g.izgara && (
        <>
          <AlanCifti>
            {IZGARA.map(([anahtar, etiket]) => (
              <SayiAlani
                key={anahtar}
                d={d}
                anahtar={anahtar}
                etiket={etiket}
                enAz={1}
                enCok={100}
                yazildi={(sayi) => (d.yazilan.value = { tur: anahtar, sayi })}
              />
            ))}
          </AlanCifti>
          <IsinYonu d={d} />
        </>
      )}
      {g.donus && <SecimAlani d={d} anahtar="rotation" etiket="Dönüş" secenekler={DONUSLER} yoksa={0} />}
      {g.bicakBoslugu && (
        <fieldset class="alan-grubu">
          <legend>Bıçak boşluğu (aralık)</legend>
          <AlanCifti>
            <UzunlukAlani d={d} anahtar="gx" etiket="Yatay bıçak boşluğu" enAz={0} enCok={100} />
            <UzunlukAlani d={d} anahtar="gy" etiket="Dikey bıçak boşluğu" enAz={0} enCok={100} />
          </AlanCifti>
        </fieldset>
      )}
      {g.sirtBoslugu && <UzunlukAlani d={d} anahtar="gx" etiket="Sırt boşluğu" enAz={0} enCok={100} />}
      {g.dikeyBosluk && <UzunlukAlani d={d} anahtar="gy" etiket="Dikey bıçak boşluğu" enAz={0} enCok={100} />}
      <Ipucu metin={d.duzen.value?.aralikIpucu} />
      <EtiketTasmaOnerisi d={d} />
      {g.yerlesim && (
        <>
          <UzunlukAlani d={d} anahtar="margin" etiket="Tabaka kenar boşluğu" enAz={0} enCok={200} />
          <BlokKonumu d={d} />
          <AlanCifti>
            <UzunlukAlani d={d} anahtar="offsetX" etiket="Konum kaydırması X" enAz={-1000} enCok={1000} />
            <UzunlukAlani d={d} anahtar="offsetY" etiket="Konum kaydırması Y" enAz={-1000} enCok={1000} />
          </AlanCifti>
        </>
      )}
      {g.izgara && (
        <>
          <OnayAlani d={d} anahtar="alternateRows" etiket="Dönüşümlü ters–düz satırlar" />
          <OnayAlani d={d} anahtar="alternateColumns" etiket="Dönüşümlü ters–düz sütunlar" />
        </>
      )}
    </>
  );
}

// The proposals of a "multi" job: a click applies the grid it names.
function Oneriler({ d }: { d: Duzenleyici }) {
  const oneriler = d.duzen.value?.oneriler;
  if (!oneriler?.length) return null;
  return (
    <div class="oneriler" role="group" aria-label="Montaj önerileri">
      {oneriler.map((o) => (
        <button key={o.uzun} type="button" class="oneri" title={o.baslik} disabled={!o.etkin} onClick={() => void d.yama(o.yama)}>
          <strong>{o.kisa}</strong>
          {o.uzun !== o.kisa && <span>{o.uzun}</span>}
        </button>
      ))}
    </div>
  );
}

// "İşin yönü": the design as it stands, or turned by a quarter.
function IsinYonu({ d }: { d: Duzenleyici }) {
  const donus = Number(d.ayarlar.value.rotation ?? 0);
  const cevrik = ((donus % 180) + 180) % 180 === 90;
  const dugme = (yon: 0 | 90, metin: string, basili: boolean) => (
    <button type="button" aria-pressed={basili} onClick={() => void d.duzenle({ tur: 'is_yonu', yon })}>
      {metin}
    </button>
  );
  return (
    <div class="alan-grubu" role="group" aria-label="İşin yönü">
      <span class="alan-etiketi">İşin yönü</span>
      <div class="dugme-dizisi">
        {dugme(0, 'Tasarım yönünde', !cevrik)}
        {dugme(90, '↻ 90° çevrilmiş', cevrik)}
      </div>
      <Ipucu metin="(bugünkü ızgara o yönde sığmıyorsa en çok sığan kurulur)" />
    </div>
  );
}

// Where the block sits in the free sheet area: nine anchors in the shape of the sheet.
function BlokKonumu({ d }: { d: Duzenleyici }) {
  const konum = String(d.ayarlar.value.position ?? 'center');
  return (
    <div class="alan-grubu" role="group" aria-label="Konum">
      <span class="alan-etiketi">Konum</span>
      <div class="konum-izgarasi">
        {secenekler('position').map((s) => (
          <button
            key={s.deger}
            type="button"
            aria-label={s.etiket}
            title={s.etiket}
            aria-pressed={konum === s.deger}
            onClick={() => konum !== s.deger && void d.yama({ position: s.deger })}
          />
        ))}
      </div>
    </div>
  );
}
