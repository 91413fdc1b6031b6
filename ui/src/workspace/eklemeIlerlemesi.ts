import type { EklemeIlerlemesi } from './calismaAlani';

const ASAMA_SOZU = {
  kaydediliyor: 'kaydediliyor',
  okunuyor: 'okunuyor',
  kopyalaniyor: 'kopyalanıyor',
  birlestiriliyor: 'birleştiriliyor',
} as const;

const MB = 1024 * 1024;
const mbMetni = (bayt: number, ondalik: number) =>
  new Intl.NumberFormat('tr-TR', { minimumFractionDigits: ondalik, maximumFractionDigits: ondalik }).format(bayt / MB);

// The title, the bar's percentage and the megabyte line of the add progress.
export function eklemeMetinleri(i: EklemeIlerlemesi): { baslik: string; yuzde: number; mb: string } {
  const onek = i.adet > 1 ? `${i.sira} / ${i.adet} ` : '';
  const yuzde = i.toplamBayt > 0 ? Math.min(100, Math.max(0, Math.floor((100 * i.bitenBayt) / i.toplamBayt))) : 0;
  const ondalik = i.toplamBayt < 10 * MB ? 1 : 0;
  return {
    baslik: `${onek}${i.ad} ${ASAMA_SOZU[i.asama]}…`,
    yuzde,
    mb: `${mbMetni(Math.min(i.bitenBayt, i.toplamBayt), ondalik)} / ${mbMetni(i.toplamBayt, ondalik)} MB`,
  };
}
