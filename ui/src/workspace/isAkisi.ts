// The job workflow as the page drives it: loading the stored jobs at start, adding files (picked
// with the native picker or dropped into the window), new label jobs, and opening a job in a tab.
// The native side owns the records and the rules; this module keeps the window's mirror of them.
import { signal } from '@preact/signals';

import { diskDeposu } from '../bridge/kaynakDeposu';
import { storeCommand } from '../bridge/komutlar';
import { olayDinle } from '../bridge/olaylar';
import {
  aktif,
  bildir,
  eklemeIlerlemesi,
  isler,
  islerYuklendi,
  type IsOzeti,
  mesgulMetni,
  sekmeAc,
  sekmeKapat,
} from './calismaAlani';

export type IsKaydi = IsOzeti & Record<string, unknown>;

// A file as the add flow knows it: picked (known to the native side by `secim`) or dropped.
export type EklenecekDosya =
  | { ad: string; tur: string; secim: string }
  | { ad: string; tur: string; dosya: File };

interface DosyaTuru {
  ad: string;
  tur: 'pdf' | 'resim' | 'desteksiz';
  ileti?: string;
}

interface EklemeCevabi {
  isler: IsKaydi[];
  iletiler: string[];
  soru: boolean;
}

export const BIRLESIK_VARSAYILAN = 'Birleştirilmiş iş.pdf';

// The question "PDF’ler nasıl eklensin?" while it is open: the files in the order the user sets.
export const eklemeSorusu = signal<EklenecekDosya[] | null>(null);
// Open jobs whose PDF the native side has read for the editor, by id.
export const yuklenenIsler = signal<Record<string, IsKaydi>>({});

const isKomutu = storeCommand;
let bekleyenler: EklenecekDosya[] = [];

function isleriBasaKoy(yeni: IsKaydi[]): void {
  const kimlikler = new Set(yeni.map((i) => i.id));
  isler.value = [...yeni, ...isler.value.filter((i) => !kimlikler.has(i.id))];
}

export async function isleriYukle(): Promise<void> {
  try {
    const c = await isKomutu<{ isler: IsKaydi[]; uyari?: string }>('isleri_yukle');
    isler.value = c.isler;
    if (c.uyari) bildir(c.uyari);
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
  islerYuklendi.value = true;
  bekleyenleriEkle();
}

const mesgul = () => !islerYuklendi.value || mesgulMetni.value !== '';

function bekleyenleriEkle(): void {
  if (mesgul() || !bekleyenler.length) return;
  const dosyalar = bekleyenler;
  bekleyenler = [];
  void ekle(dosyalar);
}

// Adds the files as jobs. Without a mode several PDFs first ask how; with a mode they are added
// that way. Files that come while the store is loading or another add runs wait for it.
export async function ekle(dosyalar: EklenecekDosya[], kip?: 'separate' | 'merge', birlesikAd?: string): Promise<void> {
  if (mesgul()) {
    if (!kip) bekleyenler.push(...dosyalar);
    return;
  }
  const iletiler: string[] = [];
  const uygun = dosyalar.filter((d) => d.tur === 'pdf' || d.tur === 'resim');
  for (const d of dosyalar) if (d.tur === 'desteksiz' && 'ileti' in d) iletiler.push(String(d.ileti));
  if (!kip && uygun.filter((d) => d.tur === 'pdf').length > 1) {
    if (iletiler.length) bildir(iletiler.join('\n'));
    eklemeSorusu.value = uygun;
    return;
  }
  if (!uygun.length) {
    bildir(iletiler.join('\n'));
    return;
  }
  bildir('');
  mesgulMetni.value = uygun.length > 1 ? `${uygun[0].ad} kaydediliyor…` : `${uygun[0].ad} okunuyor…`;
  try {
    const gonderilecek = [];
    for (const d of uygun) gonderilecek.push(await yuklenecek(d, uygun.length));
    const c = await isKomutu<EklemeCevabi>('is_ekle', {
      dosyalar: gonderilecek,
      kip,
      ...(kip === 'merge' ? { ad: birlesikAd?.trim() || BIRLESIK_VARSAYILAN } : {}),
    });
    isleriBasaKoy(c.isler);
    iletiler.push(...c.iletiler);
    if (c.soru) eklemeSorusu.value = uygun;
  } catch (hata) {
    iletiler.push(hata instanceof Error ? hata.message : String(hata));
  } finally {
    mesgulMetni.value = '';
    eklemeIlerlemesi.value = null;
    if (iletiler.length) bildir(iletiler.join('\n'));
    bekleyenleriEkle();
  }
}

// A dropped file goes into the store under a fresh id first; a picked one is read by the native
// side straight from its path.
async function yuklenecek(d: EklenecekDosya, adet: number): Promise<Record<string, unknown>> {
  if ('secim' in d) return { secim: d.secim };
  const kimlik = crypto.randomUUID();
  await diskDeposu().dosyaYukle(kimlik, d.dosya, (biten, toplam) => {
    eklemeIlerlemesi.value = { ad: d.ad, sira: 1, adet, bitenBayt: biten, toplamBayt: toplam, asama: 'kaydediliyor' };
  });
  return { yuklenen: kimlik, ad: d.ad, tur: d.dosya.type };
}

export async function dosyalariSec(): Promise<void> {
  try {
    const c = await isKomutu<{ dosyalar: Array<DosyaTuru & { secim: string }> }>('dosya_sec');
    if (c.dosyalar.length) await ekle(c.dosyalar);
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
}

export async function dosyalariBirak(dosyalar: File[]): Promise<void> {
  if (!dosyalar.length) return;
  try {
    const turler = await isKomutu<DosyaTuru[]>('dosya_turleri', {
      dosyalar: dosyalar.map((f) => ({ ad: f.name, tur: f.type })),
    });
    await ekle(dosyalar.map((dosya, i) => ({ ...turler[i], dosya })));
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
}

export async function yeniEtiketIsi(): Promise<void> {
  try {
    const c = await isKomutu<{ is: IsKaydi }>('etiket_isi_olustur');
    isleriBasaKoy([c.is]);
    await isAc(c.is.id);
  } catch (hata) {
    bildir(`Yeni etiket işi kaydedilemedi: ${hata instanceof Error ? hata.message : String(hata)}`);
  }
}

// Opens the job in a tab and has the native side read its PDF for the editor.
export async function isAc(id: string): Promise<void> {
  const is = isler.value.find((i) => i.id === id) as IsKaydi | undefined;
  if (!is) return;
  sekmeAc(id);
  if (yuklenenIsler.value[id]) return;
  try {
    const c = await isKomutu<{ is: IsKaydi }>('is_pdfini_yukle', { is });
    yuklenenIsler.value = { ...yuklenenIsler.value, [id]: c.is };
  } catch (hata) {
    sekmeKapat(id);
    if (aktif.value === id) aktif.value = 'home';
    bildir(`${is.name} açılamadı: ${(hata instanceof Error && hata.message) || 'PDF depodan okunamadı.'}`);
  }
}

// A closed tab lets go of what was read for its editor.
export function isKapat(id: string): void {
  sekmeKapat(id);
  const { [id]: _birakilan, ...kalan } = yuklenenIsler.value;
  yuklenenIsler.value = kalan;
}

export function eklemeOlaylariniDinle(): () => void {
  return olayDinle('is_ekleme', (veri) => {
    const v = veri as { metin?: string } & NonNullable<typeof eklemeIlerlemesi.value>;
    if (v.metin) mesgulMetni.value = v.metin;
    eklemeIlerlemesi.value = v;
  });
}
