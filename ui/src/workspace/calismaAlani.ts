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
export const bildirim = signal('');
export const kaydedilmedi = signal<string | null>(null); // the short reason, while the last save failed
export const mesgulSayilari = signal<Record<string, number>>({});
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
}

export function sekmeGec(yon: 1 | -1): void {
  aktif.value = komsuSekme(aktif.value, acikSekmeler.value, yon);
}

export function bildir(metin: string): void {
  bildirim.value = metin;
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
