import { Modal } from '../components/Modal';
import { isler } from './calismaAlani';
import { isleriSil, silinecekler } from './isAkisi';

export function SilmeOnayi({ idler }: { idler: string[] }) {
  const kapat = () => (silinecekler.value = null);
  const ad = idler.length === 1 ? isler.value.find((i) => i.id === idler[0])?.name : undefined;
  return (
    <Modal baslik={ad !== undefined ? `“${ad}” silinsin mi?` : `${idler.length} iş silinsin mi?`} etiket="Silmeyi onayla" kapat={kapat}>
      <p>Bu işlem geri alınamaz. İşin PDF'i ve ayarları bu bilgisayardan silinir.</p>
      <footer class="dugmeler">
        <button onClick={kapat}>Vazgeç</button>
        <button
          class="tehlikeli"
          data-ilk-odak
          onClick={() => {
            kapat();
            void isleriSil(idler);
          }}
        >
          Sil
        </button>
      </footer>
    </Modal>
  );
}
