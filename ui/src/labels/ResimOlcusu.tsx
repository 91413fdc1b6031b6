// "Resim ölçüsü": the label job's image pages listed by size and resolution, and a print size
// given to all of them or to the selected one. The PDF changes in place; the layout follows as one
// undo step when every page of the order is an image that was re-sized.
import { useEffect, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import type { ResimOlcusuPaneli } from '../bridge/komutTurleri';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { sayfaSirasi } from '../workspace/sayfaListesi';
import { eklemeDurumu, resimOlcusuUygula } from './etiketEkleme';

export function ResimOlcusu({ d }: { d: Duzenleyici }) {
  const ayarlar = d.ayarlar.value;
  const birim = d.birim.value;
  const [panel, setPanel] = useState<ResimOlcusuPaneli | undefined>();
  const [olcu, setOlcu] = useState<{ w: string; h: string } | undefined>();
  const durum = eklemeDurumu(d.id).value;
  useEffect(() => {
    let gecerli = true;
    engineCommand('resim_olcusu_paneli', { ayarlar, birim }).then(
      (p) => gecerli && setPanel(p),
      () => gecerli && setPanel(undefined),
    );
    return () => {
      gecerli = false;
    };
  }, [ayarlar, birim]);
  if (!panel?.gruplar.length) return null;

  const kaynaklar = (ayarlar.stickerKaynaklar ?? {}) as Record<string, { ad?: string }>;
  const konum = d.secili.value[0];
  const sayfa = konum === undefined ? undefined : sayfaSirasi(ayarlar)[konum];
  const secili = typeof sayfa === 'number' && kaynaklar[String(sayfa)] ? sayfa : undefined;
  const grup = panel.gruplar.find((g) => secili !== undefined && g.sayfalar.includes(secili)) ?? panel.gruplar[0];
  const { w, h } = olcu ?? grup;
  const hepsi = panel.gruplar.flatMap((g) => g.sayfalar);
  const uygula = (sayfalar: number[]) => void resimOlcusuUygula(d, sayfalar, w, h).then(() => setOlcu(undefined));

  return (
    <div class="resim-olcusu" role="group" aria-label="Resim ölçüsü">
      <h3>Resim ölçüsü</h3>
      <p class="ipucu">
        Resmin baskıdaki ölçüsü. Dosyaya yazılan çözünürlük yanlışsa (ör. 72 dpi) resim olduğundan büyük görünür;
        buradan düzelt. Resim oranı korunarak bu ölçüye sığar ve ortalanır, kalite kaybı olmaz.
      </p>
      <div class="alan-satiri">
        <label>
          Genişlik
          <input inputMode="decimal" value={w} onInput={(e) => setOlcu({ w: e.currentTarget.value, h })} />
        </label>
        <span>×</span>
        <label>
          Yükseklik
          <input inputMode="decimal" value={h} onInput={(e) => setOlcu({ w, h: e.currentTarget.value })} />
        </label>
      </div>
      <div class="hazir-olculer">
        {panel.hazirlar.map((z) => (
          <button key={z.etiket} onClick={() => setOlcu({ w: z.w, h: z.h })}>
            {z.etiket}
          </button>
        ))}
      </div>
      <button class="birincil" disabled={durum.mesgul} onClick={() => uygula(hepsi)}>
        Bütün resimlere uygula
      </button>
      <button
        disabled={durum.mesgul || secili === undefined}
        title={secili === undefined ? 'Soldan bir resim seç' : `${kaynaklar[String(secili)]?.ad ?? ''} bu ölçüye gelir`}
        onClick={() => secili !== undefined && uygula([secili])}
      >
        Yalnız seçili resme uygula
      </button>
      <ul class="resim-gruplari" aria-label="Resimler">
        {panel.gruplar.map((g) => (
          <li key={g.sayfalar.join(',')} class={g.dusuk ? 'dusuk' : undefined}>
            <strong>{g.ad}</strong> <span>{g.olcu}</span>
          </li>
        ))}
      </ul>
      <p class="ipucu">Geri almak için eski ölçüyü yazıp yeniden uygula.</p>
      {durum.ileti && <p role="status">{durum.ileti}</p>}
    </div>
  );
}
