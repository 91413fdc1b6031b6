import { useEffect, useRef, useState } from 'preact/hooks';

import { kutuOlaylari } from './kutuOlaylari';
import { adimla, ayrilirkenUygula, sayiGoster, type Sinirlar, yazarkenUygula } from './sayiKutusu';

interface Ozellikler extends Sinirlar {
  deger: number;
  // The box itself comes along, so an editor can merge what is typed into it into one undo step.
  // It may answer with a promise; once that settles the box shows the value then in force, so a
  // refused value does not stay on screen.
  degistir: (deger: number, kutu: HTMLInputElement) => unknown;
  etiket: string;
  gecikme?: number; // ms before a typed value is applied; 0: at once
  devreDisi?: boolean;
  ipucu?: string;
  ek?: Record<`data-${string}`, string>; // marks that others find the box by
}

export function SayiKutusu({ deger, degistir, etiket, gecikme = 0, devreDisi, ipucu, ek, ...sinir }: Ozellikler) {
  const [metin, setMetin] = useState(sayiGoster(deger));
  const odakta = useRef(false);
  const bekleyen = useRef<ReturnType<typeof setTimeout>>();
  const kutu = useRef<HTMLInputElement>(null);
  const guncel = useRef(deger);
  guncel.current = deger;

  useEffect(() => {
    if (!odakta.current) setMetin(sayiGoster(deger));
  }, [deger]);
  useEffect(() => () => clearTimeout(bekleyen.current), []);

  const uygula = (x: number) => {
    clearTimeout(bekleyen.current);
    const k = kutu.current;
    if (!k) return;
    if (gecikme > 0) bekleyen.current = setTimeout(() => degistir(x, k), gecikme);
    else degistir(x, k);
  };
  const birak = async (girdi: HTMLInputElement) => {
    clearTimeout(bekleyen.current);
    const x = ayrilirkenUygula(girdi.value, deger, sinir);
    setMetin(sayiGoster(x ?? deger));
    if (x === null) return;
    await degistir(x, girdi);
    if (!odakta.current) setMetin(sayiGoster(guncel.current));
  };

  return (
    <input
      {...ek}
      ref={kutu}
      class="sayi-kutusu"
      data-kendi-kutusu
      inputMode="decimal"
      aria-label={etiket}
      title={ipucu}
      value={metin}
      disabled={devreDisi}
      {...kutuOlaylari({
        odakta,
        yazildi: (k) => {
          setMetin(k.value);
          const x = yazarkenUygula(k.value, sinir);
          if (x !== null) uygula(x);
        },
        birakildi: (k) => void birak(k),
        adimla: (yon, kaba, k) => {
          const x = adimla(deger, yon, kaba, sinir);
          setMetin(sayiGoster(x));
          degistir(x, k);
        },
      })}
    />
  );
}
