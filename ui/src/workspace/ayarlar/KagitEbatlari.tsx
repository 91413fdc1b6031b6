// "Kâğıt ebatları": the saved papers (edited, deleted, added after the native check) and the
// built-in A · B · SRA list, with a drawing of the chosen one.
import { useEffect, useState } from 'preact/hooks';

import type { Kagit } from '../../bridge/komutTurleri';
import { BIRIM_ADLARI, kagitEkle, kagitlar, kagitlariYukle, olculeriOku, olculeriYaz, yon } from '../../imposition/kagitlar';
import { tercihKaydi, tercihleriYukle } from '../tercihler';
import { KagitSatiri } from './KagitSatiri';

export function KagitEbatlari() {
  const birim = String(tercihKaydi.value.birim ?? 'mm');
  useEffect(() => void tercihleriYukle().catch(() => undefined), []);
  useEffect(() => void kagitlariYukle().catch(() => undefined), [birim]);
  const [sekme, setSekme] = useState<'kayitli' | 'yerlesik'>('kayitli');
  const [secili, setSecili] = useState(0);
  const liste = kagitlar.value[sekme];
  const olculer = useOlculer(liste, birim);
  return (
    <div class="kagit-ebatlari">
      <div role="tablist" aria-label="Kâğıt ebatları">
        {(
          [
            ['kayitli', 'Kayıtlı ebatlar'],
            ['yerlesik', 'Standart ebatlar'],
          ] as const
        ).map(([ad, baslik]) => (
          <button
            key={ad}
            role="tab"
            aria-selected={sekme === ad}
            onClick={() => {
              setSekme(ad);
              setSecili(0);
            }}
          >
            {baslik}
          </button>
        ))}
      </div>
      {sekme === 'yerlesik' && <p>Yerleşik ebatlar (A · B · SRA serileri, dikey ve yatay) hazır gelir ve değiştirilemez.</p>}
      {sekme === 'kayitli' && !liste.length && <BosKagitKarti birim={birim} />}
      {liste.length > 0 && (
        <table class="kagit-tablosu" aria-label={sekme === 'kayitli' ? 'Kayıtlı ebatlar' : 'Standart ebatlar'}>
          <thead>
            <tr>
              <th>Adı</th>
              <th>En ({olculer.kisa})</th>
              <th>Boy ({olculer.kisa})</th>
              <th>Yön</th>
              {sekme === 'kayitli' && <th />}
            </tr>
          </thead>
          <tbody>
            {liste.map((k, i) =>
              sekme === 'kayitli' ? (
                <KagitSatiri key={`${i}-${k.name}`} kagit={k} sira={i} birim={birim} olcu={olculer.metinler.slice(2 * i, 2 * i + 2)} sec={() => setSecili(i)} />
              ) : (
                <tr key={k.name} aria-selected={i === secili} onClick={() => setSecili(i)}>
                  <td>{k.name}</td>
                  <td>{olculer.metinler[2 * i]}</td>
                  <td>{olculer.metinler[2 * i + 1]}</td>
                  <td>{yon(k)}</td>
                </tr>
              ),
            )}
          </tbody>
        </table>
      )}
      {sekme === 'kayitli' && <EklemeSatiri birim={birim} />}
      <Onizleme kagit={liste[secili] ?? liste[0]} olcu={olculer.metinler.slice(2 * secili, 2 * secili + 2)} kisa={olculer.kisa} />
    </div>
  );
}

// The widths and heights of a list in the display unit, in pairs.
function useOlculer(liste: Kagit[], birim: string) {
  const [olculer, setOlculer] = useState<{ metinler: string[]; kisa: string }>({ metinler: [], kisa: birim });
  useEffect(() => {
    let gecerli = true;
    void olculeriYaz(
      liste.flatMap((k) => [k.width, k.height]),
      birim,
    ).then((o) => gecerli && setOlculer(o));
    return () => {
      gecerli = false;
    };
  }, [liste, birim]);
  return olculer;
}

function BosKagitKarti({ birim }: { birim: string }) {
  const { metinler, kisa } = useOlculer([{ name: '', width: 350, height: 500 }], birim);
  return (
    <section class="kart bos-kart">
      <h2>Henüz kendi ebadın yok</h2>
      <ol>
        <li>
          <strong>Aşağıya ad ve ölçü yaz</strong>
          <p>
            Örneğin "Kuşe 35×50" · {metinler[0]} × {metinler[1]} {kisa}. Ölçü {BIRIM_ADLARI[birim] ?? birim}.
          </p>
        </li>
        <li>
          <strong>"Ekle"ye bas</strong>
          <p>Ebat programdaki bütün tabaka listelerinde görünür; yatay hâli ayrıca eklenebilir.</p>
        </li>
      </ol>
    </section>
  );
}

function EklemeSatiri({ birim }: { birim: string }) {
  const [ad, setAd] = useState('');
  const [en, setEn] = useState('');
  const [boy, setBoy] = useState('');
  const [ileti, setIleti] = useState('');
  const ekle = async () => {
    const [w, h] = await olculeriOku([en, boy], birim);
    const sonuc = await kagitEkle({ name: ad, width: w, height: h });
    setIleti(sonuc);
    if (!sonuc) {
      setAd('');
      setEn('');
      setBoy('');
    }
  };
  return (
    <div class="kagit-ekle">
      <input aria-label="Adı" placeholder="Ad (örn. Kartvizit tabakası)" value={ad} onInput={(e) => setAd(e.currentTarget.value)} />
      <input aria-label="En" placeholder="En" inputMode="decimal" value={en} onInput={(e) => setEn(e.currentTarget.value)} />
      <input aria-label="Boy" placeholder="Boy" inputMode="decimal" value={boy} onInput={(e) => setBoy(e.currentTarget.value)} />
      <button onClick={() => void ekle()}>Ekle</button>
      {ileti && <p role="alert">{ileti}</p>}
    </div>
  );
}

function Onizleme({ kagit, olcu, kisa }: { kagit?: Kagit; olcu: string[]; kisa: string }) {
  if (!kagit)
    return (
      <aside class="kagit-onizleme" aria-label="Önizleme">
        <h3>Önizleme</h3>
        <p>Ölçüyü görmek için listeden bir ebat seç.</p>
      </aside>
    );
  const oran = 150 / Math.max(kagit.width, kagit.height);
  return (
    <aside class="kagit-onizleme" aria-label="Önizleme">
      <h3>Önizleme</h3>
      <div class="kagit-cizimi" style={{ width: Math.max(18, kagit.width * oran), height: Math.max(18, kagit.height * oran) }} />
      <dl>
        <dt>Adı</dt>
        <dd>{kagit.name}</dd>
        <dt>En</dt>
        <dd>
          {olcu[0]} {kisa}
        </dd>
        <dt>Boy</dt>
        <dd>
          {olcu[1]} {kisa}
        </dd>
        <dt>Yön</dt>
        <dd>{yon(kagit)}</dd>
      </dl>
    </aside>
  );
}
