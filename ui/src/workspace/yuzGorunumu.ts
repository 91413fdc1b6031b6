// One on-screen view of a face: which picture it shows for the face, settings and detail it is
// asked for, and whether that picture is current ("pending" while it belongs to other settings,
// "sharpening" while a sharper one of the same settings is made). A first picture is asked for
// at once, as the view is laid out (before the effects of the other panels send what they ask of
// the same change, so its request is not queued behind theirs), a sharper one 250 ms after the
// last change, so zooming does not render per step; any newer change cancels the waiting request. Frames are
// released when the view goes away. `oncelik` 0 is the job's main view, drawn before any other
// view's faces; the other views ask from 1 up (visible ones first).
import { useEffect, useLayoutEffect, useRef, useState } from 'preact/hooks';

import { type Kare, KareDeposu, kareAnahtari } from './kareDeposu';
import { IPTAL, OLUSTURULAMADI, resmiBirak, type YuzBilgisi, yuzResmi } from './onizleme';
import type { Ayarlar } from './duzenleyici';

export interface YuzDurumu {
  kare: Kare<YuzBilgisi> | null;
  pending: boolean;
  sharpening: boolean;
  error: string;
}

const NETLESTIRME_GECIKMESI = 250;

export function useYuzGorunumu(
  kimlik: string,
  ayarlar: Ayarlar,
  yuz: number,
  detay: number,
  etkin = true,
  oncelik = 0,
): YuzDurumu {
  const depo = useRef<KareDeposu<YuzBilgisi>>();
  if (!depo.current) depo.current = new KareDeposu<YuzBilgisi>((k) => resmiBirak(k.url));
  const [durum, setDurum] = useState<YuzDurumu>({ kare: null, pending: true, sharpening: false, error: '' });
  const gosterilen = useRef<Kare<YuzBilgisi> | null>(null);
  const anahtar = kareAnahtari(yuz, ayarlar);

  useEffect(() => () => depo.current!.temizle(), [kimlik]);

  useLayoutEffect(() => {
    if (!etkin) return;
    const d = depo.current!;
    const secim = d.sec(anahtar, detay, gosterilen.current);
    gosterilen.current = secim.kare;
    setDurum({
      kare: secim.kare,
      pending: !secim.ait,
      sharpening: secim.ait && secim.ciz,
      error: '',
    });
    if (!secim.ciz) return;
    let gecerli = true;
    const iste = () =>
      yuzResmi(kimlik, ayarlar, yuz, detay, oncelik).then(
        ({ url, bilgi }) => {
          const kare: Kare<YuzBilgisi> = { anahtar, detay, piksel: bilgi.pixels, url, bilgi };
          d.ekle(kare);
          if (!gecerli) return;
          gosterilen.current = kare;
          setDurum({ kare, pending: false, sharpening: false, error: '' });
        },
        (hata: Error) => {
          if (!gecerli || hata.message === IPTAL) return;
          setDurum((s) => ({ ...s, pending: false, sharpening: false, error: hata.message || OLUSTURULAMADI }));
        },
      );
    let zamanlayici: ReturnType<typeof setTimeout> | undefined;
    if (secim.ait) zamanlayici = setTimeout(iste, NETLESTIRME_GECIKMESI);
    else void iste();
    return () => {
      gecerli = false;
      clearTimeout(zamanlayici);
    };
  }, [kimlik, anahtar, detay, etkin, oncelik]);

  return durum;
}
