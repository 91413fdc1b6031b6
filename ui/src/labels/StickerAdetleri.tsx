// How many of each image a sticker job nests, kept in the per-image records: the box under each
// image of the list (empty: the image only fills the sheet), and under the list "Hepsine", which
// gives every image the same count, and "Adetleri temizle", which removes them all — each one edit.
import { useState } from 'preact/hooks';

import { SayiKutusu } from '../components/SayiKutusu';
import { hesaplanmisYama } from '../imposition/hesaplanmisYama';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { stickerDurumu } from './stickerDizimi';
import { hepsineOku, ogeleriKoy, ogeler, ortakAdet, sayfaAdi, stickerSayfalari } from './stickerMetinleri';

// One edit of the per-image records: field `alan` of `sayfalar` set, or removed when undefined.
export const ogeYamasi = (
  d: Duzenleyici,
  sayfalar: number[],
  alan: 'adet' | 'aci',
  deger: number | undefined,
  kutu?: EventTarget | null,
) => hesaplanmisYama(d, (a) => ({ stickerOgeler: ogeleriKoy(a, sayfalar, alan, deger) }), kutu);
const koy = (d: Duzenleyici, sayfalar: number[], adet: number | undefined, kutu?: EventTarget | null) =>
  ogeYamasi(d, sayfalar, 'adet', adet, kutu);

// The count box of image page `sayfa`, with how many the nesting shown placed.
export function StickerAdetKutusu({ d, sayfa }: { d: Duzenleyici; sayfa: number }) {
  const adet = ogeler(d.ayarlar.value)[String(sayfa)]?.adet;
  const id = `s${sayfa}`;
  const dizilen = stickerDurumu(d.id).value.gosterim?.sonuc.yerlesimler.filter((y) => y.id === id).length;
  const baslik =
    (adet === undefined
      ? 'Boş: bu resim yalnız tabakayı doldururken kullanılır. Kesin adet için sayı yaz.'
      : `Bu resimden en az ${adet} adet.`) + (dizilen ? ` Dizimde ${dizilen} tane var.` : '');
  return (
    <label class="adet" title={baslik}>
      <SayiKutusu
        deger={adet ?? NaN}
        etiket={`${sayfaAdi(d.ayarlar.value, sayfa)} adedi`}
        enAz={0}
        enCok={100000}
        adim={1}
        ek={{ 'data-sticker-adedi': String(sayfa) }}
        degistir={(x, kutu) => koy(d, [sayfa], Math.floor(x), kutu)}
      />
      <span>{dizilen ? `${dizilen} ad.` : 'adet'}</span>
    </label>
  );
}

export function StickerHepsine({ d }: { d: Duzenleyici }) {
  const ayarlar = d.ayarlar.value;
  const sayfalar = stickerSayfalari(ayarlar);
  const ortak = ortakAdet(ayarlar, sayfalar);
  const [yazilan, setYazilan] = useState<string | undefined>();
  return (
    <div class="sayfa-adetleri">
      <label title="Bütün tasarımlara aynı adet: yaz, Enter'a bas. Geri al tek adımda geri alır.">
        Hepsine
        <input
          inputMode="numeric"
          aria-label="Hepsine"
          placeholder="doldur"
          value={yazilan ?? (ortak === undefined ? '' : String(ortak))}
          onInput={(e) => setYazilan(e.currentTarget.value)}
          onKeyDown={(e) => {
            if (e.key !== 'Enter') return;
            const n = hepsineOku(e.currentTarget.value);
            if (n !== null) void koy(d, sayfalar, n).then(() => setYazilan(undefined));
          }}
          onBlur={() => setYazilan(undefined)}
        />
      </label>
      <button title="Bütün adetleri sil: resimler yalnız tabakayı doldururken kullanılır" onClick={() => void koy(d, sayfalar, undefined)}>
        Adetleri temizle
      </button>
    </div>
  );
}
