// The preview's zoom: a whole percentage from 20 to 350 (90 at first). At zoom Z a sheet is drawn
// at (520/330)·Z/90 screen pixels per millimetre. These are the rules alone; the preview applies
// them and keeps the point under the pointer in place.
import type { Tus } from './klavye/tus';

export const EN_AZ = 20;
export const EN_COK = 350;
export const VARSAYILAN = 90;
// Automatic fitting (first show, new job type or layout mode) never enlarges beyond this.
export const OTOMATIK_SINIR = 200;
const ADIM = 1.2;
// Room the fitted sheet leaves around itself, in pixels: across, and along (with the caption).
const YAN_PAY = 100;
const UST_PAY = 80;
// Below this much height for the sheet the banners above it are left out of the fit.
const EN_AZ_YUKSEKLIK = 60;
const BANTLI_SINIR = 90;

export const mmBasinaPiksel = (z: number) => ((520 / 330) * z) / 90;

export const sinirla = (z: number) => Math.max(EN_AZ, Math.min(EN_COK, Math.round(z)));

// Ctrl+wheel: the delta in pixels (lines count 16, pages 200) scales exponentially; a step too
// small to change the rounded zoom still moves it by one in the wheel's direction.
export function tekerlekle(z: number, delta: number, kip: number): number {
  const px = kip === 1 ? delta * 16 : kip === 2 ? delta * 200 : delta;
  if (px === 0) return z;
  const yeni = Math.round(z * Math.exp(-0.002 * px));
  return sinirla(yeni === z ? z + (px < 0 ? 1 : -1) : yeni);
}

export type YakinlastirmaTusu = 'yakin' | 'uzak' | 'sigdir';

// Ctrl with plus, minus or zero, on the main row or the number pad.
export function yakinlastirmaTusu(t: Tus): YakinlastirmaTusu | undefined {
  if (!t.ctrl || t.alt) return undefined;
  if (t.key === '+' || t.key === '=' || t.code === 'NumpadAdd') return 'yakin';
  if (t.key === '-' || t.key === '_' || t.code === 'NumpadSubtract') return 'uzak';
  if (t.key === '0' || t.code === 'Numpad0' || t.code === 'Digit0') return 'sigdir';
  return undefined;
}

export const tusla = (z: number, tus: 'yakin' | 'uzak') => sinirla(tus === 'yakin' ? z * ADIM : z / ADIM);

export interface SigdirmaAlani {
  en: number; // preview area, pixels
  boy: number;
  bantlar: number; // height of the banners above the sheet
}

// The zoom at which the face (in mm) fits the area, at most `sinir`. Banners that leave the sheet
// less than 60 pixels are ignored, and then the zoom stays at most 90.
export function sigdir(alan: SigdirmaAlani, yuzEni: number, yuzBoyu: number, sinir: number): number {
  let a = alan.boy - UST_PAY - alan.bantlar;
  if (alan.bantlar > 0 && a < EN_AZ_YUKSEKLIK) {
    a = alan.boy - UST_PAY;
    sinir = Math.min(sinir, BANTLI_SINIR);
  }
  if (!(yuzEni > 0 && yuzBoyu > 0)) return Math.max(EN_AZ, Math.min(sinir, VARSAYILAN));
  const olcek = Math.min((alan.en - YAN_PAY) / yuzEni, a / yuzBoyu);
  return Math.max(EN_AZ, Math.min(sinir, Math.floor((olcek / (520 / 330)) * 90)));
}

// The main preview's detail: the sheet's longer side in screen pixels at the zoom, in steps of
// 700 pixels, at least 1400.
export function anaDetay(uzunKenar: number, z: number, dpr: number): number {
  return Math.max(1400, Math.ceil((uzunKenar * mmBasinaPiksel(z) * dpr) / 700) * 700);
}
