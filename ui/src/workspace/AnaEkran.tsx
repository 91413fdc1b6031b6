import { useEffect } from 'preact/hooks';

import { MarkaCubugu } from '../components/MarkaCubugu';
import { modalOdaginiIzle } from '../components/modal';
import { disaDiyalogu, disaSonucu } from '../imposition/disaAktarim';
import { DisaAktarDiyalogu } from '../imposition/DisaAktarDiyalogu';
import { DisaSonucu } from '../imposition/DisaSonucu';
import { BildirimSatiri } from './BildirimSatiri';
import { acikPencere, aktif, aktifIs, kaydedilmeyenIs, kapatmaEngeli, kapatmaSorusu, pencereyiBagla } from './calismaAlani';
import { BirakmaOrtusu, birakmayiKur } from './BirakmaOrtusu';
import { duzenleyiciAl, kapananSekmeleriIzle } from './duzenleyici';
import { EklemeSorusu } from './EklemeSorusu';
import { EvEkrani } from './EvEkrani';
import { IsAlani } from './IsAlani';
import { eklemeOlaylariniDinle, eklemeSorusu, isleriYukle, pencereleriDinle, silinecekler, yerlesimiIzle } from './isAkisi';
import { SilmeOnayi } from './SilmeOnayi';
import { arayuzBoyutunuIzle } from './tercihler';
import { HakkindaKutusu } from './HakkindaKutusu';
import { KapatmaKutusu } from './KapatmaKutusu';
import { KisayollarKutusu } from './KisayollarKutusu';
import { kabukTuslariniKur } from './klavye/kabukTuslari';
import { EV } from './sekmeler';
import { SekmeCubugu } from './SekmeCubugu';
import { sekmeleriSakla } from './sekmeKaydi';

// "Düzeni kaydet" of the close guard, for the job whose changes could not be stored.
function kaydedilmeyenDuzen(id: string | null): (() => void) | undefined {
  const d = id ? duzenleyiciAl(id) : undefined;
  return d && (() => void d.duzenDosyasiKaydet());
}

export function AnaEkran() {
  useEffect(() => {
    const birakilacaklar = [
      pencereyiBagla(),
      kabukTuslariniKur(),
      modalOdaginiIzle(),
      birakmayiKur(),
      eklemeOlaylariniDinle(),
      yerlesimiIzle(),
      pencereleriDinle(),
      kapananSekmeleriIzle(),
      sekmeleriSakla(),
      arayuzBoyutunuIzle(),
    ];
    void isleriYukle();
    return () => birakilacaklar.forEach((b) => b());
  }, []);

  const kapatilsin = (kapat: boolean) => {
    kapatmaSorusu.value?.(kapat);
    kapatmaSorusu.value = null;
  };
  return (
    <div class="ana">
      <MarkaCubugu />
      <SekmeCubugu />
      <BildirimSatiri />
      <main class="ana-icerik">
        {aktif.value === EV ? <EvEkrani /> : aktifIs.value && <IsAlani is={aktifIs.value} />}
      </main>
      {acikPencere.value === 'kisayollar' && <KisayollarKutusu kapat={() => (acikPencere.value = null)} />}
      {acikPencere.value === 'hakkinda' && <HakkindaKutusu kapat={() => (acikPencere.value = null)} />}
      {eklemeSorusu.value && <EklemeSorusu dosyalar={eklemeSorusu.value} />}
      {silinecekler.value && <SilmeOnayi idler={silinecekler.value} />}
      {disaDiyalogu.value && <DisaAktarDiyalogu d={disaDiyalogu.value} />}
      {disaSonucu.value && <DisaSonucu s={disaSonucu.value} />}
      <BirakmaOrtusu />
      {kapatmaSorusu.value && (
        <KapatmaKutusu neden={kapatmaEngeli.value ?? ''} cevap={kapatilsin} duzeniKaydet={kaydedilmeyenDuzen(kaydedilmeyenIs.value)} />
      )}
    </div>
  );
}
