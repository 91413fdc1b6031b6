import { useEffect, useRef, useState } from 'preact/hooks';

import { SayiKutusu } from '../components/SayiKutusu';
import { Bolum } from '../imposition/Bolum';
import type { Duzenleyici, Islem } from '../workspace/duzenleyici';
import { HucreKutusu } from './HucreKutusu';
import { IceAktarDiyalogu, type IceAktarilacak } from './IceAktarDiyalogu';
import { KayitGezgini } from './KayitGezgini';
import { EN_COK_KOPYA, vdpKaydi } from './vdpKaydi';
import { KABUL_EDILENLER, veriGibi, YAPISTIRILAN_AD } from './veriDosyasi';
import { VeriTablosuPenceresi } from './VeriTablosuPenceresi';

import './vdp.css';

const PANELDE = 50;

const yaziAlani = (h: EventTarget | null) =>
  h instanceof HTMLElement && (h.closest('input, textarea, select, [contenteditable="true"], [data-modal]') !== null);

// "Değişken veri": the job's table of records, imported from a file or the clipboard, edited
// here (the first 50 rows) or in the large window, the number of copies and the records browsed.
export function VeriBolumu({ d }: { d: Duzenleyici }) {
  return (
    <Bolum d={d} ad="veri" baslik="Değişken veri">
      <VeriPaneli d={d} />
    </Bolum>
  );
}

function VeriPaneli({ d }: { d: Duzenleyici }) {
  const v = vdpKaydi(d.ayarlar.value);
  const { columns, rows } = v.data;
  const [dosya, setDosya] = useState<IceAktarilacak>();
  const [buyuk, setBuyuk] = useState(false);
  const [yapistirKutusu, setYapistirKutusu] = useState(false);
  const [yeniSutun, setYeniSutun] = useState<string>();
  const secici = useRef<HTMLInputElement>(null);

  const yapistirilan = (metin: string) =>
    setDosya({ ad: YAPISTIRILAN_AD, govde: new TextEncoder().encode(metin) });

  // A paste anywhere in the panel's tab, outside boxes and dialogs, that looks like cells.
  useEffect(() => {
    const dinle = (e: ClipboardEvent) => {
      if (yaziAlani(e.target)) return;
      const metin = e.clipboardData?.getData('text/plain') ?? '';
      if (!veriGibi(metin)) return;
      e.preventDefault();
      setYapistirKutusu(false);
      yapistirilan(metin);
    };
    document.addEventListener('paste', dinle);
    return () => document.removeEventListener('paste', dinle);
  }, []);

  const panodan = async () => {
    try {
      const metin = await navigator.clipboard.readText();
      if (metin.trim()) return yapistirilan(metin);
    } catch {
      // the box below takes the paste instead
    }
    setYapistirKutusu(true);
  };

  const tablo = (islem: Omit<Extract<Islem, { tur: 'vdp_tablo' }>, 'tur'>) => void d.duzenle({ tur: 'vdp_tablo', ...islem });
  const kopyalar = Math.floor(v.copies) || 1;
  const hedefAdet = Math.min(rows.length, EN_COK_KOPYA);

  return (
    <div class="veri-paneli">
      <div class="veri-dugmeleri">
        <button onClick={() => secici.current?.click()}>Excel veya CSV yükle</button>
        <input
          ref={secici}
          type="file"
          hidden
          accept={KABUL_EDILENLER}
          aria-label="Veri dosyası"
          onChange={(e) => {
            const f = e.currentTarget.files?.[0];
            if (f) setDosya({ ad: f.name, govde: f });
            e.currentTarget.value = '';
          }}
        />
        <button
          title="Excel'de hücreleri seçip Ctrl+C yap, sonra buraya bas (ya da bu sekmedeyken doğrudan Ctrl+V)"
          onClick={() => void panodan()}
        >
          Excel'den yapıştır
        </button>
      </div>
      {yapistirKutusu && (
        <div class="yapistirma-kutusu">
          <p>Program panoyu kendisi okuyamadı. Buraya tıkla ve Ctrl+V yap; Excel'de kopyaladığın hücreler gelir.</p>
          <textarea
            aria-label="Yapıştır"
            onPaste={(e) => {
              const metin = e.clipboardData?.getData('text/plain') ?? '';
              e.preventDefault();
              if (metin.trim()) (setYapistirKutusu(false), yapistirilan(metin));
            }}
          />
          <button onClick={() => setYapistirKutusu(false)}>Vazgeç</button>
        </div>
      )}
      <p data-veri-satiri>
        {`${rows.length} kayıt · ${columns.length} sütun · `}
        <button class="baglanti" onClick={() => tablo({ islem: 'temizle' })}>
          listeyi temizle
        </button>
      </p>
      {columns.length > 0 && (
        <div class="veri-tablosu">
          <table aria-label="Veri">
            <thead>
              <tr>
                <th>#</th>
                {columns.map((c) => (
                  <th key={c}>
                    {c}{' '}
                    <button aria-label={`${c} sütununu sil`} title={`${c} sütununu sil`} onClick={() => tablo({ islem: 'sutun_sil', ad: c })}>
                      ×
                    </button>
                  </th>
                ))}
                <th />
              </tr>
            </thead>
            <tbody>
              {rows.slice(0, PANELDE).map((r, i) => (
                <tr key={i}>
                  <th>{i + 1}</th>
                  {columns.map((c) => (
                    <td key={c}>
                      <HucreKutusu
                        deger={r[c] ?? ''}
                        etiket={`Kayıt ${i + 1} · ${c}`}
                        yaz={(deger) => tablo({ islem: 'hucre', satir: i, ad: c, deger })}
                      />
                    </td>
                  ))}
                  <td>
                    <button aria-label="Satırı sil" title="Satırı sil" onClick={() => tablo({ islem: 'satir_sil', satir: i })}>
                      ×
                    </button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
          {rows.length > PANELDE && <p class="ipucu">İlk 50 satır gösteriliyor; tamamı basılır.</p>}
        </div>
      )}
      <div class="veri-dugmeleri">
        <button onClick={() => tablo({ islem: 'satir_ekle', satir: rows.length })}>Satır ekle</button>
        {yeniSutun === undefined ? (
          <button onClick={() => setYeniSutun('')}>Sütun ekle</button>
        ) : (
          <form
            onSubmit={(e) => {
              e.preventDefault();
              tablo({ islem: 'sutun_ekle', ad: yeniSutun });
              setYeniSutun(undefined);
            }}
          >
            <input aria-label="Sütun adı" placeholder="Sütun adı" value={yeniSutun} onInput={(e) => setYeniSutun(e.currentTarget.value)} />
            <button type="submit">Ekle</button>
            <button type="button" onClick={() => setYeniSutun(undefined)}>
              Vazgeç
            </button>
          </form>
        )}
        <button onClick={() => setBuyuk(true)}>
          Tabloyu büyük pencerede aç{rows.length > PANELDE ? ` (${rows.length} kayıt)` : ''}
        </button>
      </div>
      <label class="alan">
        <span>Kaç kopya basılacak</span>
        <SayiKutusu
          etiket="Kaç kopya basılacak"
          deger={kopyalar}
          enAz={1}
          enCok={EN_COK_KOPYA}
          adim={1}
          degistir={(copies, kutu) => d.yama({ vdp: { ...v, copies } }, kutu)}
        />
      </label>
      {rows.length > 0 && (
        <p class="ipucu">
          {`Bu işte ${rows.length} kayıt var. Adet kendiliğinden değişmez; her kaydı bir kez basmak istiyorsan adedi kayıt sayısına çek.`}
          {kopyalar !== hedefAdet && (
            <button onClick={() => void d.yama({ vdp: { ...v, copies: hedefAdet } })}>{`Adedi ${hedefAdet} yap`}</button>
          )}
        </p>
      )}
      <KayitGezgini v={v} />
      {dosya && <IceAktarDiyalogu d={d} dosya={dosya} kapat={() => setDosya(undefined)} />}
      {buyuk && <VeriTablosuPenceresi d={d} kapat={() => setBuyuk(false)} />}
    </div>
  );
}
