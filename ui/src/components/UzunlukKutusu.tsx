import { useEffect, useRef, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import { kutuOlaylari } from './kutuOlaylari';

// A length in millimetres, shown and typed in the display unit. The unit rules are the native
// side's: how a value is written in the box, how typed text is read back (text left as it was
// shown keeps the exact value, so a round trip through cm or inch never drifts) and the arrow-key
// step. A typed value within the limits applies at once; on leaving, out-of-range text is clamped
// and unreadable text gives the old value back. Text already applied as it was typed is not sent
// again when the box is left: one typed value is one edit.
interface Ozellikler {
  deger: number;
  // May answer with a promise; once it settles the box shows the value then in force, so an edit
  // that was refused does not stay on screen.
  degistir: (mm: number, kutu: HTMLInputElement) => unknown;
  etiket: string;
  birim: string;
  enAz: number;
  enCok: number;
  adim?: number; // mm
  devreDisi?: boolean;
  id?: string;
}

const metinler = new Map<string, string>();
// The short name each display unit is written with after a box ("mm", "cm", "inç").
const birimAdlari = new Map<string, string>();
const anahtar = (mm: number, birim: string) => `${birim}:${mm}`;

async function kutuMetni(mm: number, birim: string): Promise<string> {
  const k = anahtar(mm, birim);
  const var_ = metinler.get(k);
  if (var_ !== undefined) return var_;
  const c = await engineCommand('uzunluk_bicimle', {
    degerler: [mm],
    birim,
  });
  birimAdlari.set(birim, c.birim);
  const metin = c.sonuclar[0]?.kutuMetni ?? '';
  if (metinler.size > 2000) metinler.clear();
  metinler.set(k, metin);
  return metin;
}

async function oku(metin: string, mevcut: number, birim: string): Promise<number | null> {
  const c = await engineCommand('uzunluk_oku', { metin, mevcut, birim });
  return c.mm;
}

export function UzunlukKutusu({ deger, degistir, etiket, birim, enAz, enCok, adim = 0.1, devreDisi, id }: Ozellikler) {
  const [metin, setMetin] = useState(metinler.get(anahtar(deger, birim)) ?? '');
  const odakta = useRef(false);
  const guncel = useRef(deger);
  guncel.current = deger;
  const sira = useRef(0);
  // The text last applied while typing and its edit (settled once the edit is answered).
  const uygulanan = useRef<{ metin: string; is: Promise<unknown> } | undefined>();

  useEffect(() => {
    let gecerli = true;
    void kutuMetni(deger, birim).then((m) => gecerli && !odakta.current && setMetin(m));
    return () => {
      gecerli = false;
    };
  }, [deger, birim]);

  const uygula = async (yazilan: string, kutu: HTMLInputElement, kelepce: boolean) => {
    const n = ++sira.current;
    const onceki = uygulanan.current;
    uygulanan.current = undefined;
    if (kelepce && onceki?.metin === yazilan) {
      await onceki.is.catch(() => undefined);
      if (n === sira.current && !odakta.current) setMetin(await kutuMetni(guncel.current, birim));
      return;
    }
    const mm = await oku(yazilan, deger, birim).catch(() => null);
    if (n !== sira.current) return;
    if (mm === null || !Number.isFinite(mm)) {
      if (kelepce) setMetin(await kutuMetni(deger, birim));
      return;
    }
    const yeni = kelepce ? Math.min(enCok, Math.max(enAz, mm)) : mm;
    if (yeni < enAz || yeni > enCok) return;
    const is = Promise.resolve(yeni !== deger ? degistir(yeni, kutu) : undefined);
    if (!kelepce) uygulanan.current = { metin: yazilan, is };
    await is;
    if (kelepce && !odakta.current) setMetin(await kutuMetni(guncel.current, birim));
  };

  return (
    <span class="uzunluk-alani">
      <input
        id={id}
        class="uzunluk-kutusu"
        data-kendi-kutusu
        inputMode="decimal"
        aria-label={etiket}
        value={metin}
        disabled={devreDisi}
        {...kutuOlaylari({
          odakta,
          yazildi: (k) => {
            setMetin(k.value);
            void uygula(k.value, k, false);
          },
          birakildi: (k) => void uygula(k.value, k, true),
          adimla: (yon, kaba, k) =>
            void (async () => {
              const yazilan = await oku(k.value, deger, birim).catch(() => null);
              const c = await engineCommand('uzunluk_adimi', {
                mevcut: deger,
                yazilan: yazilan ?? undefined,
                yon,
                kaba,
                enAz,
                enCok,
                adim,
              });
              sira.current++;
              setMetin(await kutuMetni(c.deger, birim));
              if (c.deger !== deger) degistir(c.deger, k);
            })(),
        })}
      />
      <span class="uzunluk-birimi" aria-hidden="true">
        {birimAdlari.get(birim)}
      </span>
    </span>
  );
}
