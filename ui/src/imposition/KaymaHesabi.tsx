// "İç tabaka kaymasını hesapla": the creep per sheet from the paper, by grammage and kind or by
// leaf thickness. The native side counts the sheets and computes the line; "Kaymayı uygula" sets
// the per-sheet value.
import { useState } from 'preact/hooks';

import { Modal } from '../components/Modal';
import { SayiKutusu } from '../components/SayiKutusu';
import type { Duzenleyici } from '../workspace/duzenleyici';
import { Alan } from './alanlar/Alanlar';
import { useAyarSorgusu } from './ayarSorgusu';

const KAGITLAR = ['Kuşe', '1. hamur', 'Hamur / kitap kağıdı'];

export function KaymaHesabi({ d, kapat }: { d: Duzenleyici; kapat: () => void }) {
  const [kalinliktan, setKalinliktan] = useState(false);
  const [gramaj, setGramaj] = useState(80);
  const [kagit, setKagit] = useState('1. hamur');
  const [mikron, setMikron] = useState(100);
  const girdi = kalinliktan ? { mikron } : { gramaj, kagit };
  const hesap = useAyarSorgusu(d, 'kayma_hesapla', girdi, JSON.stringify(girdi));
  const yol = (deger: boolean, etiket: string) => (
    <label class="onay-alani">
      <input type="radio" name="kayma-girdisi" checked={kalinliktan === deger} onChange={() => setKalinliktan(deger)} />
      {etiket}
    </label>
  );

  return (
    <Modal baslik="İç tabaka kaymasını hesapla" kapat={kapat}>
      <fieldset class="kayma-girdisi">
        <legend>Kağıdı nasıl gireceksin?</legend>
        {yol(false, 'Gramajdan')}
        {yol(true, 'Kalınlıktan')}
      </fieldset>
      {kalinliktan ? (
        <Alan etiket="Yaprak kalınlığı">
          <span class="kutu-birim">
            <SayiKutusu etiket="Yaprak kalınlığı" deger={mikron} degistir={setMikron} enAz={10} enCok={1000} adim={5} />
            <span class="birim">mikron</span>
          </span>
        </Alan>
      ) : (
        <>
          <Alan etiket="Gramaj">
            <span class="kutu-birim">
              <SayiKutusu etiket="Gramaj" deger={gramaj} degistir={setGramaj} enAz={20} enCok={600} adim={5} />
              <span class="birim">g/m²</span>
            </span>
          </Alan>
          <Alan etiket="Kâğıt cinsi">
            <select aria-label="Kâğıt cinsi" value={kagit} onChange={(e) => setKagit(e.currentTarget.value)}>
              {KAGITLAR.map((k) => (
                <option key={k}>{k}</option>
              ))}
            </select>
          </Alan>
        </>
      )}
      <p role="status">{hesap?.satir}</p>
      <div class="modal-dugmeleri">
        <button onClick={kapat}>Vazgeç</button>
        <button
          disabled={!hesap || !(hesap.tabakaBasina > 0)}
          onClick={() => {
            if (hesap) void d.yama({ creep: hesap.tabakaBasina });
            kapat();
          }}
        >
          Kaymayı uygula
        </button>
      </div>
    </Modal>
  );
}
