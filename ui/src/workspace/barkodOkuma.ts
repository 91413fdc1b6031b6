// A barcode scanner types like a very fast keyboard. Keys that come at most 50 ms apart are
// collected; when the collection ends (Enter, or 150 ms of quiet) and at least six keys came that
// fast, the text is read as a job number — either written out ("2026-0042") or as the job
// barcode's digits with the sheet number behind (year, sequence, four sheet digits).

export const HIZLI_MS = 50;
export const BITIS_MS = 150;
const EN_AZ_HIZLI = 6;

export interface IsNumarasi {
  yil: number;
  sira: number;
}

export function isNumarasiBul(metin: string): IsNumarasi | null {
  const yazili = /(?:^|\D)(20\d\d)\D?(\d{4,6})(?!\d)/.exec(metin);
  const barkod = yazili ? null : /(?<!\d)(20\d\d)(\d{4,6})\d{4}(?!\d)/.exec(metin);
  const m = yazili ?? barkod;
  return m ? { yil: Number(m[1]), sira: Number(m[2]) } : null;
}

// "2026-0042": the sequence at least four digits.
export function isNumarasiMetni(n: IsNumarasi): string {
  return `${n.yil}-${String(n.sira).padStart(4, '0')}`;
}

export interface OkuyucuTusu {
  key: string;
  zaman: number;
  tekrar?: boolean;
}

export class BarkodOkuyucu {
  private toplanan = '';
  private hizli = 0;
  private son = -Infinity;
  private zamanlayici: ReturnType<typeof setTimeout> | undefined;

  constructor(
    private readonly okundu: (n: IsNumarasi, metin: string) => void,
    // Called as plain functions: the browser's timers refuse to run as methods of another object.
    private readonly zamanla: (fn: () => void, ms: number) => ReturnType<typeof setTimeout> = (fn, ms) => setTimeout(fn, ms),
    private readonly iptal: (z: ReturnType<typeof setTimeout>) => void = (z) => clearTimeout(z),
  ) {}

  // One key (without Ctrl, Alt or Cmd, and not typed into a field). Answers whether the key
  // belongs to a scan and must not reach the page.
  tus(t: OkuyucuTusu): boolean {
    const hizliMi = t.zaman - this.son <= HIZLI_MS;
    const yut = this.hizli >= 2 && hizliMi;
    if (t.key === 'Enter') {
      this.bitir();
      return yut;
    }
    if (t.key.length !== 1 || t.tekrar) {
      this.temizle();
      return yut;
    }
    if (!hizliMi) {
      this.toplanan = '';
      this.hizli = 0;
    } else {
      this.hizli++;
    }
    this.toplanan += t.key;
    this.son = t.zaman;
    if (this.zamanlayici !== undefined) this.iptal(this.zamanlayici);
    this.zamanlayici = this.zamanla(() => this.bitir(), BITIS_MS);
    return yut;
  }

  private bitir(): void {
    const metin = this.toplanan;
    const yeterli = this.hizli >= EN_AZ_HIZLI;
    this.temizle();
    const n = yeterli ? isNumarasiBul(metin) : null;
    if (n) this.okundu(n, metin);
  }

  private temizle(): void {
    this.toplanan = '';
    this.hizli = 0;
    if (this.zamanlayici !== undefined) this.iptal(this.zamanlayici);
    this.zamanlayici = undefined;
  }
}
