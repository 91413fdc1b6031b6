import type { EklemeIlerlemesi as Ilerleme } from './calismaAlani';
import { eklemeMetinleri } from './eklemeIlerlemesi';

export function EklemeIlerlemesi({ ilerleme }: { ilerleme: Ilerleme }) {
  const m = eklemeMetinleri(ilerleme);
  return (
    <div class="ekleme-ilerlemesi" role="status">
      <div class="ekleme-baslik">{m.baslik}</div>
      <div class="cubuk" role="progressbar" aria-valuenow={m.yuzde} aria-valuemin={0} aria-valuemax={100}>
        <div class="cubuk-dolu" style={{ width: `${m.yuzde}%` }} />
      </div>
      <div class="ekleme-alt">
        <span>%{m.yuzde}</span>
        <span>{m.mb}</span>
      </div>
    </div>
  );
}
