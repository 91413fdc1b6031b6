// One saved paper in the table: its edit button opens boxes for the name and size, stored when a
// box is left or on Enter (after the native check), and the delete button that asks first.
import { useState } from 'preact/hooks';

import { storeCommand } from '../../bridge/komutlar';
import type { Kagit } from '../../bridge/komutTurleri';
import { kagitlar, olculeriOku, yon } from '../../imposition/kagitlar';

interface Ozellikler {
  kagit: Kagit;
  sira: number;
  birim: string;
  olcu: string[];
  sec: () => void;
}

const iletisi = (hata: unknown) => (hata instanceof Error ? hata.message : String(hata));

export function KagitSatiri({ kagit, sira, birim, olcu, sec }: Ozellikler) {
  const [duzen, setDuzen] = useState<[string, string, string] | null>(null);
  const [soru, setSoru] = useState(false);
  const [ileti, setIleti] = useState('');
  const yaz = async () => {
    if (!duzen || (duzen[0] === kagit.name && duzen[1] === olcu[0] && duzen[2] === olcu[1])) return;
    const [w, h] = await olculeriOku([duzen[1], duzen[2]], birim);
    try {
      kagitlar.value = await storeCommand('kagit_kaydet', { sira, kagit: { name: duzen[0], width: w, height: h } });
      setIleti('');
    } catch (hata) {
      setIleti(iletisi(hata));
    }
  };
  const sil = async () => {
    try {
      kagitlar.value = await storeCommand('kagit_sil', { sira });
    } catch (hata) {
      setIleti(iletisi(hata));
    }
  };
  const kutu = (i: 0 | 1 | 2, etiket: string) =>
    duzen && (
      <input
        aria-label={etiket}
        value={duzen[i]}
        onInput={(e) => {
          const yeni = [...duzen] as [string, string, string];
          yeni[i] = e.currentTarget.value;
          setDuzen(yeni);
        }}
        onBlur={() => void yaz()}
        onKeyDown={(e) => e.key === 'Enter' && void yaz()}
      />
    );
  return (
    <tr onClick={sec}>
      <td>{duzen ? kutu(0, 'Adı') : kagit.name}</td>
      <td>{duzen ? kutu(1, 'En') : olcu[0]}</td>
      <td>{duzen ? kutu(2, 'Boy') : olcu[1]}</td>
      <td>{yon(kagit)}</td>
      <td>
        {duzen ? (
          <button onClick={() => setDuzen(null)}>Kapat</button>
        ) : (
          <button aria-label={`${kagit.name} ebadını düzenle`} onClick={() => setDuzen([kagit.name, olcu[0] ?? '', olcu[1] ?? ''])}>
            Düzenle
          </button>
        )}
        {soru ? (
          <>
            <button
              class="tehlikeli"
              onClick={() => {
                setSoru(false);
                void sil();
              }}
            >
              Evet, sil
            </button>
            <button onClick={() => setSoru(false)}>Vazgeç</button>
          </>
        ) : (
          <button aria-label={`${kagit.name} ebadını sil`} onClick={() => setSoru(true)}>
            Sil
          </button>
        )}
        {ileti && <p role="alert">{ileti}</p>}
      </td>
    </tr>
  );
}
