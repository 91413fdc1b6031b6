// A choice stored in a nested record of the settings (`brosur`, `slug`): the record is sent whole
// with the chosen value in place. Numbers stay numbers.
import type { Ayarlar, Duzenleyici } from '../../workspace/duzenleyici';
import { Secim } from '../alanlar/Alanlar';
import type { Secenek } from '../alanlar/secenekler';
import { kayit as kaydi, kayitYamasi } from '../hesaplanmisYama';

export function KayitSecimi({
  d,
  kayit,
  anahtar,
  etiket,
  deger,
  secenekler,
}: {
  d: Duzenleyici;
  kayit: string;
  anahtar: string;
  etiket: string;
  deger: string | number;
  secenekler: Secenek[];
}) {
  return (
    <Secim
      etiket={etiket}
      deger={deger}
      secenekler={secenekler}
      sec={(x) => kayitYamasi(d, kayit, { [anahtar]: x })}
      simdiki={() => simdikiDeger(d.ayarlar.peek(), kayit, anahtar, deger)}
    />
  );
}

// The value the record holds now, or the one shown when it holds none.
function simdikiDeger(a: Ayarlar, adi: string, anahtar: string, yoksa: string | number): string | number {
  const v = kaydi(a, adi)[anahtar];
  return typeof v === 'string' || typeof v === 'number' ? v : yoksa;
}
