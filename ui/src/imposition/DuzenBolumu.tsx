// "Düzen": the layout mode, the many-up pattern, both sides of the sheet, fixed faces, the flow of
// pages of different sizes and the booklet settings.
import { useState } from 'preact/hooks';

import type { DuzenBilgisi } from '../bridge/komutTurleri';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { yuklenenIsler } from '../workspace/isAkisi';
import { Alan, AlanCifti, Ipucu, OnayAlani, SayiAlani, SecimAlani, UzunlukAlani } from './alanlar/Alanlar';
import { secenekler } from './alanlar/secenekler';
import { Bolum } from './Bolum';
import { useAyarSorgusu, useDuzenBilgisi } from './ayarSorgusu';
import { tabanAd } from './disaAktarim';
import { KaymaHesabi } from './KaymaHesabi';
import { gorunurluk } from './panelKosullari';

export function DuzenBolumu({ d }: { d: Duzenleyici }) {
  return (
    <Bolum d={d} ad="duzen" baslik="Düzen">
      <DuzenAyarlari d={d} />
    </Bolum>
  );
}

function DuzenAyarlari({ d }: { d: Duzenleyici }) {
  const a = d.ayarlar.value;
  const bilgi = useDuzenBilgisi(d);
  const g = gorunurluk(a, bilgi?.karisik ?? false);
  return (
    <>
      <KipKartlari d={d} />
      {g.cok && (
        <SecimAlani
          d={d}
          anahtar="pattern"
          etiket="Montaj türü"
          secenekler={secenekler('pattern')}
          yoksa="unique"
          // "Karma tekrar" is single-sided.
          yama={(p) => (p === 'mixed' ? { pattern: p, duplex: false } : { pattern: p })}
        />
      )}
      {g.ciftTaraf && <CiftTaraf d={d} kapatilir={g.tekTarafSecilir} />}
      {g.arkaYuz && (
        <>
          <OnayAlani d={d} anahtar="mirrorBackPosition" etiket="Arka yüz tabaka ortasına göre aynalanır" yoksa />
          <AlanCifti>
            <UzunlukAlani d={d} anahtar="backOffsetX" etiket="Arka yüz kaydırması X" enAz={-1000} enCok={1000} />
            <UzunlukAlani d={d} anahtar="backOffsetY" etiket="Arka yüz kaydırması Y" enAz={-1000} enCok={1000} />
          </AlanCifti>
        </>
      )}
      {g.sabitYuzler && bilgi && <SabitYuzler d={d} bilgi={bilgi} />}
      {g.karisikAkis && <KarisikAkis d={d} />}
      {g.cok && bilgi?.ipuclari?.map((m) => <Ipucu key={m} metin={m} />)}
      {g.kitapcik && <KitapcikAyarlari d={d} />}
    </>
  );
}

function KipKartlari({ d }: { d: Duzenleyici }) {
  const kip = String(d.ayarlar.value.mode ?? 'none');
  return (
    <fieldset class="kip-kartlari">
      <legend>Düzen türü</legend>
      {secenekler('mode').map((s) => (
        <button
          key={s.deger}
          type="button"
          class="kip-karti"
          data-kip-karti={s.deger}
          aria-pressed={kip === s.deger}
          onClick={() => kip !== s.deger && void d.duzenle({ tur: 'kip', kip: String(s.deger) })}
        >
          {s.etiket}
        </button>
      ))}
    </fieldset>
  );
}

// "Çift taraflı": off, or on with the way the sheet is turned for the back.
function CiftTaraf({ d, kapatilir }: { d: Duzenleyici; kapatilir: boolean }) {
  const secim = (a: Record<string, unknown>) => (a.duplex === true || !kapatilir ? String(a.backFlip ?? 'horizontal') : 'kapali');
  return (
    <Alan etiket="Çift taraflı">
      <select
        aria-label="Çift taraflı"
        value={secim(d.ayarlar.value)}
        onChange={(e) => {
          const kutu = e.currentTarget;
          const yama = kutu.value === 'kapali' ? { duplex: false } : { duplex: true, backFlip: kutu.value };
          void d.yama(yama).then(() => (kutu.value = secim(d.ayarlar.peek())));
        }}
      >
        {kapatilir && <option value="kapali">Kapalı</option>}
        {secenekler('backFlip').map((s) => (
          <option key={s.deger} value={String(s.deger)}>
            {s.etiket}
          </option>
        ))}
      </select>
    </Alan>
  );
}

function SabitYuzler({ d, bilgi }: { d: Duzenleyici; bilgi: DuzenBilgisi }) {
  const s = bilgi.sabitYuzSecenekleri;
  if (!s) return null;
  const alan = (anahtar: 'fixedFront' | 'fixedBack', etiket: string) =>
    s.kutu ? (
      <SayiAlani d={d} anahtar={anahtar} etiket={etiket} enAz={0} enCok={1000000} yoksa={0} />
    ) : (
      <SecimAlani d={d} anahtar={anahtar} etiket={etiket} secenekler={s.secenekler} yoksa={0} />
    );
  return (
    <>
      {alan('fixedFront', 'Sabit ön yüz')}
      {alan('fixedBack', 'Sabit arka yüz')}
      <Ipucu metin={bilgi.sabitYuzIpucu} />
    </>
  );
}

const AKISLAR = [
  { deger: 'rows', etiket: 'Satır satır (yan yana)' },
  { deger: 'columns', etiket: 'Sütun sütun (alt alta)' },
];
const HIZALAR = [
  { deger: 'center', etiket: 'Ortalı' },
  { deger: 'start', etiket: 'Başa yaslı' },
];

// Pages of different sizes in "multi": each keeps its own size and flows along rows or columns.
function KarisikAkis({ d }: { d: Duzenleyici }) {
  return (
    <>
      <SecimAlani d={d} anahtar="mixedFlow" etiket="Diziliş" secenekler={AKISLAR} yoksa="rows" />
      <SecimAlani d={d} anahtar="mixedAlign" etiket="Hizalama" secenekler={HIZALAR} yoksa="center" />
      <OnayAlani d={d} anahtar="mixedLimit" etiket="Sütun ve satır sayısı üst sınır" />
      {d.ayarlar.value.mixedLimit === true && <OnayAlani d={d} anahtar="kalipYeri" etiket="Kalıp yerini koru" yoksa />}
    </>
  );
}

function KitapcikAyarlari({ d }: { d: Duzenleyici }) {
  const [hesap, setHesap] = useState(false);
  const a = d.ayarlar.value;
  const kitapcik = a.mode === 'booklet';
  const ad = tabanAd(String(yuklenenIsler.value[d.id]?.name ?? ''));
  const formalar = useAyarSorgusu(d, 'bolme_bilgisi', { ad }, ad);
  const duzen = d.duzen.value;
  return (
    <>
      <SecimAlani d={d} anahtar="binding" etiket="Cilt yönü" secenekler={secenekler('binding')} yoksa="left" />
      {kitapcik && (
        <>
          <SecimAlani d={d} anahtar="signature" etiket="Forma" secenekler={secenekler('signature')} yoksa={0} />
          <UzunlukAlani d={d} anahtar="creep" etiket="İç tabaka kayması" enAz={0} enCok={10} />
          <button type="button" onClick={() => setHesap(true)}>
            Kaymayı hesapla
          </button>
          {hesap && <KaymaHesabi d={d} kapat={() => setHesap(false)} />}
        </>
      )}
      {formalar && !('hata' in formalar) && formalar.formaSayisi > 1 && (
        <>
          <OnayAlani d={d} anahtar="splitSignatures" etiket="Her formayı ayrı PDF kaydet" />
          <Ipucu metin={formalar.formaIpucu} />
        </>
      )}
      <Ipucu metin={duzen?.kitapcikIpucu} />
      {duzen?.ciltOzeti && (
        <p class="ozet">
          {kitapcik ? 'Cilt' : 'Katlama'}: {duzen.ciltOzeti}
        </p>
      )}
    </>
  );
}
