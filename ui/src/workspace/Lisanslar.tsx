import { useEffect, useState } from 'preact/hooks';

import { kabukKomutu } from '../bridge/komutlar';
import type { Bilesen } from '../bridge/komutTurleri';

declare const __ARAYUZ_SURUMLERI__: Record<string, string>;

// The interface's own libraries; the native side lists the ones linked into the program.
const ARAYUZ: Bilesen[] = [
  { ad: 'Preact', surum: __ARAYUZ_SURUMLERI__['preact'], lisans: 'MIT', dosya: 'preact.txt' },
  { ad: '@preact/signals', surum: __ARAYUZ_SURUMLERI__['@preact/signals'], lisans: 'MIT', dosya: 'preact-signals.txt' },
  {
    ad: '@preact/signals-core',
    surum: __ARAYUZ_SURUMLERI__['@preact/signals-core'],
    lisans: 'MIT',
    dosya: 'preact-signals-core.txt',
  },
];

const siraya = (liste: Bilesen[]) => [...liste].sort((a, b) => a.ad.localeCompare(b.ad, 'tr'));

// The open-source components with version and licence; a click on a name shows its licence text.
export function Lisanslar() {
  const [liste, setListe] = useState<Bilesen[]>(siraya(ARAYUZ));
  const [metin, setMetin] = useState<{ ad: string; metin: string } | null>(null);
  useEffect(() => {
    kabukKomutu('acik_kaynak_bilesenleri')
      .then((yerel) => setListe(siraya([...yerel, ...ARAYUZ])))
      .catch(() => {});
  }, []);
  const goster = async (b: Bilesen) => {
    if (metin?.ad === b.ad) return setMetin(null);
    try {
      const cevap = await fetch(`/lisanslar/${b.dosya}`);
      setMetin({ ad: b.ad, metin: cevap.ok ? await cevap.text() : `${b.lisans}` });
    } catch {
      setMetin({ ad: b.ad, metin: b.lisans });
    }
  };
  return (
    <div class="lisanslar">
      <ul aria-label="Açık kaynak bileşenleri">
        {liste.map((b) => (
          <li key={b.ad}>
            <button class="baglanti" aria-expanded={metin?.ad === b.ad} onClick={() => goster(b)}>
              {b.ad}
            </button>{' '}
            <span class="surum">{b.surum}</span> · <span class="lisans">{b.lisans}</span>
          </li>
        ))}
      </ul>
      {metin && (
        <pre class="lisans-metni" aria-label={`${metin.ad} lisansı`} tabIndex={0}>
          {metin.metin}
        </pre>
      )}
    </div>
  );
}
