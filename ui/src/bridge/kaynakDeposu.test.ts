import { describe, expect, it } from 'vitest';

import { diskDeposu, kimlikGecerli, PARCA, type DepoKomutu } from './kaynakDeposu';

interface Cagri {
  ad: string;
  arguman?: unknown;
  basliklar?: Record<string, string>;
}

function kaydeden(hataVer?: (c: Cagri) => string | undefined) {
  const cagrilar: Cagri[] = [];
  const komut = (async (ad: string, arguman?: unknown, basliklar?: Record<string, string>) => {
    const c = { ad, arguman: arguman instanceof Uint8Array ? arguman.length : arguman instanceof Blob ? arguman.size : arguman, basliklar };
    cagrilar.push(c);
    const hata = hataVer?.(c);
    if (hata) throw new Error(hata);
    return null;
  }) as DepoKomutu;
  return { cagrilar, depo: diskDeposu(komut) };
}

describe('disk store', () => {
  it('uploads a file in 8 MiB pieces, the total only with the first, then finishes', async () => {
    const { cagrilar, depo } = kaydeden();
    const ilerleme: number[] = [];
    const boyut = 2 * PARCA + 5;
    await expect(depo.dosyaYukle('is-1', new Blob([new Uint8Array(boyut)]), (b) => ilerleme.push(b))).resolves.toBe(boyut);
    expect(cagrilar).toEqual([
      { ad: 'kaynak_yaz', arguman: PARCA, basliklar: { 'x-kimlik': 'is-1', 'x-konum': '0', 'x-toplam': String(boyut) } },
      { ad: 'kaynak_yaz', arguman: PARCA, basliklar: { 'x-kimlik': 'is-1', 'x-konum': String(PARCA) } },
      { ad: 'kaynak_yaz', arguman: 5, basliklar: { 'x-kimlik': 'is-1', 'x-konum': String(2 * PARCA) } },
      { ad: 'kaynak_bitir', arguman: { kimlik: 'is-1', boyut } },
    ]);
    expect(ilerleme).toEqual([PARCA, 2 * PARCA, boyut]);
  });

  it('cancels the upload when a piece fails and passes the failure on', async () => {
    const { cagrilar, depo } = kaydeden((c) => (c.basliklar?.['x-konum'] === String(PARCA) ? 'diskte yer yok' : undefined));
    await expect(depo.dosyaYukle('is-1', new Blob([new Uint8Array(PARCA + 1)]))).rejects.toThrow('diskte yer yok');
    expect(cagrilar.map((c) => c.ad)).toEqual(['kaynak_yaz', 'kaynak_yaz', 'kaynak_iptal']);
  });

  it('refuses to finish an empty upload', async () => {
    const { cagrilar, depo } = kaydeden();
    await expect(depo.baytlariYukle('is-1', new Uint8Array())).rejects.toThrow('PDF boş; diske yazılmadı.');
    expect(cagrilar.map((c) => c.ad)).toEqual(['kaynak_iptal']);
  });

  it.each([
    ['0a-b', true],
    ['a'.repeat(64), true],
    ['a'.repeat(65), false],
    ['-a', false],
    ['Ab', false],
    ['', false],
  ])('key %s valid: %s', (kimlik, gecerli) => expect(kimlikGecerli(kimlik)).toBe(gecerli));
});
