// The sheet size of a layout: a paper from the list (or a new one), and its width and height boxes.
import type { Duzenleyici } from '../workspace/duzenleyici';
import { AlanCifti, sayiAyari, UzunlukAlani } from './alanlar/Alanlar';
import { KagitSecici } from './KagitSecici';

export function TabakaOlcusu({ d, etiket }: { d: Duzenleyici; etiket: string }) {
  return (
    <>
      <KagitSecici
        etiket={etiket}
        en={sayiAyari(d.ayarlar.value, 'sw')}
        boy={sayiAyari(d.ayarlar.value, 'sh')}
        birim={d.birim.value}
        ekle
        sec={(k) => d.yama({ sw: k.width, sh: k.height })}
      />
      <AlanCifti>
        <UzunlukAlani d={d} anahtar="sw" etiket="Tabaka eni" enAz={1} enCok={2000} />
        <UzunlukAlani d={d} anahtar="sh" etiket="Tabaka boyu" enAz={1} enCok={2000} />
      </AlanCifti>
    </>
  );
}
