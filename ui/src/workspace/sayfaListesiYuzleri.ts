// What the page list asks of the layout's faces: the first face that shows an entry, and the most
// filled face of a mixed-size job. Faces are read in growing pieces, so a long job is not sent
// whole when the answer comes early.
import { engineCommand } from '../bridge/komutlar';
import type { DuzenYuzu } from '../bridge/komutTurleri';
import type { Ayarlar } from './duzenleyici';

const ILK_PARCA = 64;
const EN_BUYUK_PARCA = 4096;

// Calls `bak` on every face in order until it answers true; the index of that face, if any.
async function yuzleriTara(ayarlar: Ayarlar, birim: string, bak: (y: DuzenYuzu) => boolean): Promise<number | undefined> {
  let bas = 0;
  let parca = ILK_PARCA;
  for (;;) {
    const c = await engineCommand('duzen_kur', {
      ayarlar,
      kusak: 0,
      birim,
      yuzBaslangic: bas,
      yuzSayisi: parca,
    });
    const yuzler = c.yuzler ?? [];
    const i = yuzler.findIndex(bak);
    if (i >= 0) return bas + i;
    bas += yuzler.length;
    if (!yuzler.length || bas >= (c.yuzToplami ?? 0)) return undefined;
    parca = Math.min(EN_BUYUK_PARCA, parca * 2);
  }
}

// A cell's entry in the user's own list (the layout's list when quantities or records expanded it
// carries the user's position apart).
export const hucreKonumu = (h: DuzenYuzu['cells'][number]) => h.listIndex ?? h.orderIndex;

export function ilkYuz(ayarlar: Ayarlar, birim: string, konum: number): Promise<number | undefined> {
  return yuzleriTara(ayarlar, birim, (y) => y.cells.some((h) => hucreKonumu(h) === konum));
}

// The most cells of one face that show something.
export async function enDoluYuz(ayarlar: Ayarlar, birim: string): Promise<number> {
  let en = 0;
  await yuzleriTara(ayarlar, birim, (y) => {
    en = Math.max(en, y.cells.filter((h) => h.orderIndex >= 0).length);
    return false;
  });
  return en;
}

// Cells on one sheet for the quantity summary: 1 without imposition, the grid otherwise; a
// mixed-size job counts its fullest face (asked separately).
export function gridGozu(ayarlar: Ayarlar): number {
  switch (ayarlar.mode) {
    case 'multi':
      return (Number(ayarlar.cols) || 1) * (Number(ayarlar.rows) || 1);
    case 'booklet':
      return 2;
    case 'crossfold':
      return 4;
    default:
      return 1;
  }
}
