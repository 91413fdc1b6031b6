import type { ComponentChildren } from 'preact';
import { useEffect, useRef } from 'preact/hooks';

import { AkisYuzu } from './AkisYuzu';
import type { Ayarlar } from './duzenleyici';
import type { YuzBilgisi } from './onizleme';
import { akisPenceresi, alttakiler, usttekiler } from './yuzAkisi';

// With more than one face the preview is a column of the faces around the shown one, the shown
// face in its place with everything drawn over it and scrolled into view when it changes. The
// other faces have the shown paper's width.
export function YuzSutunu(props: {
  kimlik: string;
  ayarlar: Ayarlar;
  yuzSayisi: number;
  gosterilen: number;
  yok: boolean;
  sec: (yuz: number) => void;
  genislik?: number;
  katman: (yuz: number) => (b: YuzBilgisi) => ComponentChildren;
  children: ComponentChildren;
}) {
  const { kimlik, ayarlar, yuzSayisi, gosterilen, yok, sec, genislik, katman, children } = props;
  const ana = useRef<HTMLDivElement>(null);
  useEffect(() => ana.current?.scrollIntoView({ block: 'nearest' }), [gosterilen]);
  if (yuzSayisi <= 1) return <>{children}</>;
  const p = akisPenceresi(gosterilen, yuzSayisi);
  const oran = { en: Number((ayarlar as { sw?: number }).sw) || 1, boy: Number((ayarlar as { sh?: number }).sh) || 1 };
  const yuzler = [];
  for (let i = p.ilk; i <= p.son; i++) {
    yuzler.push(
      i === gosterilen ? (
        <div key={i} ref={ana} class="gosterilen-yuz">
          {children}
        </div>
      ) : (
        <AkisYuzu
          key={i}
          kimlik={kimlik}
          ayarlar={ayarlar}
          yuz={i}
          yok={yok}
          oran={oran}
          sec={sec}
          genislik={genislik}
          katman={katman(i)}
        />
      ),
    );
  }
  return (
    <div class="yuz-sutunu">
      {p.ustte > 0 && <p class="akis-notu">{usttekiler(p.ustte)}</p>}
      {yuzler}
      {p.altta > 0 && <p class="akis-notu">{alttakiler(p.altta)}</p>}
    </div>
  );
}
