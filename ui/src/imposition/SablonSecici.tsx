// The editor's templates: the selector "Şablon" with the applied template's badge, and the button
// "Şablon kaydet" with its dialog (on the page's body, above the editor), which also opens a layout file.
import { createPortal } from 'preact/compat';
import { useEffect, useState } from 'preact/hooks';

import { storeCommand } from '../bridge/komutlar';
import { Modal } from '../components/Modal';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { rozetBasligi, SABLON_EKI, type SablonDurumu, sablonlar, sablonlariYukle } from './sablonlar';

const SECIM = '';
const TEMIZ = 'temiz';

function useSablonDurumu(d: Duzenleyici): SablonDurumu | undefined {
  const ayarlar = d.ayarlar.value;
  const ad = typeof ayarlar.sablonAdi === 'string' ? ayarlar.sablonAdi : undefined;
  const liste = sablonlar.value;
  const [durum, setDurum] = useState<SablonDurumu | undefined>(undefined);
  useEffect(() => {
    let gecerli = true;
    if (!ad) setDurum(undefined);
    else
      storeCommand('sablon_durumu', { ad, ayarlar })
        .then((s) => gecerli && setDurum(s))
        .catch(() => gecerli && setDurum(undefined));
    return () => {
      gecerli = false;
    };
  }, [ad, ayarlar, liste]);
  return durum;
}

export function SablonSecici({ d }: { d: Duzenleyici }) {
  useEffect(() => void sablonlariYukle().catch(() => undefined), []);
  const ad = typeof d.ayarlar.value.sablonAdi === 'string' ? d.ayarlar.value.sablonAdi : undefined;
  const durum = useSablonDurumu(d);
  const ek = durum ? SABLON_EKI[durum] : '';
  const [kaydet, setKaydet] = useState(false);
  return (
    <>
      {ad && durum && (
        <button
          class={`sablon-rozeti${durum === 'ayni' ? '' : ' isaretli'}`}
          title={rozetBasligi(ad, durum)}
          onClick={() => document.getElementById(`sablon-${d.id}`)?.focus()}
        >
          {ad}
          {ek}
        </button>
      )}
      <select
        id={`sablon-${d.id}`}
        aria-label="Şablon"
        title={ad ? `Seçili şablon: ${ad}${ek}. Listeden yeniden seçersen şablondaki ayarlara döner.` : 'Bu işe bir şablon uygula'}
        value={ad ? `~${ad}` : SECIM}
        onChange={(e) => {
          const secilen = e.currentTarget.value;
          e.currentTarget.value = ad ? `~${ad}` : SECIM;
          if (secilen === TEMIZ) void d.duzenle({ tur: 'temiz' });
          else if (secilen.startsWith('=')) void d.sablonUygula(secilen.slice(1));
        }}
      >
        {ad ? (
          <option value={`~${ad}`} hidden>
            {ad}
            {ek}
          </option>
        ) : (
          <option value={SECIM} disabled>
            Şablon seç
          </option>
        )}
        <option value={TEMIZ}>Temiz ayar</option>
        {sablonlar.value.map((s) => (
          <option key={s.ad} value={`=${s.ad}`}>
            {s.ad}
          </option>
        ))}
      </select>
      <button title="Bu işin düzenini şablon olarak kaydet" onClick={() => setKaydet(true)}>
        Şablon kaydet
      </button>
      {kaydet && createPortal(<SablonKaydetDiyalogu d={d} kapat={() => setKaydet(false)} />, document.body)}
    </>
  );
}

function SablonKaydetDiyalogu({ d, kapat }: { d: Duzenleyici; kapat: () => void }) {
  const [ad, setAd] = useState('');
  const [calisiyor, setCalisiyor] = useState(false);
  const temiz = ad.trim();
  const kaydet = async () => {
    if (!temiz || calisiyor) return;
    setCalisiyor(true);
    try {
      await storeCommand('sablon_kaydet', { ad: temiz, ayarlar: await d.yururluktekiAyarlar() });
      kapat();
      d.goster('Şablon kaydedildi.');
    } catch (hata) {
      d.goster(hata instanceof Error ? hata.message : String(hata));
    } finally {
      setCalisiyor(false);
    }
  };
  return (
    <Modal baslik="Şablon olarak kaydet" kapat={kapat}>
      <p>Bu işin düzen ayarları kaydedilir; başka işte "Şablon seç"ten uygulanır.</p>
      <label>
        Şablon adı
        <input
          autoFocus
          value={ad}
          placeholder="Örn. 90 × 50 kartvizit"
          onInput={(e) => setAd(e.currentTarget.value)}
          onKeyDown={(e) => {
            if (e.key === 'Enter') void kaydet();
          }}
        />
      </label>
      <div class="modal-dugmeleri">
        <button
          onClick={() => {
            kapat();
            void d.duzenDosyasiAc();
          }}
        >
          Düzen dosyası aç
        </button>
        <button onClick={kapat}>Vazgeç</button>
        <button class="birincil" disabled={!temiz || calisiyor} onClick={() => void kaydet()}>
          Kaydet
        </button>
      </div>
    </Modal>
  );
}
