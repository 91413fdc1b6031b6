// "Seçili sayfanın ebadı": the trim and bleed of the selected page position alone, stored as that
// position's own override. Shown by itself where pages keep their own sizes; in a job of one size
// only when the user applies the size to the selected page ("Bu ebat neye uygulansın").
import { useState } from 'preact/hooks';

import { UzunlukKutusu } from '../components/UzunlukKutusu';
import type { Ayarlar, Duzenleyici } from '../workspace/duzenleyici';
import { Alan, AlanCifti, Ipucu } from './alanlar/Alanlar';
import { type SayfaAyarBilgisi, sayfaEbadiYamasi } from './sayfaAyarlari';

const OLCULER = [
  ['width', 'Bu sayfanın eni', 1, 2000],
  ['height', 'Bu sayfanın boyu', 1, 2000],
] as const;

export function SeciliSayfaEbadi({ d, bilgi }: { d: Duzenleyici; bilgi?: SayfaAyarBilgisi }) {
  const [yalnizSecili, setYalnizSecili] = useState(false);
  const [hata, setHata] = useState('');
  // A refused edit leaves the boxes showing what was typed; they are drawn anew from the settings.
  const [reddedilen, setReddedilen] = useState(0);
  const s = bilgi?.sayfa;
  if (!s) return null;
  const konum = s.konum;
  const ebat = s.ebat;

  const degistir = (degisen: Ayarlar, kutu?: EventTarget | null) => {
    if (konum === null) return;
    setHata('');
    sayfaEbadiYamasi(d, konum, degisen, kutu).catch((e) => {
      setHata(e instanceof Error ? e.message : String(e));
      setReddedilen((n) => n + 1);
    });
  };

  return (
    <>
      {!s.kendiliginden && (
        <fieldset class="alan-grubu">
          <legend>Bu ebat neye uygulansın</legend>
          <label class="onay-alani">
            <input type="radio" checked={!yalnizSecili} onChange={() => setYalnizSecili(false)} />
            Bütün sayfalar
          </label>
          <label class="onay-alani">
            <input type="radio" checked={yalnizSecili} disabled={konum === null} onChange={() => setYalnizSecili(true)} />
            {konum === null ? 'Yalnız seçili sayfa' : `Yalnız seçili sayfa (${konum + 1})`}
          </label>
        </fieldset>
      )}
      {(s.kendiliginden || yalnizSecili) && (
        <fieldset class="alan-grubu" aria-label="Seçili sayfanın ebadı">
          <legend>Seçili sayfanın ebadı</legend>
          {ebat && konum !== null && (
            <div class="alan-grubu" key={reddedilen}>
              <span class="alan-etiketi">Bu sayfanın kesim ebadı</span>
              <AlanCifti>
                {OLCULER.map(([anahtar, etiket, enAz, enCok]) => (
                  <Alan key={anahtar} etiket={etiket}>
                    <UzunlukKutusu
                      deger={ebat[anahtar]}
                      birim={d.birim.value}
                      etiket={etiket}
                      enAz={enAz}
                      enCok={enCok}
                      degistir={(mm, kutu) => degistir({ [anahtar]: mm }, kutu)}
                    />
                  </Alan>
                ))}
              </AlanCifti>
              <Alan etiket="Bu sayfanın taşması">
                <UzunlukKutusu
                  deger={ebat.bleed}
                  birim={d.birim.value}
                  etiket="Bu sayfanın taşması"
                  enAz={0}
                  enCok={50}
                  degistir={(mm, kutu) => degistir({ bleed: mm }, kutu)}
                />
              </Alan>
              <label class="onay-alani">
                <input
                  type="checkbox"
                  checked={ebat.fit}
                  onChange={(e) => degistir({ fit: e.currentTarget.checked })}
                />
                İçeriği bu ebada sığdır
              </label>
              {s.don && (
                <button type="button" onClick={() => void d.yama(s.don!.yama)}>
                  {s.don.etiket}
                </button>
              )}
            </div>
          )}
          {hata && (
            <p class="ipucu hata" role="alert">
              {hata}
            </p>
          )}
          <Ipucu metin={s.ipucu} />
        </fieldset>
      )}
    </>
  );
}
