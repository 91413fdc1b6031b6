// The wire between the page and the native side: one POST per command, JSON or raw bytes in, JSON,
// bytes or null out; a failure is a non-2xx answer carrying {"hata": "…"}.
import type { KopruNesnesi } from './kopru';

export type KomutArgumani = Record<string, unknown> | Uint8Array | ArrayBuffer | Blob | null | undefined;
export type Basliklar = Record<string, string>;
export type Invoke = (ad: string, arguman?: KomutArgumani, basliklar?: Basliklar) => Promise<unknown>;

export function invokeYap(kopru: KopruNesnesi, fetchFn: typeof fetch = fetch): Invoke {
  return async (ad, arguman, basliklar) => {
    const ham = arguman instanceof Uint8Array || arguman instanceof ArrayBuffer || arguman instanceof Blob;
    const istek: RequestInit = {
      method: 'POST',
      headers: {
        ...(basliklar ?? {}),
        'x-anahtar': kopru.anahtar,
        'content-type': ham ? 'application/octet-stream' : 'application/json',
      },
      body: ham ? (arguman as BodyInit) : arguman == null ? '' : JSON.stringify(arguman),
    };
    const cevap = await fetchFn(new URL('komut/' + encodeURIComponent(ad), kopru.adres), istek);
    const tur = cevap.headers.get('content-type') ?? '';
    if (!cevap.ok) {
      const metin = await cevap.text();
      let hata: unknown = metin;
      try {
        const govde = JSON.parse(metin) as { hata?: unknown };
        if (typeof govde?.hata === 'string') hata = govde.hata;
      } catch {
        // not JSON: the text itself is the failure
      }
      throw hata;
    }
    if (tur.startsWith('application/octet-stream')) return await cevap.arrayBuffer();
    return JSON.parse(await cevap.text());
  };
}
