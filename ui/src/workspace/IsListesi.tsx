import { signal } from '@preact/signals';
import { useEffect, useRef, useState } from 'preact/hooks';

import { eklemeIlerlemesi, isler, islerYuklendi, mesgulMetni, secimCapasi, seciliIsler } from './calismaAlani';
import { EklemeIlerlemesi } from './EklemeIlerlemesi';
import { dosyalariSec, isAc, isleriCogalt, type IsKaydi, mergeJobs, silinecekler } from './isAkisi';
import { IsBilgileriKutusu } from './IsBilgileriKutusu';
import {
  acikKutu,
  adlandirilan,
  arama,
  gorunumSec,
  gosterilenIdler,
  hepsininDurumu,
  ipucunuGizle,
  isleriDegistir,
  kucukResim,
  liste,
  listeyiIzle,
  orijinalleriKaydet,
  pencere,
  SIRALAR,
  siraSec,
  SUZGECLER,
  suzgec,
} from './isListesi';
import type { ListeSatiri } from './listeTurleri';
import { SecimCubugu } from './SecimCubugu';
import { gosterilenSirada, tiklaninca } from './secim';
import { TeslimTarihiKutusu } from './TeslimTarihiKutusu';

// Every row (or line of cards) is drawn at one height, so the rows outside the drawn window are
// stood in for by empty space of their height. A window starts at the beginning of a line.
const SATIR_YUKSEKLIGI = 56;
const KART_YUKSEKLIGI = 236;
const KART_GENISLIGI = 208;
const PENCERE = 60;

// Jobs side by side: one in the list, as many cards as the list's width holds.
const kartSutunu = signal(1);

function olcu(gorunum: string) {
  const kart = gorunum === 'kart';
  return { yukseklik: kart ? KART_YUKSEKLIGI : SATIR_YUKSEKLIGI, sutun: kart ? kartSutunu.peek() : 1 };
}

// The window of about PENCERE jobs whose middle line is `orta`, in whole lines.
function pencereyiKur(orta: number, sutun: number) {
  const satir = Math.ceil(PENCERE / sutun);
  pencere.value = { bas: Math.max(0, orta - Math.floor(satir / 2)) * sutun, adet: satir * sutun };
}

// After a scroll, asks for the window around the rows in view when those are not all drawn.
function kaydirinca(kutu: HTMLElement) {
  const { yukseklik, sutun } = olcu(liste.peek()?.gorunum ?? 'liste');
  const ilk = Math.floor(kutu.scrollTop / yukseklik) * sutun;
  const gorunen = Math.ceil(kutu.clientHeight / yukseklik) * sutun;
  const { bas, adet } = pencere.peek();
  if (ilk >= bas && ilk + gorunen <= bas + adet) return;
  pencereyiKur(Math.floor((ilk + gorunen / 2) / sutun), sutun);
}

// Asks for the window around row i, for a row the keyboard moves to that is not drawn.
function pencereyiAc(i: number) {
  const { sutun } = olcu(liste.peek()?.gorunum ?? 'liste');
  pencereyiKur(Math.floor(i / sutun), sutun);
}

// Follows the list's width in card view; a change of the column count moves the window onto
// whole lines again.
function sutunuIzle(kutu: HTMLElement | null) {
  if (!kutu) return;
  const g = new ResizeObserver(() => {
    const sutun = Math.max(1, Math.floor(kutu.clientWidth / KART_GENISLIGI));
    if (sutun === kartSutunu.peek()) return;
    kartSutunu.value = sutun;
    if (liste.peek()?.gorunum === 'kart') kaydirinca(kutu);
  });
  g.observe(kutu);
  return () => g.disconnect();
}

// The row the keyboard moved to: focused and scrolled into view as soon as it is drawn.
const odaklanacak = signal<string | null>(null);

function odagiTasi(kutu: HTMLElement | null) {
  const id = odaklanacak.peek();
  const satir = id ? kutu?.querySelector<HTMLElement>(`tr[data-id="${id}"]`) : null;
  if (!satir) return;
  odaklanacak.value = null;
  satir.focus({ preventScroll: true });
  satir.scrollIntoView({ block: 'nearest' });
}

const secimiYap = (secili: string[], capa: string | null) => {
  seciliIsler.value = secili;
  secimCapasi.value = capa;
};

function KucukResim({ id }: { id: string }) {
  const [adres, setAdres] = useState<string | null>(null);
  useEffect(() => {
    let gecerli = true;
    void kucukResim(id).then((a) => gecerli && setAdres(a));
    return () => {
      gecerli = false;
    };
  }, [id]);
  return <span class="kucuk-resim">{adres && <img src={adres} alt="" />}</span>;
}

function AdKutusu({ satir }: { satir: ListeSatiri }) {
  const kutu = useRef<HTMLInputElement>(null);
  useEffect(() => {
    const k = kutu.current;
    if (!k) return;
    k.focus();
    const son = satir.name.toLowerCase().endsWith('.pdf') ? satir.name.length - 4 : satir.name.length;
    k.setSelectionRange(0, son);
  }, []);
  const uygula = () => {
    const ad = kutu.current?.value.trim() ?? '';
    adlandirilan.value = null;
    if (ad && ad !== satir.name) void isleriDegistir([satir.id], { ad }, true);
  };
  return (
    <input
      ref={kutu}
      aria-label="İş adı"
      defaultValue={satir.name}
      onBlur={uygula}
      onKeyDown={(e) => {
        e.stopPropagation();
        if (e.key === 'Enter') uygula();
        if (e.key === 'Escape') adlandirilan.value = null;
      }}
    />
  );
}

// The row menu: every action applies to the selection (the row alone when it is not selected).
function SatirMenusu({ idler, kapat }: { idler: string[]; kapat: () => void }) {
  const satirlar = (liste.value?.isler ?? []).filter((s) => idler.includes(s.id));
  // Rows outside the drawn window are not known here; they may have a due text.
  const tarihsiz = satirlar.length === idler.length && satirlar.every((s) => !s.teslim.trim());
  const n = idler.length;
  const { sabit: hepsiSabit, teslim: hepsiTeslim } = hepsininDurumu(idler);
  const yap = (f: () => void) => () => {
    kapat();
    f();
  };
  return (
    <div class="is-menusu" role="menu" aria-label="İş menüsü" onKeyDown={(e) => e.key === 'Escape' && kapat()}>
      {n > 1 && <p>{n} iş seçili · hepsine uygulanır</p>}
      <button role="menuitem" onClick={yap(() => idler.forEach((id) => void isAc(id)))}>
        {n > 1 ? `${n} işi aç` : 'Aç'}
      </button>
      <button role="menuitem" disabled={n > 1} title={n > 1 ? 'Tek iş seçiliyken' : undefined} onClick={yap(() => (adlandirilan.value = idler[0]))}>
        Yeniden adlandır
      </button>
      <button role="menuitem" onClick={yap(() => void isleriCogalt(idler))}>
        Çoğalt
      </button>
      <button role="menuitem" onClick={yap(() => void isleriDegistir(idler, { sabit: !hepsiSabit }))}>
        {hepsiSabit ? 'Sabitlemeyi kaldır' : 'Sabitle'}
      </button>
      {liste.value?.tarihKisayollari.map((k) => (
        <button key={k.ad} role="menuitem" onClick={yap(() => void isleriDegistir(idler, { teslim: k.tarih }))}>
          Teslim: {k.ad}
        </button>
      ))}
      <button
        role="menuitem"
        disabled={tarihsiz}
        title={tarihsiz ? 'Teslim tarihi yok' : undefined}
        onClick={yap(() => void isleriDegistir(idler, { teslim: '' }))}
      >
        Tarihi kaldır
      </button>
      <button role="menuitem" onClick={yap(() => (acikKutu.value = { tur: 'tarih', idler }))}>
        Tarih seç…
      </button>
      <button role="menuitem" onClick={yap(() => void isleriDegistir(idler, { teslimEdildi: !hepsiTeslim }))}>
        {hepsiTeslim ? 'Teslim edilmedi' : 'Teslim edildi olarak işaretle'}
      </button>
      <button
        role="menuitem"
        disabled={n > 1}
        title={n > 1 ? 'Tek iş seçiliyken' : undefined}
        onClick={yap(() => (acikKutu.value = { tur: 'bilgi', id: idler[0] }))}
      >
        İş bilgileri…
      </button>
      <button role="menuitem" onClick={yap(() => void orijinalleriKaydet(idler))}>
        {n > 1 ? 'Orijinal PDF’leri kaydet' : 'Orijinal PDF’i kaydet'}
      </button>
      <button
        role="menuitem"
        disabled={n < 2}
        title={n < 2 ? 'En az iki iş seç' : undefined}
        onClick={yap(() => mergeJobs(idler.map((id) => isler.value.find((i) => i.id === id) as IsKaydi)))}
      >
        Tek iş olarak birleştir
      </button>
      <button role="menuitem" class="tehlikeli" onClick={yap(() => (silinecekler.value = idler))}>
        {n > 1 ? `${n} işi sil` : 'Sil'}
      </button>
    </div>
  );
}

function Satir({ s, gosterilen, menuAc, kart }: { s: ListeSatiri; gosterilen: string[]; menuAc: (id: string) => void; kart: boolean }) {
  const secili = seciliIsler.value.includes(s.id);
  const tikla = (e: MouseEvent, kutu = false) => {
    const y = tiklaninca(gosterilen, { secili: seciliIsler.value, capa: secimCapasi.value }, s.id, {
      ctrl: kutu || e.ctrlKey || e.metaKey,
      shift: e.shiftKey,
    });
    secimiYap(y.secili, y.capa);
  };
  return (
    <tr
      data-id={s.id}
      tabIndex={secimCapasi.value === s.id || (!secimCapasi.value && gosterilen[0] === s.id) ? 0 : -1}
      aria-selected={secili}
      onClick={(e) => !(e.target as HTMLElement).closest('button, input, a') && tikla(e)}
      onDblClick={() => {
        secimiYap([s.id], s.id);
        void isAc(s.id);
      }}
      onContextMenu={(e) => {
        e.preventDefault();
        if (!secili) secimiYap([s.id], s.id);
        menuAc(s.id);
      }}
      onKeyDown={(e) => {
        const i = gosterilen.indexOf(s.id);
        const adimlar: Record<string, number> = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: gosterilen.length - 1 };
        if (kart) Object.assign(adimlar, { ArrowRight: i + 1, ArrowLeft: i - 1 });
        const git = adimlar[e.key];
        if (git !== undefined) {
          const hedef = gosterilen[Math.max(0, Math.min(gosterilen.length - 1, git))];
          if (e.shiftKey) {
            const y = tiklaninca(gosterilen, { secili: seciliIsler.value, capa: secimCapasi.value ?? s.id }, hedef, { ctrl: false, shift: true });
            seciliIsler.value = y.secili;
          } else if (!(e.ctrlKey || e.metaKey)) {
            secimiYap([hedef], hedef);
          }
          odaklanacak.value = hedef;
          const satir = e.currentTarget.parentElement?.querySelector(`tr[data-id="${hedef}"]`);
          if (!satir) pencereyiAc(gosterilen.indexOf(hedef));
        } else if (e.key === ' ') {
          tikla(e as unknown as MouseEvent, true);
        } else if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
          if (!secili) secimiYap([s.id], s.id);
          menuAc(s.id);
        } else {
          return;
        }
        e.preventDefault();
        e.stopPropagation();
      }}
    >
      <td>
        <input type="checkbox" aria-label={`${s.name} seç`} checked={secili} onClick={(e) => tikla(e, true)} />
      </td>
      <td class="is-hucresi">
        <KucukResim id={s.id} />
        <span>
          {adlandirilan.value === s.id ? <AdKutusu satir={s} /> : <span class="is-adi">{s.name}</span>}
          <button
            class="sabitle"
            aria-pressed={s.pinned}
            title={s.pinned ? 'Sabitlemeyi kaldır' : 'Listenin üstüne sabitle'}
            aria-label={s.pinned ? 'Sabitlemeyi kaldır' : 'Listenin üstüne sabitle'}
            onClick={() => void isleriDegistir([s.id], { sabit: !s.pinned }, true)}
          >
            📌
          </button>
          <small>
            <span class="is-no">{s.no}</span> · {s.sayfa} sayfa{s.customer && ` · ${s.customer}`}
            {s.boyutYazisi && (
              <span class="boyut-cipi" title={`Bu işin PDF'i bu bilgisayarda ${s.boyutYazisi} yer kaplıyor`}>
                {s.boyutYazisi}
              </span>
            )}
          </small>
        </span>
      </td>
      <td>
        {s.customer || '—'}
        {s.reference && <small>{s.reference}</small>}
      </td>
      <td>
        <span class={`rozet rozet-${s.rozet.tur}`}>{s.rozet.metin}</span>
        {!kart && s.rozet.ikinci && <small>{s.rozet.ikinci}</small>}
      </td>
      <td>
        {kart ? (
          <span class={`duzen-cipi${s.duzen.secilmedi ? ' soluk' : ''}`}>
            {s.duzen.secilmedi ? s.duzen.kisa || s.duzen.tur : `${s.duzen.kisa} · ${s.duzen.ozet}`}
          </span>
        ) : (
          <>
            <b class={s.duzen.secilmedi ? 'soluk' : undefined}>{s.duzen.tur}</b>
            <small>{s.duzen.ozet}</small>
          </>
        )}
      </td>
      <td>{s.duzenleme}</td>
      <td>
        <button onClick={() => void isAc(s.id)}>İşi aç</button>
        <button aria-label={`${s.name} için işlemler`} title="İşlemler (sağ tık)" onClick={() => {
          if (!secili) secimiYap([s.id], s.id);
          menuAc(s.id);
        }}>
          ⋯
        </button>
      </td>
    </tr>
  );
}

function Baslik({ l }: { l: NonNullable<typeof liste.value> }) {
  const sira = l.sira;
  return (
    <header class="liste-basligi">
      <h1>
        İşler <small>{l.baslikTarihi}{l.toplam > 0 && ` · ${l.toplam} iş`}</small>
      </h1>
      <label>
        <span class="gizli">İş ara</span>
        <input
          type="search"
          aria-label="İş ara"
          placeholder="Ad, iş no ya da müşteri…"
          value={arama.value}
          onInput={(e) => (arama.value = e.currentTarget.value)}
          onKeyDown={(e) => {
            if (e.key === 'Escape' && arama.value) {
              arama.value = '';
              e.stopPropagation();
            }
            if (e.key === 'Enter' && arama.value.trim() && gosterilenIdler.value.length === 1) void isAc(gosterilenIdler.value[0]);
          }}
        />
      </label>
      {arama.value && (
        <button aria-label="Aramayı temizle" onClick={() => (arama.value = '')}>
          ×
        </button>
      )}
      <div role="group" aria-label="Süzgeç">
        {SUZGECLER.map((f) => (
          <button
            key={f.ad}
            aria-pressed={suzgec.value === f.ad}
            class={f.ad !== 'tum' && l.sayilar[f.ad] === 0 ? 'soluk' : undefined}
            onClick={() => (suzgec.value = f.ad)}
          >
            {f.metin}
            {f.ad !== 'tum' && <span class="sayi">{l.sayilar[f.ad]}</span>}
          </button>
        ))}
      </div>
      <label>
        Sırala
        <select aria-label="Sıralama" value={sira} onChange={(e) => void siraSec(e.currentTarget.value as typeof sira)}>
          {SIRALAR.map((s) => (
            <option key={s.ad} value={s.ad}>
              {s.metin}
            </option>
          ))}
        </select>
      </label>
      {(['liste', 'kart'] as const).map((g) => (
        <button key={g} aria-pressed={l.gorunum === g} aria-label={`${g === 'liste' ? 'Liste' : 'Kart'} görünümü`} onClick={() => void gorunumSec(g)}>
          {g === 'liste' ? 'Liste' : 'Kart'}
        </button>
      ))}
    </header>
  );
}

function IlkIsIpucu() {
  return (
    <aside class="ilk-is-ipucu" aria-label="İlk iş için yol tarifi">
      <ol>
        <li>Listeden işini aç</li>
        <li>“Bu iş ne?” kartından türünü seç (kartvizit, etiket, kitapçık…)</li>
        <li>Adet ve kâğıdı gir, sonra Ctrl+E ile PDF’ini al</li>
      </ol>
      <p>Bütün kısayollar: F1</p>
      <button aria-label="Yol tarifini gizle" title="Gizle; bir daha gösterilmez" onClick={() => void ipucunuGizle()}>
        ×
      </button>
    </aside>
  );
}

// An empty library: one large place to drop or pick the first files, and the three steps of a job.
function BosKutuphane() {
  const ilerleme = eklemeIlerlemesi.value;
  return (
    <div class="bos-kutuphane">
      <button class="birakma-alani" disabled={mesgulMetni.value !== ''} onClick={dosyalariSec}>
        {ilerleme ? <EklemeIlerlemesi ilerleme={ilerleme} /> : <strong>PDF ya da resimleri buraya sürükle</strong>}
        <span>
          Pencerenin herhangi bir yerine bırakman yeter. Müşteri adını ve teslim tarihini işi açınca ⓘ İş bilgileri’nden
          yazarsın.
        </span>
      </button>
      <section aria-label="Üç adımda ilk iş">
        <h2>Üç adımda ilk iş</h2>
        <ol>
          {ILK_IS_ADIMLARI.map(([baslik, satir]) => (
            <li key={baslik}>
              <strong>{baslik}</strong>
              <span>{satir}</span>
            </li>
          ))}
        </ol>
        <p>Bütün kısayollar: F1</p>
      </section>
    </div>
  );
}

const ILK_IS_ADIMLARI: ReadonlyArray<readonly [string, string]> = [
  [
    'PDF’ini ekle',
    'Sürükle bırak ya da soldaki İş ekle (Ctrl+O). Birden fazla dosyayı tek işte birleştirebilirsin; PNG, JPEG ve TIFF resimler de eklenir.',
  ],
  ['Tabakanı ve düzenini seç', 'Sayfada çok, kitapçık, Fransız katlaması. Sığmazsa program doğrusunu önerir.'],
  ['İşaretleri koy ve PDF al', 'Kesim krosu, sırt, CMYK şeridi. Ctrl+E ile PDF’ini al.'],
];

// The home tab's jobs list: every stored job the search and the filter let through, in the chosen
// order, as the native side answers it.
export function IsListesi() {
  useEffect(listeyiIzle, []);
  const [menu, setMenu] = useState<string | null>(null);
  const kaydirma = useRef<HTMLDivElement>(null);
  const l = liste.value;
  useEffect(() => odagiTasi(kaydirma.current), [l, odaklanacak.value]);
  useEffect(() => sutunuIzle(kaydirma.current), [kaydirma.current]);
  // Another view draws the jobs at another height: the window follows the scroll position.
  useEffect(() => void (kaydirma.current && kaydirinca(kaydirma.current)), [l?.gorunum]);
  if (!islerYuklendi.value || !l) return <p>İşler yükleniyor…</p>;
  const gosterilen = gosterilenIdler.value;
  const secili = gosterilenSirada(gosterilen, seciliIsler.value);
  const suzgecAdi = SUZGECLER.find((f) => f.ad === suzgec.value)!;
  const listeTuslari = (e: KeyboardEvent) => {
    const hedef = e.target as HTMLElement;
    if (hedef.closest('input:not([type=checkbox]), textarea, select, [contenteditable], [data-modal]') || menu || adlandirilan.value)
      return;
    const ctrl = e.ctrlKey || e.metaKey;
    if (e.key === 'Delete' && !ctrl && !e.altKey && secili.length) silinecekler.value = secili;
    else if (ctrl && !e.shiftKey && e.key.toLowerCase() === 'a') secimiYap(gosterilen, gosterilen[0] ?? null);
    else if (e.key === 'Escape' && secili.length) seciliIsler.value = [];
    else if (ctrl && !e.altKey && e.key.toLowerCase() === 'd' && secili.length) void isleriCogalt(secili);
    else if (e.key === 'F2' && secili.length === 1) adlandirilan.value = secili[0];
    else if (e.key === 'Enter' && !ctrl && !e.shiftKey && !e.altKey && secili.length && !hedef.closest('button, a'))
      secili.forEach((id) => void isAc(id));
    else return;
    e.preventDefault();
  };
  const hepsi = secili.length === gosterilen.length && gosterilen.length > 0;
  const kart = l.gorunum === 'kart';
  const sutun = kart ? kartSutunu.value : 1;
  const yukseklik = kart ? KART_YUKSEKLIGI : SATIR_YUKSEKLIGI;
  return (
    <div class="is-listesi-cercevesi" onKeyDown={listeTuslari}>
      <Baslik l={l} />
      {l.toplam <= 3 && !l.ipucuKapali && <IlkIsIpucu />}
      <SecimCubugu />
      {l.toplam === 0 ? (
        <BosKutuphane />
      ) : gosterilen.length === 0 ? (
        <div class="bos-liste">
          <p>{arama.value.trim() ? `“${arama.value.trim()}” ile eşleşen iş yok.` : suzgecAdi.bos}</p>
          <p>İş adı, iş no ya da müşteri adıyla arayabilirsin.</p>
          <button
            onClick={() => {
              arama.value = '';
              suzgec.value = 'tum';
            }}
          >
            Bütün işleri göster
          </button>
        </div>
      ) : (
        <div ref={kaydirma} class="is-listesi-kaydirma" onScroll={(e) => kaydirinca(e.currentTarget)}>
          <table
            class={`is-listesi gorunum-${l.gorunum}`}
            style={kart ? { '--kart-sutunu': sutun } : undefined}
            role="grid"
            aria-label="İşler"
            aria-multiselectable="true"
          >
            <thead>
              <tr>
                <th>
                  <input
                    type="checkbox"
                    aria-label="Görünen işlerin tümünü seç"
                    title="Tümünü seç (Ctrl+A)"
                    checked={hepsi}
                    ref={(k) => {
                      if (k) k.indeterminate = secili.length > 0 && !hepsi;
                    }}
                    onClick={() => secimiYap(hepsi ? [] : gosterilen, gosterilen[0] ?? null)}
                  />
                </th>
                {[['İş', 'ad'], ['Müşteri'], ['Teslim', 'teslim'], ['Montaj'], ['Son düzenleme', 'duzenleme']].map(([ad, sira]) => (
                  <th key={ad}>
                    {sira ? (
                      <button title={`${SIRALAR.find((s) => s.ad === sira)!.metin} sırala`} onClick={() => void siraSec(sira as typeof l.sira)}>
                        {ad}
                        {l.sira === sira && ' ↓'}
                      </button>
                    ) : (
                      ad
                    )}
                  </th>
                ))}
                <th>
                  <span class="gizli">İşlemler</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {l.bas > 0 && <tr class="bosluk" style={{ height: `${Math.ceil(l.bas / sutun) * yukseklik}px` }} aria-hidden="true" />}
              {l.isler.map((s) => (
                <Satir key={s.id} s={s} gosterilen={gosterilen} menuAc={setMenu} kart={kart} />
              ))}
              {gosterilen.length > l.bas + l.isler.length && (
                <tr
                  class="bosluk"
                  style={{ height: `${Math.ceil((gosterilen.length - l.bas - l.isler.length) / sutun) * yukseklik}px` }}
                  aria-hidden="true"
                />
              )}
            </tbody>
          </table>
        </div>
      )}
      {acikKutu.value?.tur === 'bilgi' && <IsBilgileriKutusu id={acikKutu.value.id} kapat={() => (acikKutu.value = null)} />}
      {acikKutu.value?.tur === 'tarih' && <TeslimTarihiKutusu idler={acikKutu.value.idler} kapat={() => (acikKutu.value = null)} />}
      {menu && <SatirMenusu idler={seciliIsler.value.includes(menu) ? secili : [menu]} kapat={() => setMenu(null)} />}
      {l.toplam > 0 && (
        <footer class="liste-dipnotu">
          {(arama.value.trim() || suzgec.value !== 'tum') &&
            `${suzgec.value !== 'tum' ? `${suzgecAdi.metin}: ` : ''}${gosterilen.length} / ${l.toplam} iş gösteriliyor · `}
          Tıkla: seç · Ctrl+tık: ekle/çıkar · Shift+tık: aralık · Çift tık: aç · Sağ tık: menü
        </footer>
      )}
    </div>
  );
}
