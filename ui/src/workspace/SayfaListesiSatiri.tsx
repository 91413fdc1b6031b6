import { memo } from 'preact/compat';

import { SayiKutusu } from '../components/SayiKutusu';
import { StickerAdetKutusu } from '../labels/StickerAdetleri';
import type { Duzenleyici } from './duzenleyici';
import { EN_COK_ADET, type Girdi, type Satir } from './sayfaListesi';
import { adetIpucu, ARKA_BOS, ARKA_BOS_IPUCU, BOS_SAYFA, sabitIpucu, sabitYazisi } from './sayfaListesiMetinleri';
import { SayfaListesiResmi } from './SayfaListesiResmi';

export interface SatirOlaylari {
  tikla: (konum: number, e: MouseEvent | KeyboardEvent) => void;
  menu: (konum: number, e: MouseEvent) => void;
  surukle: (satir: number | undefined) => void;
  uzerinde: (satir: number, alta: boolean) => void;
  birak: () => void;
}

interface Ozellikler {
  d: Duzenleyici;
  satir: Satir;
  sira: number; // the row's index: the position, or the card in card mode
  adet?: number; // the quantity its box shows; none for a fixed face
  sticker: boolean; // a sticker job: the box is the image's count for nesting
  secili: number[]; // the row's positions in the selection
  gecerli?: number; // the current position, when it is in this row
  isaret?: 'ust' | 'alt'; // where a dragged entry would land
  olaylar: SatirOlaylari; // the same object for every render
}

const ayniGirdiler = (a: Girdi[], b: Girdi[]) =>
  a.length === b.length && a.every((g, i) => g.konum === b[i].konum && g.sayfa === b[i].sayfa && g.sabit === b[i].sabit);

// A long list re-renders only the rows an edit or a click changed.
function ayni(a: Ozellikler, b: Ozellikler): boolean {
  return (
    a.sira === b.sira &&
    a.adet === b.adet &&
    a.sticker === b.sticker &&
    a.gecerli === b.gecerli &&
    a.isaret === b.isaret &&
    a.satir.kart === b.satir.kart &&
    a.satir.adetKonumu === b.satir.adetKonumu &&
    ayniGirdiler(a.satir.girdiler, b.satir.girdiler) &&
    a.secili.length === b.secili.length &&
    a.secili.every((k, i) => k === b.secili[i])
  );
}

// One row of the page list: a page, or a card of front and back, with its quantity box.
export const SayfaListesiSatiri = memo(function SayfaListesiSatiri(p: Ozellikler) {
  const { d, satir, sira, adet, isaret, olaylar } = p;
  const kart = satir.kart !== undefined;
  const siniflar = ['sayfa-satiri', kart && 'kart-satiri', adet === 0 && 'atlaniyor', isaret && `birak-${isaret}`];
  return (
    <li
      class={siniflar.filter(Boolean).join(' ')}
      draggable
      data-satir={sira}
      onDragStart={(e) => {
        e.dataTransfer?.setData('text/plain', String(satir.anahtar));
        if (e.dataTransfer) e.dataTransfer.effectAllowed = 'move';
        olaylar.surukle(sira);
      }}
      onDragEnd={() => olaylar.surukle(undefined)}
      onDragOver={(e) => {
        e.preventDefault();
        const r = e.currentTarget.getBoundingClientRect();
        olaylar.uzerinde(sira, e.clientY > r.top + r.height / 2);
      }}
      onDrop={(e) => {
        e.preventDefault();
        olaylar.birak();
      }}
    >
      <div class="sayfa-girdileri">
        {satir.girdiler.map((g, i) => (
          <SayfaGirdisi
            key={g.konum}
            d={d}
            girdi={g}
            yuz={kart ? (i ? 'arka' : 'ön') : undefined}
            secili={p.secili.includes(g.konum)}
            gecerli={p.gecerli === g.konum}
            olaylar={olaylar}
          />
        ))}
        {kart && satir.girdiler.length === 1 && (
          <span class="arka-bos" title={ARKA_BOS_IPUCU}>
            {ARKA_BOS}
          </span>
        )}
      </div>
      {satir.girdiler[0].sabit ? (
        <span class="sabit-yuz" title={sabitIpucu(satir.girdiler[0].sabit)}>
          {sabitYazisi(satir.girdiler[0].sabit)}
        </span>
      ) : (
        <>
          {p.sticker && satir.girdiler[0].sayfa !== null && <StickerAdetKutusu d={d} sayfa={satir.girdiler[0].sayfa} />}
          {!p.sticker && adet !== undefined && <AdetKutusu d={d} konum={satir.adetKonumu!} kart={satir.kart} adet={adet} />}
        </>
      )}
    </li>
  );
}, ayni);

function SayfaGirdisi(p: { d: Duzenleyici; girdi: Girdi; yuz?: 'ön' | 'arka'; secili: boolean; gecerli: boolean; olaylar: SatirOlaylari }) {
  const { girdi, olaylar, secili, gecerli } = p;
  return (
    <div
      class={['sayfa-girdisi', secili && 'secili', gecerli && 'gecerli'].filter(Boolean).join(' ')}
      role="button"
      tabIndex={0}
      aria-pressed={secili}
      aria-label={`${girdi.konum + 1}. sayfa${p.yuz ? ` (${p.yuz})` : ''}`}
      data-konum={girdi.konum}
      data-sayfa={girdi.sayfa ?? 'bos'}
      onClick={(e) => olaylar.tikla(girdi.konum, e)}
      onKeyDown={(e) => {
        if (e.key === 'Enter' || e.key === ' ') {
          e.preventDefault();
          olaylar.tikla(girdi.konum, e);
        }
      }}
      onContextMenu={(e) => olaylar.menu(girdi.konum, e)}
    >
      {girdi.sayfa === null ? <span class="bos-sayfa">{BOS_SAYFA}</span> : <SayfaListesiResmi kimlik={p.d.id} sayfa={girdi.sayfa} />}
      <span class="sira-no">{girdi.konum + 1}</span>
      {p.yuz && <span class="yuz-adi">{p.yuz}</span>}
    </div>
  );
}

// The quantity of an entry (card). A refused value (the last printed entry set to 0) comes back
// from the editor unchanged, and the box shows the value in force again.
function AdetKutusu({ d, konum, kart, adet }: { d: Duzenleyici; konum: number; kart?: number; adet: number }) {
  return (
    <label class="adet">
      <SayiKutusu
        deger={adet}
        enAz={0}
        enCok={EN_COK_ADET}
        adim={1}
        etiket={kart === undefined ? `Sayfa ${konum + 1} adedi` : `Kart ${kart + 1} adedi`}
        ipucu={adetIpucu(adet, konum, kart)}
        ek={{ 'data-adet-kutusu': String(konum) }}
        degistir={(deger, kutu) => d.duzenle({ tur: 'adet', konum, deger }, kutu)}
      />
      <span>adet</span>
    </label>
  );
}
