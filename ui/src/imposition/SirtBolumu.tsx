// "Kapak / sırt işaretleri": marks where an existing spine of a cover folds and, optionally, where
// its hinges score. Every field shows its default while the job stores none; an edit sends the
// whole `spine` record. Not offered in mode "none".
import { SayiKutusu } from '../components/SayiKutusu';
import { UzunlukKutusu } from '../components/UzunlukKutusu';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { Alan, AlanCifti, Ipucu } from './alanlar/Alanlar';
import { SecenekListesi } from './alanlar/SecenekListesi';
import { Bolum } from './Bolum';
import { sirtKonumu, sirtYamasi, useSayfaAyarBilgisi } from './sayfaAyarlari';

export function SirtBolumu({ d }: { d: Duzenleyici }) {
  if (d.ayarlar.value.mode === 'none') return null;
  return (
    <Bolum d={d} ad="sirt" baslik="Kapak / sırt işaretleri">
      <SirtAyarlari d={d} />
    </Bolum>
  );
}

type Uzunluk = readonly [anahtar: string, etiket: string, enAz: number, enCok: number];
const KALINLIK: Uzunluk = ['width', 'Sırt kalınlığı', 0.1, 200];
const ARKA: Uzunluk = ['backWidth', 'Arka kapak eni', 0, 2000];
const ON: Uzunluk = ['frontWidth', 'Ön kapak eni', 0, 2000];
const KAYDIRMA: Uzunluk = ['shift', 'Sırt kaydırma (+ sağa, − sola)', -200, 200];
const PILYAJ: Uzunluk = ['hingeDistance', 'Pilyaj mesafesi (sırt çizgisinden dışa)', 0.1, 100];
const ISARET: Uzunluk[] = [
  ['length', 'Sırt işareti boyu', 0.1, 20],
  ['offset', 'Sırt işareti uzaklığı', 0, 30],
];

function SirtAyarlari({ d }: { d: Duzenleyici }) {
  const bilgi = useSayfaAyarBilgisi(d)?.sirt;
  if (!bilgi) return null;
  const s = bilgi.ayarlar;
  const acik = s.enabled === true;

  const uzunluk = ([anahtar, etiket, enAz, enCok]: Uzunluk) => (
    <Alan key={anahtar} etiket={etiket}>
      <UzunlukKutusu
        deger={Number(s[anahtar])}
        birim={d.birim.value}
        etiket={etiket}
        enAz={enAz}
        enCok={enCok}
        degistir={(mm, kutu) => sirtYamasi(d, { [anahtar]: mm }, kutu)}
      />
    </Alan>
  );
  const secim = (anahtar: string, etiket: string, liste: string, sec = (v: string) => sirtYamasi(d, { [anahtar]: v })) => (
    <SecenekListesi etiket={etiket} liste={liste} deger={String(s[anahtar])} sec={sec} gecerli={() => String(s[anahtar])} />
  );
  const onay = (anahtar: string, etiket: string) => (
    <label class="onay-alani">
      <input
        type="checkbox"
        checked={s[anahtar] !== false && s[anahtar] !== undefined}
        onChange={(e) => void sirtYamasi(d, { [anahtar]: e.currentTarget.checked })}
      />
      {etiket}
    </label>
  );

  return (
    <>
      <Ipucu metin="Tasarımda var olan sırtı işaretler; boşluk eklemez. Ölçüler net kesim sınırından alınır." />
      {onay('enabled', 'Sırt / kırım işaretlerini ekle')}
      {acik && (
        <>
          {uzunluk(KALINLIK)}
          {secim('anchor', 'Sırt konumu', 'spineAnchor', (capa) => sirtKonumu(d, capa))}
          {s.anchor === 'left' && uzunluk(ARKA)}
          {s.anchor === 'right' && uzunluk(ON)}
          {uzunluk(KAYDIRMA)}
          {onay('center', 'Sırt ortası işareti')}
          {onay('hinge', 'Katlama pilyajı krosları')}
          {s.hinge === true && uzunluk(PILYAJ)}
          {secim('spineColor', 'Kırım (sırt) kros rengi', 'spineColor')}
          {s.hinge === true && secim('hingeColor', 'Katlama pilyajı rengi', 'hingeColor')}
          {secim('edges', 'Sırt işareti kenarları', 'spineEdges')}
          <AlanCifti>{ISARET.map(uzunluk)}</AlanCifti>
          <Alan etiket="Sırt çizgi kalınlığı">
            <SayiKutusu
              deger={Number(s.thickness)}
              etiket="Sırt çizgi kalınlığı"
              enAz={0.05}
              enCok={2}
              adim={0.05}
              degistir={(x, kutu) => sirtYamasi(d, { thickness: x }, kutu)}
            />
          </Alan>
          {bilgi.ipuclari.map((m) => (
            <Ipucu key={m} metin={m} />
          ))}
          {bilgi.hata && (
            <p class="ipucu hata" role="alert">
              {bilgi.hata}
            </p>
          )}
          {bilgi.ozet && <Ipucu metin={`Kapak sırtı: ${bilgi.ozet}`} />}
          <ul class="ipucu sirt-kilavuzu" aria-label="Önizlemedeki çizgiler">
            <li>━ ━ kırım</li>
            {s.center !== false && <li>━ · ━ sırt ortası</li>}
            {s.hinge === true && <li>┅┅ katlama pilyajı — ekranda kılavuzdur, PDF'e basılmaz.</li>}
          </ul>
        </>
      )}
    </>
  );
}

