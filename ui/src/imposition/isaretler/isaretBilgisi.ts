// The marks settings as the panel reads and changes them. Nested records (`slug`, `brosur`) are
// replaced whole by an edit, so each change sends the record with its new keys in place. What the
// panel shows beside the settings — the fold panels, the edge the slug lies along, the strip's
// direction, the job barcode and its checks — comes with the layout's answer.
import { engineCommand } from '../../bridge/komutlar';
import type { Duzenleyici } from '../../workspace/duzenleyici';
import { kayit, kayitYamasi } from '../hesaplanmisYama';

export interface IsaretBilgisi {
  katlamaIpucu?: string;
  kunyeKenari?: 'long' | 'short';
  seritYatay?: boolean;
  isBarkodu?: { icerik?: string; notlar: string[] };
}

export const isaretBilgisi = (d: Duzenleyici): IsaretBilgisi | undefined => d.duzen.value as IsaretBilgisi | undefined;

// An insert button of the slug template: the key in braces, after " · " unless the template is
// empty or ends with a blank.
export function anahtarEkle(kalip: string, anahtar: string): string {
  return kalip === '' || /\s$/.test(kalip) ? kalip + anahtar : `${kalip} · ${anahtar}`;
}

export type KunyeIslemi =
  | { islem: 'ac' | 'ters' }
  | { islem: 'kose'; kose: string }
  | { islem: 'kenar'; kenar: 'long' | 'short' };

// A placement aid: the native side places the slug on the first face and the editor applies it.
export async function kunyeYerlestir(d: Duzenleyici, istek: KunyeIslemi): Promise<boolean> {
  try {
    const { slug } = await engineCommand('kunye_yerlestir', { ayarlar: d.ayarlar.peek(), ...istek });
    return await d.yama({ slug });
  } catch (hata) {
    d.bildirim.value = hata instanceof Error ? hata.message : String(hata);
    return false;
  }
}

// The slug dragged in the preview by dx, dy millimetres.
export function kunyeyiKaydir(d: Duzenleyici, dx: number, dy: number): Promise<boolean> {
  const s = kayit(d.ayarlar.peek(), 'slug');
  const yer = (k: string, t: number) => Number(((typeof s[k] === 'number' ? (s[k] as number) : 0) + t).toFixed(6));
  return kayitYamasi(d, 'slug', { x: yer('x', dx), y: yer('y', dy) });
}
