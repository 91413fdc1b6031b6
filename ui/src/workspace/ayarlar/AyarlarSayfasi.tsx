// The home section "Ayarlar": every preference section in its order, then the application card.
// Each control writes through the preferences and follows them as any window changes them.
import { useEffect, useState } from 'preact/hooks';

import { engineCommand } from '../../bridge/komutlar';
import { acikPencere } from '../calismaAlani';
import { SURUM } from '../HakkindaKutusu';
import { tercihHatasi, tercihKaydi, tercihleriYukle, tercihSec } from '../tercihler';
import { AyarBolumu } from './AyarBolumu';
import { RenkProfilleriBolumu } from './RenkProfilleri';
import { Varsayilanlar } from './Varsayilanlar';
import { YedekBolumu } from './YedekBolumu';

function Secim({ etiket, anahtar, secenekler }: { etiket: string; anahtar: string; secenekler: [string | number, string][] }) {
  const deger = tercihKaydi.value[anahtar];
  return (
    <div role="radiogroup" aria-label={etiket}>
      {secenekler.map(([d, metin]) => (
        <label key={d}>
          <input
            type="radio"
            name={anahtar}
            checked={deger === d}
            onChange={() => tercihSec(anahtar, d)}
          />
          {metin}
        </label>
      ))}
    </div>
  );
}

function Anahtar({ anahtar, etiket, acik = (x: unknown) => x === true, yaz = (b: boolean): unknown => b }: { anahtar: string; etiket: string; acik?: (x: unknown) => boolean; yaz?: (b: boolean) => unknown }) {
  return (
    <label>
      <input type="checkbox" checked={acik(tercihKaydi.value[anahtar])} onChange={(e) => tercihSec(anahtar, yaz(e.currentTarget.checked))} />
      {etiket}
    </label>
  );
}

function OlcuBirimi() {
  const [birimler, setBirimler] = useState<[string, string][]>([]);
  useEffect(() => void engineCommand('birim_tablosu').then((t) => setBirimler(t.map((b) => [b.anahtar, b.uzun]))), []);
  return (
    <AyarBolumu baslik="Ölçü birimi">
      <Secim etiket="Ölçü birimi" anahtar="birim" secenekler={birimler} />
    </AyarBolumu>
  );
}

function UygulamaKarti() {
  return (
    <AyarBolumu baslik="Uygulama" metin={`Kolvex ${SURUM} · masaüstü`}>
      <button onClick={() => (acikPencere.value = 'hakkinda')}>Hakkında</button>
      <button title="Kısayol listesi (F1)" onClick={() => (acikPencere.value = 'kisayollar')}>
        Klavye kısayolları
      </button>
    </AyarBolumu>
  );
}

export function AyarlarSayfasi() {
  useEffect(() => void tercihleriYukle().catch(() => undefined), []);
  return (
    <div class="ayarlar-sayfasi">
      {tercihHatasi.value && <p role="alert">{tercihHatasi.value}</p>}
      <AyarBolumu baslik="Arayüz boyutu">
        <Secim
          etiket="Arayüz boyutu"
          anahtar="arayuzBoyutu"
          secenekler={[
            [100, 'Normal · %100'],
            [115, 'Büyük · %115'],
            [130, 'Çok büyük · %130'],
          ]}
        />
      </AyarBolumu>
      <OlcuBirimi />
      <RenkProfilleriBolumu />
      <Varsayilanlar />
      <YedekBolumu />
      <AyarBolumu baslik="Güncelleme" metin="Program kendi kendine bir şey indirmez; yeni sürüm çıkınca yalnız haber verir, indirme sayfasını sen açarsın.">
        <Anahtar anahtar="surumDuyurusu" etiket="Yeni sürüm çıkınca üst çubukta duyur" />
      </AyarBolumu>
      <AyarBolumu baslik="Hata raporları">
        <Anahtar anahtar="hataRaporu" etiket="Sorun olunca teknik rapor gönder" acik={(x) => x === 'evet'} yaz={(b) => (b ? 'evet' : 'hayir')} />
      </AyarBolumu>
      <UygulamaKarti />
    </div>
  );
}
