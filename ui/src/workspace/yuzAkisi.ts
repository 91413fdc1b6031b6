// The column of faces the preview scrolls through: a window of faces around the shown one, and
// the detail each face of it asks for.

export const AKIS_YARICAPI = 60;

export interface AkisPenceresi {
  ilk: number; // first face in the column
  son: number; // last face in the column (inclusive)
  ustte: number; // faces left out above
  altta: number; // faces left out below
}

export function akisPenceresi(gosterilen: number, toplam: number): AkisPenceresi {
  const ilk = Math.max(0, gosterilen - AKIS_YARICAPI);
  const son = Math.min(toplam - 1, gosterilen + AKIS_YARICAPI);
  return { ilk, son, ustte: ilk, altta: Math.max(0, toplam - 1 - son) };
}

const yol = 'Gitmek için soldaki sayfa listesini, yüz seçiciyi ya da Tüm tabakalar\'ı kullan.';
export const usttekiler = (n: number) => `Üstte ${n} tabaka daha var. ${yol}`;
export const alttakiler = (n: number) => `Altta ${n} tabaka daha var. ${yol}`;

// A face drawn `genislik` pixels wide asks for its longer side at that scale on this screen, in
// steps of 400 pixels, from 480 to 2800.
export function akisDetayi(genislik: number, yuzEni: number, yuzBoyu: number, dpr: number): number {
  const a = genislik * (Math.max(yuzEni, yuzBoyu) / yuzEni) * dpr;
  return Math.min(2800, Math.max(480, Math.ceil(a / 400) * 400));
}

// The preview's scrolling area that a face lies in: nearness to the visible part is measured in
// it (the window's own viewport would count a face scrolled out of the area as near).
export const kaydirmaAlani = (o: Element): Element | null => o.closest('.onizleme-sahnesi');
