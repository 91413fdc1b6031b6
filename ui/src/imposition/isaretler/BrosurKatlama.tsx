// Fold marks of a folded brochure (modes "single" and "multi" only): the fold type, which way the
// panels lie, how much shorter the folded-in panel is, and for the letter fold which side page 1
// is. Under them the panel widths the native side worked out, or why the panels do not fit.
import type { Duzenleyici } from '../../workspace/duzenleyici';
import { Alan, Ipucu } from '../alanlar/Alanlar';
import { type Secenek, secenekler } from '../alanlar/secenekler';
import { UzunlukKutusu } from '../../components/UzunlukKutusu';
import { kayit, kayitYamasi } from '../hesaplanmisYama';
import { isaretBilgisi } from './isaretBilgisi';
import { KayitSecimi } from './KayitSecimi';

const VARSAYILAN = { tur: 'sargi', yon: 'dikey', kisa: 2 };
// The fold types whose folded-in panels are shorter.
const KISA_PANELLI = new Set(['sargi', 'kapi', 'pencere']);

export function BrosurKatlama({ d }: { d: Duzenleyici }) {
  const a = d.ayarlar.value;
  if (a.mode !== 'single' && a.mode !== 'multi') return null;
  const b = a.brosur && typeof a.brosur === 'object' ? kayit(a, 'brosur') : undefined;
  const tur = String(b?.tur ?? VARSAYILAN.tur);
  const turler = secenekler('brosurTur') as (Secenek & { aciklama?: string })[];
  return (
    <fieldset class="alan-grubu isaret-grubu">
      <label class="onay-alani">
        <input
          type="checkbox"
          checked={!!b}
          onChange={(e) => {
            const kutu = e.currentTarget;
            void d.yama({ brosur: kutu.checked ? VARSAYILAN : null }).then(() => (kutu.checked = !!d.ayarlar.peek().brosur));
          }}
        />
        Broşür katlama
      </label>
      {b && (
        <>
          <KayitSecimi d={d} kayit="brosur" etiket="Katlama türü" anahtar="tur" deger={tur} secenekler={turler} />
          <Ipucu metin={turler.find((t) => t.deger === tur)?.aciklama} />
          <KayitSecimi
            d={d}
            kayit="brosur"
            etiket="Paneller"
            anahtar="yon"
            deger={String(b.yon ?? VARSAYILAN.yon)}
            secenekler={secenekler('brosurYon')}
          />
          {KISA_PANELLI.has(tur) && (
            <Alan etiket="İçe katlanan panel ne kadar kısa">
              <UzunlukKutusu
                deger={typeof b.kisa === 'number' ? b.kisa : VARSAYILAN.kisa}
                birim={d.birim.value}
                etiket="İçe katlanan panel ne kadar kısa"
                enAz={0}
                enCok={20}
                degistir={(mm, kutu) => kayitYamasi(d, 'brosur', { kisa: mm }, kutu)}
              />
            </Alan>
          )}
          {tur === 'sargi' && (
            <label class="onay-alani">
              <input
                type="checkbox"
                checked={b.ters === true}
                onChange={(e) => void kayitYamasi(d, 'brosur', { ters: e.currentTarget.checked || undefined })}
              />
              1. sayfa iç yüz (kısa panel ters tarafta)
            </label>
          )}
          <Ipucu metin={isaretBilgisi(d)?.katlamaIpucu} />
          <Ipucu metin="Katlama işaretleri kesikli ve siyah (K %100) basılır, kroslar gibi kesimin dışında durur; kesimci kros ile karıştırmaz. Bitişik dizilimde iki göz arasındaki işaretler tasarıma binmesin diye basılmaz." />
        </>
      )}
    </fieldset>
  );
}
