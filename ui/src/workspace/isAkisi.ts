// The job workflow as the page drives it: loading the stored jobs at start, adding files (picked
// with the native picker or dropped into the window), new label jobs, and opening a job in a tab.
// The native side owns the records and the rules; this module keeps the window's mirror of them.
import { effect, signal } from '@preact/signals';

import { diskDeposu } from '../bridge/kaynakDeposu';
import { storeCommand } from '../bridge/komutlar';
import type { EklenecekArguman } from '../bridge/komutTurleri';
import { olayDinle } from '../bridge/olaylar';
import {
  acikSekmeler,
  aktif,
  bildir,
  eklemeIlerlemesi,
  evBolumu,
  isler,
  islerYuklendi,
  kisaBildir,
  type IsOzeti,
  mesgulMetni,
  mesgulSayilari,
  secimCapasi,
  seciliIsler,
  sekmeAc,
  sekmeKapat,
} from './calismaAlani';
import { kayitta } from './kayitlar';
import { sekmeleriGeriAc } from './sekmeKaydi';

export type IsKaydi = IsOzeti & Record<string, unknown>;

// A file as the add flow knows it: picked (known to the native side by `secim`), dropped, or a
// stored job's PDF (`is`, put in by merging jobs from the list).
export type EklenecekDosya =
  | { ad: string; tur: string; secim: string }
  | { ad: string; tur: string; dosya: File }
  | { ad: string; tur: string; is: string };

export const BIRLESIK_VARSAYILAN = 'Birleştirilmiş iş.pdf';

// The question "PDF’ler nasıl eklensin?" while it is open: the files in the order the user sets.
export const eklemeSorusu = signal<EklenecekDosya[] | null>(null);
// Open jobs whose PDF the native side has read for the editor, by id.
export const yuklenenIsler = signal<Record<string, IsKaydi>>({});

const isKomutu = storeCommand;
let bekleyenler: EklenecekDosya[] = [];
// The id of the add running now, echoed by its progress events.
let surenEkleme: string | null = null;

// New jobs go to the top of the list, which the home screen then shows with them selected.
function isleriBasaKoy(yeni: IsKaydi[]): void {
  const kimlikler = new Set(yeni.map((i) => i.id));
  isler.value = [...yeni, ...isler.value.filter((i) => !kimlikler.has(i.id))];
  if (!yeni.length) return;
  secimiYap(yeni.map((i) => i.id));
  evBolumu.value = 'isler';
}

function secimiYap(idler: string[]): void {
  seciliIsler.value = idler;
  secimCapasi.value = idler[0] ?? null;
}

// The native side answered the stored job after changing it: the open editor's copy and the
// list's name follow.
export function isKaydiniGuncelle(id: string, is: IsKaydi): void {
  yuklenenIsler.value = { ...yuklenenIsler.peek(), [id]: is };
  isler.value = isler.peek().map((i) => (i.id === id ? { ...i, name: is.name } : i));
}

export async function isleriYukle(): Promise<void> {
  try {
    const c = await isKomutu('isleri_yukle');
    isler.value = c.isler;
    if (c.uyari) bildir(c.uyari);
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
  await sekmeleriGeriAc();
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
  const islem = crypto.randomUUID();
  surenEkleme = islem;
  mesgulMetni.value =
    kip === 'merge' ? 'PDF’ler birleştiriliyor…' : uygun.length > 1 ? `${uygun[0].ad} kaydediliyor…` : `${uygun[0].ad} okunuyor…`;
  try {
    const gonderilecek = [];
    for (const [i, d] of uygun.entries()) gonderilecek.push(await yuklenecek(d, i, uygun.length));
    const c = await isKomutu('is_ekle', {
      dosyalar: gonderilecek,
      kip,
      islem,
      ...(kip === 'merge' ? { ad: birlesikAd?.trim() || BIRLESIK_VARSAYILAN } : {}),
    });
    isleriBasaKoy(c.isler);
    iletiler.push(...c.iletiler);
    if (c.soru) eklemeSorusu.value = uygun;
  } catch (hata) {
    iletiler.push(hata instanceof Error ? hata.message : String(hata));
  } finally {
    surenEkleme = null;
    mesgulMetni.value = '';
    eklemeIlerlemesi.value = null;
    if (iletiler.length) bildir(iletiler.join('\n'));
    bekleyenleriEkle();
  }
}

// A dropped file goes into the store under a fresh id first; a picked one is read by the native
// side straight from its path.
async function yuklenecek(d: EklenecekDosya, i: number, adet: number): Promise<EklenecekArguman> {
  if ('secim' in d) return { secim: d.secim };
  if ('is' in d) return { is: d.is, ad: d.ad };
  const kimlik = crypto.randomUUID();
  await diskDeposu().dosyaYukle(kimlik, d.dosya, (biten, toplam) => {
    eklemeIlerlemesi.value = { ad: d.ad, sira: i + 1, adet, bitenBayt: biten, toplamBayt: toplam, asama: 'kaydediliyor' };
  });
  return { yuklenen: kimlik, ad: d.ad, tur: d.dosya.type };
}

export async function dosyalariSec(): Promise<void> {
  try {
    const c = await isKomutu('dosya_sec');
    if (c.dosyalar.length) await ekle(c.dosyalar);
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
}

// Files dropped on the window. In the desktop window the native side knows their paths and they
// are read from disk as picked files are; elsewhere they are uploaded.
export async function dosyalariBirak(dosyalar: File[]): Promise<void> {
  if (!dosyalar.length) return;
  try {
    const turler = await isKomutu('dosya_turleri', {
      dosyalar: dosyalar.map((f) => ({ ad: f.name, tur: f.type, boyut: f.size })),
    });
    await ekle(dosyalar.map((dosya, i) => (turler[i].secim ? { ...turler[i], secim: turler[i].secim } : { ...turler[i], dosya })));
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
}

export async function yeniEtiketIsi(): Promise<void> {
  try {
    const c = await kayitta(isKomutu('etiket_isi_olustur'));
    isleriBasaKoy([c.is]);
    await isAc(c.is.id);
  } catch (hata) {
    bildir(`Yeni etiket işi kaydedilemedi: ${hata instanceof Error ? hata.message : String(hata)}`);
  }
}

// Opens the job in a tab; the job is read for its editor while it is active (or busy).
export async function isAc(id: string): Promise<void> {
  if (!isler.value.some((i) => i.id === id)) return;
  sekmeAc(id);
  acikOldugunuDuyur(id);
}

const okunuyor = new Set<string>();

async function isiOku(is: IsKaydi): Promise<void> {
  okunuyor.add(is.id);
  try {
    const c = await isKomutu('is_pdfini_yukle', { is });
    if (acikSekmeler.value.includes(is.id)) yuklenenIsler.value = { ...yuklenenIsler.value, [is.id]: c.is };
  } catch (hata) {
    sekmeKapat(is.id);
    bildir(`${is.name} açılamadı: ${(hata instanceof Error && hata.message) || 'PDF depodan okunamadı.'}`);
  } finally {
    okunuyor.delete(is.id);
  }
}

// Only jobs whose tab is open and that are active or busy stay read on the native side; the others
// let go of it a moment after they stop being needed.
export function yerlesimiIzle(): () => void {
  let birakma: ReturnType<typeof setTimeout> | undefined;
  const izle = effect(() => {
    const gerekli = new Set(
      acikSekmeler.value.filter((id) => id === aktif.value || (mesgulSayilari.value[id] ?? 0) > 0),
    );
    for (const id of gerekli) {
      const is = isler.value.find((i) => i.id === id) as IsKaydi | undefined;
      if (is && !yuklenenIsler.peek()[id] && !okunuyor.has(id)) void isiOku(is);
    }
    clearTimeout(birakma);
    birakma = setTimeout(() => {
      const kalan = Object.fromEntries(Object.entries(yuklenenIsler.peek()).filter(([id]) => gerekli.has(id)));
      if (Object.keys(kalan).length !== Object.keys(yuklenenIsler.peek()).length) yuklenenIsler.value = kalan;
    }, 50);
  });
  return () => {
    izle();
    clearTimeout(birakma);
  };
}

// Windows of the program tell each other which jobs they have open; a job open in two windows is
// worth a warning, because the later save wins.
const kanal = typeof BroadcastChannel === 'undefined' ? null : new BroadcastChannel('kolvex-acik-isler');

function ikiPenceredeUyar(id: string): void {
  const ad = isler.value.find((i) => i.id === id)?.name;
  bildir(
    `${ad ?? 'Bu iş'} başka bir Kolvex penceresinde de açık. İki pencerede birden değiştirirsen sonra kaydeden öbürünün değişikliğini siler; işi yalnız bir pencerede düzenle.`,
    id,
  );
}

function acikOldugunuDuyur(id: string): void {
  kanal?.postMessage({ tur: 'acik', id });
}

export function pencereleriDinle(): () => void {
  if (!kanal) return () => {};
  const dinle = (e: MessageEvent<{ tur?: string; id?: string }>) => {
    const { tur, id } = e.data ?? {};
    if (!id || !acikSekmeler.value.includes(id)) return;
    if (tur === 'acik') kanal.postMessage({ tur: 'bende-de', id });
    if (tur === 'acik' || tur === 'bende-de') ikiPenceredeUyar(id);
  };
  kanal.addEventListener('message', dinle);
  return () => kanal.removeEventListener('message', dinle);
}

// Progress of the add in progress only: an event of an add that has already answered may still
// be on its way, and taken late it would leave the window busy.
export function eklemeOlaylariniDinle(): () => void {
  return olayDinle('is_ekleme', (v) => {
    if (!surenEkleme || v.islem !== surenEkleme) return;
    if (v.metin) mesgulMetni.value = v.metin;
    eklemeIlerlemesi.value = v;
  });
}

// Copies of the jobs, each put right before the job it copies.
export async function isleriCogalt(idler: string[]): Promise<void> {
  try {
    const c = await kayitta(
      isKomutu('isleri_cogalt', {
        idler,
      }),
    );
    let liste = isler.value;
    for (const { onceki, is } of c.kopyalar) {
      const i = liste.findIndex((j) => j.id === onceki);
      liste = [...liste.slice(0, Math.max(0, i)), is, ...liste.slice(Math.max(0, i))];
    }
    isler.value = liste;
    if (c.kopyalar.length) secimiYap(c.kopyalar.map((k) => k.is.id));
    if (c.iletiler.length) bildir([c.bildirim, ...c.iletiler].filter(Boolean).join('\n'));
    else kisaBildir(c.bildirim);
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
}

// The jobs waiting for the user's yes in "Silmeyi onayla".
export const silinecekler = signal<string[] | null>(null);

export async function isleriSil(idler: string[]): Promise<void> {
  try {
    const c = await kayitta(isKomutu('isleri_sil', { idler }));
    const silinen = new Set(c.silinen);
    for (const id of silinen) sekmeKapat(id);
    isler.value = isler.value.filter((i) => !silinen.has(i.id));
    seciliIsler.value = seciliIsler.value.filter((id) => !silinen.has(id));
    if (c.hata) bildir(c.hata);
    else kisaBildir(c.bildirim);
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
}

// "Tek iş olarak birleştir" of the list: the jobs, in shown order, go to the question of how to add
// them, where the user can still reorder them or add them as separate copies.
export function mergeJobs(jobs: IsKaydi[]): void {
  if (jobs.length < 2) return;
  eklemeSorusu.value = jobs.map((j) => ({ ad: j.name, tur: 'pdf', is: j.id }));
}
