import { useEffect, useRef, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import type { Ayarlar } from './duzenleyici';
import { kaydirmaAlani } from './yuzAkisi';
import { useYuzGorunumu } from './yuzGorunumu';

const KART_DETAYI = 760;
const YAKINLIK = '700px';
const GORUNMEYEN = 1_000_000;

// "Tüm tabakalar": a card per face. A card renders its picture only while it is near the visible
// area; visible cards go first, then by face index. A click shows that face.
export function TumTabakalar(props: {
  kimlik: string;
  ayarlar: Ayarlar;
  yuzSayisi: number;
  yok: boolean; // mode "none": pages, not sheets
  sec: (yuz: number) => void;
}) {
  // Every face's caption from the layout, so cards not drawn yet read as drawn ones do.
  const [basliklar, setBasliklar] = useState<string[]>([]);
  useEffect(() => {
    let gecerli = true;
    engineCommand('duzen_kur', { ayarlar: props.ayarlar, kusak: 0, yuzSayisi: 0, basliklar: true }).then(
      (c) => gecerli && setBasliklar(c.kisaBasliklar ?? []),
      () => undefined, // the layout's message is shown above the preview
    );
    return () => {
      gecerli = false;
    };
  }, [props.ayarlar]);
  return (
    <section class="tum-tabakalar" aria-label="Tüm tabakalar">
      {Array.from({ length: props.yuzSayisi }, (_, i) => (
        <Kart key={i} {...props} yuz={i} baslik={basliklar[i] ?? ''} />
      ))}
    </section>
  );
}

function Kart({
  kimlik,
  ayarlar,
  yuz,
  yok,
  sec,
  baslik,
}: {
  kimlik: string;
  ayarlar: Ayarlar;
  yuz: number;
  yok: boolean;
  sec: (yuz: number) => void;
  baslik: string;
}) {
  const kutu = useRef<HTMLButtonElement>(null);
  const [yakin, setYakin] = useState(false);
  const [gorunur, setGorunur] = useState(false);
  useEffect(() => {
    const yakinlik = new IntersectionObserver(([g]) => setYakin(g.isIntersecting), { root: kaydirmaAlani(kutu.current!), rootMargin: YAKINLIK });
    const gorunme = new IntersectionObserver(([g]) => setGorunur(g.isIntersecting), { root: kaydirmaAlani(kutu.current!) });
    yakinlik.observe(kutu.current!);
    gorunme.observe(kutu.current!);
    return () => {
      yakinlik.disconnect();
      gorunme.disconnect();
    };
  }, []);
  const durum = useYuzGorunumu(kimlik, ayarlar, yuz, KART_DETAYI, yakin, (gorunur ? 1 : GORUNMEYEN) + yuz);
  const b = durum.kare?.bilgi;
  const kisa = b?.shortCaption ?? baslik;
  return (
    <button
      ref={kutu}
      class="tabaka-karti"
      title={kisa ? `${yok ? '' : 'Tabaka '}${kisa} — açmak için tıkla` : undefined}
      onClick={() => sec(yuz)}
    >
      <div class="kart-kagit" style={b ? { aspectRatio: `${b.width} / ${b.height}` } : undefined}>
        {durum.kare && yakin ? <img src={durum.kare.url} alt={b!.alt} /> : <span>Çiziliyor…</span>}
        {durum.pending && durum.kare && <span class="kart-bekliyor" aria-label="Güncelleniyor" />}
      </div>
      <span class="kart-baslik">{kisa}</span>
      {durum.error && <span class="kart-hata">{durum.error}</span>}
    </button>
  );
}
