import { useState } from 'preact/hooks';

import { Modal } from '../components/Modal';
import { isleriDegistir, liste } from './isListesi';
import { saklanandan, seciciden } from './teslimTarihi';

// One due date picked for every given job; the picker starts at the first one's date.
export function TeslimTarihiKutusu({ idler, kapat }: { idler: string[]; kapat: () => void }) {
  const ilk = liste.value?.isler.find((s) => s.id === idler[0]);
  const [tarih, setTarih] = useState(saklanandan(ilk?.teslimTarihi));
  return (
    <Modal baslik="Teslim tarihi" etiket="Teslim tarihi seç" kapat={kapat}>
      <form
        onSubmit={(e) => {
          e.preventDefault();
          if (!tarih) return;
          kapat();
          void isleriDegistir(idler, { teslim: seciciden(tarih) });
        }}
      >
        <p>{idler.length > 1 ? `Seçili ${idler.length} işin hepsine aynı tarih yazılır.` : 'İş emrine “gg.aa.yyyy” olarak basılır.'}</p>
        <input type="date" aria-label="Teslim tarihi" value={tarih} onInput={(e) => setTarih(e.currentTarget.value)} />
        <footer class="dugmeler">
          <button type="button" onClick={kapat}>
            Vazgeç
          </button>
          <button type="submit" disabled={!tarih}>
            Kaydet
          </button>
        </footer>
      </form>
    </Modal>
  );
}
