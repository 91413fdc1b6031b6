// "Yedek": the templates, saved papers and preferences written to one file and restored from one;
// the last status (or failure) stays under the buttons.
import { useState } from 'preact/hooks';

import { storeCommand } from '../../bridge/komutlar';
import { AyarBolumu } from './AyarBolumu';

type Is = 'al' | 'yukle' | null;

export function YedekBolumu() {
  const [calisan, setCalisan] = useState<Is>(null);
  const [durum, setDurum] = useState('');
  const calistir = async (is: Exclude<Is, null>) => {
    setCalisan(is);
    try {
      const metin = await storeCommand(is === 'al' ? 'yedek_al' : 'yedekten_yukle');
      if (metin) setDurum(metin);
    } catch (hata) {
      setDurum((hata instanceof Error && hata.message) || 'İşlem tamamlanamadı.');
    } finally {
      setCalisan(null);
    }
  };
  return (
    <AyarBolumu
      baslik="Yedek"
      metin="Düzen şablonları, kâğıt ebatları ve bu ayarlar tek dosyaya (işler ve PDF’leri girmez). Bilgisayar değiştirirken, Mac’e geçerken ya da format atmadan önce al. Eski, işli yedekler de geri yüklenir."
    >
      <button disabled={calisan !== null} onClick={() => void calistir('al')}>
        {calisan === 'al' ? 'Yedek hazırlanıyor…' : 'Yedek al'}
      </button>
      <button disabled={calisan !== null} onClick={() => void calistir('yukle')}>
        {calisan === 'yukle' ? 'Geri yükleniyor…' : 'Yedekten geri yükle'}
      </button>
      <p class="ipucu">
        Geri yüklemede hiçbir şey silinmez: aynı iş, şablon ya da ebat zaten varsa olduğu gibi kalır, yalnız eksikler eklenir. Ayarlar yedektekiyle
        değişir.
      </p>
      {durum && <p role="status">{durum}</p>}
    </AyarBolumu>
  );
}
