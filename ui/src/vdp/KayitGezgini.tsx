import { useEffect, useState } from 'preact/hooks';

import { engineCommand } from '../bridge/komutlar';
import { EN_COK_KOPYA, type VdpKaydi } from './vdpKaydi';

// "Kayıtlar": steps through the printed copies and lists the values the current one receives
// (table row, serial number, generated columns). Only the copy's own row is sent.
export function KayitGezgini({ v }: { v: VdpKaydi }) {
  const kopyalar = Math.max(1, Math.min(EN_COK_KOPYA, Math.floor(v.copies) || 1));
  const [kopya, setKopya] = useState(0);
  const [degerler, setDegerler] = useState<{ ad: string; metin: string }[]>([]);
  const k = Math.min(kopya, kopyalar - 1);
  const { rows } = v.data;

  useEffect(() => {
    let gecerli = true;
    const satir = rows.length ? [rows[k % rows.length]] : [];
    engineCommand('kayit_degerleri', { vdp: { ...v, data: { ...v.data, rows: satir } }, kopya: k, toplamKayit: kopyalar }).then(
      (c) => gecerli && setDegerler(c.degerler),
      () => gecerli && setDegerler([]),
    );
    return () => void (gecerli = false);
  }, [v, k, kopyalar, rows]);

  return (
    <div class="kayit-gezgini" aria-label="Kayıtlar">
      <h3>Kayıtlar</h3>
      <div class="kayit-adimi">
        <button aria-label="Önceki kayıt" disabled={k === 0} onClick={() => setKopya(k - 1)}>
          ‹
        </button>
        <span>{`${k + 1} / ${kopyalar}`}</span>
        <button aria-label="Sonraki kayıt" disabled={k >= kopyalar - 1} onClick={() => setKopya(k + 1)}>
          ›
        </button>
      </div>
      <dl>
        {degerler.map((d) => (
          <div key={d.ad}>
            <dt>{d.ad}</dt>
            <dd>{d.metin || '–'}</dd>
          </div>
        ))}
      </dl>
    </div>
  );
}
