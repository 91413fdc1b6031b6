// A choice from one of the native option lists whose change is worked out by the caller (`sec`):
// once the edit is answered the box shows what is in force again, so a refused choice springs
// back.
import { Alan } from './Alanlar';
import { secenekler } from './secenekler';

interface Ozellikler {
  etiket: string;
  liste: string;
  deger: string;
  sec: (deger: string) => Promise<unknown>;
  gecerli: () => string;
}

export function SecenekListesi({ etiket, liste, deger, sec, gecerli }: Ozellikler) {
  return (
    <Alan etiket={etiket}>
      <select
        aria-label={etiket}
        value={deger}
        onChange={(e) => {
          const kutu = e.currentTarget;
          void sec(kutu.value)
            .catch(() => undefined)
            .then(() => (kutu.value = gecerli()));
        }}
      >
        {secenekler(liste).map((s) => (
          <option key={s.deger} value={String(s.deger)}>
            {s.etiket}
          </option>
        ))}
      </select>
    </Alan>
  );
}
