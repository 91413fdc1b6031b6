import { Modal } from '../components/Modal';
import { OnayDugmeleri } from '../components/OnayDugmeleri';
import { isler } from './calismaAlani';
import { isleriSil, silinecekler } from './isAkisi';

export function SilmeOnayi({ idler }: { idler: string[] }) {
  const kapat = () => (silinecekler.value = null);
  const ad = idler.length === 1 ? isler.value.find((i) => i.id === idler[0])?.name : undefined;
  return (
    <Modal baslik={ad !== undefined ? `“${ad}” silinsin mi?` : `${idler.length} iş silinsin mi?`} etiket="Silmeyi onayla" kapat={kapat}>
      <p>Bu işlem geri alınamaz. İşin PDF'i ve ayarları bu bilgisayardan silinir.</p>
      <OnayDugmeleri etiket="Sil" kapat={kapat} onayla={() => void isleriSil(idler)} />
    </Modal>
  );
}
