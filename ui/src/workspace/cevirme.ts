// The pieces of the turning animation: the old picture cut along its filled cells, each piece
// moving to the cell with the same number on the turned face while it turns. Places and sizes
// are in percent of the old face; the moves in percent of the piece's own size, as a CSS
// translation counts them.
import type { Hucre, YuzBilgisi } from './onizleme';

export interface CevirmeParcasi {
  cell: number;
  x: number;
  y: number;
  w: number;
  h: number;
  dx: number;
  dy: number;
  aci: number;
}

// The turn from one rotation to the next, counting a turn back to 0 as one to 360 so that a
// quarter turn from 270 reads as +90.
export function donusFarki(eski: number, yeni: number): number {
  return (yeni === 0 ? 360 : yeni) - eski;
}

export function cevirmeParcalari(eski: YuzBilgisi, yeniHucreler: Hucre[]): CevirmeParcasi[] {
  const yeniler = new Map(yeniHucreler.map((h) => [h.cell, h]));
  const parcalar: CevirmeParcasi[] = [];
  for (const h of eski.cells) {
    const y = yeniler.get(h.cell);
    if (h.position === undefined || !y || h.w <= 0 || h.h <= 0) continue;
    parcalar.push({
      cell: h.cell,
      x: (h.x / eski.width) * 100,
      y: (h.y / eski.height) * 100,
      w: (h.w / eski.width) * 100,
      h: (h.h / eski.height) * 100,
      dx: ((y.x + y.w / 2 - (h.x + h.w / 2)) / h.w) * 100,
      dy: ((y.y + y.h / 2 - (h.y + h.h / 2)) / h.h) * 100,
      aci: donusFarki(h.rotation, y.rotation),
    });
  }
  return parcalar;
}
