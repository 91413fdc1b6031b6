// Every native command is called through one of these wrappers. Each turns any failure into an
// Error whose message is the failure itself when it is a string, the failure's message when it is
// an error, else the wrapper's fallback sentence.
import { kopruNesnesi } from './kopru';
import type { Basliklar, Invoke, KomutArgumani } from './tasima';

let invokeSozu: Promise<Invoke> | null = null;

// The transport is loaded on the first call only.
async function invoke(): Promise<Invoke> {
  if (!invokeSozu) {
    invokeSozu = (async () => {
      const kopru = kopruNesnesi();
      if (!kopru) throw new Error('Kolvex masaüstü programı bulunamadı.');
      const { invokeYap } = await import('./tasima');
      return invokeYap(kopru);
    })();
    invokeSozu.catch(() => (invokeSozu = null));
  }
  return invokeSozu;
}

export function hataMesaji(hata: unknown, yedek: string): string {
  if (typeof hata === 'string' && hata.trim()) return hata;
  if (hata instanceof Error && hata.message.trim()) return hata.message;
  return yedek;
}

function sarmala(yedek: string) {
  return async <T = unknown>(ad: string, arguman?: KomutArgumani, basliklar?: Basliklar): Promise<T> => {
    try {
      return (await (await invoke())(ad, arguman, basliklar)) as T;
    } catch (hata) {
      throw new Error(hataMesaji(hata, yedek));
    }
  };
}

export const YEDEK = {
  depo: 'Disk işlemi yapılamadı.',
  motor: 'İşlem yapılamadı.',
  kesim: 'İşlem tamamlanamadı.',
  kayit: 'Dosya kaydedilemedi.',
  klasor: 'Klasör seçilemedi.',
  disa: 'PDF oluşturulamadı; ayarı düzeltip yeniden dene.',
} as const;

// kaynak_depo_bilgi … kaynak_disa_kaydet
export const storeCommand = sarmala(YEDEK.depo);
// kaynak_iskeleti, sayfa_pdf, iskelet_doldur, iskeletli_*
export const engineCommand = sarmala(YEDEK.motor);
// kesim_klasoru_sec, kesim_klasorleri, kesim_klasorunu_unut, kesime_gonder
export const cutCommand = sarmala(YEDEK.kesim);

const kayitKomutu = sarmala(YEDEK.kayit);
export const saveExport = (govde: Uint8Array, basliklar: Basliklar) => kayitKomutu<{ saved: boolean }>('save_export', govde, basliklar);
export const saveExportInto = (govde: Uint8Array, basliklar: Basliklar) =>
  kayitKomutu<{ saved: boolean }>('save_export_into', govde, basliklar);
export const saveExportYanina = (govde: Uint8Array, basliklar: Basliklar) =>
  kayitKomutu<{ saved: boolean; ad: string }>('save_export_yanina', govde, basliklar);
export const pickExportFolder = (name: string) => sarmala(YEDEK.klasor)<string | null>('pick_export_folder', { name });

// The print PDF of a job with its editor's settings in force, composed and written by the native
// side; progress comes as "disa_aktarim_ilerleme" events.
export interface DisaAktarArgumani {
  kimlik: string;
  ad: string;
  prova?: number;
  splitEvery?: number;
  pdfx4: boolean;
  boyutKucult: boolean;
  profilSecili?: boolean;
}
export interface DisaAktarCevabi {
  saved: boolean;
  ileti: string;
  rapor: string;
  notlar: string[];
  dosyalar: string[];
  bayt: number;
}
export const DISA_ILERLEME_OLAYI = 'disa_aktarim_ilerleme';
export const pdfDisaAktar = (arguman: DisaAktarArgumani) =>
  sarmala(YEDEK.disa)<DisaAktarCevabi>('pdf_disa_aktar', { ...arguman });

// Memory figures and crash records are optional: a failure is no figure and no record.
export async function sistemBellegi<T>(): Promise<T | null> {
  try {
    return await sarmala(YEDEK.motor)<T | null>('sistem_bellegi');
  } catch {
    return null;
  }
}
export async function cokmeKayitlari<T>(): Promise<T[]> {
  try {
    return (await sarmala(YEDEK.motor)<T[]>('cokme_kayitlari')) ?? [];
  } catch {
    return [];
  }
}

// The shell's own commands (window, dialogs, links), for the modules that need them.
export const kabukKomutu = sarmala(YEDEK.motor);
