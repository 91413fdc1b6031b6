import { signal } from '@preact/signals';
import { useEffect, useRef, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';

const YAKINLIK = '400px';
const onbellek = new Map<string, Promise<string>>();
// Moves on when a job's pages changed in place, so the pictures shown are asked for again.
const nesil = signal(0);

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

// The pages of job `kimlik` changed in its PDF: their thumbnails are made again.
export function kucukResimleriUnut(kimlik: string): void {
  for (const [a, s] of onbellek) {
    if (!a.startsWith(`${kimlik}|`)) continue;
    onbellek.delete(a);
    void s.then(URL.revokeObjectURL, () => {});
  }
  nesil.value++;
}

// The picture of one entry, asked for when it comes near the visible part of the list.
export function SayfaListesiResmi({ kimlik, sayfa }: { kimlik: string; sayfa: number }) {
  const kutu = useRef<HTMLSpanElement>(null);
  const [url, setUrl] = useState('');
  const n = nesil.value;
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
  }, [kimlik, sayfa, n]);
  return (
    <span ref={kutu} class="sayfa-resmi">
      {url ? <img src={url} alt={`Sayfa ${sayfa}`} draggable={false} /> : <span class="kucuk-bos" />}
    </span>
  );
}
