import { useEffect, useRef, useState } from 'preact/hooks';

import { ustModal } from '../components/modal';
import { SayiKutusu } from '../components/SayiKutusu';
import { DuzenIletisi } from '../imposition/DuzenIletisi';
import { kunyeyiKaydir } from '../imposition/isaretler/isaretBilgisi';
import { IsTipiSecici } from '../imposition/IsTipiSecici';
import { otoTasmaAcik } from '../imposition/TasmaBolumu';
import { AdimSeridi } from './AdimSeridi';
import { bosIs } from './isAdimlari';
import type { Duzenleyici } from './duzenleyici';
import { escIle, type Gorunum, olcumuAcKapa } from './gorunum';
import type { IsKaydi } from './isAkisi';
import { duzenleyiciEylemi } from './klavye/duzenleyiciTuslari';
import { tusOku, yaziAlaninda } from './klavye/tus';
import { imlecYazisi } from './olcum';
import { OlcumDugmeleri } from './OlcumDugmeleri';
import { OlcumKatmani } from './OlcumKatmani';
import type { Hucre, YuzBilgisi } from './onizleme';
import { OrtakArkaOnerisi } from './OrtakArkaOnerisi';
import { TumTabakalar } from './TumTabakalar';
import { type Sahne, useSahne } from './useSahne';
import { YakinlastirmaDenetimi } from './YakinlastirmaDenetimi';
import { isiCevir } from './yerlesimKipi';
import { anaDetay, mmBasinaPiksel, tusla } from './yakinlastirma';
import { useYuzGorunumu } from './yuzGorunumu';
import { YuzSutunu } from './YuzSutunu';
import { type Cevirme, YuzOnizleme } from './YuzOnizleme';

// The system's wish for less motion, asked at the moment of the turn.
const azHareket = () => window.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;

// The preview of the editor: its tool row (views, faces, steps, zoom), the banners above the
// sheet and the sheet itself, zoomed and panned, with the measuring layer while the tool is on.
export function IsOnizlemesi({ d, g, is }: { d: Duzenleyici; g: Gorunum; is: IsKaydi }) {
  const ayarlar = d.ayarlar.value;
  const yuzSayisi = d.duzen.value?.yuzToplami ?? 0;
  const [genel, setGenel] = useState(false);
  const [secili, setSecili] = useState<Hucre | undefined>();
  const [cevirme, setCevirme] = useState<Cevirme | undefined>();
  const [, yenile] = useState(0);
  const alan = useRef<HTMLDivElement>(null);
  const bantlar = useRef<HTMLDivElement>(null);
  const yok = ayarlar.mode === 'none';
  const z = d.yakinlastirma.value;
  const olcumAcik = g.olcum.value;
  const tumu = genel && yuzSayisi > 1;
  const bos = bosIs(ayarlar);

  const gosterilen = Math.min(d.yuz.value, Math.max(0, yuzSayisi - 1));
  // Faces are counted by the layout of the settings before the latest change until its own layout
  // comes: meanwhile a face past the first is asked of the settings it was counted for, so no
  // request names a face the new settings may not have. The first face exists in any layout.
  const sayilan = d.duzen.value?.icin ?? ayarlar;
  const anaAyarlar = gosterilen === 0 ? ayarlar : sayilan;
  const uzunKenar = Math.max(Number(ayarlar.sw) || 0, Number(ayarlar.sh) || 0);
  const durum = useYuzGorunumu(d.id, anaAyarlar, gosterilen, anaDetay(uzunKenar, z, window.devicePixelRatio || 1), !tumu && !bos);
  const guncel = durum.kare && !durum.pending ? durum.kare.bilgi : undefined;
  const sahne = useSahne(
    d,
    alan,
    bantlar,
    guncel && { en: guncel.width, boy: guncel.height },
    `${String(ayarlar.isTipi ?? '')}|${String(ayarlar.mode)}`,
    olcumAcik,
  );
  useDuzenleyiciTuslari(d, g, sahne);

  const goster = (i: number) => {
    d.yuz.value = i;
    setSecili(undefined);
  };
  // A chosen cell selects its page, and opens the rotation settings on that cell.
  const hucreSec = (h: Hucre) => {
    setSecili(h);
    if (h.position !== undefined) d.secili.value = [h.position];
    const bilgi = durum.kare?.bilgi;
    if (!bilgi) return;
    d.seciliHucre.value = { sheet: bilgi.sheet, back: bilgi.back, cell: h.cell, slot: h.slot, position: h.position };
    d.acikBolum.value = 'dondurme';
    requestAnimationFrame(() =>
      document.querySelector(`[aria-label="Ayarlar"] [data-bolum="dondurme"]`)?.scrollIntoView({ block: 'nearest' }),
    );
  };

  // "İşi çevir": unless the system asks for less motion, the pieces of the picture shown now turn
  // into their new cells while the turned face is drawn.
  const cevir = async () => {
    const kare = durum.kare;
    const dolu = kare?.bilgi.cells.some((h) => h.position !== undefined);
    const bitti = () => setCevirme(undefined);
    if (kare && dolu && !durum.error && !azHareket()) setCevirme({ kare, bitti });
    if (!(await isiCevir(d))) bitti();
  };

  const olcek = mmBasinaPiksel(z);
  const tasma = Number(ayarlar.bleed) || 0;
  const katman = (yuz: number) => (b: YuzBilgisi) =>
    olcumAcik && <OlcumKatmani g={g} b={b} yuz={yuz} tasma={tasma} birim={d.birim.value} />;
  const kagitEni = durum.kare ? durum.kare.bilgi.width * olcek : undefined;

  return (
    <div class="is-onizlemesi">
      <div class="onizleme-alani">
        <div class="onizleme-araclari">
          <button
            aria-label="Sayfalar panelini aç veya kapat"
            aria-pressed={g.sayfalar.value}
            onClick={() => (g.sayfalar.value = !g.sayfalar.value)}
          >
            Sayfalar
          </button>
          <button
            aria-label="Odak görünümü"
            title="Odak görünümü: yan panelleri gizle"
            aria-pressed={g.odak.value}
            onClick={() => (g.odak.value = !g.odak.value)}
          >
            {g.odak.value ? 'Geri dön' : 'Odak'}
          </button>
          <button
            aria-pressed={olcumAcik}
            title="Ölçü al (iki noktaya tıkla · Shift: yatay/dikey · Alt: yapışma kapalı · Esc: temizle)"
            onClick={() => olcumuAcKapa(g)}
          >
            Ölç
          </button>
          {olcumAcik && (
            <span class="olcum-okuma" role="status">
              {imlecYazisi(g.imlec.value, d.birim.value)}
            </span>
          )}
          <button disabled={gosterilen === 0} onClick={() => goster(gosterilen - 1)} aria-label="Önceki yüz">
            ‹
          </button>
          <span class="yuz-sayaci">
            <SayiKutusu
              etiket="Gösterilen yüz"
              ipucu="Gitmek istediğin yüzün numarasını yaz"
              deger={yuzSayisi ? gosterilen + 1 : 0}
              degistir={(n) => goster(Math.floor(n) - 1)}
              enAz={1}
              enCok={Math.max(1, yuzSayisi)}
              adim={1}
              devreDisi={!yuzSayisi}
            />
            <span aria-label="Yüz sayısı">/ {yuzSayisi}</span>
          </span>
          <button disabled={gosterilen + 1 >= yuzSayisi} onClick={() => goster(gosterilen + 1)} aria-label="Sonraki yüz">
            ›
          </button>
          {yuzSayisi > 1 && (
            <button aria-pressed={tumu} title="Bütün tabakaları tek ekranda göster" onClick={() => setGenel(!genel)}>
              Tüm tabakalar
            </button>
          )}
          {!yok && (
            <button disabled={!!cevirme} title="İşi 90° çevir: her sayfa tabakada 90° döner" onClick={() => void cevir()}>
              İşi çevir
            </button>
          )}
          <OlcumDugmeleri d={d} seciliKonum={secili?.position} />
          {!is.etiketIsi && <AdimSeridi d={d} g={g} />}
          <YakinlastirmaDenetimi d={d} sahne={sahne} />
        </div>
        <div ref={alan} class={olcumAcik ? 'onizleme-sahnesi olcuyor' : 'onizleme-sahnesi'}>
          <div ref={bantlar} class="ust-bantlar">
            <DuzenIletisi d={d} />
            <IsTipiSecici d={d} />
            <OrtakArkaOnerisi d={d} kapat={() => yenile((n) => n + 1)} />
          </div>
          {bos ? null : tumu ? (
            <TumTabakalar
              kimlik={d.id}
              ayarlar={sayilan}
              yuzSayisi={yuzSayisi}
              yok={yok}
              sec={(i) => {
                goster(i);
                setGenel(false);
              }}
            />
          ) : (
            <YuzSutunu
              kimlik={d.id}
              ayarlar={sayilan}
              yuzSayisi={yuzSayisi}
              gosterilen={gosterilen}
              yok={yok}
              sec={goster}
              genislik={kagitEni}
              katman={katman}
            >
              <YuzOnizleme
                durum={durum}
                yok={yok}
                secili={secili?.cell}
                hucreSec={hucreSec}
                cevirme={cevirme}
                tasma={tasma}
                genislik={(b) => b.width * olcek}
                katman={katman(gosterilen)}
                kunyeTasi={(dx, dy) => kunyeyiKaydir(d, dx, dy)}
                aynala={is.etiketIsi && !otoTasmaAcik(ayarlar) ? () => void d.yama({ otoTasma: 'aynala' }) : undefined}
              />
            </YuzSutunu>
          )}
        </div>
      </div>
    </div>
  );
}

// The shown editor's keys, while no modal window is open.
function useDuzenleyiciTuslari(d: Duzenleyici, g: Gorunum, sahne: Sahne): void {
  const guncel = useRef({ d, g, sahne });
  guncel.current = { d, g, sahne };
  useEffect(() => {
    const tusa = (olay: KeyboardEvent) => {
      if (ustModal(document)) return;
      const eylem = duzenleyiciEylemi(tusOku(olay), yaziAlaninda(document.activeElement));
      if (!eylem) return;
      const { d, g, sahne } = guncel.current;
      // Esc only when nothing else used it; the window's layer has already kept the browser from
      // zooming the page on the zoom keys, which are ours all the same.
      if (eylem === 'esc') {
        if (!olay.defaultPrevented && escIle(g)) olay.preventDefault();
        return;
      }
      olay.preventDefault();
      if (eylem === 'geriAl') void d.geriAl();
      else if (eylem === 'duzenKaydet') void d.duzenDosyasiKaydet();
      else if (eylem === 'yinele') void d.yinele();
      else if (eylem === 'sigdir') sahne.sigdir();
      else sahne.yakinlastir(tusla(d.yakinlastirma.peek(), eylem));
    };
    window.addEventListener('keydown', tusa);
    return () => window.removeEventListener('keydown', tusa);
  }, []);
}
