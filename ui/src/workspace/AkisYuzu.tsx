import type { ComponentChildren } from 'preact';
import { useEffect, useRef, useState } from 'preact/hooks';

import type { Ayarlar } from './duzenleyici';
import type { YuzBilgisi } from './onizleme';
import { akisDetayi, kaydirmaAlani } from './yuzAkisi';
import { useYuzGorunumu } from './yuzGorunumu';
import { Kilavuzlar } from './YuzOnizleme';

const YAKINLIK = '900px';
const GORUNMEYEN = 1_000_000;

interface Olcu {
  en: number;
  boy: number;
}

// A face of the column other than the shown one. Its picture exists only while the face is near
// the visible part (leaving lets its frames go); visible faces are drawn first; a click shows it.
export function AkisYuzu(props: {
  kimlik: string;
  ayarlar: Ayarlar;
  yuz: number;
  yok: boolean;
  oran: Olcu; // the shown face's size, until this face's own is known
  sec: (yuz: number) => void;
  genislik?: number; // the shown face's paper width on screen
  katman?: (b: YuzBilgisi) => ComponentChildren; // drawn over the guides (the measuring layer)
}) {
  const kutu = useRef<HTMLElement>(null);
  const [yakin, setYakin] = useState(false);
  const [gorunur, setGorunur] = useState(false);
  const [genislik, setGenislik] = useState(0);
  const [olcu, setOlcu] = useState(props.oran);
  const [baslik, setBaslik] = useState('');
  useEffect(() => {
    const k = kutu.current!;
    const yakinlik = new IntersectionObserver(([g]) => setYakin(g.isIntersecting), { root: kaydirmaAlani(k), rootMargin: YAKINLIK });
    const gorunme = new IntersectionObserver(([g]) => setGorunur(g.isIntersecting), { root: kaydirmaAlani(k) });
    const boy = new ResizeObserver(([g]) => setGenislik(g.contentRect.width));
    yakinlik.observe(k);
    gorunme.observe(k);
    boy.observe(k);
    return () => {
      yakinlik.disconnect();
      gorunme.disconnect();
      boy.disconnect();
    };
  }, []);
  return (
    <figure
      ref={kutu}
      class="akis-yuzu"
      data-yuz={props.yuz}
      style={props.genislik ? { width: `${props.genislik}px` } : undefined}
      onClick={() => props.sec(props.yuz)}
    >
      <div class="kagit" style={{ aspectRatio: `${olcu.en} / ${olcu.boy}` }}>
        {yakin && genislik > 0 ? (
          <AkisResmi {...props} olcu={olcu} setOlcu={setOlcu} genislik={genislik} oncelik={(gorunur ? 1 : GORUNMEYEN) + props.yuz} setBaslik={setBaslik} />
        ) : (
          <span class="yuz-bekliyor">Önizleme hazırlanıyor…</span>
        )}
      </div>
      <figcaption>{baslik}</figcaption>
    </figure>
  );
}

function AkisResmi(p: {
  kimlik: string;
  ayarlar: Ayarlar;
  yuz: number;
  yok: boolean;
  olcu: Olcu;
  setOlcu: (o: Olcu) => void;
  genislik: number;
  oncelik: number;
  setBaslik: (b: string) => void;
  katman?: (b: YuzBilgisi) => ComponentChildren;
}) {
  const detay = akisDetayi(p.genislik, p.olcu.en, p.olcu.boy, window.devicePixelRatio || 1);
  const durum = useYuzGorunumu(p.kimlik, p.ayarlar, p.yuz, detay, true, p.oncelik);
  const b = durum.kare?.bilgi;
  const ek = durum.pending ? ' · Güncelleniyor…' : durum.sharpening ? ' · Netleştiriliyor…' : '';
  useEffect(() => {
    if (b && (b.width !== p.olcu.en || b.height !== p.olcu.boy)) p.setOlcu({ en: b.width, boy: b.height });
  }, [b]);
  useEffect(() => p.setBaslik(b ? b.caption + ek : ''), [b, ek]);
  if (durum.error) return <p class="kart-hata">{durum.error}</p>;
  if (!b) return <span class="yuz-bekliyor">Önizleme hazırlanıyor…</span>;
  return (
    <>
      <img src={durum.kare!.url} alt={b.alt} draggable={false} />
      {!p.yok && <Kilavuzlar b={b} yalin />}
      {p.katman?.(b)}
    </>
  );
}
