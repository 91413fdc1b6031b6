import { Modal } from '../components/Modal';
import { SayiKutusu } from '../components/SayiKutusu';
import {
  araligiDegistir,
  disaAktar,
  disaAktarimiKapat,
  type DisaDiyalogu,
  provayiDegistir,
  sonRaporlar,
  tercihiDegistir,
} from './disaAktarim';
import { aktarEtiketi, kucultIpuclari, pdfx4Ipucu, PROVA_BOLMEZ, tabakaSatiri } from './disaMetinleri';

function Ilerleme({ oran, metin }: { oran: number; metin: string }) {
  const yuzde = Math.round(oran * 100);
  return (
    <div class="disa-ilerlemesi" role="status">
      <div>{metin}</div>
      <div class="cubuk" role="progressbar" aria-valuenow={yuzde} aria-valuemin={0} aria-valuemax={100}>
        <div class="cubuk-dolu" style={{ width: `${yuzde}%` }} />
      </div>
    </div>
  );
}

// "PDF dışa aktar": what the job will give, the export switches, a proof or a split, and the run.
export function DisaAktarDiyalogu({ d }: { d: DisaDiyalogu }) {
  const calisiyor = d.ilerleme !== null;
  const tamsayi = (x: number) => Math.floor(x);
  return (
    <Modal baslik="PDF dışa aktar" kapat={disaAktarimiKapat} golgeKapatir={false}>
      <p>{tabakaSatiri(d.tabaka, d.yuz)}</p>
      {d.engel && (
        <p class="disa-engeli">
          <strong>{d.engel[0]}</strong>
          {d.engel[1]}
        </p>
      )}
      <fieldset class="disa-secenekleri" disabled={calisiyor}>
        <label>
          <input type="checkbox" checked={d.pdfx4} onChange={(e) => void tercihiDegistir('pdfx4', e.currentTarget.checked)} />
          PDF/X-4:2008<span class="ipucu"> (baskı için önerilen)</span>
        </label>
        <p class="ipucu">{pdfx4Ipucu(d.pdfx4, d.profil)}</p>
        <label>
          <input
            type="checkbox"
            checked={d.boyutKucult}
            onChange={(e) => void tercihiDegistir('boyutKucult', e.currentTarget.checked)}
          />
          Dosya boyutunu küçült<span class="ipucu"> (baskı kalitesi korunur)</span>
        </label>
        {kucultIpuclari(d.boyutKucult, sonRaporlar.value[d.id] ?? '').map((satir) => (
          <p class="ipucu" key={satir}>
            {satir}
          </p>
        ))}
        <div class="disa-satiri">
          <label>
            <input type="checkbox" checked={d.prova} onChange={(e) => provayiDegistir(e.currentTarget.checked, d.provaTabaka)} />
            Prova:<span> yalnız ilk tabakaları kaydet</span>
          </label>
          {d.prova && (
            <label>
              Kaç tabaka
              <SayiKutusu
                etiket="Kaç tabaka"
                deger={d.provaTabaka}
                degistir={(x) => provayiDegistir(true, tamsayi(x))}
                enAz={1}
                enCok={Math.max(1, d.tabaka)}
                adim={1}
                devreDisi={calisiyor}
              />
            </label>
          )}
        </div>
        {d.bolme.tur === 'forma' ? (
          <p class="ipucu">{d.bolme.ipucu}</p>
        ) : (
          <>
            <label class="disa-satiri">
              Kaç tabakada bir bölünsün
              <SayiKutusu
                etiket="Kaç tabakada bir bölünsün"
                deger={d.aralik}
                degistir={(x) => void araligiDegistir(tamsayi(x))}
                enAz={0}
                enCok={100000}
                adim={1}
                devreDisi={calisiyor || d.prova}
              />
            </label>
            <p class="ipucu">{d.prova ? PROVA_BOLMEZ : d.bolme.ipucu}</p>
          </>
        )}
      </fieldset>
      {d.ilerleme && <Ilerleme {...d.ilerleme} />}
      <footer class="dugmeler">
        <button disabled={calisiyor} onClick={disaAktarimiKapat}>
          Vazgeç
        </button>
        <button class="birincil" data-ilk-odak disabled={calisiyor || d.engel !== null} onClick={() => void disaAktar()}>
          {aktarEtiketi(d.prova ? d.provaTabaka : null, d.bolme.dosyaSayisi)}
        </button>
      </footer>
    </Modal>
  );
}
