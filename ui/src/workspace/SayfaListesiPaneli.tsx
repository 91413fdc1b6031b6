import { useEffect, useMemo, useRef, useState } from 'preact/hooks';

import { Modal } from '../components/Modal';
import { OnayDugmeleri } from '../components/OnayDugmeleri';
import { ustModal } from '../components/modal';
import { StickerHepsine } from '../labels/StickerAdetleri';
import './sayfaListesi.css';
import type { Duzenleyici } from './duzenleyici';
import { yaziAlaninda } from './klavye/tus';
import { adetOku, birakmaYeri, etkinSecim, kartDuzeni, satirlar as satirlariKur, type Silme, silme, sayfaSirasi } from './sayfaListesi';
import { SayfaListesiAdetleri } from './SayfaListesiAdetleri';
import { bosEkle, cogalt, pdfSayfalariEkle, sec, sil, tasi } from './sayfaListesiIslemleri';
import { SayfaListesiMenusu } from './SayfaListesiMenusu';
import * as m from './sayfaListesiMetinleri';
import { type SatirOlaylari, SayfaListesiSatiri } from './SayfaListesiSatiri';

const MENU_ENI = 240;
const MENU_BOYU = 170;

// The page list on the left of the editor: the entries in order (cards in pairs), their
// quantities, and the buttons, menu, keys and dragging that edit the list.
export function SayfaListesiPaneli({ d }: { d: Duzenleyici }) {
  const ayarlar = d.ayarlar.value;
  const sira = sayfaSirasi(ayarlar);
  const n = sira.length;
  const kart = kartDuzeni(ayarlar);
  const satirlar = satirlariKur(ayarlar);
  const secim = etkinSecim(d.secili.value, n);
  const gecerli = secim[0];
  const seciliKume = new Set(secim);
  const silinecek = silme(ayarlar, secim);
  const tekSecim = secim.length === 1;
  const [soru, setSoru] = useState<Silme | undefined>();
  const [menu, setMenu] = useState<{ x: number; y: number } | undefined>();
  const [surukle, setSurukle] = useState<{ nereden: number; hedef?: number; alta?: boolean } | undefined>();
  const [ekleme, setEkleme] = useState<number | undefined>(); // the share done while PDF pages are added
  const liste = useRef<HTMLOListElement>(null);
  const panel = useRef<HTMLElement>(null);

  // A selection left pointing past the end (an undo shortened the list) comes back inside it.
  useEffect(() => {
    const s = d.secili.peek();
    const e = etkinSecim(s, n);
    if (s.length !== e.length || s.some((k, i) => k !== e[i])) d.secili.value = e;
  }, [n]);
  useEffect(() => {
    liste.current?.querySelector(`[data-konum="${gecerli}"]`)?.scrollIntoView({ block: 'nearest' });
  }, [gecerli]);

  // Delete and Backspace ask to delete the selection, unless something is typed into or a window
  // is open above the editor.
  useEffect(() => {
    const tus = (e: KeyboardEvent) => {
      if ((e.key !== 'Delete' && e.key !== 'Backspace') || e.defaultPrevented || e.ctrlKey || e.metaKey || e.altKey) return;
      if (ustModal() || yaziAlaninda(document.activeElement) || !panel.current?.isConnected) return;
      const s = silme(d.ayarlar.peek(), etkinSecim(d.secili.peek(), sayfaSirasi(d.ayarlar.peek()).length));
      if (!s) return;
      e.preventDefault();
      setSoru(s);
    };
    window.addEventListener('keydown', tus);
    return () => window.removeEventListener('keydown', tus);
  }, [d]);

  const olaylar: SatirOlaylari = {
    tikla: (konum, e) => void sec(d, n, konum, { ctrl: e.ctrlKey || e.metaKey, shift: e.shiftKey }),
    menu: (konum, e) => {
      e.preventDefault();
      if (!secim.includes(konum)) void sec(d, n, konum, { ctrl: false, shift: false });
      setMenu({ x: Math.min(e.clientX, innerWidth - MENU_ENI), y: Math.min(e.clientY, innerHeight - MENU_BOYU) });
    },
    surukle: (satir) => setSurukle(satir === undefined ? undefined : { nereden: satir }),
    uzerinde: (hedef, alta) => {
      if (surukle && (surukle.hedef !== hedef || surukle.alta !== alta)) setSurukle({ ...surukle, hedef, alta });
    },
    birak: () => {
      if (surukle?.hedef === undefined) return;
      const yer = birakmaYeri(surukle.nereden, surukle.hedef, surukle.alta ?? false);
      setSurukle(undefined);
      if (yer !== undefined) void tasi(d, satirlar[surukle.nereden].anahtar, yer);
    },
  };

  // The rows get one object whose calls reach the handlers of the latest render.
  const sonOlaylar = useRef(olaylar);
  sonOlaylar.current = olaylar;
  const satirOlaylari = useMemo<SatirOlaylari>(
    () => ({
      tikla: (k, e) => sonOlaylar.current.tikla(k, e),
      menu: (k, e) => sonOlaylar.current.menu(k, e),
      surukle: (s) => sonOlaylar.current.surukle(s),
      uzerinde: (h, a) => sonOlaylar.current.uzerinde(h, a),
      birak: () => sonOlaylar.current.birak(),
    }),
    [],
  );

  const satirNo = kart ? Math.floor(gecerli / 2) : gecerli;
  const bosSecili = sira[gecerli] === null;
  const menuOgeleri = [
    { etiket: m.cogaltEtiketi(kart), etkin: tekSecim && !bosSecili, sec: () => void cogalt(d, gecerli) },
    { etiket: m.usteBosEtiketi(kart), etkin: tekSecim, sec: () => void bosEkle(d, gecerli, false) },
    { etiket: m.altaBosEtiketi(kart), etkin: tekSecim, sec: () => void bosEkle(d, gecerli, true) },
    { etiket: m.silMenusu(kart, secim.length), etkin: !!silinecek, sec: () => setSoru(silinecek) },
  ];
  const sticker = ayarlar.isTipi === 'sticker';

  return (
    <aside
      ref={panel}
      class="sayfa-listesi-paneli"
      aria-label={m.baslik(sticker)}
      data-is={d.id}
      data-sayfa-listesi
      // The window leaves right-clicks in the list to it: only entries have a menu, and the
      // browser's own stays away everywhere but in the boxes.
      onContextMenu={(e) => !yaziAlaninda(e.target as Element) && e.preventDefault()}
    >
      <header class="sayfa-listesi-basligi">
        <h2>
          {m.baslik(sticker)} <span class="sayfa-sayisi">{n}</span>
        </h2>
        <div class="sayfa-listesi-dugmeleri">
          <button
            title={m.sayfaEkle(sticker)}
            aria-label={m.sayfaEkle(sticker)}
            disabled={ekleme !== undefined}
            onClick={() => {
              setEkleme(0);
              void pdfSayfalariEkle(d, setEkleme).finally(() => setEkleme(undefined));
            }}
          >
            {sticker ? '+ Resim' : '+ PDF'}
          </button>
          <button title={m.SECILI_COGALT} aria-label={m.SECILI_COGALT} disabled={!n || bosSecili} onClick={() => void cogalt(d, gecerli)}>
            Çoğalt
          </button>
          <button
            title={m.bosEkleEtiketi(kart)}
            aria-label={m.bosEkleEtiketi(kart)}
            disabled={!n}
            onClick={() => void bosEkle(d, Math.max(...secim), true)}
          >
            + Boş
          </button>
          <button
            title={m.silDugmesi(kart, secim.length)}
            aria-label={m.silDugmesi(kart, secim.length)}
            disabled={!silinecek}
            onClick={() => setSoru(silinecek)}
          >
            Sil
          </button>
        </div>
      </header>
      {ekleme !== undefined && (
        <p class="sayfa-ekleme" role="status">
          {m.eklemeDurumu(sticker, ekleme)}
        </p>
      )}
      <ol ref={liste} class="sayfa-listesi" aria-label="Sayfa listesi">
        {satirlar.map((s, i) => (
          <SayfaListesiSatiri
            key={s.anahtar}
            d={d}
            satir={s}
            sira={i}
            adet={s.adetKonumu === undefined ? undefined : adetOku(ayarlar, s.adetKonumu)}
            sticker={sticker}
            secili={s.girdiler.filter((g) => seciliKume.has(g.konum)).map((g) => g.konum)}
            gecerli={s.girdiler.some((g) => g.konum === gecerli) ? gecerli : undefined}
            isaret={surukle?.hedef === i && birakmaYeri(surukle.nereden, i, surukle.alta ?? false) !== undefined ? (surukle.alta ? 'alt' : 'ust') : undefined}
            olaylar={satirOlaylari}
          />
        ))}
      </ol>
      {sticker ? <StickerHepsine d={d} /> : <SayfaListesiAdetleri d={d} satirlar={satirlar} />}
      <footer class="sayfa-listesi-altligi">
        <button title={m.yukariEtiketi(kart)} aria-label={m.yukariEtiketi(kart)} disabled={satirNo <= 0} onClick={() => void tasi(d, gecerli, satirNo - 1)}>
          ↑
        </button>
        <button
          title={m.asagiEtiketi(kart)}
          aria-label={m.asagiEtiketi(kart)}
          disabled={satirNo >= satirlar.length - 1}
          onClick={() => void tasi(d, gecerli, satirNo + 1)}
        >
          ↓
        </button>
        <span>{m.SURUKLE_NOTU}</span>
      </footer>
      {menu && <SayfaListesiMenusu x={menu.x} y={menu.y} ogeler={menuOgeleri} kapat={() => setMenu(undefined)} />}
      {soru && <SilmeSorusu soru={soru} kapat={() => setSoru(undefined)} sil={() => void sil(d, soru)} />}
    </aside>
  );
}

function SilmeSorusu({ soru, kapat, sil }: { soru: Silme; kapat: () => void; sil: () => void }) {
  const { soru: baslik, ayrinti } = m.silmeSorusu(soru);
  return (
    <Modal baslik={baslik} kapat={kapat}>
      <p>{ayrinti}</p>
      <OnayDugmeleri etiket="Sil" kapat={kapat} onayla={sil} />
    </Modal>
  );
}
