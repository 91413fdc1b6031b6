import { describe, expect, it } from 'vitest';

import { hataMesaji } from './komutlar';
import { parcadanAnahtar } from './kopru';
import { olaylariAyir, type Olay } from './olaylar';
import { invokeYap } from './tasima';

const ANAHTAR = 'ab'.repeat(32);

describe('hataMesaji', () => {
  it.each([
    ['PDF diske yazılamadı', 'PDF diske yazılamadı'],
    [new Error('Command x not found'), 'Command x not found'],
    ['', 'YEDEK'],
    ['  ', 'YEDEK'],
    [new Error(''), 'YEDEK'],
    [{ hata: 'nesne' }, 'YEDEK'],
    [undefined, 'YEDEK'],
  ])('%o → %s', (hata, beklenen) => expect(hataMesaji(hata, 'YEDEK')).toBe(beklenen));
});

describe('parcadanAnahtar', () => {
  const konum = (hash: string) =>
    ({ hash, origin: 'http://127.0.0.1:4321', pathname: '/', search: '' }) as Location;

  it('takes the key and removes it from the address', () => {
    let yeniAdres = '';
    const tarihce = { replaceState: (_: unknown, __: string, u: string) => (yeniAdres = u) } as unknown as History;
    expect(parcadanAnahtar(konum('#anahtar=' + ANAHTAR), tarihce)).toEqual({
      adres: 'http://127.0.0.1:4321/',
      anahtar: ANAHTAR,
      kabuk: 'sunucu',
    });
    expect(yeniAdres).toBe('/');
  });

  it.each(['', '#anahtar=kisa', '#anahtar=' + ANAHTAR + 'x', '#baska=' + ANAHTAR])('ignores %s', (hash) => {
    const tarihce = { replaceState: () => expect.unreachable() } as unknown as History;
    expect(parcadanAnahtar(konum(hash), tarihce)).toBeUndefined();
  });

  it('keeps the key in the tab session for a reload; a new key in the address replaces it', () => {
    const depo = new Map<string, string>();
    const oturum = { getItem: (k: string) => depo.get(k) ?? null, setItem: (k: string, v: string) => void depo.set(k, v) };
    const tarihce = { replaceState: () => undefined } as unknown as History;
    expect(parcadanAnahtar(konum(''), tarihce, oturum)).toBeUndefined();
    parcadanAnahtar(konum('#anahtar=' + ANAHTAR), tarihce, oturum);
    expect(parcadanAnahtar(konum(''), tarihce, oturum)?.anahtar).toBe(ANAHTAR);
    const yeni = 'cd'.repeat(32);
    parcadanAnahtar(konum('#anahtar=' + yeni), tarihce, oturum);
    expect(parcadanAnahtar(konum(''), tarihce, oturum)?.anahtar).toBe(yeni);
    depo.set('kolvex-anahtar', 'bozuk');
    expect(parcadanAnahtar(konum(''), tarihce, oturum)).toBeUndefined();
    const kapali = { getItem: () => expect.unreachable(), setItem: () => expect.unreachable() } as never;
    expect(() => parcadanAnahtar(konum(''), tarihce, kapali)).not.toThrow();
  });
});

describe('olaylariAyir', () => {
  it('keeps an unfinished event for the next chunk and skips comments', () => {
    const gelen: Olay[] = [];
    let kalan = olaylariAyir('event: hazir\ndata: null\n\n:\n\nevent: ilerleme\ndata: {"y', (o) => gelen.push(o));
    expect(gelen).toEqual([{ ad: 'hazir', veri: null }]);
    kalan = olaylariAyir(kalan + 'uzde":5}\n\n', (o) => gelen.push(o));
    expect(kalan).toBe('');
    expect(gelen[1]).toEqual({ ad: 'ilerleme', veri: { yuzde: 5 } });
  });
});

describe('invokeYap', () => {
  const kopru = { adres: 'http://127.0.0.1:4321/', anahtar: ANAHTAR, kabuk: 'sunucu' as const };
  const cevap = (govde: BodyInit, durum: number, tur: string) =>
    Promise.resolve(new Response(govde, { status: durum, headers: { 'content-type': tur } }));

  it('sends JSON with the key and reads JSON back', async () => {
    let istek: Request | undefined;
    const invoke = invokeYap(kopru, (async (url: URL, init: RequestInit) => {
      istek = new Request(url, init);
      return cevap('{"surum":1}', 200, 'application/json');
    }) as typeof fetch);
    expect(await invoke('kaynak_depo_bilgi')).toEqual({ surum: 1 });
    expect(istek!.url).toBe('http://127.0.0.1:4321/komut/kaynak_depo_bilgi');
    expect(istek!.headers.get('x-anahtar')).toBe(ANAHTAR);
  });

  it('sends raw bytes with their headers and reads bytes back', async () => {
    let istek: Request | undefined;
    const invoke = invokeYap(kopru, (async (url: URL, init: RequestInit) => {
      istek = new Request(url, init);
      return cevap(new Uint8Array([1, 2]), 200, 'application/octet-stream');
    }) as typeof fetch);
    const sonuc = await invoke('kaynak_yaz', new Uint8Array([7, 8, 9]), { 'x-konum': '0' });
    expect(new Uint8Array(sonuc as ArrayBuffer)).toEqual(new Uint8Array([1, 2]));
    expect(istek!.headers.get('content-type')).toBe('application/octet-stream');
    expect(istek!.headers.get('x-konum')).toBe('0');
    expect(new Uint8Array(await istek!.arrayBuffer())).toEqual(new Uint8Array([7, 8, 9]));
  });

  it.each([
    ['{"hata":"Geçersiz iş kimliği."}', 'application/json', 'Geçersiz iş kimliği.'],
    ['Command x not found', 'text/plain', 'Command x not found'],
  ])('rejects with the message of %s', async (govde, tur, mesaj) => {
    const invoke = invokeYap(kopru, (() => cevap(govde, 400, tur)) as unknown as typeof fetch);
    await expect(invoke('x')).rejects.toBe(mesaj);
  });
});
