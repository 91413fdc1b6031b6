// "Sayfa içeriği": which box of the source page a cell places, and how the content sits in its
// cell — turned, anchored, kept clear of the cell's edge, shifted, mirrored, turned to fit.
import type { Ayarlar, Duzenleyici } from '../workspace/duzenleyici';
import { AlanCifti, Ipucu, OnayAlani, SecimAlani, UzunlukAlani } from './alanlar/Alanlar';
import { SecenekListesi } from './alanlar/SecenekListesi';
import { secenekler } from './alanlar/secenekler';
import { Bolum } from './Bolum';
import { kutuSec, useSayfaAyarBilgisi } from './sayfaAyarlari';

export function IcerikBolumu({ d }: { d: Duzenleyici }) {
  return (
    <Bolum d={d} ad="icerik" baslik="Sayfa içeriği">
      <KaynakKutu d={d} />
      <SecimAlani d={d} anahtar="contentRotation" etiket="İçerik dönüşü" secenekler={secenekler('contentRotation')} yoksa={0} />
      <SecimAlani d={d} anahtar="contentPosition" etiket="İçerik konumu" secenekler={secenekler('position')} yoksa="center" />
      <UzunlukAlani d={d} anahtar="contentInset" etiket="İçerik kenar boşluğu" enAz={0} enCok={500} />
      <AlanCifti>
        <UzunlukAlani d={d} anahtar="contentX" etiket="İçerik kaydırması X" enAz={-1000} enCok={1000} />
        <UzunlukAlani d={d} anahtar="contentY" etiket="İçerik kaydırması Y" enAz={-1000} enCok={1000} />
      </AlanCifti>
      <SecimAlani d={d} anahtar="mirror" etiket="Ters çevir" secenekler={secenekler('mirror')} yoksa="none" />
      <OnayAlani d={d} anahtar="autoRotate" etiket="Daha büyük sığıyorsa içeriği 90° çevir" />
    </Bolum>
  );
}

const KIRPMALAR = [
  ['Sol · Sağ', 'cropLeft', 'Sol kırpma', 'cropRight', 'Sağ kırpma'],
  ['Üst · Alt', 'cropTop', 'Üst kırpma', 'cropBottom', 'Alt kırpma'],
] as const;

const kutusu = (a: Ayarlar) => String(a.crop ?? 'media');

const BELGEDEKI_KROSLAR =
  'Kaynak kutu “Belge formatı” olur ve programın kendi kesim işaretleri kapatılır; yoksa iki kat kros basılır.';

// "Kaynak kutu": choosing a box takes its size on the PDF's first page as the trim and art size;
// "Elle kırp" cuts amounts off the MediaBox instead.
function KaynakKutu({ d }: { d: Duzenleyici }) {
  const bilgi = useSayfaAyarBilgisi(d);
  const elle = d.ayarlar.value.crop === 'custom';
  return (
    <>
      <SecenekListesi
        etiket="Kaynak kutu"
        liste="crop"
        deger={kutusu(d.ayarlar.value)}
        sec={(kutu) => kutuSec(d, kutu)}
        gecerli={() => kutusu(d.ayarlar.peek())}
      />
      {elle &&
        KIRPMALAR.map(([baslik, a1, e1, a2, e2]) => (
          <fieldset key={baslik} class="alan-grubu">
            <legend>{baslik}</legend>
            <AlanCifti>
              <UzunlukAlani d={d} anahtar={a1} etiket={e1} enAz={0} enCok={2000} />
              <UzunlukAlani d={d} anahtar={a2} etiket={e2} enAz={0} enCok={2000} />
            </AlanCifti>
          </fieldset>
        ))}
      {bilgi?.medya && (
        <div class="alan-grubu">
          <Ipucu metin={bilgi.medya.ipucu} />
          <button type="button" onClick={() => void d.yama(bilgi.medya!.yama)}>
            Belgedeki krosları kullan
          </button>
          <Ipucu metin={BELGEDEKI_KROSLAR} />
        </div>
      )}
    </>
  );
}
