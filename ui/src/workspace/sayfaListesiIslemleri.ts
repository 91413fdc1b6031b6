// The page list's gestures turned into edits of the open editor, and where the selection goes once
// an edit went through. A refused edit leaves the selection as it was.
import { storeCommand } from '../bridge/komutlar';
import { olayDinle } from '../bridge/olaylar';
import { isKaydiniGuncelle } from './isAkisi';
import type { Duzenleyici, Islem } from './duzenleyici';
import { kayitta } from './kayitlar';
import { kartDuzeni, type Silme, sayfaSirasi, tasima, tiklananSecim } from './sayfaListesi';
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

// "PDF sayfaları ekle": the PDFs and images chosen in the native picker go behind the job's own
// pages in one batch, and the native side records their joining the end of the page list (in card
// mode after a blank back for a lone last page) as one edit; the first of them is selected. The
// problems, or the count of files added, become the editor's notice. `ilerleme` hears the share
// of files done.
export async function pdfSayfalariEkle(d: Duzenleyici, ilerleme: (oran: number) => void): Promise<void> {
  const birak = olayDinle('etiket_ekleme', (v) => {
    if (v.id === d.id && v.toplam) ilerleme(Math.min(1, v.biten / v.toplam));
  });
  try {
    const n = sayfaSirasi(d.ayarlar.peek()).length;
    const ilk = kartDuzeni(d.ayarlar.peek()) && n % 2 ? n + 1 : n;
    const c = await kayitta(storeCommand('pdf_sayfalari_ekle', { id: d.id, birim: d.birim.peek() }));
    if (!c) return;
    if (c.is) isKaydiniGuncelle(d.id, c.is);
    if (c.durum) {
      d.durumuUygula(c.durum);
      d.secili.value = [ilk];
    }
    d.goster(c.hatalar.length ? c.hatalar.join(' · ') : `${c.eklenen.length} dosya eklendi.`);
  } catch (hata) {
    d.goster(hata instanceof Error && hata.message ? hata.message : 'Resim eklenemedi.');
  } finally {
    birak();
  }
}
