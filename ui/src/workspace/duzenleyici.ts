// The open editor of a job, as the page mirrors it. The native side keeps the job's settings and
// their undo history; the page sends edits (one at a time per job, in the order they were made)
// and shows the settings at the history's cursor. What the editor shows of itself — the face, the
// selected pages, the open section, the zoom — lives here while the window lives, so a tab that is
// left and entered again comes back as it was.
import { effect, type Signal, signal } from '@preact/signals';

import { engineCommand, storeCommand } from '../bridge/komutlar';
import type { Arguman, DuzenCevabi, DuzenleyiciDurumu, Parametreler } from '../bridge/komutTurleri';
import { acikSekmeler, bildir, bildirimler, kaydedilmedigini } from './calismaAlani';
import { yuklenenIsler } from './isAkisi';
import { kayitta } from './kayitlar';
import { tercihler } from './tercihler';
import type { VeriSecimiBasliklari } from '../vdp/veriDosyasi';
import { yaziyorMu } from './yazma';

export type Ayarlar = Record<string, unknown>;

export type Islem =
  | { tur: 'yama'; yama: Ayarlar }
  | { tur: 'kip'; kip: string; ek?: Ayarlar }
  | { tur: 'is_tipi'; tip: string }
  | { tur: 'is_yonu'; yon?: 0 | 90 }
  | {
      tur: 'sayfa_listesi';
      islem: 'tasi' | 'kart_tasi' | 'bos_ekle' | 'cogalt' | 'kart_cogalt' | 'sil' | 'kart_sil' | 'ekle';
      nereden?: number;
      nereye?: number;
      konum?: number;
      konumlar?: number[];
      ilk?: number;
      adet?: number;
      alta?: boolean;
    }
  | { tur: 'adet'; konum: number; deger: number }
  | { tur: 'hepsine'; metin: string }
  | { tur: 'adedi_ac' }
  | { tur: 'temiz' }
  | {
      tur: 'vdp_tablo';
      islem: 'temizle' | 'sutun_ekle' | 'sutun_sil' | 'satir_ekle' | 'satir_sil' | 'hucre' | 'degistir';
      ad?: string;
      deger?: string;
      satir?: number;
    };

// The count just typed into "Sütun" or "Satır": the layout's proposals then keep it.
export interface YazilanSayi {
  tur: 'cols' | 'rows';
  sayi: number;
}

export interface GecmisDurumu {
  imlec: number;
  uzunluk: number;
}

// The cell chosen on a face of the preview: where it lies (sheet, side, cell, and its slot in a
// grid) and the page position it shows, for the rotation settings.
export interface SeciliHucre {
  sheet: number;
  back: boolean;
  cell: number;
  slot?: number;
  position?: number;
}

export interface Duzenleyici {
  id: string;
  ayarlar: Signal<Ayarlar>;
  gecmis: Signal<GecmisDurumu>;
  duzen: Signal<DuzenCevabi | undefined>;
  yazilan: Signal<YazilanSayi | undefined>; // asked with the layout while it stands
  birim: Signal<string>;
  bildirim: Signal<string | undefined>;
  duzenle(islem: Islem, kaynak?: EventTarget | null): Promise<boolean>;
  yama(yama: Ayarlar, kaynak?: EventTarget | null): Promise<boolean>;
  // A data file imported into the variable-data table with the import dialog's choices.
  veriIceAktar(govde: Blob | Uint8Array, secim: VeriSecimiBasliklari): Promise<boolean>;
  geriAl(): Promise<void>;
  yinele(): Promise<void>;
  // An editor state answered by another command that changed the job (files added to a label job).
  durumuUygula(c: DuzenleyiciDurumu): void;
  // The settings in force as the native editor holds them once the edits sent before are applied.
  yururluktekiAyarlar(): Promise<Ayarlar>;
  // The layout file written through the save dialog, or a picked one opened into the job; the
  // outcome as the editor's notice.
  duzenDosyasiKaydet(): Promise<void>;
  duzenDosyasiAc(): Promise<void>;
  // The named template applied as one edit.
  sablonUygula(ad: string): Promise<boolean>;
  goster(metin: string): void;
  yuz: Signal<number>;
  secili: Signal<number[]>;
  seciliHucre: Signal<SeciliHucre | undefined>;
  acikBolum: Signal<string | undefined>;
  yakinlastirma: Signal<number>;
}

export const BILDIRIM_SURESI = 5000;
const DUZEN_KAYDEDILEMEDI = 'Düzen dosyası kaydedilemedi; başka bir klasör seçip yeniden dene.';

const acik = new Map<string, Duzenleyici>();
// Editors whose opening is on its way, so a second mount waits for the same one.
const aciliyor = new Map<string, Promise<Duzenleyici>>();

export function duzenleyiciAl(id: string): Duzenleyici | undefined {
  return acik.get(id);
}

// The editor of a loaded job: the one already open in this window, or a new one opened from the
// native side (which reconciles the stored history with the stored settings).
export function duzenleyiciAc(id: string): Promise<Duzenleyici> {
  const var_ = acik.get(id);
  if (var_) return Promise.resolve(var_);
  let s = aciliyor.get(id);
  if (!s) {
    s = ac(id).finally(() => aciliyor.delete(id));
    aciliyor.set(id, s);
  }
  return s;
}

// The editor's tab closed or its job was deleted: its history leaves memory (the stored one stays
// until the job is deleted). Any other unmount keeps it for the next mount.
export async function duzenleyiciKapat(id: string, unut: boolean): Promise<void> {
  if (unut) acik.delete(id);
  try {
    await kayitta(storeCommand('duzenleyici_kapat', { id, unut }));
  } catch {
    // A history that could not be written is only a lost undo list; the settings are stored.
  }
}

// A tab that closes (by its button, Ctrl+W, or because its job was deleted) forgets its editor.
export function kapananSekmeleriIzle(): () => void {
  let onceki = new Set(acikSekmeler.peek());
  return effect(() => {
    const simdi = new Set(acikSekmeler.value);
    for (const id of onceki) if (!simdi.has(id)) void duzenleyiciKapat(id, true);
    onceki = simdi;
  });
}

async function ac(id: string): Promise<Duzenleyici> {
  const okunan = await tercihler();
  const birim = signal(String(okunan.birim ?? 'mm'));
  const ilk = await storeCommand('duzenleyici_ac', { id, birim: birim.value });
  const d = yeniDuzenleyici(id, ilk, birim);
  acik.set(id, d);
  return d;
}

function yeniDuzenleyici(id: string, ilk: DuzenleyiciDurumu, birim: Signal<string>): Duzenleyici {
  const ayarlar = signal(ilk.ayarlar);
  const gecmis = signal(ilk.gecmis);
  const duzen = signal<DuzenCevabi | undefined>(undefined);
  const yazilan = signal<YazilanSayi | undefined>(undefined);
  const bildirim = signal<string | undefined>(undefined);
  let bildirimZamani: ReturnType<typeof setTimeout> | undefined;
  let kusak = 0;
  let sira: Promise<unknown> = Promise.resolve();

  const goster = (metin: string) => {
    clearTimeout(bildirimZamani);
    bildirim.value = metin;
    bildirimZamani = setTimeout(() => (bildirim.value = undefined), BILDIRIM_SURESI);
  };

  const duzeniKur = async (a: Ayarlar) => {
    const k = ++kusak;
    try {
      const y = yazilan.peek();
      const c = await engineCommand('duzen_kur', {
        ayarlar: a,
        kusak: k,
        birim: birim.value,
        yuzSayisi: 0,
        ...(y ? { yazilan: y } : {}),
      });
      if (k === kusak) duzen.value = { ...c, icin: a };
    } catch (hata) {
      if (k === kusak) duzen.value = { kusak: k, icin: a, hata: hata instanceof Error ? hata.message : String(hata) };
    }
  };

  // A change whose write failed stays in the native editor, unsaved, and is written with the next
  // one; the window knows, for its notice and close guard, until a write succeeds.
  let kayitIletisi: string | undefined;
  const kaydiIzle = (c: DuzenleyiciDurumu) => {
    kaydedilmedigini(id, c.kaydedilemedi?.neden ?? null);
    if (c.kaydedilemedi && c.degisti !== false) {
      kayitIletisi = c.kaydedilemedi.ileti;
      bildir(kayitIletisi, id);
    } else if (!c.kaydedilemedi && kayitIletisi) {
      if (bildirimler.peek()[id] === kayitIletisi) bildir('', id);
      kayitIletisi = undefined;
    }
  };

  const durumuAl = (c: DuzenleyiciDurumu): boolean => {
    kaydiIzle(c);
    if (c.cakisma) {
      bildir(c.cakisma.ileti, id);
      return false;
    }
    gecmis.value = c.gecmis;
    if (c.degisti !== false && c.ayarlar !== ayarlar.peek()) {
      ayarlar.value = c.ayarlar;
      const is = yuklenenIsler.peek()[id];
      if (is) yuklenenIsler.value = { ...yuklenenIsler.peek(), [id]: { ...is, config: c.ayarlar, surum: c.surum ?? is.surum } };
      void duzeniKur(c.ayarlar);
    }
    if (c.bildirimler?.length) goster(c.bildirimler.join('\n'));
    return c.degisti ?? true;
  };

  // One command at a time per job: each edit is computed on the settings the one before left.
  const sirayla = <T>(is: () => Promise<T>): Promise<T> => {
    const s = sira.then(is, is);
    sira = s.catch(() => undefined);
    return kayitta(s);
  };

  const komut = <K extends 'duzenle' | 'geri_al' | 'yinele'>(ad: K, arguman: Omit<Arguman<K>, 'id' | 'birim'>) =>
    sirayla(async () => {
      try {
        return durumuAl(await storeCommand(ad, ...([{ id, birim: birim.value, ...arguman }] as Parametreler<K>)));
      } catch (hata) {
        goster(hata instanceof Error ? hata.message : String(hata));
        return false;
      }
    });

  const duzenle = (islem: Islem, kaynak?: EventTarget | null) => {
    const kutu = yaziyorMu(kaynak);
    return komut('duzenle', kutu ? { islem, kutu } : { islem });
  };

  const yururluktekiAyarlar = () =>
    sirayla(async () => (await storeCommand('duzenleyici_ac', { id, birim: birim.value })).ayarlar);

  // The layout of the first settings, and again whenever a typed count comes or goes.
  yazilan.subscribe(() => void duzeniKur(ayarlar.peek()));
  return {
    id,
    ayarlar,
    gecmis,
    duzen,
    yazilan,
    birim,
    bildirim,
    duzenle,
    yama: (yama, kaynak) => duzenle({ tur: 'yama', yama }, kaynak),
    veriIceAktar: (govde, secim) =>
      sirayla(async () => {
        try {
          const basliklar = { ...secim, 'x-is': id, 'x-birim': birim.value };
          return durumuAl(await storeCommand('veri_ice_aktar', govde, basliklar));
        } catch (hata) {
          goster(hata instanceof Error ? hata.message : String(hata));
          return false;
        }
      }),
    durumuUygula: (c) => void durumuAl(c),
    geriAl: async () => {
      if (gecmis.peek().imlec > 0) await komut('geri_al', {});
    },
    yinele: async () => {
      const g = gecmis.peek();
      if (g.imlec < g.uzunluk - 1) await komut('yinele', {});
    },
    yururluktekiAyarlar,
    duzenDosyasiKaydet: () =>
      sirayla(async () => {
        try {
          const metin = await storeCommand('duzen_dosyasi_kaydet', { id });
          if (metin) goster(metin);
        } catch (hata) {
          goster(hata instanceof Error && hata.message ? hata.message : DUZEN_KAYDEDILEMEDI);
        }
      }),
    duzenDosyasiAc: () =>
      sirayla(async () => {
        try {
          const c = await storeCommand('duzen_dosyasi_ac', { id, birim: birim.value });
          if (!c) return;
          durumuAl(c.durum);
          goster(c.bildirim);
        } catch (hata) {
          goster(hata instanceof Error ? hata.message : String(hata));
        }
      }),
    sablonUygula: async (ad) => {
      try {
        const degisiklik = await storeCommand('sablon_uygula', { ad, ayarlar: await yururluktekiAyarlar() });
        return await duzenle({ tur: 'yama', yama: degisiklik });
      } catch (hata) {
        goster(hata instanceof Error ? hata.message : String(hata));
        return false;
      }
    },
    goster,
    yuz: signal(0),
    secili: signal<number[]>([]),
    seciliHucre: signal<SeciliHucre | undefined>(undefined),
    acikBolum: signal<string | undefined>(undefined),
    yakinlastirma: signal(90),
  };
}
