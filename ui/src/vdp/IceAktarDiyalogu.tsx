import { useEffect, useRef, useState } from 'preact/hooks';

import { hataMesaji } from '../bridge/komutlar';
import { Modal } from '../components/Modal';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { PencereliTablo } from './PencereliTablo';
import {
  AYRACLAR,
  KODLAMALAR,
  NITELIKLER,
  secimBasliklari,
  type VeriOkumasi,
  type VeriSecimi,
  veriDosyasiOku,
} from './veriDosyasi';

export interface IceAktarilacak {
  ad: string;
  govde: Blob | Uint8Array;
}

const HEPSI_SINIRI = 200;

// "Veri dosyasını içe aktar": the file read with the choices made here, previewed, and imported
// into the job's table as one step. Every change of a choice reads the file again.
export function IceAktarDiyalogu({ d, dosya, kapat }: { d: Duzenleyici; dosya: IceAktarilacak; kapat: () => void }) {
  const [secim, setSecim] = useState<VeriSecimi>({});
  const [okuma, setOkuma] = useState<VeriOkumasi>();
  const [hata, setHata] = useState<string>();
  const [okunuyor, setOkunuyor] = useState(true);
  const [aktariliyor, setAktariliyor] = useState(false);
  const nesil = useRef(0);

  useEffect(() => {
    const n = ++nesil.current;
    setOkunuyor(true);
    veriDosyasiOku(dosya.govde, dosya.ad, secim).then(
      (o) => n === nesil.current && (setOkuma(o), setHata(undefined), setOkunuyor(false)),
      (h) => n === nesil.current && (setOkuma(undefined), setHata(hataMesaji(h, 'Dosya okunamadı.')), setOkunuyor(false)),
    );
  }, [dosya, secim]);

  const sec = (degisen: VeriSecimi) => setSecim({ ...secim, ...degisen });
  const satirlar = okuma?.rows.length ?? 0;
  const sutunlar = okuma?.columns.length ?? 0;

  const iceAktar = async () => {
    if (!okuma) return;
    setAktariliyor(true);
    // The choices the preview was read with, so the import reads the same table.
    const kesin: VeriSecimi =
      okuma.tur === 'kitap'
        ? { baslik: okuma.baslik, sayfa: okuma.sayfa }
        : { baslik: okuma.baslik, ayrac: okuma.ayrac, nitelik: okuma.nitelik, kodlama: okuma.kodlama };
    const tamam = await d.veriIceAktar(dosya.govde, secimBasliklari(dosya.ad, kesin));
    setAktariliyor(false);
    if (tamam) kapat();
  };

  return (
    <Modal baslik={`Veriyi içe aktar: ${dosya.ad}`} etiket="Veri dosyasını içe aktar" kapat={kapat} golgeKapatir={false}>
      <div class="veri-ice-aktar">
        {okunuyor && <p role="status">Dosya okunuyor…</p>}
        {hata && <p class="hata" role="alert">{hata}</p>}
        {okuma?.tur === 'metin' && (
          <div class="veri-secenekleri">
            <label>
              Ayraç{' '}
              <select value={okuma.ayrac} onChange={(e) => sec({ ayrac: e.currentTarget.value as VeriSecimi['ayrac'] })}>
                {AYRACLAR.map((a) => <option key={a.deger} value={a.deger}>{a.etiket}</option>)}
              </select>
            </label>
            <fieldset>
              <legend>Seçenekler</legend>
              <label>
                Kodlama{' '}
                <select value={okuma.kodlama} onChange={(e) => sec({ kodlama: e.currentTarget.value as VeriSecimi['kodlama'] })}>
                  {KODLAMALAR.map((k) => <option key={k.deger} value={k.deger}>{k.etiket}</option>)}
                </select>
              </label>
              <label>
                Metin niteleyicisi{' '}
                <select value={okuma.nitelik} onChange={(e) => sec({ nitelik: e.currentTarget.value as VeriSecimi['nitelik'] })}>
                  {NITELIKLER.map((k) => <option key={k.deger} value={k.deger}>{k.etiket}</option>)}
                </select>
              </label>
            </fieldset>
          </div>
        )}
        {okuma?.tur === 'kitap' && (okuma.sayfalar?.length ?? 0) > 1 && (
          <label title="Excel sayfası">
            Sayfa{' '}
            <select aria-label="Excel sayfası" value={okuma.sayfa} onChange={(e) => sec({ sayfa: e.currentTarget.value })}>
              {okuma.sayfalar?.map((s) => <option key={s} value={s}>{s}</option>)}
            </select>
          </label>
        )}
        {okuma && (
          <fieldset>
            <legend>Başlık</legend>
            <label>
              <input type="checkbox" checked={okuma.baslik} onChange={(e) => sec({ baslik: e.currentTarget.checked })} /> İlk
              satır sütun adları
            </label>
          </fieldset>
        )}
        {okuma?.notlar.map((n) => <p class="ipucu" key={n}>{n}</p>)}
        {okuma && (
          <>
            <PencereliTablo
              etiket="Önizleme"
              yukseklik={320}
              hepsiSiniri={HEPSI_SINIRI}
              satirSayisi={satirlar}
              basliklar={
                <tr>
                  <th>#</th>
                  {okuma.columns.map((c, i) => <th key={i}>{c}</th>)}
                </tr>
              }
              satir={(r) => (
                <tr key={r}>
                  <th>{r + 1}</th>
                  {okuma.columns.map((_, c) => <td key={c}>{okuma.rows[r][c]}</td>)}
                </tr>
              )}
            />
            <p data-veri-ozeti>
              {`Veri setleri: ${satirlar}`}
              {satirlar > HEPSI_SINIRI && ' · tamamı listede, kaydırarak gör'}
              {` · ${sutunlar} sütun`}
            </p>
            {okuma.tur === 'metin' && sutunlar === 1 && (
              <p class="ipucu">Tek sütun görünüyor. Ayracı ya da kodlamayı değiştirmeyi dene.</p>
            )}
            {satirlar === 0 && <p class="hata">Bu ayarlarla hiç kayıt okunamadı.</p>}
          </>
        )}
        <footer class="dugmeler">
          <button class="birincil" disabled={!satirlar || okunuyor || aktariliyor} onClick={() => void iceAktar()}>
            İçe aktar
          </button>
          <button onClick={kapat}>İptal et</button>
        </footer>
      </div>
    </Modal>
  );
}
