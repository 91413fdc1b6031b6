// What the native sticker computation answers: each page's trace, the forbidden areas, and the
// nesting result with its independent check (millimetres, y down, sheets from 0).
export interface NoktaMm {
  x: number;
  y: number;
}
export type Yollar = NoktaMm[][];

export interface StickerIzi {
  bos: boolean;
  bosNedeni?: 'olcu' | 'ince' | 'saydam';
  olcuHatasi?: string;
  olcek: number;
  resimMm: { w: number; h: number };
  sekil?: { yollar: Yollar; kutu: { x: number; y: number; w: number; h: number } };
  delikler?: Yollar;
  tasmaYollari?: Yollar;
  beyazYollari?: Yollar;
  kaynak: 'saydam' | 'beyaz';
}

export interface StickerHesabi {
  izler: Record<string, StickerIzi>;
  yasakAlanlar: { ad: string; x: number; y: number; w: number; h: number }[];
  tabaka: { w: number; h: number };
  sonuc: {
    yerlesimler: { id: string; tabaka: number; x: number; y: number; donme: number; olcek: number }[];
    tabakalar: { no: number; adet: number; doluluk: number }[];
    sigmayanlar: { id: string; adet: number | 'doldur'; neden: 'gecersiz' | 'buyuk' | 'tabakaSiniri' }[];
    hucre: number;
    sureMs: number;
  };
  denetim: { enKisaAralik: number | null; enYakinYasak: number | null; ihlaller: string[] };
  uyarilar: string[];
}
