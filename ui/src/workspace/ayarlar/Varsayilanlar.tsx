// "Yeni düzen varsayılanları": what a job gets when it first takes a layout; every control
// writes its preference at once.
import { useEffect, useState } from 'preact/hooks';

import { storeCommand } from '../../bridge/komutlar';
import { UzunlukKutusu } from '../../components/UzunlukKutusu';
import { Alan } from '../../imposition/alanlar/Alanlar';
import { secenekler } from '../../imposition/alanlar/secenekler';
import { KagitSecici } from '../../imposition/KagitSecici';
import { tercihKaydi, tercihSec } from '../tercihler';
import { AyarBolumu, AyarSatiri } from './AyarBolumu';

const sayi = (x: unknown) => (typeof x === 'number' ? x : 0);

function Uzunluk({ anahtar, etiket, enAz, enCok, adim }: { anahtar: string; etiket: string; enAz: number; enCok: number; adim?: number }) {
  const t = tercihKaydi.value;
  return (
    <Alan etiket={etiket}>
      <UzunlukKutusu
        deger={sayi(t[anahtar])}
        birim={String(t.birim ?? 'mm')}
        etiket={etiket}
        enAz={enAz}
        enCok={enCok}
        adim={adim}
        degistir={(mm) => tercihSec(anahtar, mm)}
      />
    </Alan>
  );
}

function Anahtar({ anahtar }: { anahtar: string }) {
  return (
    <label>
      <input type="checkbox" checked={tercihKaydi.value[anahtar] === true} onChange={(e) => tercihSec(anahtar, e.currentTarget.checked)} />
      Açık gelsin
    </label>
  );
}

function KunyeKalibi() {
  const kayitli = String(tercihKaydi.value.kunyeKalibi ?? '');
  const [metin, setMetin] = useState(kayitli);
  useEffect(() => setMetin(kayitli), [kayitli]);
  return (
    <Alan etiket="Künye kalıbı">
      <input
        value={metin}
        onInput={(e) => setMetin(e.currentTarget.value)}
        onBlur={() => metin !== kayitli && tercihSec('kunyeKalibi', metin)}
      />
    </Alan>
  );
}

export function Varsayilanlar() {
  const t = tercihKaydi.value;
  const tabaka = (t.cokTabaka ?? {}) as { w?: number; h?: number };
  const birim = String(t.birim ?? 'mm');
  const tabakaYaz = (w: number, h: number) => tercihSec('cokTabaka', { w, h });
  return (
    <AyarBolumu
      baslik="Yeni düzen varsayılanları"
      metin='İş "Yok"tan bir düzene geçerken kurulur. Açık ve kayıtlı işler, şablonlar değişmez; her iş içinde yine istediğin gibi değiştirilir.'
    >
      <AyarSatiri baslik='"Sayfada çok" tabakası' not='"Çok" seçilince gelen tabaka.'>
        <KagitSecici etiket="Kâğıt" en={sayi(tabaka.w)} boy={sayi(tabaka.h)} birim={birim} sec={(k) => tabakaYaz(k.width, k.height)} />
        <Alan etiket="En">
          <UzunlukKutusu deger={sayi(tabaka.w)} birim={birim} etiket="En" enAz={50} enCok={2000} adim={0.5} degistir={(w) => tabakaYaz(w, sayi(tabaka.h))} />
        </Alan>
        <Alan etiket="Boy">
          <UzunlukKutusu deger={sayi(tabaka.h)} birim={birim} etiket="Boy" enAz={50} enCok={2000} adim={0.5} degistir={(h) => tabakaYaz(sayi(tabaka.w), h)} />
        </Alan>
      </AyarSatiri>
      <AyarSatiri baslik="Kesim işaretleri" not="Kesim krosu; boyu ve kesim çizgisine uzaklığı.">
        <Anahtar anahtar="isaretAcik" />
        <Uzunluk anahtar="isaretBoy" etiket="Boy" enAz={0.1} enCok={20} />
        <Uzunluk anahtar="isaretUzaklik" etiket="Uzaklık" enAz={0} enCok={30} />
      </AyarSatiri>
      <AyarSatiri baslik="Bıçak boşluğu" not='Yalnız "Sayfada çok"ta, gözler arası (yatay ve dikey).'>
        <Uzunluk anahtar="bicakBoslugu" etiket="Boşluk" enAz={0} enCok={100} />
      </AyarSatiri>
      <AyarSatiri baslik="Tabaka kenar payı" not="Tabakanın kenarında boş bırakılan pay (tutucu).">
        <Uzunluk anahtar="kenarPayi" etiket="Pay" enAz={0} enCok={200} />
      </AyarSatiri>
      <AyarSatiri baslik="Künye" not="Tabaka kenarına basılan iş bilgisi satırı.">
        <Anahtar anahtar="kunyeAcik" />
        <KunyeKalibi />
        <p class="ipucu">
          Kullanılabilenler: {secenekler('kunyeAnahtari').map((k) => `{${String(k.deger).replace(/^\{|\}$/g, '')}}`).join(' ')}. Sabit metin de
          yazılır, örneğin matbaanın adı.
        </p>
      </AyarSatiri>
      <button class="baglanti" onClick={() => void storeCommand('varsayilanlara_don').then((k) => (tercihKaydi.value = k)).catch(() => undefined)}>
        Varsayılanlara dön
      </button>
    </AyarBolumu>
  );
}
