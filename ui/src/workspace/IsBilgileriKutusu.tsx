import { useEffect, useState } from 'preact/hooks';

import { storeCommand } from '../bridge/komutlar';
import { Modal } from '../components/Modal';
import { bildir } from './calismaAlani';
import { isleriDegistir, liste } from './isListesi';
import type { IsBilgisi } from './listeTurleri';
import { saklanandan, seciciden } from './teslimTarihi';

const ALANLAR: ReadonlyArray<{ anahtar: Exclude<keyof IsBilgisi, 'teslim' | 'notes'>; etiket: string; yer?: string }> = [
  { anahtar: 'customer', etiket: 'Müşteri' },
  { anahtar: 'reference', etiket: 'İş / sipariş referansı' },
  { anahtar: 'kagit', etiket: 'Kâğıt', yer: 'Örn. 150 g kuşe mat' },
  { anahtar: 'makine', etiket: 'Makine', yer: 'Örn. Heidelberg SM74' },
];

// The job information of one job, read from its stored record when the box opens and written
// back, all six keys, through the change of jobs.
export function IsBilgileriKutusu({ id, kapat }: { id: string; kapat: () => void }) {
  const [is, setIs] = useState<{ name: string; no?: string; info: IsBilgisi } | null>(null);
  // The picked date; null while the stored text stands.
  const [secilen, setSecilen] = useState<string | null>(null);
  useEffect(() => {
    storeCommand('is_kaydini_oku', { is: { id } }).then(
      ({ is: k }) => {
        const info = (k.info ?? {}) as Partial<IsBilgisi>;
        const bos = { customer: '', reference: '', notes: '', kagit: '', makine: '', teslim: '' };
        setIs({ name: k.name, no: k.no, info: { ...bos, ...info } });
      },
      (hata) => {
        bildir(hata instanceof Error ? hata.message : String(hata));
        kapat();
      },
    );
  }, [id]);
  if (!is) return null;
  const info = is.info;
  const degistir = (anahtar: keyof IsBilgisi, deger: string) => setIs({ ...is, info: { ...info, [anahtar]: deger } });
  // The list reads the stored text as a date or not; that reading is the native side's.
  const satir = liste.value?.isler.find((s) => s.id === id);
  const tarih = secilen ?? (satir?.teslim === info.teslim ? saklanandan(satir?.teslimTarihi) : '');
  const yaziliMetin = secilen === null && info.teslim.trim() && !tarih ? info.teslim.trim() : '';
  return (
    <Modal baslik="İş bilgileri" kapat={kapat}>
      <p class="is-bilgileri-adi">
        {is.name}
        {is.no && <small>İş no {is.no}</small>}
      </p>
      <form
        class="is-bilgileri"
        onSubmit={(e) => {
          e.preventDefault();
          kapat();
          void isleriDegistir([id], { info: { ...info, teslim: secilen === null ? info.teslim : seciciden(secilen) } });
        }}
      >
        {ALANLAR.map((a) => (
          <label key={a.anahtar}>
            {a.etiket}
            <input value={info[a.anahtar]} placeholder={a.yer} onInput={(e) => degistir(a.anahtar, e.currentTarget.value)} />
          </label>
        ))}
        <label>
          Teslim
          <input type="date" value={tarih} onInput={(e) => setSecilen(e.currentTarget.value)} />
        </label>
        {(tarih || yaziliMetin) && (
          <button type="button" onClick={() => setSecilen('')}>
            Teslim tarihini kaldır
          </button>
        )}
        {yaziliMetin && <p>Yazılı: “{yaziliMetin}”. Tarih seçince yerine geçer.</p>}
        <label>
          Notlar
          <textarea rows={5} value={info.notes} placeholder="İşe ait açıklamalar…" onInput={(e) => degistir('notes', e.currentTarget.value)} />
        </label>
        <footer class="dugmeler">
          <small>İş emrine ve künyeye bunlar basılır</small>
          <button type="button" onClick={kapat}>
            Vazgeç
          </button>
          <button type="submit">Kaydet</button>
        </footer>
      </form>
    </Modal>
  );
}
