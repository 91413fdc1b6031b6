// A choice stored in a nested record of the settings (`brosur`, `slug`): the record is sent whole
// with the chosen value in place. Numbers stay numbers.
import type { Duzenleyici } from '../../workspace/duzenleyici';
import { Alan } from '../alanlar/Alanlar';
import type { Secenek } from '../alanlar/secenekler';
import { kayitYamasi } from './isaretBilgisi';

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
    <Alan etiket={etiket}>
      <select
        aria-label={etiket}
        value={String(deger)}
        onChange={(e) => {
          const secilen = secenekler.find((s) => String(s.deger) === e.currentTarget.value);
          if (secilen) void kayitYamasi(d, kayit, { [anahtar]: secilen.deger });
        }}
      >
        {secenekler.map((s) => (
          <option key={s.deger} value={String(s.deger)}>
            {s.etiket}
          </option>
        ))}
      </select>
    </Alan>
  );
}
