import { useState } from 'preact/hooks';

import { Modal } from '../components/Modal';
import { BIRLESIK_VARSAYILAN, ekle, eklemeSorusu, type EklenecekDosya } from './isAkisi';

// "PDF’ler nasıl eklensin?": separate jobs, or one job merged in the order shown here.
export function EklemeSorusu({ dosyalar }: { dosyalar: EklenecekDosya[] }) {
  const [sira, setSira] = useState(dosyalar);
  const [ad, setAd] = useState(BIRLESIK_VARSAYILAN);
  const kapat = () => (eklemeSorusu.value = null);
  const degistir = (i: number, j: number) => {
    const yeni = [...sira];
    [yeni[i], yeni[j]] = [yeni[j], yeni[i]];
    setSira(yeni);
  };
  const sec = (kip: 'separate' | 'merge') => {
    kapat();
    void ekle(sira, kip, ad);
  };
  return (
    <Modal baslik="PDF’ler nasıl eklensin?" etiket="PDF ekleme seçimi" kapat={kapat}>
      <p>Ayrı işler oluşturabilir veya aşağıdaki sırayla tek PDF olarak birleştirebilirsin.</p>
      <ol class="ekleme-listesi">
        {sira.map((d, i) => (
          <li key={d.ad + i}>
            <span>{d.ad}</span>
            <button aria-label={`${i + 1}. dosyayı yukarı taşı`} disabled={i === 0} onClick={() => degistir(i, i - 1)}>
              ↑
            </button>
            <button
              aria-label={`${i + 1}. dosyayı aşağı taşı`}
              disabled={i === sira.length - 1}
              onClick={() => degistir(i, i + 1)}
            >
              ↓
            </button>
          </li>
        ))}
      </ol>
      <label>
        Birleştirilen işin adı
        <input value={ad} onInput={(e) => setAd(e.currentTarget.value)} />
      </label>
      <footer class="dugmeler">
        <button onClick={kapat}>Vazgeç</button>
        <button onClick={() => sec('separate')}>Ayrı işler ekle</button>
        <button class="birincil" onClick={() => sec('merge')}>
          Tek iş olarak birleştir
        </button>
      </footer>
    </Modal>
  );
}
