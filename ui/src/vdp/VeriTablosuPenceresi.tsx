import { useMemo, useRef, useState } from 'preact/hooks';

import { Modal } from '../components/Modal';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { HucreKutusu } from './HucreKutusu';
import { PencereliTablo, SATIR_BOYU } from './PencereliTablo';
import { kucuk, vdpKaydi } from './vdpKaydi';

// "Veri tablosu": every record, drawn as it scrolls, with search and replace-all. A replace is one
// step of the editor; "Geri al" undoes it while nothing came after it.
export function VeriTablosuPenceresi({ d, kapat }: { d: Duzenleyici; kapat: () => void }) {
  const v = vdpKaydi(d.ayarlar.value);
  const { columns, rows } = v.data;
  const [aranan, setAranan] = useState('');
  const [yerine, setYerine] = useState('');
  const [sonuc, setSonuc] = useState<string>();
  const [geriAlinir, setGeriAlinir] = useState<number>(); // the history cursor right after the replace
  const kap = useRef<HTMLDivElement | null>(null);

  const gorunen = useMemo(() => {
    if (!aranan) return rows.map((_, i) => i);
    const k = kucuk(aranan);
    return rows.flatMap((r, i) => (columns.some((c) => kucuk(r[c] ?? '').includes(k)) ? [i] : []));
  }, [rows, columns, aranan]);

  const tablo = (islem: Parameters<Duzenleyici['duzenle']>[0] & { tur: 'vdp_tablo' }) => d.duzenle(islem);

  const degistir = async () => {
    const onceki = d.gecmis.peek().imlec;
    const oldu = await tablo({ tur: 'vdp_tablo', islem: 'degistir', ad: aranan, deger: yerine });
    setSonuc(d.bildirim.peek());
    setGeriAlinir(oldu && d.gecmis.peek().imlec !== onceki ? d.gecmis.peek().imlec : undefined);
  };
  const geriAl = async () => {
    await d.geriAl();
    setGeriAlinir(undefined);
    setSonuc('Değiştirme geri alındı.');
  };
  const satirEkle = async () => {
    await tablo({ tur: 'vdp_tablo', islem: 'satir_ekle', satir: rows.length });
    setAranan('');
    requestAnimationFrame(() => kap.current && (kap.current.scrollTop = kap.current.scrollHeight));
  };

  const basilan = Math.min(Math.floor(v.copies), rows.length);
  return (
    <Modal baslik="Veri tablosu" kapat={kapat}>
      <div class="veri-tablosu-penceresi">
        <p>
          {`${rows.length} kayıt · ${columns.length} sütun`}
          {basilan < rows.length && ` · ilk ${basilan} kayıt basılır`}
        </p>
        <div class="veri-arama">
          <input
            type="search"
            aria-label="Ara"
            placeholder="Ara (isim, firma, şehir…)"
            value={aranan}
            onInput={(e) => (setAranan(e.currentTarget.value), setSonuc(undefined))}
          />
          {aranan && (
            <>
              <input aria-label="Yerine yazılacak" placeholder="Yerine yazılacak" value={yerine} onInput={(e) => setYerine(e.currentTarget.value)} />
              <button onClick={() => void degistir()}>Tümünü değiştir</button>
            </>
          )}
          {sonuc && <span role="status">{sonuc}</span>}
          {geriAlinir !== undefined && geriAlinir === d.gecmis.value.imlec && (
            <button onClick={() => void geriAl()}>Geri al</button>
          )}
        </div>
        {rows.length === 0 ? (
          <p>Tabloda kayıt yok.</p>
        ) : (
          <PencereliTablo
            etiket="Veri tablosu"
            yukseklik={Math.max(8, Math.min(gorunen.length, 18)) * SATIR_BOYU}
            kaydirici={(k) => (kap.current = k)}
            satirSayisi={gorunen.length}
            basliklar={
              <tr>
                <th>#</th>
                {columns.map((c) => <th key={c}>{c}</th>)}
                <th />
              </tr>
            }
            satir={(i) => {
              const r = gorunen[i];
              return (
                <tr key={r}>
                  <th>{r + 1}</th>
                  {columns.map((c) => (
                    <td key={c}>
                      <HucreKutusu
                        deger={rows[r][c] ?? ''}
                        etiket={`Kayıt ${r + 1} · ${c}`}
                        yaz={(deger) => void tablo({ tur: 'vdp_tablo', islem: 'hucre', satir: r, ad: c, deger })}
                      />
                    </td>
                  ))}
                  <td>
                    <button aria-label={`Kayıt ${r + 1} sil`} title={`Kayıt ${r + 1} sil`} onClick={() => void tablo({ tur: 'vdp_tablo', islem: 'satir_sil', satir: r })}>
                      ×
                    </button>
                  </td>
                </tr>
              );
            }}
          />
        )}
        <footer class="dugmeler">
          <button onClick={() => void satirEkle()}>Satır ekle</button>
          <button onClick={() => void tablo({ tur: 'vdp_tablo', islem: 'sutun_ekle', ad: `Sütun ${columns.length + 1}` })}>
            Sütun ekle
          </button>
        </footer>
      </div>
    </Modal>
  );
}
