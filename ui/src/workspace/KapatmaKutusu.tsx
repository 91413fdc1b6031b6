import { Modal } from '../components/Modal';

interface Ozellikler {
  neden: string;
  cevap: (kapat: boolean) => void;
  duzeniKaydet?: () => void; // keeps the window and writes the unsaved job's layout file
}

// "Kolvex kapatılsın mı?": asked when a close request would lose running or unsaved work.
export function KapatmaKutusu({ neden, cevap, duzeniKaydet }: Ozellikler) {
  return (
    <Modal baslik="Kolvex kapatılsın mı?" kapat={() => cevap(false)} golgeKapatir={false}>
      <p>{neden}</p>
      <footer class="dugmeler">
        {duzeniKaydet && (
          <button
            onClick={() => {
              cevap(false);
              duzeniKaydet();
            }}
          >
            Düzeni kaydet
          </button>
        )}
        <button onClick={() => cevap(true)}>Yine de kapat</button>
        <button class="birincil" data-kapat data-ilk-odak onClick={() => cevap(false)}>
          Kapatma
        </button>
      </footer>
    </Modal>
  );
}
