// The variable-data record of a job's settings (`vdp`) as the panels read it; a missing record
// reads as the default.
import type { Ayarlar } from '../workspace/duzenleyici';

export interface VeriTablosu {
  columns: string[];
  rows: Record<string, string>[];
  numbering: Ayarlar | null;
}

export interface VdpKaydi extends Ayarlar {
  enabled: boolean;
  data: VeriTablosu;
  fields: unknown[];
  copies: number;
}

export const EN_COK_KOPYA = 100000;

export function vdpKaydi(a: Ayarlar): VdpKaydi {
  const v = (a.vdp ?? {}) as Partial<VdpKaydi>;
  const data = (v.data ?? {}) as Partial<VeriTablosu>;
  return {
    ...v,
    enabled: v.enabled === true,
    data: { columns: data.columns ?? [], rows: data.rows ?? [], numbering: data.numbering ?? null },
    fields: v.fields ?? [],
    copies: typeof v.copies === 'number' ? v.copies : 1,
  };
}

// Turkish lower case, as search and replace compare.
export const kucuk = (s: string) => s.toLocaleLowerCase('tr-TR');
