// The fixed texts of the export dialog "PDF dışa aktar", built from the layout's figures.

const sayi = (n: number) => new Intl.NumberFormat('tr-TR', { maximumFractionDigits: 0 }).format(n);

export const YERLESIK_PROFIL = 'ISO Coated v2, FOGRA39';

// "Bu işte 4 tabaka var." — the faces are named only when a sheet has a back.
export function tabakaSatiri(tabaka: number, yuz: number): string {
  const yuzler = yuz > tabaka ? ` (${sayi(yuz)} yüz: her tabakanın önü ve arkası)` : '';
  return `Bu işte ${sayi(tabaka)} tabaka var${yuzler}.`;
}

// The misfit the fit diagnosis found, as the dialog words it; marks that only reach past the
// edge are clipped and do not stop the export.
export function sigmamaSatirlari(tur: string | null | undefined): [string, string] | null {
  if (!tur || tur === 'marks') return null;
  const neyi = tur === 'back' ? 'arka yüz kaydırmasını' : tur === 'offset' ? 'tabakadaki konumu' : 'ölçüleri ya da montajı';
  return ['Yerleşim tabakaya sığmıyor.', ` Bu hâlde PDF üretilemez. Vazgeç deyip sağ paneldeki ${neyi} düzelt.`];
}

export function aktarEtiketi(prova: number | null, dosyaSayisi: number): string {
  if (prova !== null) return `Prova aktar (${sayi(prova)} tabaka)`;
  return dosyaSayisi > 1 ? `${sayi(dosyaSayisi)} dosya olarak aktar` : 'Aktar';
}

// The name of the output profile a job chose: `ciktiProfili` up to its first vertical bar.
export function profilAdi(ciktiProfili: unknown): string | null {
  if (typeof ciktiProfili !== 'string' || !ciktiProfili.trim()) return null;
  return ciktiProfili.split('|')[0];
}

export function pdfx4Ipucu(acik: boolean, profil: string | null): string {
  return acik
    ? `Baskı standardı: renk profili (${profil ?? YERLESIK_PROFIL}) dosyaya gömülür, renkler değişmez. RIP'ler dosyayı bu standartla okur.`
    : 'Düz PDF: PDF/X işaretleri yazılmaz.';
}

export function kucultIpuclari(acik: boolean, sonRapor: string): string[] {
  return [
    acik
      ? "Basıldığı ölçüde 450 ppi'yi aşan resimler 350 ppi'ye indirilir; 450 ve altına dokunulmaz."
      : 'Resimlerin çözünürlüğüne dokunulmaz.',
    'Aynı resimler tek kez yazılır, kullanılmayan veriler atılır (her zaman, kayıpsız).',
    ...(sonRapor ? [`Son kayıt: ${sonRapor}`] : []),
  ];
}

export const PROVA_BOLMEZ = 'Bölme ayarı bu kayıtta kullanılmaz.';
export const DIKKAT_SATIRI =
  'Dosya üretildi. Bunlar işi durdurmadı ama baskıda fark edilir; gerekiyorsa ayarı düzeltip yeniden aktar.';
export const URETILEMEDI_SATIRI =
  'Sebebi giderip yeniden dene. Ayarı sağ panelden düzeltebilir ya da Ctrl+Z ile son değişikliği geri alabilirsin.';
