// The job barcode the cutting machine reads: set by the job's machine, so here it is only shown —
// what it encodes on the first sheet, where it stands, and its checks.
import { UzunlukKutusu } from '../../components/UzunlukKutusu';
import type { Duzenleyici } from '../../workspace/duzenleyici';
import { Alan, AlanCifti, Ipucu } from '../alanlar/Alanlar';
import { kayit } from '../hesaplanmisYama';
import { isaretBilgisi } from './isaretBilgisi';

const NOT =
  'Barkod (Code 128: iş no + tabaka no) her tabakanın sol alt köşesine, verilen uzaklıkta basılır; sticker diziminde o köşe boş bırakılır.';

export function IsBarkodu({ d }: { d: Duzenleyici }) {
  const b = isaretBilgisi(d)?.isBarkodu;
  if (!b) return null;
  const k = kayit(d.ayarlar.value, 'isBarkodu');
  const uzaklik = (etiket: string, mm: unknown) => (
    <Alan etiket={etiket}>
      <UzunlukKutusu deger={Number(mm) || 0} birim={d.birim.value} etiket={etiket} enAz={0} enCok={2000} devreDisi degistir={() => {}} />
    </Alan>
  );
  return (
    <fieldset class="alan-grubu isaret-grubu is-barkodu">
      <legend>İş barkodu</legend>
      <p class="ipucu">
        İş no {String(k.isNo ?? '')}
        {b.icerik && ` · 1. tabaka: ${b.icerik}`}
      </p>
      <AlanCifti>
        {uzaklik('Soldan', k.x)}
        {uzaklik('Alttan', k.y)}
      </AlanCifti>
      {b.notlar.map((n) => (
        <p key={n} class="ipucu isaret-uyarisi" role="alert">
          {n}
        </p>
      ))}
      <Ipucu metin={NOT} />
    </fieldset>
  );
}
