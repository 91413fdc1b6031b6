// A sheet chosen from the papers: the built-in ones, then the saved ones, each by its label; the
// first of the size and orientation in force is shown, else "Özel ölçü". With `ekle`, the list ends
// with "＋ Yeni kâğıt ebadı ekle…", which saves a new paper (checked against all) and chooses it.
import { createPortal } from 'preact/compat';
import { useEffect, useState } from 'preact/hooks';

import type { Kagit } from '../bridge/komutTurleri';
import { Modal } from '../components/Modal';
import { Alan } from './alanlar/Alanlar';
import { ayniKagit, kagitEkle, kagitlar, kagitlariYukle, olculeriOku, olculeriYaz } from './kagitlar';

interface Ozellikler {
  etiket: string;
  en: number;
  boy: number;
  birim: string;
  sec: (k: Kagit) => unknown;
  ekle?: boolean;
}

const OZEL = 'ozel';
const YENI = 'yeni';

export function KagitSecici({ etiket, en, boy, birim, sec, ekle }: Ozellikler) {
  useEffect(() => void kagitlariYukle().catch(() => undefined), [birim]);
  const { yerlesik, kayitli } = kagitlar.value;
  const hepsi = [...yerlesik, ...kayitli];
  const i = ayniKagit(hepsi, en, boy);
  const [yeni, setYeni] = useState(false);
  return (
    <Alan etiket={etiket}>
      <select
        aria-label={etiket}
        value={i < 0 ? OZEL : String(i)}
        onChange={(e) => {
          const v = e.currentTarget.value;
          e.currentTarget.value = i < 0 ? OZEL : String(i);
          if (v === YENI) setYeni(true);
          else if (v !== OZEL) sec(hepsi[Number(v)]);
        }}
      >
        {i < 0 && <option value={OZEL}>Özel ölçü</option>}
        {hepsi.map((k, j) => (
          <option key={`${j}-${k.name}`} value={String(j)}>
            {k.etiket ?? k.name}
          </option>
        ))}
        {ekle && <option value={YENI}>＋ Yeni kâğıt ebadı ekle…</option>}
      </select>
      {yeni &&
        createPortal(
          <YeniKagit
            en={en}
            boy={boy}
            birim={birim}
            kapat={() => setYeni(false)}
            eklendi={(k) => {
              setYeni(false);
              sec(k);
            }}
          />,
          document.body,
        )}
    </Alan>
  );
}

function YeniKagit({
  en,
  boy,
  birim,
  kapat,
  eklendi,
}: {
  en: number;
  boy: number;
  birim: string;
  kapat: () => void;
  eklendi: (k: Kagit) => void;
}) {
  const [ad, setAd] = useState('');
  const [olcu, setOlcu] = useState<[string, string]>(['', '']);
  const [ileti, setIleti] = useState('');
  useEffect(() => {
    void olculeriYaz([en, boy], birim).then(({ metinler: m }) => setOlcu([m[0], m[1]]));
  }, [en, boy, birim]);
  const kaydet = async () => {
    const [w, h] = await olculeriOku(olcu, birim);
    const k = { name: ad, width: w, height: h };
    const sonuc = await kagitEkle(k);
    if (sonuc) setIleti(sonuc);
    else eklendi(k);
  };
  return (
    <Modal baslik="Yeni kâğıt ebadı" kapat={kapat}>
      <label>
        Adı
        <input value={ad} placeholder="Ad (örn. Kartvizit tabakası)" onInput={(e) => setAd(e.currentTarget.value)} />
      </label>
      <label>
        En
        <input value={olcu[0]} onInput={(e) => setOlcu([e.currentTarget.value, olcu[1]])} />
      </label>
      <label>
        Boy
        <input value={olcu[1]} onInput={(e) => setOlcu([olcu[0], e.currentTarget.value])} />
      </label>
      {ileti && <p role="alert">{ileti}</p>}
      <div class="modal-dugmeleri">
        <button onClick={kapat}>Vazgeç</button>
        <button class="birincil" onClick={() => void kaydet()}>
          Ekle
        </button>
      </div>
    </Modal>
  );
}
