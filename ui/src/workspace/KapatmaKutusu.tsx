import { Modal } from '../components/Modal';

interface Ozellikler {
  neden: string;
  cevap: (kapat: boolean) => void;
}

// "Kolvex kapatılsın mı?": asked when a close request would lose running or unsaved work.
export function KapatmaKutusu({ neden, cevap }: Ozellikler) {
  return (
    <Modal baslik="Kolvex kapatılsın mı?" kapat={() => cevap(false)} golgeKapatir={false}>
      <p>{neden}</p>
      <footer class="dugmeler">
        <button onClick={() => cevap(true)}>Yine de kapat</button>
        <button class="birincil" data-kapat data-ilk-odak onClick={() => cevap(false)}>
          Kapatma
        </button>
      </footer>
    </Modal>
  );
}
