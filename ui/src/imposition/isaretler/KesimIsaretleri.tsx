// Crop marks: on or off, their length and distance from the trim, and whether every cell gets its
// own or only the block's outer edge.
import type { Duzenleyici } from '../../workspace/duzenleyici';
import { AlanCifti, Ipucu, OnayAlani, UzunlukAlani } from '../alanlar/Alanlar';

export function KesimIsaretleri({ d }: { d: Duzenleyici }) {
  const acik = d.ayarlar.value.marks === true;
  return (
    <fieldset class="alan-grubu isaret-grubu">
      <OnayAlani d={d} anahtar="marks" etiket="Kesim işaretleri" />
      {acik && (
        <>
          <AlanCifti>
            <UzunlukAlani d={d} anahtar="markLength" etiket="İşaret boyu" enAz={0.1} enCok={20} />
            <UzunlukAlani d={d} anahtar="markOffset" etiket="İşaret uzaklığı" enAz={0} enCok={30} />
          </AlanCifti>
          <OnayAlani d={d} anahtar="innerMarks" etiket="İç işaretler" yoksa />
          <Ipucu metin="Bitişik dizilimde bıçak kenardan kenara gider; iç işaretleri kapatıp yalnız dış kenara kros bastırabilirsin." />
        </>
      )}
    </fieldset>
  );
}
