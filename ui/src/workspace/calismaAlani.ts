// The state of one window: the open tabs, the active one, what is running and the notice line.
// Components read these signals and call the actions; nothing here touches the DOM.
import { computed, effect, signal } from '@preact/signals';

import { masaustundeMi } from '../bridge/kopru';
import { kapatmaOnayiIste, pencereBasligi } from '../bridge/pencere';
import { kapatilsinMi, surenKayit } from './kayitlar';
import { EV, komsuSekme, pencereBasligiMetni } from './sekmeler';

export interface IsOzeti {
  id: string;
  name: string;
  no?: string;
}

export interface EklemeIlerlemesi {
  ad: string;
  sira: number;
  adet: number;
  bitenBayt: number;
  toplamBayt: number;
  asama: 'kaydediliyor' | 'okunuyor' | 'kopyalaniyor' | 'birlestiriliyor';
}

export const isler = signal<IsOzeti[]>([]);
export const islerYuklendi = signal(false);
export const acikSekmeler = signal<string[]>([]);
export const aktif = signal<string>(EV);
export const mesgulMetni = signal('');
export const eklemeIlerlemesi = signal<EklemeIlerlemesi | null>(null);
// The notices of the notice line: the window's own under '' and each job's under its id, shown
// only while its tab is active.
export const bildirimler = signal<Record<string, string>>({});
// The jobs whose settings in force could not be stored, with the short reason, until a save succeeds.
export const kaydedilmeyenler = signal<Record<string, string>>({});
const kaydedilmedi = computed(() => Object.values(kaydedilmeyenler.value)[0] ?? null);
export const mesgulSayilari = signal<Record<string, number>>({});
export type EvBolumu = 'isler' | 'sablonlar' | 'kagitlar' | 'hesap' | 'ayarlar';
// The section the home screen shows.
export const evBolumu = signal<EvBolumu>('isler');
export const acikPencere = signal<'hakkinda' | 'kisayollar' | null>(null);
// The jobs list's selection (ids) and the row it is anchored at; new and duplicated jobs become it.
export const seciliIsler = signal<string[]>([]);
export const secimCapasi = signal<string | null>(null);

export const mesgulSayisi = computed(() => Object.values(mesgulSayilari.value).reduce((a, b) => a + b, 0));
export const aktifIs = computed(() => isler.value.find((i) => i.id === aktif.value));

export function sekmeAc(id: string): void {
  if (!acikSekmeler.value.includes(id)) acikSekmeler.value = [...acikSekmeler.value, id];
  aktif.value = id;
}

export function sekmeKapat(id: string): void {
  acikSekmeler.value = acikSekmeler.value.filter((s) => s !== id);
  if (aktif.value === id) aktif.value = EV;
  bildir('', id);
  kaydedilmedigini(id, null);
}

export function kaydedilmedigini(id: string, neden: string | null): void {
  const { [id]: _, ...kalan } = kaydedilmeyenler.peek();
  if (neden === null && !(id in kaydedilmeyenler.peek())) return;
  kaydedilmeyenler.value = neden === null ? kalan : { ...kalan, [id]: neden };
}

export function sekmeGec(yon: 1 | -1): void {
  aktif.value = komsuSekme(aktif.value, acikSekmeler.value, yon);
}

// A notice of the window (`is` absent) or of a job; a job's notice that comes after its tab closed
// has nowhere to go and is dropped. An empty text clears the notice.
export function bildir(metin: string, is = ''): void {
  if (is && metin && !acikSekmeler.peek().includes(is)) return;
  const { [is]: _, ...kalan } = bildirimler.peek();
  bildirimler.value = metin ? { ...kalan, [is]: metin } : kalan;
}

// A notice of the jobs list: it goes after 3.2 seconds unless a newer notice has replaced it; while
// the pointer rests on the notice line it stays, and it goes when the pointer leaves.
const KISA_BILDIRIM_SURESI = 3200;
let kisaBildirim: { metin: string; zamanlayici?: ReturnType<typeof setTimeout> } | null = null;
export const bildirimTutuluyor = signal(false);

function kisaBildirimiBitir(): void {
  if (kisaBildirim && bildirimler.peek()[''] === kisaBildirim.metin) bildir('');
  kisaBildirim = null;
}

export function kisaBildir(metin: string): void {
  if (kisaBildirim) clearTimeout(kisaBildirim.zamanlayici);
  bildir(metin);
  const bu = { metin } as NonNullable<typeof kisaBildirim>;
  kisaBildirim = bu;
  bu.zamanlayici = setTimeout(() => {
    if (kisaBildirim === bu && !bildirimTutuluyor.peek()) kisaBildirimiBitir();
  }, KISA_BILDIRIM_SURESI);
}

export function bildirimiTut(tut: boolean): void {
  bildirimTutuluyor.value = tut;
  if (!tut && kisaBildirim) {
    const bu = kisaBildirim;
    clearTimeout(bu.zamanlayici);
    bu.zamanlayici = setTimeout(() => kisaBildirim === bu && kisaBildirimiBitir(), KISA_BILDIRIM_SURESI);
  }
}

export const gorunenBildirim = computed(() =>
  [bildirimler.value[''], aktif.value === EV ? undefined : bildirimler.value[aktif.value]].filter(Boolean).join('\n'),
);

export function bildirimiKapat(): void {
  bildir('');
  if (aktif.peek() !== EV) bildir('', aktif.peek());
}

// Why closing now would lose something, or null.
export const kapatmaEngeli = computed((): string | null => {
  if (mesgulMetni.value || mesgulSayisi.value > 0) {
    return 'Bir işlem sürüyor (PDF dışa aktarma ya da dosya okuma). Şimdi kapatırsan yarım kalır; dışa aktarılan dosya eksik olur.';
  }
  if (kaydedilmedi.value !== null) {
    return `Son değişiklikler kaydedilemedi (${kaydedilmedi.value}). Şimdi kapatırsan bu değişiklikler kaybolur. Önce "Düzeni kaydet" ile dosyaya alabilirsin.`;
  }
  return null;
});

// The job whose unsaved changes hold the window open (none while something runs): the guard offers
// to save its layout file.
export const kaydedilmeyenIs = computed((): string | null =>
  mesgulMetni.value || mesgulSayisi.value > 0 ? null : (Object.keys(kaydedilmeyenler.value)[0] ?? null),
);

// The close request the window is holding while it asks, answered by the guard dialog.
export const kapatmaSorusu = signal<((kapat: boolean) => void) | null>(null);

// Keeps the native window's title and close guard in step with the state.
export function pencereyiBagla(): () => void {
  const baslik = effect(() => pencereBasligi(pencereBasligiMetni(aktifIs.value?.name)));
  let birak: (() => void) | null = null;
  const sor = () => new Promise<boolean>((cevap) => (kapatmaSorusu.value = cevap));
  const koruma = effect(() => {
    const engel = kapatmaEngeli.value !== null || surenKayit.value > 0;
    if (engel && !birak) {
      birak = kapatmaOnayiIste(() => kapatilsinMi(() => kapatmaEngeli.peek(), sor));
    } else if (!engel && birak) {
      birak();
      birak = null;
    }
  });
  // In a browser the page's own leave warning stands in for the window's close guard; it cannot
  // wait, so it warns while a write is still on its way too.
  const ayrilma = (e: BeforeUnloadEvent) => {
    if (kapatmaEngeli.value !== null || surenKayit.value > 0) e.preventDefault();
  };
  if (!masaustundeMi()) window.addEventListener('beforeunload', ayrilma);
  return () => {
    baslik();
    koruma();
    birak?.();
    window.removeEventListener('beforeunload', ayrilma);
  };
}
