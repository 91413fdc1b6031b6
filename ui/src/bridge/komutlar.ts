// Every native command is called through one of these wrappers. Each turns any failure into an
// Error whose message is the failure itself when it is a string, the failure's message when it is
// an error, else the wrapper's fallback sentence.
import { kopruNesnesi } from './kopru';
import type { DisaAktarArgumani, KomutAdi, Parametreler, Yanit } from './komutTurleri';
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
  return async <K extends KomutAdi>(ad: K, ...p: Parametreler<K>): Promise<Yanit<K>> => {
    try {
      return (await (await invoke())(ad, p[0] as KomutArgumani, p[1] as Basliklar | undefined)) as Yanit<K>;
    } catch (hata) {
      throw new Error(hataMesaji(hata, yedek));
    }
  };
}

const YEDEK = {
  depo: 'Disk işlemi yapılamadı.',
  motor: 'İşlem yapılamadı.',
  disa: 'PDF oluşturulamadı; ayarı düzeltip yeniden dene.',
} as const;

// the source store, the job library and its workflow, the job editor
export const storeCommand = sarmala(YEDEK.depo);
// the layout, previews, measurements and lengths
export const engineCommand = sarmala(YEDEK.motor);

// The print PDF of a job with its editor's settings in force, composed and written by the native
// side; progress comes as "disa_aktarim_ilerleme" events.
export const pdfDisaAktar = (arguman: DisaAktarArgumani) => sarmala(YEDEK.disa)('pdf_disa_aktar', arguman);

// The shell's own commands (window, dialogs, links), for the modules that need them.
export const kabukKomutu = sarmala(YEDEK.motor);
