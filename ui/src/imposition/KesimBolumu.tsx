// "Kesim ve ölçek": the trim size against the PDF's own, the art size, scaling, and the size of
// one selected page position of its own.
import { SayiKutusu } from '../components/SayiKutusu';
import type { Ayarlar, Duzenleyici } from '../workspace/duzenleyici';
import { Alan, AlanCifti, Ipucu, OnayAlani, sayiAyari, UzunlukAlani } from './alanlar/Alanlar';
import { SecenekListesi } from './alanlar/SecenekListesi';
import { Bolum } from './Bolum';
import { useSayfaAyarBilgisi } from './sayfaAyarlari';
import { SeciliSayfaEbadi } from './SeciliSayfaEbadi';

export function KesimBolumu({ d }: { d: Duzenleyici }) {
  return (
    <Bolum d={d} ad="kesim" baslik="Kesim ve ölçek">
      <KesimAyarlari d={d} />
    </Bolum>
  );
}

// Older versions stored "stretch", which scales like "fill".
const olcegi = (a: Ayarlar) => (a.scale === 'stretch' ? 'fill' : String(a.scale ?? 'off'));

function KesimAyarlari({ d }: { d: Duzenleyici }) {
  const bilgi = useSayfaAyarBilgisi(d);
  const a = d.ayarlar.value;
  const olcek = olcegi(a);
  return (
    <>
      <AlanCifti>
        <UzunlukAlani d={d} anahtar="w" etiket="Kesim eni" enAz={1} enCok={2000} />
        <UzunlukAlani d={d} anahtar="h" etiket="Kesim boyu" enAz={1} enCok={2000} />
      </AlanCifti>
      {bilgi?.kesim && (
        <div class="alan-grubu">
          <Ipucu metin={bilgi.kesim.pdfEbadi} />
          <Ipucu metin={bilgi.kesim.fark} />
          {bilgi.kesim.esitle && (
            <button type="button" onClick={() => void d.yama(bilgi.kesim!.esitle!.yama)}>
              {bilgi.kesim.esitle.etiket}
            </button>
          )}
          {bilgi.kenardanKes && (
            <button type="button" onClick={() => void d.yama(bilgi.kenardanKes!.yama)}>
              {bilgi.kenardanKes.etiket}
            </button>
          )}
        </div>
      )}
      <AlanCifti>
        <UzunlukAlani d={d} anahtar="artW" etiket="İçerik eni" enAz={0} enCok={2000} />
        <UzunlukAlani d={d} anahtar="artH" etiket="İçerik boyu" enAz={0} enCok={2000} />
      </AlanCifti>
      <Ipucu metin="İçerik eni ve boyu 0 ise kesim ebadı kullanılır." />
      <SecenekListesi
        etiket="Ölçek"
        liste="scale"
        deger={olcek}
        sec={(scale) => d.yama({ scale })}
        gecerli={() => olcegi(d.ayarlar.peek())}
      />
      {olcek === 'manual' && (
        <Alan etiket="Ölçek yüzdesi (%)">
          <SayiKutusu
            deger={sayiAyari(a, 'scalePercent', 100)}
            etiket="Ölçek yüzdesi"
            enAz={1}
            enCok={1000}
            adim={1}
            degistir={(x, kutu) => d.yama({ scalePercent: x }, kutu)}
          />
        </Alan>
      )}
      {olcek === 'off' && (
        <OnayAlani d={d} anahtar="trimSlots" etiket="Kesim dışını at, sayfaları kesim ebadında diz" />
      )}
      <OnayAlani d={d} anahtar="ownSizes" etiket="Her sayfa kendi ebadında" yoksa={true} />
      <SeciliSayfaEbadi d={d} bilgi={bilgi} />
    </>
  );
}
