import type { ComponentChildren } from 'preact';
import { useState } from 'preact/hooks';

// A table whose rows are drawn as they scroll into view: 26 px each, 6 more above and below the
// visible ones. Tables of up to `hepsiSiniri` rows are drawn whole.
export const SATIR_BOYU = 26;
const PAY = 6;

interface Ozellikler {
  basliklar: ComponentChildren;
  satirSayisi: number;
  satir: (i: number) => ComponentChildren; // the <tr> of row i
  yukseklik: number;
  hepsiSiniri?: number;
  kaydirici?: (kap: HTMLDivElement | null) => void;
  etiket: string;
}

export function PencereliTablo({ basliklar, satirSayisi, satir, yukseklik, hepsiSiniri = 0, kaydirici, etiket }: Ozellikler) {
  const [ust, setUst] = useState(0);
  const hepsi = satirSayisi <= hepsiSiniri;
  const bas = hepsi ? 0 : Math.max(0, Math.floor(ust / SATIR_BOYU) - PAY);
  const son = hepsi ? satirSayisi : Math.min(satirSayisi, Math.ceil((ust + yukseklik) / SATIR_BOYU) + PAY);
  const satirlar: ComponentChildren[] = [];
  for (let i = bas; i < son; i++) satirlar.push(satir(i));
  return (
    <div
      class="pencereli-tablo"
      style={{ maxHeight: `${yukseklik}px`, overflow: 'auto' }}
      ref={kaydirici}
      onScroll={(e) => setUst(e.currentTarget.scrollTop)}
    >
      <table aria-label={etiket}>
        <thead>{basliklar}</thead>
        <tbody>
          {bas > 0 && <tr style={{ height: `${bas * SATIR_BOYU}px` }} aria-hidden="true" />}
          {satirlar}
          {son < satirSayisi && <tr style={{ height: `${(satirSayisi - son) * SATIR_BOYU}px` }} aria-hidden="true" />}
        </tbody>
      </table>
    </div>
  );
}
