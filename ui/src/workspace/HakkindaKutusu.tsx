import { useState } from 'preact/hooks';

import { Modal } from '../components/Modal';
import { Lisanslar } from './Lisanslar';

declare const __SURUM__: string;

export const SURUM = __SURUM__;
export const PLATFORM = 'Linux masaüstü';
const DESTEK = 'destek@kolvex.com.tr';
const TELEFON = '+90 212 000 00 00';

function KopyaDugmesi({ metin, etiket }: { metin: string; etiket: string }) {
  return (
    <button class="kopyala" aria-label={etiket} title={etiket} onClick={() => navigator.clipboard?.writeText(metin)}>
      Kopyala
    </button>
  );
}

export function HakkindaKutusu({ kapat }: { kapat: () => void }) {
  const surumSatiri = `Kolvex ${SURUM} · ${PLATFORM}`;
  const [lisanslar, setLisanslar] = useState(false);
  return (
    <Modal baslik="Kolvex hakkında" kapat={kapat}>
      <div class="hakkinda">
        <p class="urun">Kolvex</p>
        <p>Matbaalar için baskı hazırlık ve montaj programı</p>
        <dl>
          <dt>Sürüm</dt>
          <dd>
            {SURUM} · {PLATFORM} <KopyaDugmesi metin={surumSatiri} etiket="Sürüm satırını kopyala" />
          </dd>
          <dt>Destek</dt>
          <dd>
            {DESTEK} <KopyaDugmesi metin={DESTEK} etiket="Destek adresini kopyala" />
          </dd>
          <dt>Telefon</dt>
          <dd>
            {TELEFON} <KopyaDugmesi metin={TELEFON} etiket="Telefonu kopyala" />
          </dd>
        </dl>
        <label class="anahtar">
          <input type="checkbox" checked={lisanslar} onChange={(e) => setLisanslar(e.currentTarget.checked)} />
          Açık kaynak lisanslarını göster
        </label>
        {lisanslar && <Lisanslar />}
      </div>
      <footer class="dugmeler">
        <button class="birincil" data-ilk-odak onClick={kapat}>
          Tamam
        </button>
      </footer>
    </Modal>
  );
}
