// Fields of the settings panel, each bound to one key of the open editor's settings. A change goes
// to the editor as a patch; a box passes itself along so that typing in it makes one undo step.
// A choice the native side refuses leaves the control showing the settings in force again.
import type { ComponentChildren } from 'preact';

import { SayiKutusu } from '../../components/SayiKutusu';
import { UzunlukKutusu } from '../../components/UzunlukKutusu';
import type { Ayarlar, Duzenleyici } from '../../workspace/duzenleyici';
import type { AyarAnahtari } from '../ayarAnahtarlari';
import type { Secenek } from './secenekler';

import './alanlar.css';

interface Bagli {
  d: Duzenleyici;
  anahtar: AyarAnahtari;
  etiket: string;
}

// A value of the settings, or `yoksa` when the key is absent or of another kind.
export function sayiAyari(a: Ayarlar, anahtar: string, yoksa = 0): number {
  const x = a[anahtar];
  return typeof x === 'number' && Number.isFinite(x) ? x : yoksa;
}

export function Alan({ etiket, children }: { etiket: string; children: ComponentChildren }) {
  return (
    <label class="alan">
      <span class="alan-etiketi">{etiket}</span>
      {children}
    </label>
  );
}

// Two fields side by side (width and height, X and Y).
export function AlanCifti({ children }: { children: ComponentChildren }) {
  return <div class="alan-cifti">{children}</div>;
}

export function Ipucu({ metin }: { metin?: string | null }) {
  return metin ? <p class="ipucu">{metin}</p> : null;
}

// A length in millimetres, shown in the display unit; `enAz`, `enCok` in millimetres.
export function UzunlukAlani({ d, anahtar, etiket, enAz, enCok }: Bagli & { enAz: number; enCok: number }) {
  return (
    <Alan etiket={etiket}>
      <UzunlukKutusu
        deger={sayiAyari(d.ayarlar.value, anahtar)}
        birim={d.birim.value}
        etiket={etiket}
        enAz={enAz}
        enCok={enCok}
        degistir={(mm, kutu) => d.yama({ [anahtar]: mm }, kutu)}
      />
    </Alan>
  );
}

// A whole count; `yazildi` hears every value that was applied from the box.
export function SayiAlani({
  d,
  anahtar,
  etiket,
  enAz,
  enCok,
  yoksa = enAz,
  yazildi,
}: Bagli & { enAz: number; enCok: number; yoksa?: number; yazildi?: (x: number) => void }) {
  return (
    <Alan etiket={etiket}>
      <SayiKutusu
        deger={sayiAyari(d.ayarlar.value, anahtar, yoksa)}
        etiket={etiket}
        enAz={enAz}
        enCok={enCok}
        adim={1}
        degistir={(x, kutu) => {
          const n = Math.floor(x);
          yazildi?.(n);
          return d.yama({ [anahtar]: n }, kutu);
        }}
      />
    </Alan>
  );
}

// A list showing `deger`. `sec` applies a choice; once it settles the list shows `simdiki()`, so a
// choice the native side refused does not stay on screen.
export function Secim({
  etiket,
  deger,
  secenekler,
  sec,
  simdiki,
}: {
  etiket: string;
  deger: string | number;
  secenekler: Secenek[];
  sec: (deger: string | number) => Promise<unknown>;
  simdiki: () => string | number;
}) {
  return (
    <Alan etiket={etiket}>
      <select
        aria-label={etiket}
        value={String(deger)}
        onChange={(e) => {
          const kutu = e.currentTarget;
          const secilen = secenekler.find((s) => String(s.deger) === kutu.value);
          if (!secilen) return;
          void sec(secilen.deger).then(() => (kutu.value = String(simdiki())));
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

// One of a list bound to a key. `yama` turns the chosen value into the patch (default: the key set
// to it).
export function SecimAlani({
  d,
  anahtar,
  etiket,
  secenekler,
  yoksa,
  yama = (deger) => ({ [anahtar]: deger }),
}: Bagli & { secenekler: Secenek[]; yoksa: string | number; yama?: (deger: string | number) => Ayarlar }) {
  const simdiki = (a: Ayarlar) => String(a[anahtar] ?? yoksa);
  return (
    <Secim
      etiket={etiket}
      deger={simdiki(d.ayarlar.value)}
      secenekler={secenekler}
      sec={(x) => d.yama(yama(x))}
      simdiki={() => simdiki(d.ayarlar.peek())}
    />
  );
}

// A check box showing `acik`. `degistir` applies a change; once it settles the box shows
// `simdiki()`, so a refused change does not stay on screen.
export function Onay({
  etiket,
  acik,
  degistir,
  simdiki,
}: {
  etiket: string;
  acik: boolean;
  degistir: (acik: boolean) => Promise<unknown>;
  simdiki: () => boolean;
}) {
  return (
    <label class="onay-alani">
      <input
        type="checkbox"
        checked={acik}
        onChange={(e) => {
          const kutu = e.currentTarget;
          void degistir(kutu.checked).then(() => (kutu.checked = simdiki()));
        }}
      />
      {etiket}
    </label>
  );
}

// An on/off setting; `yoksa` is its meaning when the key is absent.
export function OnayAlani({ d, anahtar, etiket, yoksa = false }: Bagli & { yoksa?: boolean }) {
  const acik = (a: Ayarlar) => (typeof a[anahtar] === 'boolean' ? (a[anahtar] as boolean) : yoksa);
  return (
    <Onay
      etiket={etiket}
      acik={acik(d.ayarlar.value)}
      degistir={(x) => d.yama({ [anahtar]: x })}
      simdiki={() => acik(d.ayarlar.peek())}
    />
  );
}
