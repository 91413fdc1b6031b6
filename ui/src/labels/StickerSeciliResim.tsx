// "Seçili resim": the image chosen in the list, its size, resolution and how many were placed, and
// its angle — left to the program or set by hand, stored in its per-image record.
import { sayiGoster } from '../components/sayiKutusu';
import { SayiKutusu } from '../components/SayiKutusu';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { sayfaSirasi } from '../workspace/sayfaListesi';
import { ogeYamasi } from './StickerAdetleri';
import { stickerDurumu } from './stickerDizimi';
import { aciNormalle, ogeler, sayfaAdi } from './stickerMetinleri';

export function StickerSeciliResim({ d }: { d: Duzenleyici }) {
  const ayarlar = d.ayarlar.value;
  const konum = d.secili.value[0];
  const sayfa = konum === undefined ? undefined : sayfaSirasi(ayarlar)[konum];
  if (typeof sayfa !== 'number')
    return (
      <p class="ipucu" aria-label="Seçili resim">
        Soldaki listeden ya da tabakadan bir resim seç: elle döndürebilirsin.
      </p>
    );
  const aci = ogeler(ayarlar)[String(sayfa)]?.aci;
  const koy = (x: number | undefined, kutu?: EventTarget | null) =>
    ogeYamasi(d, [sayfa], 'aci', x === undefined ? undefined : aciNormalle(x), kutu);
  const dondur = (fark: number) => koy((aci ?? 0) + fark);

  const hesap = stickerDurumu(d.id).value.gosterim;
  const iz = hesap?.izler[String(sayfa)];
  const px = (ayarlar.stickerKaynaklar as Record<string, { px?: [number, number] }> | undefined)?.[String(sayfa)]?.px;
  const dizilen = hesap?.sonuc.yerlesimler.filter((y) => y.id === `s${sayfa}`).length;
  const parcalar = [
    iz?.sekil && `${sayiGoster(Math.round(iz.sekil.kutu.w * 10) / 10)}×${sayiGoster(Math.round(iz.sekil.kutu.h * 10) / 10)} mm`,
    iz && px && `${Math.round(Math.min(px[0] / (iz.resimMm.w / 25.4), px[1] / (iz.resimMm.h / 25.4)))} dpi`,
    dizilen !== undefined && `${dizilen} adet dizildi`,
  ].filter(Boolean);

  return (
    <div class="sticker-secili" role="group" aria-label="Seçili resim">
      <h3>Seçili resim</h3>
      <p>
        <strong>{sayfaAdi(ayarlar, sayfa)}</strong>
        {parcalar.length > 0 && <span class="ipucu"> {parcalar.join(' · ')}</span>}
      </p>
      <p>{aci === undefined ? 'Açıyı program seçiyor' : 'Elle açı'}</p>
      <div class="alan-satiri">
        <SayiKutusu
          deger={aci ?? 0}
          etiket="Açı"
          enAz={-360}
          enCok={360}
          adim={15}
          degistir={(x, kutu) => koy(x, kutu)}
        />
        °
        <button title="15° sola" onClick={() => void dondur(-15)}>
          ↺ 15°
        </button>
        <button title="15° sağa" onClick={() => void dondur(15)}>
          ↻ 15°
        </button>
        <button title="90° sağa" onClick={() => void dondur(90)}>
          90°
        </button>
        <button title="Açıyı yine program seçsin" disabled={aci === undefined} onClick={() => void koy(undefined)}>
          Programa bırak
        </button>
      </div>
    </div>
  );
}
