import { disaAktarimiAc } from '../imposition/disaAktarim';
import type { Duzenleyici } from './duzenleyici';
import type { Gorunum } from './gorunum';
import { type AdimEylemi, duzenSecili, isAdimlari } from './isAdimlari';

const VURGU_SURESI = 1600;
const DENEME = 20; // frames to wait for a panel to show what was asked of it

// Runs `yap` on the element `bul` finds once it is there (panels draw what is asked of them in
// their next frames); gives up quietly after a few frames.
function bulununca(bul: () => Element | null | undefined, yap: (o: HTMLElement) => void, kalan = DENEME): void {
  const o = bul();
  if (o instanceof HTMLElement) yap(o);
  else if (kalan > 0) requestAnimationFrame(() => bulununca(bul, yap, kalan - 1));
}

// A field by its label: its own aria-label or the text of a label that names it.
export function etiketliAlan(kok: Element, ad: string): HTMLElement | undefined {
  for (const o of kok.querySelectorAll<HTMLInputElement>('input, select, textarea')) {
    if (o.getAttribute('aria-label')?.trim() === ad) return o;
    if ([...(o.labels ?? [])].some((l) => l.textContent?.trim() === ad)) return o;
  }
  return undefined;
}

function adimiYap(eylem: AdimEylemi, d: Duzenleyici, g: Gorunum, kok: Element): void {
  const panelleriAc = () => {
    g.odak.value = false;
    g.sayfalar.value = true;
  };
  const odakla = (o: HTMLElement) => {
    o.scrollIntoView({ block: 'nearest' });
    o.focus();
  };
  switch (eylem) {
    case 'sayfalar':
      panelleriAc();
      return;
    case 'duzen':
      if (!duzenSecili(d.ayarlar.peek())) {
        kok.querySelector('[data-is-tipi-secici]')?.scrollIntoView({ block: 'start' });
        return;
      }
      g.odak.value = false;
      d.acikBolum.value = 'duzen';
      bulununca(() => kok.querySelector('[data-kip-karti][aria-pressed="true"]'), odakla);
      return;
    case 'adet':
      panelleriAc();
      if (d.ayarlar.peek().mode === 'none') {
        bulununca(() => kok.querySelector('[data-adet-kutusu]'), odakla);
        return;
      }
      d.acikBolum.value = 'tabaka';
      bulununca(() => etiketliAlan(kok, 'Tabaka eni'), odakla);
      bulununca(
        () => kok.querySelector('[data-adet-kutusu]'),
        () => {
          const kutular = [...kok.querySelectorAll('[data-adet-kutusu]')];
          kutular.forEach((k) => k.classList.add('vurgulu'));
          setTimeout(() => kutular.forEach((k) => k.classList.remove('vurgulu')), VURGU_SURESI);
        },
      );
      return;
    case 'sutun':
      g.odak.value = false;
      d.acikBolum.value = 'tabaka';
      bulununca(() => etiketliAlan(kok, 'Sütun'), odakla);
      return;
    case 'disa':
      void disaAktarimiAc();
  }
}

const DURUM_ADI = { bitti: 'tamam', sirada: 'sıradaki', bekliyor: 'bekliyor', uyari: 'uyarı' } as const;

// "İş adımları": four numbered steps from the file to the PDF; each leads to where it is done.
export function AdimSeridi({ d, g }: { d: Duzenleyici; g: Gorunum }) {
  const adimlar = isAdimlari(d.ayarlar.value, d.duzen.value);
  return (
    <ol class="adim-seridi" aria-label="İş adımları">
      {adimlar.map((a) => (
        <li key={a.no}>
          <button
            class={`adim adim-${a.durum}`}
            aria-label={`${a.no}. adım: ${a.ad}`}
            title={`${a.ad} (${DURUM_ADI[a.durum]})`}
            onClick={(e) => {
              const kok = e.currentTarget.closest('.duzenleyici');
              if (kok) adimiYap(a.eylem, d, g, kok);
            }}
          >
            <span class="adim-no" aria-hidden="true">
              {a.durum === 'bitti' ? '✓' : a.no}
            </span>
            <span class="adim-adi">{a.ad}</span>
            <span class="adim-kisa" aria-hidden="true">
              {a.kisa}
            </span>
          </button>
        </li>
      ))}
    </ol>
  );
}
