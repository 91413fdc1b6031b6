// "Düzen şablonları": the stored templates in the user's order as cards, filtered by their mode;
// each card opens its editor (`SablonDuzeni`).
import { useEffect, useState } from 'preact/hooks';

import type { SablonKaydi } from '../../bridge/komutTurleri';
import { olculeriYaz } from '../../imposition/kagitlar';
import { sablonlar, sablonlariYukle } from '../../imposition/sablonlar';
import { evBolumu } from '../calismaAlani';
import { tercihKaydi, tercihleriYukle } from '../tercihler';
import { SablonDuzeni } from './SablonDuzeni';

const SUZGECLER = [
  ['', 'Tümü'],
  ['multi', 'Sayfada çok'],
  ['booklet', 'Kitapçık'],
] as const;

export function SablonKutuphanesi() {
  useEffect(() => {
    void sablonlariYukle().catch(() => undefined);
    void tercihleriYukle().catch(() => undefined);
  }, []);
  const [suzgec, setSuzgec] = useState('');
  const birim = String(tercihKaydi.value.birim ?? 'mm');
  if (!sablonlar.value.length) return <BosSablonKarti />;
  const gorunen = sablonlar.value.filter((s) => !suzgec || s.ozet.mode === suzgec);
  return (
    <div class="sablon-kutuphanesi">
      <div role="group" aria-label="Şablon türü">
        {SUZGECLER.map(([kip, etiket]) => (
          <button key={kip} aria-pressed={suzgec === kip} onClick={() => setSuzgec(kip)}>
            {etiket}
          </button>
        ))}
      </div>
      {!gorunen.length && <p>Bu türde şablon yok.</p>}
      <ul class="sablon-kartlari">
        {gorunen.map((s) => (
          <SablonKarti key={s.ad} s={s} birim={birim} />
        ))}
      </ul>
    </div>
  );
}

function SablonKarti({ s, birim }: { s: SablonKaydi; birim: string }) {
  const [duzen, setDuzen] = useState(false);
  const [tabaka, setTabaka] = useState('');
  const { sw, sh, cols, rows } = s.ozet;
  useEffect(() => {
    if (sw === null || sh === null) return setTabaka('');
    void olculeriYaz([sw, sh], birim).then(({ metinler, kisa }) => setTabaka(`${metinler[0]} × ${metinler[1]} ${kisa}`));
  }, [sw, sh, birim]);
  if (duzen) return <SablonDuzeni s={s} birim={birim} kapat={() => setDuzen(false)} />;
  const sutun = Math.min(12, Math.max(1, cols ?? 1));
  const satir = Math.min(10, Math.max(1, rows ?? 1));
  return (
    <li class="kart sablon-karti" aria-label={s.ad}>
      <div class="sablon-izgarasi" style={{ gridTemplateColumns: `repeat(${sutun}, 1fr)` }} aria-hidden="true">
        {Array.from({ length: sutun * satir }, (_, i) => (
          <span key={i} />
        ))}
      </div>
      <h3>{s.ad}</h3>
      <dl>
        <dt>Montaj</dt>
        <dd>{s.ozet.modeLabel}</dd>
        {tabaka && (
          <>
            <dt>Tabaka</dt>
            <dd>{tabaka}</dd>
          </>
        )}
        {cols !== null && rows !== null && (
          <>
            <dt>Izgara</dt>
            <dd>
              {cols} sütun × {rows} satır
            </dd>
          </>
        )}
      </dl>
      <button onClick={() => setDuzen(true)}>Şablonu düzenle</button>
    </li>
  );
}

const ADIMLAR = [
  ['Bir işi aç ve düzenini kur', 'Tabaka, ızgara, boşluklar, işaretler: her seferinde aynı kurduğun düzen.'],
  ['Üst çubukta "Şablon kaydet"e bas', 'Bir ad ver, örneğin "Kartvizit 35×50". Şablon burada listelenir.'],
  ['Sonraki işte "Şablon seç"ten uygula', 'Aynı düzen tek tıkla kurulur; burada ölçülerini düzenleyebilirsin.'],
] as const;

function BosSablonKarti() {
  return (
    <section class="kart bos-kart">
      <h2>Henüz şablon yok</h2>
      <ol>
        {ADIMLAR.map(([baslik, satir]) => (
          <li key={baslik}>
            <strong>{baslik}</strong>
            <p>{satir}</p>
          </li>
        ))}
      </ol>
      <button onClick={() => (evBolumu.value = 'isler')}>İşlere git</button>
    </section>
  );
}
