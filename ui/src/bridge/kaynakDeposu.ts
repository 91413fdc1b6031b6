// The source store as the page sees it: every job's PDF lives on disk on the native side, under
// the job's key. The page uploads in 8 MiB pieces, asks sizes, copies and deletes; it never holds
// a whole source.
import { storeCommand } from './komutlar';

export const PARCA = 8 * 1024 * 1024;

export type DepoKomutu = typeof storeCommand;

export interface DepoYazici {
  ekle(bayt: Uint8Array | Blob): Promise<void>;
  bitir(): Promise<number>;
  iptal(): Promise<void>;
}

export function kimlikGecerli(kimlik: string): boolean {
  return /^[a-z0-9][a-z0-9-]{0,63}$/.test(kimlik);
}

export function diskDeposu(komut: DepoKomutu = storeCommand) {
  return {
    tur: 'disk' as const,

    yazici(kimlik: string, toplam?: number): DepoYazici {
      let konum = 0;
      return {
        async ekle(bayt) {
          const boy = bayt instanceof Blob ? bayt.size : bayt.length;
          for (let bas = 0; bas < boy; bas += PARCA) {
            const son = Math.min(bas + PARCA, boy);
            const parca = bayt instanceof Blob ? bayt.slice(bas, son) : bayt.subarray(bas, son);
            const ilk = konum === 0 && toplam != null ? { 'x-toplam': String(toplam) } : {};
            await komut('kaynak_yaz', parca, { 'x-kimlik': kimlik, 'x-konum': String(konum), ...ilk });
            konum += son - bas;
          }
        },
        async bitir() {
          if (konum === 0) throw new Error('PDF boş; diske yazılmadı.');
          await komut('kaynak_bitir', { kimlik, boyut: konum });
          return konum;
        },
        async iptal() {
          await komut('kaynak_iptal', { kimlik });
        },
      };
    },

    oku: (kimlik: string, baslangic: number, uzunluk: number) =>
      komut('kaynak_oku', { kimlik, baslangic, uzunluk }).then((b) => new Uint8Array(b)),
    boyut: (kimlik: string) => komut('kaynak_boyut', { kimlik }),
    sil: (kimlik: string) => komut('kaynak_sil', { kimlik }).then(() => undefined),
    kopyala: (kaynak: string, hedef: string) => komut('kaynak_kopyala', { kaynak, hedef }).then(() => undefined),
    disaKaydet: (kimlik: string, ad: string) => komut('kaynak_disa_kaydet', { kimlik, ad }),

    // A file the user chose or dropped, sent in 8 MiB slices of the file itself: the browser reads
    // a slice from disk as it sends it, which is many times faster than handing it bytes read into
    // the page. Any failure cancels the upload and is passed on.
    async dosyaYukle(kimlik: string, dosya: Blob, ilerleme?: (biten: number, toplam: number) => void): Promise<number> {
      const yazici = this.yazici(kimlik, dosya.size);
      try {
        for (let bas = 0; bas < dosya.size; bas += PARCA) {
          const son = Math.min(bas + PARCA, dosya.size);
          await yazici.ekle(dosya.slice(bas, son));
          ilerleme?.(son, dosya.size);
        }
        return await yazici.bitir();
      } catch (hata) {
        await yazici.iptal().catch(() => {});
        throw hata;
      }
    },

    // Bytes already in memory (a small file the page made).
    async baytlariYukle(kimlik: string, bayt: Uint8Array): Promise<number> {
      const yazici = this.yazici(kimlik, bayt.length);
      try {
        await yazici.ekle(bayt);
        return await yazici.bitir();
      } catch (hata) {
        await yazici.iptal().catch(() => {});
        throw hata;
      }
    },
  };
}
