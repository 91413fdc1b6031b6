// The native side's events: one long-lived GET /olaylar per window, read with fetch because the
// key travels in a header. The stream opens with "hazir"; a dropped stream is opened again.
import { kopruNesnesi } from './kopru';
import type { OlayAdi, OlayVerileri } from './olayTurleri';

export interface Olay {
  ad: string;
  veri: unknown;
}

type Dinleyici = (veri: unknown) => void;

// Splits server-sent events out of the text received so far; returns the unfinished remainder.
export function olaylariAyir(metin: string, olay: (o: Olay) => void): string {
  const bloklar = metin.split('\n\n');
  const kalan = bloklar.pop() ?? '';
  for (const blok of bloklar) {
    let ad = 'message';
    const veri: string[] = [];
    for (const satir of blok.split('\n')) {
      if (satir.startsWith(':')) continue;
      if (satir.startsWith('event: ')) ad = satir.slice(7);
      else if (satir.startsWith('data: ')) veri.push(satir.slice(6));
    }
    if (!veri.length) continue;
    try {
      olay({ ad, veri: JSON.parse(veri.join('\n')) });
    } catch {
      // a damaged event is dropped; the stream goes on
    }
  }
  return kalan;
}

const dinleyiciler = new Map<string, Set<Dinleyici>>();
let akisBasladi = false;

export function olayDinle<K extends OlayAdi>(ad: K, dinleyici: (veri: OlayVerileri[K]) => void): () => void {
  let kume = dinleyiciler.get(ad);
  if (!kume) dinleyiciler.set(ad, (kume = new Set()));
  const d = dinleyici as Dinleyici;
  kume.add(d);
  return () => kume!.delete(d);
}

function dagit(o: Olay): void {
  for (const d of dinleyiciler.get(o.ad) ?? []) d(o.veri);
}

export function olayAkisiniBaslat(): void {
  const kopru = kopruNesnesi();
  if (!kopru || akisBasladi) return;
  akisBasladi = true;
  let bekleme = 500;
  const ac = async () => {
    try {
      const cevap = await fetch(new URL('olaylar', kopru.adres), { headers: { 'x-anahtar': kopru.anahtar } });
      if (!cevap.ok || !cevap.body) throw new Error(String(cevap.status));
      const okuyucu = cevap.body.pipeThrough(new TextDecoderStream()).getReader();
      let tampon = '';
      for (;;) {
        const { value, done } = await okuyucu.read();
        if (done) break;
        bekleme = 500;
        tampon = olaylariAyir(tampon + value, dagit);
      }
    } catch {
      // the native side restarted or the connection dropped: try again below
    }
    setTimeout(ac, bekleme);
    bekleme = Math.min(bekleme * 2, 10_000);
  };
  void ac();
}
