// The sticker settings of the panel: the largest size, the white margin and where the knife runs
// in it, the gap, turning, filling the sheet, the sheet and its margin, and under "Gelişmiş" the
// angle step and how the knife line is traced. Every change sends the whole `sticker` record as
// one edit, so Ctrl+Z puts it back.
import { SayiKutusu } from '../components/SayiKutusu';
import { UzunlukKutusu } from '../components/UzunlukKutusu';
import { hesaplanmisYama, kayit } from '../imposition/hesaplanmisYama';
import { Alan, AlanCifti, Ipucu, Onay, Secim, sayiAyari } from '../imposition/alanlar/Alanlar';
import { TabakaOlcusu } from '../imposition/TabakaOlcusu';
import type { Ayarlar, Duzenleyici } from '../workspace/duzenleyici';
import { bicakSatiri } from './stickerMetinleri';

const HAZIR_OLCULER = [5, 10, 30].map((k) => [k, k]).concat([[30, 40]]);

export function StickerAyarlari({ d }: { d: Duzenleyici }) {
  const s = kayit(d.ayarlar.value, 'sticker');
  const birim = d.birim.value;
  // The record as the edit is sent, with `degisen` laid over it.
  const yaz = (degisen: (s: Ayarlar) => Ayarlar, kutu?: EventTarget | null) =>
    hesaplanmisYama(d, (a) => ({ sticker: { ...kayit(a, 'sticker'), ...degisen(kayit(a, 'sticker')) } }), kutu);
  const simdi = (anahtar: string) => () => String(kayit(d.ayarlar.peek(), 'sticker')[anahtar]);
  const uzunluk = (anahtar: string, etiket: string, enCok: number, adim = 0.5, enAz = 0) => (
    <Alan etiket={etiket}>
      <UzunlukKutusu
        deger={sayiAyari(s, anahtar)}
        birim={birim}
        etiket={etiket}
        enAz={enAz}
        enCok={enCok}
        adim={adim}
        degistir={(mm, kutu) => yaz(() => ({ [anahtar]: mm }), kutu)}
      />
    </Alan>
  );
  const onay = (anahtar: string, etiket: string, acikDeger: unknown = true, kapaliDeger: unknown = false) => (
    <Onay
      etiket={etiket}
      acik={s[anahtar] === acikDeger}
      degistir={(x) => yaz(() => ({ [anahtar]: x ? acikDeger : kapaliDeger }))}
      simdiki={() => kayit(d.ayarlar.peek(), 'sticker')[anahtar] === acikDeger}
    />
  );
  const esik = (anahtar: string, etiket: string) => (
    <Alan etiket={etiket}>
      <span class="alan-satiri">
        <SayiKutusu
          deger={sayiAyari(s, anahtar)}
          etiket={etiket}
          enAz={1}
          enCok={255}
          adim={1}
          degistir={(x, kutu) => yaz(() => ({ [anahtar]: Math.round(x) }), kutu)}
        />
        /255
      </span>
    </Alan>
  );

  const beyazKenar = sayiAyari(s, 'beyazKenar');
  const bicakIceri = sayiAyari(s, 'bicakIceri');
  const enBuyuk = s.enBuyuk as { w: number; h: number } | null | undefined;
  const donme = String(s.donmeKipi ?? 'serbest');
  const doldur = s.tabakayiDoldur !== false;

  return (
    <>
      <h3>En büyük ölçü (bıçak izi dahil)</h3>
      {enBuyuk && (
        <AlanCifti>
          {(['w', 'h'] as const).map((k) => (
            <Alan key={k} etiket={k === 'w' ? 'En büyük ölçü eni' : 'En büyük ölçü boyu'}>
              <UzunlukKutusu
                deger={enBuyuk[k]}
                birim={birim}
                etiket={k === 'w' ? 'En büyük ölçü eni' : 'En büyük ölçü boyu'}
                enAz={1}
                enCok={2000}
                degistir={(mm, kutu) => yaz((o) => ({ enBuyuk: { ...(o.enBuyuk as object), [k]: mm } }), kutu)}
              />
            </Alan>
          ))}
        </AlanCifti>
      )}
      <div class="hazir-olculer" role="group" aria-label="Hazır ölçüler">
        <button aria-pressed={!enBuyuk} onClick={() => void yaz(() => ({ enBuyuk: null }))}>
          Kendi ölçüsü
        </button>
        {HAZIR_OLCULER.map(([w, h]) => (
          <button
            key={`${w}x${h}`}
            aria-pressed={enBuyuk?.w === w && enBuyuk?.h === h}
            onClick={() => void yaz(() => ({ enBuyuk: { w, h } }))}
          >
            {w}×{h} mm
          </button>
        ))}
      </div>
      <Ipucu metin="Her resim oranı korunarak bu ölçüye sığacak kadar büyür ya da küçülür; dik/yatar fark etmez. Boş: resmin kendi ölçüsü." />

      <Alan etiket="Beyaz kenar">
        <UzunlukKutusu
          deger={beyazKenar}
          birim={birim}
          etiket="Beyaz kenar"
          enAz={0}
          enCok={10}
          adim={0.5}
          // The knife cannot run deeper than the margin is wide.
          degistir={(mm, kutu) => yaz((o) => ({ beyazKenar: mm, bicakIceri: Math.min(sayiAyari(o, 'bicakIceri'), mm) }), kutu)}
        />
      </Alan>
      {beyazKenar > 0 && bicakIceri <= beyazKenar && uzunluk('bicakIceri', 'Bıçak, beyazın içinde', beyazKenar)}
      <Ipucu metin={bicakSatiri(beyazKenar, bicakIceri)} />
      {beyazKenar <= 0 && (
        <>
          <Secim
            etiket="Resmin dışındaki taşma"
            deger={String(d.ayarlar.value.otoTasma ?? 'kapali')}
            secenekler={[
              { deger: 'kapali', etiket: 'Kapalı' },
              { deger: 'aynala', etiket: 'Aynala' },
              { deger: 'uzat', etiket: 'Kenarı uzat' },
            ]}
            sec={(x) => d.yama({ otoTasma: x })}
            simdiki={() => String(d.ayarlar.peek().otoTasma ?? 'kapali')}
          />
          <Ipucu metin="Taşma resmin dışına çıkar; orası boş kalmasın diye resmin kenarı aynalanır ya da uzatılır." />
        </>
      )}

      {uzunluk('aralik', 'Aralık (bıçak izleri arası)', 50)}
      <Secim
        etiket="Döndürme"
        deger={donme}
        secenekler={[
          { deger: 'serbest', etiket: 'Serbest' },
          { deger: 'dik', etiket: 'Yalnız dik' },
          { deger: 'yok', etiket: 'Döndürme yok' },
        ]}
        sec={(x) => yaz(() => ({ donmeKipi: x }))}
        simdiki={simdi('donmeKipi')}
      />
      <Ipucu
        metin={
          donme === 'serbest'
            ? `Program her resmi ${sayiAyari(s, 'aciAdimi', 15)}° adımlarla çevirip en sıkı yeri bulur`
            : donme === 'dik'
              ? 'Yalnız 0°, 90°, 180°, 270°'
              : 'Resimler olduğu gibi (rulo etiket)'
        }
      />
      {onay('tabakayiDoldur', 'Tabakayı doldur')}
      <Ipucu
        metin={
          doldur
            ? 'Adetler yerleşince kalan boşluk bütün resimlerden sırayla doldurulur. Adet kutusu boş olan her resim en az bir kez basılır; sığmayanlar yeni tabakaya geçer.'
            : 'Yalnız yazılan adetler dizilir; adet kutusu boş olan resim basılmaz.'
        }
      />

      <TabakaOlcusu d={d} etiket="Tabaka" />
      {uzunluk('kenarBoslugu', 'Kenar payı (bıçak izi girmez)', 100, 1)}

      <details class="gelismis">
        <summary>Gelişmiş</summary>
        <Alan etiket="Serbest döndürmede açı adımı">
          <SayiKutusu
            deger={sayiAyari(s, 'aciAdimi', 15)}
            etiket="Serbest döndürmede açı adımı"
            enAz={1}
            enCok={90}
            adim={1}
            degistir={(x, kutu) => yaz(() => ({ aciAdimi: x }), kutu)}
          />
        </Alan>
        <Ipucu metin="Küçük adım daha sıkı dizer ama daha uzun sürer." />
        <Secim
          etiket="Bıçak izi"
          deger={String(s.parca ?? 'tek')}
          secenekler={[
            { deger: 'tek', etiket: 'Tek parça' },
            { deger: 'ayri', etiket: 'Her parça ayrı' },
          ]}
          sec={(x) => yaz(() => ({ parca: x }))}
          simdiki={simdi('parca')}
        />
        {onay('icBosluklariKes', 'İç boşlukları da kes (O harfinin içi gibi)')}
        <Secim
          etiket="Bıçak izi nereden"
          deger={String(s.kaynak ?? 'otomatik')}
          secenekler={[
            { deger: 'otomatik', etiket: 'Otomatik (PNG saydamsa saydam kenar, değilse beyaz zemin)' },
            { deger: 'saydam', etiket: 'Saydam kenar' },
            { deger: 'beyaz', etiket: 'Beyaz zemin' },
          ]}
          sec={(x) => yaz(() => ({ kaynak: x }))}
          simdiki={simdi('kaynak')}
        />
        {esik('saydamlikEsigi', 'Saydamlık eşiği')}
        {esik('beyazEsigi', 'Beyaz eşiği')}
      </details>
    </>
  );
}
