import { useEffect, useRef, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';

const YAKINLIK = '400px';
const onbellek = new Map<string, Promise<string>>();

// A source page's thumbnail, made once per job and page and kept for the window's life.
function kucukResim(kimlik: string, sayfa: number): Promise<string> {
  const a = `${kimlik}|${sayfa}`;
  let s = onbellek.get(a);
  if (!s) {
    s = engineCommand('sayfa_kucuk_resmi', { kimlik, sayfa }).then((b) =>
      URL.createObjectURL(new Blob([b], { type: 'image/jpeg' })),
    );
    s.catch(() => onbellek.delete(a));
    onbellek.set(a, s);
  }
  return s;
}

// The picture of one entry, asked for when it comes near the visible part of the list.
export function SayfaListesiResmi({ kimlik, sayfa }: { kimlik: string; sayfa: number }) {
  const kutu = useRef<HTMLSpanElement>(null);
  const [url, setUrl] = useState('');
  useEffect(() => {
    let gecerli = true;
    setUrl('');
    const izle = new IntersectionObserver(
      ([g]) => {
        if (!g.isIntersecting) return;
        izle.disconnect();
        kucukResim(kimlik, sayfa).then(
          (u) => gecerli && setUrl(u),
          () => {},
        );
      },
      { rootMargin: YAKINLIK },
    );
    izle.observe(kutu.current!);
    return () => {
      gecerli = false;
      izle.disconnect();
    };
  }, [kimlik, sayfa]);
  return (
    <span ref={kutu} class="sayfa-resmi">
      {url ? <img src={url} alt={`Sayfa ${sayfa}`} draggable={false} /> : <span class="kucuk-bos" />}
    </span>
  );
}
