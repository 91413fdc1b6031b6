// "Sticker dizimi": the sticker job's own section. While the job is open its computation follows
// the settings; the section shows the status (error, summary, progress with a bar and "İptal"),
// the settings, the counts and the nested sheets.
import { useEffect } from 'preact/hooks';

import { Bolum } from '../imposition/Bolum';
import { kayit } from '../imposition/hesaplanmisYama';
import { sayiAyari } from '../imposition/alanlar/Alanlar';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { StickerAyarlari } from './StickerAyarlari';
import { StickerSeciliResim } from './StickerSeciliResim';
import { girdiDegisti, stickerDiz, stickerDurumu, stickerIptal } from './stickerDizimi';
import { denetimMetni, ozet, sigmayanlarMetni } from './stickerMetinleri';
import { StickerTabakalari } from './StickerTabakalari';

import './sticker.css';

export function StickerBolumu({ d }: { d: Duzenleyici }) {
  const ayarlar = d.ayarlar.value;
  const sticker = ayarlar.isTipi === 'sticker';
  useEffect(() => {
    if (sticker) girdiDegisti(d, ayarlar);
  }, [d, ayarlar, sticker]);
  if (!sticker) return null;
  return (
    <Bolum d={d} ad="sticker" baslik="Sticker dizimi">
      <p class="ipucu">Resimlerden bıçak izi, tabakaya sıkı dizim</p>
      <StickerDurumu d={d} />
      <StickerAyarlari d={d} />
      <h3>Adet</h3>
      <p class="ipucu">
        Her resmin adedi soldaki listede, resmin altında; hepsine aynı adet için listenin üstündeki "Hepsine" kutusu.
        Boş: yalnız tabakayı doldururken kullanılır. 0: basılmaz.
      </p>
      <StickerSeciliResim d={d} />
      <StickerTabakalari
        hesap={stickerDurumu(d.id).value.gosterim}
        ayarlar={ayarlar}
        kenar={sayiAyari(kayit(ayarlar, 'sticker'), 'kenarBoslugu')}
      />
    </Bolum>
  );
}

function StickerDurumu({ d }: { d: Duzenleyici }) {
  const durum = stickerDurumu(d.id).value;
  const hesap = durum.gosterim;
  const calisiyor = durum.asama === 'calisiyor' || durum.asama === 'bekliyor';
  const denetim = hesap && denetimMetni(hesap);
  const sigmayan = hesap && sigmayanlarMetni(hesap.sonuc, d.ayarlar.value);
  return (
    <div class="sticker-durumu" aria-label="Sticker dizimi durumu">
      {durum.asama === 'hata' ? (
        <p role="alert">{durum.hata}</p>
      ) : (
        <p role="status">{hesap ? ozet(hesap) : durum.yazi || 'Hazırlanıyor…'}</p>
      )}
      {calisiyor && (
        <div class="sticker-ilerleme">
          {hesap && <span>{durum.yazi || 'Hazırlanıyor…'}</span>}
          <progress aria-label="Sticker dizimi ilerlemesi" max={1} value={durum.oran ?? 0.15} />
          {durum.asama === 'calisiyor' && <button onClick={() => void stickerIptal(d)}>İptal</button>}
        </div>
      )}
      {(durum.asama === 'iptal' || durum.asama === 'hata') && <button onClick={() => void stickerDiz(d)}>Yeniden diz</button>}
      {denetim && <p class="uyari">{denetim}</p>}
      {sigmayan && <p class="uyari">{sigmayan}</p>}
      {hesap?.uyarilar.map((u, i) => (
        <p key={i} class="uyari">
          {u}
        </p>
      ))}
    </div>
  );
}
