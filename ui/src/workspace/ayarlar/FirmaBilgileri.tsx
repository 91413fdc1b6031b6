// "Firma bilgileri" on the home section "Hesap": the company details the slug and the work order
// read. A box is stored when it is left; the native side cleans the text.
import { useEffect, useState } from 'preact/hooks';

import { tercihKaydi, tercihleriYukle, tercihSec } from '../tercihler';
import { AyarBolumu } from './AyarBolumu';

const ALANLAR = [
  ['firma', 'Matbaa / firma adı', 'Künyede {Firma}.'],
  ['telefon', 'Telefon', ''],
  ['web', 'Web sitesi', 'Künyede {Web}.'],
  ['eposta', 'İletişim e-postası', ''],
  ['adres', 'Adres', 'Şimdilik bir yere basılmaz.'],
] as const;

type Profil = Record<string, string>;

function Kutu({ anahtar, etiket, not, profil }: { anahtar: string; etiket: string; not: string; profil: Profil }) {
  const kayitli = profil[anahtar] ?? '';
  const [metin, setMetin] = useState(kayitli);
  useEffect(() => setMetin(kayitli), [kayitli]);
  return (
    <label class="alan">
      <span class="alan-etiketi">{etiket}</span>
      <input value={metin} onInput={(e) => setMetin(e.currentTarget.value)} onBlur={() => metin !== kayitli && tercihSec('profil', { ...profil, [anahtar]: metin })} />
      {not && <span class="ipucu">{not}</span>}
    </label>
  );
}

export function FirmaBilgileri() {
  useEffect(() => void tercihleriYukle().catch(() => undefined), []);
  const profil = (tercihKaydi.value.profil ?? {}) as Profil;
  const kalip = String(tercihKaydi.value.kunyeKalibi ?? '');
  return (
    <AyarBolumu baslik="Firma bilgileri">
      {ALANLAR.map(([anahtar, etiket, not]) => (
        <Kutu key={anahtar} anahtar={anahtar} etiket={etiket} not={not} profil={profil} />
      ))}
      {profil.firma && !kalip.includes('{Firma}') ? (
        <button class="baglanti" onClick={() => tercihSec('kunyeKalibi', `{Firma} · ${kalip}`)}>
          Firma adını künye kalıbının başına ekle
        </button>
      ) : (
        <p class="ipucu">
          {kalip.includes('{Firma}')
            ? 'Firma adı künye kalıbında. Künyeyi Ayarlar’dan ya da işin içinden açabilirsin.'
            : 'Künyede kullanmak için Ayarlar → Künye kalıbına {Firma} {Telefon} {Web} yaz.'}
        </p>
      )}
    </AyarBolumu>
  );
}
