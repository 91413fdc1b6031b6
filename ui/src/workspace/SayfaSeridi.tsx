import { useEffect, useRef, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';

const YAKINLIK = '400px';
const onbellek = new Map<string, Promise<string>>();

// A page's thumbnail, made once per job and page and kept for the window's life.
function kucukResim(kimlik: string, sayfa: number): Promise<string> {
  const a = `${kimlik}|${sayfa}`;
  let s = onbellek.get(a);
  if (!s) {
    s = engineCommand<ArrayBuffer>('sayfa_kucuk_resmi', { kimlik, sayfa }).then((b) =>
      URL.createObjectURL(new Blob([b], { type: 'image/jpeg' })),
    );
    s.catch(() => onbellek.delete(a));
    onbellek.set(a, s);
  }
  return s;
}

// The job's pages as thumbnails; each is made when it comes near the visible part of the strip.
// The page of the chosen cell is marked and brought into view.
export function SayfaSeridi({ kimlik, sayfaSayisi, secili }: { kimlik: string; sayfaSayisi: number; secili?: number }) {
  return (
    <ol class="sayfa-seridi" aria-label="Sayfalar">
      {Array.from({ length: sayfaSayisi }, (_, i) => (
        <SayfaKucukResmi key={i} kimlik={kimlik} sayfa={i + 1} secili={secili === i + 1} />
      ))}
    </ol>
  );
}

function SayfaKucukResmi({ kimlik, sayfa, secili }: { kimlik: string; sayfa: number; secili: boolean }) {
  const kutu = useRef<HTMLLIElement>(null);
  const [url, setUrl] = useState('');
  useEffect(() => {
    let gecerli = true;
    const izle = new IntersectionObserver(([g]) => {
      if (!g.isIntersecting) return;
      izle.disconnect();
      kucukResim(kimlik, sayfa).then(
        (u) => gecerli && setUrl(u),
        () => {},
      );
    }, { rootMargin: YAKINLIK });
    izle.observe(kutu.current!);
    return () => {
      gecerli = false;
      izle.disconnect();
    };
  }, [kimlik, sayfa]);
  useEffect(() => {
    if (secili) kutu.current?.scrollIntoView({ block: 'nearest' });
  }, [secili]);
  return (
    <li ref={kutu} class={secili ? 'secili' : undefined} aria-current={secili || undefined}>
      {url ? <img src={url} alt={`Sayfa ${sayfa}`} /> : <span class="kucuk-bos" />}
      <span>{sayfa}</span>
    </li>
  );
}
