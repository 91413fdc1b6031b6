// The job information slug: printed or not, its template with a button per placeholder, its size,
// turn and faces, its corner on the face, and the placement aids (a corner, along the long or
// short edge clear of the strip, turned over). Switching it on without a place puts it at the
// bottom-left corner; the native side does every placing.
import { useEffect, useRef, useState } from 'preact/hooks';

import { SayiKutusu } from '../../components/SayiKutusu';
import { UzunlukKutusu } from '../../components/UzunlukKutusu';
import type { Duzenleyici } from '../../workspace/duzenleyici';
import { Alan, AlanCifti } from '../alanlar/Alanlar';
import { secenekler } from '../alanlar/secenekler';
import { kayit, kayitYamasi } from '../hesaplanmisYama';
import { anahtarEkle, isaretBilgisi, kunyeYerlestir } from './isaretBilgisi';
import { KayitSecimi } from './KayitSecimi';

const KOSELER = ['Sol alt', 'Sağ alt', 'Sol üst', 'Sağ üst'];

const sayi = (x: unknown, yoksa: number) => (typeof x === 'number' && Number.isFinite(x) ? x : yoksa);

export function Kunye({ d }: { d: Duzenleyici }) {
  const s = kayit(d.ayarlar.value, 'slug');
  const acik = s.enabled === true;
  return (
    <fieldset class="alan-grubu isaret-grubu">
      <label class="onay-alani">
        <input
          type="checkbox"
          checked={acik}
          onChange={(e) => {
            const kutu = e.currentTarget;
            const is = kutu.checked ? kunyeYerlestir(d, { islem: 'ac' }) : kayitYamasi(d, 'slug', { enabled: false });
            void is.then(() => (kutu.checked = kayit(d.ayarlar.peek(), 'slug').enabled === true));
          }}
        />
        Künyeyi tabakaya bas
      </label>
      {acik && <KunyeAyarlari d={d} />}
    </fieldset>
  );
}

function KunyeAyarlari({ d }: { d: Duzenleyici }) {
  const s = kayit(d.ayarlar.value, 'slug');
  const kalip = String(s.template ?? '');
  const kenar = isaretBilgisi(d)?.kunyeKenari;
  const yaz = (degisen: Record<string, unknown>, kutu?: EventTarget | null) => kayitYamasi(d, 'slug', degisen, kutu);
  return (
    <>
      <Alan etiket="Künye metni">
        <KalipKutusu deger={kalip} degistir={(t, kutu) => yaz({ template: t }, kutu)} />
      </Alan>
      <div class="kunye-anahtarlari">
        {secenekler('kunyeAnahtari').map((k) => (
          <button key={k.deger} type="button" title={k.etiket} onClick={() => yaz({ template: anahtarEkle(kalip, String(k.deger)) })}>
            {k.deger}
          </button>
        ))}
      </div>
      <AlanCifti>
        <Alan etiket="Punto">
          <SayiKutusu
            deger={sayi(s.size, 8)}
            etiket="Punto"
            enAz={3}
            enCok={72}
            adim={0.5}
            degistir={(x, kutu) => yaz({ size: Math.round(x * 2) / 2 }, kutu)}
          />
        </Alan>
        <KayitSecimi d={d} kayit="slug" etiket="Yön" anahtar="rotation" deger={sayi(s.rotation, 0)} secenekler={secenekler('slugRotation')} />
      </AlanCifti>
      <KayitSecimi d={d} kayit="slug" etiket="Basılacak yüz" anahtar="faces" deger={String(s.faces ?? 'all')} secenekler={secenekler('slugFaces')} />
      <AlanCifti>
        {(['x', 'y'] as const).map((k) => (
          <Alan key={k} etiket={`Künye ${k.toUpperCase()}`}>
            <UzunlukKutusu
              deger={sayi(s[k], k === 'x' ? 5 : 0)}
              birim={d.birim.value}
              etiket={`Künye ${k.toUpperCase()}`}
              enAz={-2000}
              enCok={2000}
              degistir={(mm, kutu) => yaz({ [k]: mm }, kutu)}
            />
          </Alan>
        ))}
      </AlanCifti>
      <div class="dugme-dizisi kunye-yeri">
        <select
          aria-label="Köşe seç…"
          value=""
          onChange={(e) => {
            const kose = e.currentTarget.value;
            e.currentTarget.value = '';
            if (kose) void kunyeYerlestir(d, { islem: 'kose', kose });
          }}
        >
          <option value="" disabled>
            Köşe seç…
          </option>
          {KOSELER.map((k) => (
            <option key={k} value={k}>
              {k}
            </option>
          ))}
        </select>
        <button type="button" aria-pressed={kenar === 'long'} onClick={() => void kunyeYerlestir(d, { islem: 'kenar', kenar: 'long' })}>
          Uzun kenar
        </button>
        <button type="button" aria-pressed={kenar === 'short'} onClick={() => void kunyeYerlestir(d, { islem: 'kenar', kenar: 'short' })}>
          Kısa kenar
        </button>
        <button type="button" onClick={() => void kunyeYerlestir(d, { islem: 'ters' })}>
          ↻ Ters çevir
        </button>
      </div>
    </>
  );
}

// The template box: what is typed applies at once (one undo step per box); while it has the focus
// it keeps its own text, so an answer to an earlier keystroke does not take letters back.
function KalipKutusu({ deger, degistir }: { deger: string; degistir: (t: string, kutu: HTMLInputElement) => void }) {
  const [metin, setMetin] = useState(deger);
  const odakta = useRef(false);
  useEffect(() => {
    if (!odakta.current) setMetin(deger);
  }, [deger]);
  return (
    <input
      type="text"
      aria-label="Künye metni"
      value={metin}
      onFocus={() => (odakta.current = true)}
      onBlur={() => {
        odakta.current = false;
        setMetin(deger);
      }}
      onInput={(e) => {
        setMetin(e.currentTarget.value);
        degistir(e.currentTarget.value, e.currentTarget);
      }}
    />
  );
}
