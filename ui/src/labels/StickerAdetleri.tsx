// "Adet": how many of each image are nested. An empty box leaves the image to filling the sheet;
// "Hepsine" gives every image the same count and "Adetleri temizle" removes them all, each as one
// edit of the per-image records.
import { useState } from 'preact/hooks';

import { SayiKutusu } from '../components/SayiKutusu';
import { hesaplanmisYama } from '../imposition/hesaplanmisYama';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { adetleriKoy, hepsineOku, ogeler, ortakAdet, sayfaAdi, stickerSayfalari } from './stickerMetinleri';
import type { StickerHesabi } from './stickerTurleri';

export function StickerAdetleri({ d, hesap }: { d: Duzenleyici; hesap?: StickerHesabi }) {
  const ayarlar = d.ayarlar.value;
  const sayfalar = stickerSayfalari(ayarlar);
  const o = ogeler(ayarlar);
  const ortak = ortakAdet(ayarlar, sayfalar);
  const [hepsine, setHepsine] = useState<string | undefined>();
  const koy = (hangi: number[], adet: number | undefined, kutu?: EventTarget | null) =>
    hesaplanmisYama(d, (a) => ({ stickerOgeler: adetleriKoy(a, hangi, adet) }), kutu);
  const dizilen = new Map<string, number>();
  for (const y of hesap?.sonuc.yerlesimler ?? []) dizilen.set(y.id, (dizilen.get(y.id) ?? 0) + 1);

  return (
    <div class="sticker-adetleri" role="group" aria-label="Adet">
      <h3>Adet</h3>
      <p class="ipucu">
        Her resmin adedi soldaki listede, resmin altında; hepsine aynı adet için listenin üstündeki "Hepsine" kutusu.
        Boş: yalnız tabakayı doldururken kullanılır. 0: basılmaz.
      </p>
      <div class="alan-satiri">
        <label title="Bütün tasarımlara aynı adet: yaz, Enter'a bas. Geri al tek adımda geri alır.">
          Hepsine
          <input
            inputMode="numeric"
            aria-label="Hepsine"
            placeholder="doldur"
            value={hepsine ?? (ortak === undefined ? '' : String(ortak))}
            onInput={(e) => setHepsine(e.currentTarget.value)}
            onKeyDown={(e) => {
              if (e.key !== 'Enter') return;
              const n = hepsineOku(e.currentTarget.value);
              if (n !== null) void koy(sayfalar, n).then(() => setHepsine(undefined));
            }}
          />
        </label>
        <button title="Bütün adetleri sil: resimler yalnız tabakayı doldururken kullanılır" onClick={() => void koy(sayfalar, undefined)}>
          Adetleri temizle
        </button>
      </div>
      <ul class="sticker-resimleri" aria-label="Resimlerin adedi">
        {sayfalar.map((s) => {
          const adet = o[String(s)]?.adet;
          const k = dizilen.get(`s${s}`);
          const baslik =
            (adet === undefined
              ? 'Boş: bu resim yalnız tabakayı doldururken kullanılır. Kesin adet için sayı yaz.'
              : `Bu resimden en az ${adet} adet.`) + (k ? ` Dizimde ${k} tane var.` : '');
          const ad = sayfaAdi(ayarlar, s);
          return (
            <li key={s} title={baslik}>
              <span>{ad}</span>
              <SayiKutusu
                deger={adet ?? NaN}
                etiket={`${ad} adedi`}
                enAz={0}
                enCok={100000}
                adim={1}
                degistir={(x, kutu) => koy([s], Math.floor(x), kutu)}
              />
              <span>{k ? `${k} ad.` : 'adet'}</span>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
