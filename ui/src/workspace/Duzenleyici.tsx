import { useEffect, useMemo, useState } from 'preact/hooks';

import { AyarPaneli } from '../imposition/AyarPaneli';
import { disaAktarimiAc } from '../imposition/disaAktarim';
import { SablonSecici } from '../imposition/SablonSecici';
import { acikSekmeler } from './calismaAlani';
import { type Duzenleyici as D, duzenleyiciAc, duzenleyiciKapat } from './duzenleyici';
import { type Gorunum, yeniGorunum } from './gorunum';
import { bosIs } from './isAdimlari';
import type { IsKaydi } from './isAkisi';
import { IsOnizlemesi } from './IsOnizlemesi';
import { genislik, genislikleriOku, pencereEni } from './panelGenisligi';
import { PanelTutamagi } from './PanelTutamagi';
import { SayfaListesiPaneli } from './SayfaListesiPaneli';

// The editor of one loaded job. Its history and view memory stay with the window when it is
// unmounted; only closing the tab or deleting the job lets them go (see `duzenleyiciKapat`).
export function Duzenleyici({ is }: { is: IsKaydi }) {
  const [d, setD] = useState<D | undefined>();
  const [hata, setHata] = useState('');
  useEffect(() => {
    let gecerli = true;
    void genislikleriOku();
    duzenleyiciAc(is.id).then(
      (x) => gecerli && setD(x),
      (e) => gecerli && setHata(e instanceof Error ? e.message : String(e)),
    );
    return () => {
      gecerli = false;
      // A closed tab has already let its editor go.
      if (acikSekmeler.peek().includes(is.id)) void duzenleyiciKapat(is.id, false);
    };
  }, [is.id]);
  if (hata) return <p role="alert">{hata}</p>;
  if (!d) return null;
  return <Cerceve d={d} is={is} />;
}

function Cerceve({ d, is }: { d: D; is: IsKaydi }) {
  const g = useMemo<Gorunum>(yeniGorunum, [d]);
  const pe = pencereEni.value;
  const yan = !g.odak.value;
  return (
    <div class="duzenleyici">
      <AracCubugu d={d} ad={is.name} />
      {d.bildirim.value && (
        <p class="duzenleyici-bildirimi" role="status">
          {d.bildirim.value}
        </p>
      )}
      <div class="duzenleyici-govde">
        {yan && g.sayfalar.value && (
          <>
            <div class="yan-panel" style={{ width: `${genislik('sol', pe)}px` }}>
              <SayfaListesiPaneli d={d} />
            </div>
            <PanelTutamagi taraf="sol" />
          </>
        )}
        <IsOnizlemesi d={d} g={g} is={is} />
        {yan && (
          <>
            <PanelTutamagi taraf="sag" />
            <div class="yan-panel" style={{ width: `${genislik('sag', pe)}px` }}>
              <AyarPaneli d={d} />
            </div>
          </>
        )}
      </div>
    </div>
  );
}

// "DÜZEN" with the job's name, the automatic save, templates, the layout file, undo, redo and the export.
function AracCubugu({ d, ad }: { d: D; ad: string }) {
  const { imlec, uzunluk } = d.gecmis.value;
  return (
    <header class="duzenleyici-cubugu">
      <h1>
        <span class="duzen-basligi">DÜZEN</span> <span class="is-adi">{ad}</span>
      </h1>
      <span class="otomatik-kayit" title="Her değişiklik hemen kaydedilir">
        Otomatik kayıt
      </span>
      <SablonSecici d={d} />
      <button
        title={'Düzeni dosyaya kaydet; aynı PDF’e "Düzen dosyası aç" ile geri gelir (Ctrl+S)'}
        onClick={() => void d.duzenDosyasiKaydet()}
      >
        Düzeni kaydet
      </button>
      <button title="Geri al (Ctrl+Z)" disabled={imlec <= 0} onClick={() => void d.geriAl()}>
        Geri al
      </button>
      <button title="Yinele (Ctrl+Y)" disabled={imlec >= uzunluk - 1} onClick={() => void d.yinele()}>
        Yinele
      </button>
      <button
        class="birincil"
        title="PDF dışa aktar (Ctrl+E)"
        disabled={bosIs(d.ayarlar.value)}
        onClick={() => void disaAktarimiAc()}
      >
        PDF dışa aktar
      </button>
    </header>
  );
}
