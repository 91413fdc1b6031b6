import { useEffect, useRef, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import type { Duzenleyici } from './duzenleyici';
import { acilacakBoy, adetVar, hepsineKutusu, kartDuzeni, type Satir } from './sayfaListesi';
import { ADEDI_AC_IPUCU, adediAcEtiketi, adetOzeti, HEPSINE_IPUCU, sayi } from './sayfaListesiMetinleri';
import { enDoluYuz, gridGozu } from './sayfaListesiYuzleri';

// "Adedi listeye aç" is offered for an expanded list of at most this many entries.
const ACILABILIR = 2000;

// Under the list: the common quantity box, the quantity summary and the button that writes the
// quantities out as pages.
export function SayfaListesiAdetleri({ d, satirlar }: { d: Duzenleyici; satirlar: Satir[] }) {
  const ayarlar = d.ayarlar.value;
  const hepsine = hepsineKutusu(ayarlar, satirlar);
  const { genisleme, goz } = useAdetBilgisi(d);
  const duzen = d.duzen.value;
  const adet = duzen?.adet;
  const ozet =
    adetVar(ayarlar) && adet && duzen?.yuzToplami !== undefined
      ? adetOzeti({
          istenen: adet.istenen,
          basilan: adet.basilan,
          tabaka: ayarlar.duplex === true ? Math.ceil(duzen.yuzToplami / 2) : duzen.yuzToplami,
          goz: goz ?? gridGozu(ayarlar),
          kart: kartDuzeni(ayarlar),
          kip: ayarlar.mode,
        })
      : undefined;
  const acilacak = genisleme === undefined ? undefined : acilacakBoy(ayarlar, genisleme);
  const acilir = acilacak !== undefined && acilacak <= ACILABILIR;
  if (!hepsine && !ozet && !acilir) return null;
  return (
    <div class="sayfa-adetleri">
      {hepsine && <HepsineKutusu d={d} ortak={hepsine.ortak} />}
      {ozet && <p class="adet-ozeti">{ozet}</p>}
      {acilir && (
        <button title={ADEDI_AC_IPUCU} onClick={() => void d.duzenle({ tur: 'adedi_ac' })}>
          {adediAcEtiketi(acilacak)}
        </button>
      )}
    </div>
  );
}

// The length of the quantity-expanded list (none when quantities change nothing) and, for a
// mixed-size job, the fullest face's cells; both asked again whenever the settings change.
function useAdetBilgisi(d: Duzenleyici): { genisleme?: number; goz?: number } {
  const ayarlar = d.ayarlar.value;
  const karisik = d.duzen.value?.karisik === true;
  const [bilgi, setBilgi] = useState<{ genisleme?: number; goz?: number }>({});
  useEffect(() => {
    if (!adetVar(ayarlar)) {
      setBilgi({});
      return;
    }
    let gecerli = true;
    const genisleme = engineCommand('duzen_bilgisi', { ayarlar }).then(
      (c) => c.genislemeBoyu ?? undefined,
      () => undefined,
    );
    const goz = karisik ? enDoluYuz(ayarlar, d.birim.peek()).catch(() => undefined) : Promise.resolve(undefined);
    void Promise.all([genisleme, goz]).then(([g, z]) => gecerli && setBilgi({ genisleme: g, goz: z }));
    return () => {
      gecerli = false;
    };
  }, [ayarlar, karisik]);
  return bilgi;
}

// "Hepsine": typed text is applied to every entry when the box is left (Enter leaves it); Esc
// leaves it without applying. It shows the quantity all entries share, else "—".
function HepsineKutusu({ d, ortak }: { d: Duzenleyici; ortak: number | undefined }) {
  const gosterilen = ortak === undefined ? '' : sayi(ortak);
  const [metin, setMetin] = useState(gosterilen);
  const odakta = useRef(false);
  const vazgec = useRef(false);
  useEffect(() => {
    if (!odakta.current) setMetin(gosterilen);
  }, [gosterilen]);
  return (
    <label class="hepsine" title={HEPSINE_IPUCU}>
      <span>Hepsine</span>
      <input
        type="text"
        inputMode="numeric"
        placeholder="—"
        value={metin}
        onFocus={() => {
          odakta.current = true;
          vazgec.current = false;
        }}
        onInput={(e) => setMetin(e.currentTarget.value)}
        onKeyDown={(e) => {
          if (e.key !== 'Enter' && e.key !== 'Escape') return;
          e.preventDefault();
          vazgec.current = e.key === 'Escape';
          e.currentTarget.blur();
        }}
        onBlur={(e) => {
          odakta.current = false;
          const yazilan = e.currentTarget.value.trim();
          setMetin(gosterilen);
          if (!vazgec.current && yazilan && yazilan !== gosterilen) void d.duzenle({ tur: 'hepsine', metin: yazilan });
        }}
      />
    </label>
  );
}
