// "Renk profilleri": the user's ICC profiles, added through the native file dialog and deleted;
// the CMYK output profiles among them are the ones the export offers as output intents.
import { useEffect, useState } from 'preact/hooks';

import { storeCommand } from '../../bridge/komutlar';
import { renkProfilleri, renkProfilleriniYukle } from '../../imposition/renkProfilleri';
import { AyarBolumu } from './AyarBolumu';

const MB = 1048576;

export function profilBoyutu(bayt: number): string {
  if (bayt < MB) return `${bayt === 0 ? 0 : Math.max(1, Math.round(bayt / 1024))} KB`;
  return `${(bayt / MB).toLocaleString('tr-TR', { maximumFractionDigits: 1 })} MB`;
}

export function RenkProfilleriBolumu() {
  useEffect(() => void renkProfilleriniYukle().catch(() => undefined), []);
  const [ileti, setIleti] = useState('');
  const [calisiyor, setCalisiyor] = useState(false);
  const ekle = async () => {
    setCalisiyor(true);
    try {
      setIleti((await storeCommand('renk_profili_ekle')).hatalar);
    } catch (hata) {
      setIleti(hata instanceof Error ? hata.message : String(hata));
    } finally {
      setCalisiyor(false);
    }
  };
  return (
    <AyarBolumu
      baslik="Renk profilleri"
      metin="Matbaanın baskı koşulu (ISO Coated v2, PSO Coated v3, GRACoL…) ya da makine / RIP üreticisinin verdiği .icc profili. Dışa aktarırken seçilen CMYK profil PDF’e “çıktı amacı” olarak gömülür; RIP baskı koşulunu buradan okur. Renkleri değiştirmez."
    >
      {renkProfilleri.value.length ? (
        <ul class="profil-listesi">
          {renkProfilleri.value.map((p) => (
            <li key={p.id}>
              <strong>{p.ad}</strong>
              <span>
                {p.renkUzayi} · {p.sinif} profili · {profilBoyutu(p.boyut)} · {p.dosya}
              </span>
              <button
                aria-label="Profili sil"
                title="Profili sil"
                onClick={() => void storeCommand('renk_profili_sil', { id: p.id }).catch((h: Error) => setIleti(h.message))}
              >
                ×
              </button>
            </li>
          ))}
        </ul>
      ) : (
        <p>Henüz profil yok.</p>
      )}
      <button disabled={calisiyor} onClick={() => void ekle()}>
        Profil ekle (.icc / .icm)
      </button>
      {ileti && <p role="alert">{ileti}</p>}
    </AyarBolumu>
  );
}
