// The page list's gestures turned into edits of the open editor, and where the selection goes once
// an edit went through. A refused edit leaves the selection as it was.
import type { Duzenleyici, Islem } from './duzenleyici';
import { kartDuzeni, type Silme, tasima, tiklananSecim } from './sayfaListesi';
import { ilkYuz } from './sayfaListesiYuzleri';

const uygula = async (d: Duzenleyici, islem: Islem, secim: number) => {
  if (await d.duzenle(islem)) d.secili.value = [secim];
};

// Only the latest click moves the preview: an older lookup that answers late is dropped.
let aramaNo = 0;

// A plain click selects the entry and shows the first face that holds it; Shift and Ctrl change
// the selection only.
export async function sec(d: Duzenleyici, n: number, konum: number, t: { ctrl: boolean; shift: boolean }): Promise<void> {
  d.secili.value = tiklananSecim(d.secili.peek(), n, konum, t);
  if (t.ctrl || t.shift) return;
  const no = ++aramaNo;
  try {
    const yuz = await ilkYuz(d.ayarlar.peek(), d.birim.peek(), konum);
    if (no === aramaNo && yuz !== undefined) d.yuz.value = yuz;
  } catch {
    // Without a layout there is no face to show; the selection stands.
  }
}

export function cogalt(d: Duzenleyici, konum: number): Promise<void> {
  if (kartDuzeni(d.ayarlar.peek())) {
    const kart = Math.floor(konum / 2);
    return uygula(d, { tur: 'sayfa_listesi', islem: 'kart_cogalt', konum: kart }, 2 * kart + 2);
  }
  return uygula(d, { tur: 'sayfa_listesi', islem: 'cogalt', konum }, konum + 1);
}

// A blank page above or below `konum`; in card mode a blank card at that card's edge. The new blank
// becomes the selection.
export function bosEkle(d: Duzenleyici, konum: number, alta: boolean): Promise<void> {
  const yeni = kartDuzeni(d.ayarlar.peek()) ? Math.floor(konum / 2) * 2 + (alta ? 2 : 0) : konum + (alta ? 1 : 0);
  return uygula(d, { tur: 'sayfa_listesi', islem: 'bos_ekle', konum, alta }, yeni);
}

export function sil(d: Duzenleyici, s: Silme): Promise<void> {
  return uygula(d, s.islem, s.sonraki);
}

// Moves the entry (card) at `konum` to place `nereye`; the selection follows it.
export async function tasi(d: Duzenleyici, konum: number, nereye: number): Promise<void> {
  const t = tasima(d.ayarlar.peek(), konum, nereye);
  if (t) await uygula(d, t.islem, t.yeniKonum);
}
