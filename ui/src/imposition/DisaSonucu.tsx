import { Modal } from '../components/Modal';
import { disaSonucu, type DisaSonucu as Sonuc } from './disaAktarim';
import { DIKKAT_SATIRI, URETILEMEDI_SATIRI } from './disaMetinleri';

// After an export: the notes that did not stop it ("PDF kaydedildi · dikkat"), or why there is no
// file ("PDF üretilemedi").
export function DisaSonucu({ s }: { s: Sonuc }) {
  const kapat = () => (disaSonucu.value = null);
  const dugmeler = (
    <footer class="dugmeler">
      <button class="birincil" data-ilk-odak onClick={kapat}>
        Tamam
      </button>
    </footer>
  );
  if (s.tur === 'hata') {
    return (
      <Modal baslik="PDF üretilemedi" kapat={kapat}>
        <p class="disa-engeli">{s.ileti}</p>
        <p>{URETILEMEDI_SATIRI}</p>
        {dugmeler}
      </Modal>
    );
  }
  return (
    <Modal baslik="PDF kaydedildi · dikkat" kapat={kapat}>
      <p>{DIKKAT_SATIRI}</p>
      <ul class="disa-notlari">
        {s.notlar.map((n) => (
          <li key={n}>{n}</li>
        ))}
      </ul>
      {dugmeler}
    </Modal>
  );
}
