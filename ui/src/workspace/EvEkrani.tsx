import { type EvBolumu, evBolumu as bolum, eklemeIlerlemesi, isler, islerYuklendi, mesgulMetni } from './calismaAlani';
import { EklemeIlerlemesi } from './EklemeIlerlemesi';
import { AyarlarSayfasi } from './ayarlar/AyarlarSayfasi';
import { FirmaBilgileri } from './ayarlar/FirmaBilgileri';
import { KagitEbatlari } from './ayarlar/KagitEbatlari';
import { SablonKutuphanesi } from './ayarlar/SablonKutuphanesi';
import { dosyalariSec, yeniEtiketIsi } from './isAkisi';
import { IsListesi } from './IsListesi';

const BOLUMLER: ReadonlyArray<{ ad: EvBolumu; baslik: string; satir?: string }> = [
  { ad: 'isler', baslik: 'İşler' },
  {
    ad: 'sablonlar',
    baslik: 'Düzen şablonları',
    satir: 'Kaydettiğin düzenleri aç, ölçülerini ve ızgarasını düzenle, yeniden adlandır ya da sil. Açık işlerin ayarları değişmez.',
  },
  { ad: 'kagitlar', baslik: 'Kâğıt ebatları', satir: 'Kendi tabaka ebatlarını ekle. Yerleşik A · B · SRA ebatları listede zaten var.' },
  { ad: 'hesap', baslik: 'Hesap' },
  { ad: 'ayarlar', baslik: 'Ayarlar', satir: 'Yeni düzenlerin varsayılanları, yedek, temizlik ve uygulama bilgisi.' },
];

function Sayfa({ ad }: { ad: Exclude<EvBolumu, 'isler'> }) {
  if (ad === 'sablonlar') return <SablonKutuphanesi />;
  if (ad === 'kagitlar') return <KagitEbatlari />;
  if (ad === 'hesap') return <FirmaBilgileri />;
  return <AyarlarSayfasi />;
}

export function EvEkrani() {
  const secili = BOLUMLER.find((b) => b.ad === bolum.value)!;
  return (
    <div class="ev">
      <aside class="ev-gezinti">
        <button class="birincil" disabled={!islerYuklendi.value || mesgulMetni.value !== ''} onClick={dosyalariSec}>
          İş ekle
        </button>
        <button onClick={yeniEtiketIsi}>Yeni etiket işi</button>
        {eklemeIlerlemesi.value ? (
          <EklemeIlerlemesi ilerleme={eklemeIlerlemesi.value} />
        ) : mesgulMetni.value ? (
          <p class="mesgul">{mesgulMetni.value}</p>
        ) : (
          <p
            class="ipucu"
            title="PDF, PNG, JPEG ya da TIFF seç ya da pencerenin herhangi bir yerine bırak. Resimler de normal iş olur (her resim bir sayfa)."
          >
            ya da PDF / resimleri pencereye sürükle
          </p>
        )}
        <ul>
          {BOLUMLER.map((b) => (
            <li key={b.ad}>
              <button aria-current={b.ad === bolum.value} onClick={() => (bolum.value = b.ad)}>
                {b.baslik}
                {b.ad === 'isler' && islerYuklendi.value && <span class="sayi">{isler.value.length}</span>}
              </button>
            </li>
          ))}
        </ul>
        <footer>İşlerin bu bilgisayarda saklanır</footer>
      </aside>
      <section class="ev-icerik">
        {secili.ad === 'isler' ? (
          <IsListesi />
        ) : (
          <header>
            <h1>{secili.baslik}</h1>
            {secili.satir && <p>{secili.satir}</p>}
          </header>
        )}
        {secili.ad !== 'isler' && <Sayfa ad={secili.ad} />}
      </section>
    </div>
  );
}
