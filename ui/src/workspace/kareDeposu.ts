// The frames one preview view keeps: pictures of faces under the settings they were made for, so
// that undo, redo and switching back show an earlier picture without rendering. A frame belongs
// to a request when it was made for the same face and settings (the key K); the view shows a
// belonging frame of at least the detail asked for, else the sharpest belonging one while a
// sharper one is made, else — marked as pending, never as current — what it showed before.
export interface Kare<B = unknown> {
  anahtar: string; // K: the face index and the settings, serialised
  detay: number;
  piksel: number;
  url: string;
  bilgi: B;
}

export const EN_COK_KARE = 6;
export const EN_COK_PIKSEL = 40_000_000;

export interface Secim<B> {
  kare: Kare<B> | null; // what to show
  ait: boolean; // it belongs to the request
  ciz: boolean; // a render is needed
}

export function kareAnahtari(yuz: number, ayarlar: unknown): string {
  return JSON.stringify([yuz, ayarlar]);
}

export class KareDeposu<B = unknown> {
  // Least recently used first.
  private kareler: Kare<B>[] = [];

  constructor(private readonly birak: (k: Kare<B>) => void) {}

  // What the view shows for (K, D), given what it shows now.
  sec(anahtar: string, detay: number, gosterilen: Kare<B> | null): Secim<B> {
    const ait = this.kareler.filter((k) => k.anahtar === anahtar);
    const yeterli = ait.filter((k) => k.detay >= detay).sort((a, b) => a.detay - b.detay)[0];
    if (yeterli) {
      this.kullan(yeterli);
      return { kare: yeterli, ait: true, ciz: false };
    }
    const enNet = ait.sort((a, b) => b.detay - a.detay)[0];
    if (enNet) return { kare: enNet, ait: true, ciz: true };
    return { kare: gosterilen, ait: false, ciz: true };
  }

  // Stores a decoded frame: frames of the same K with less detail go, then the least recently
  // used others while over the limits; the new frame always stays.
  ekle(yeni: Kare<B>): void {
    for (const k of this.kareler.filter((k) => k.anahtar === yeni.anahtar && k.detay <= yeni.detay)) this.cikar(k);
    this.kareler.push(yeni);
    const toplam = () => this.kareler.reduce((t, k) => t + k.piksel, 0);
    while (this.kareler.length > 1 && (this.kareler.length > EN_COK_KARE || toplam() > EN_COK_PIKSEL))
      this.cikar(this.kareler[0]);
  }

  temizle(): void {
    for (const k of [...this.kareler]) this.cikar(k);
  }

  get boyut(): number {
    return this.kareler.length;
  }

  private kullan(k: Kare<B>): void {
    this.kareler = [...this.kareler.filter((x) => x !== k), k];
  }

  private cikar(k: Kare<B>): void {
    this.kareler = this.kareler.filter((x) => x !== k);
    this.birak(k);
  }
}
