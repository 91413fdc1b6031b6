import type { ComponentChildren } from 'preact';
import { useEffect, useState } from 'preact/hooks';

import { AyarPaneli } from '../imposition/AyarPaneli';
import { type Duzenleyici as D, duzenleyiciAc, duzenleyiciKapat } from './duzenleyici';
import { SayfaListesiPaneli } from './SayfaListesiPaneli';

// The editor of one loaded job: the page list, the preview (`children`) and the settings panel.
export function Duzenleyici({ id, children }: { id: string; children: ComponentChildren }) {
  const [d, setD] = useState<D | undefined>();
  const [hata, setHata] = useState('');
  useEffect(() => {
    let gecerli = true;
    duzenleyiciAc(id).then(
      (x) => gecerli && setD(x),
      (e) => gecerli && setHata(e instanceof Error ? e.message : String(e)),
    );
    return () => {
      gecerli = false;
      void duzenleyiciKapat(id, false);
    };
  }, [id]);
  if (hata) return <p role="alert">{hata}</p>;
  if (!d) return null;
  return (
    <div class="duzenleyici">
      <SayfaListesiPaneli d={d} />
      {children}
      <AyarPaneli d={d} />
    </div>
  );
}
