import { describe, expect, it, vi } from 'vitest';

import { BarkodOkuyucu, isNumarasiBul, isNumarasiMetni } from './barkodOkuma';
import { kapatilsinMi, kayitta } from './kayitlar';
import { gosterilenSirada, tiklaninca } from './secim';
import { tarayiciVarsayilaniEngellenir } from './klavye/pencereTuslari';
import { komsuSekme, pencereBasligiMetni } from './sekmeler';

describe('tab order', () => {
  const acik = ['a', 'b'];
  it.each([
    ['home', 1, 'a'],
    ['b', 1, 'home'],
    ['home', -1, 'b'],
    ['a', -1, 'home'],
    ['silinmis', 1, 'a'],
  ] as const)('from %s by %d → %s', (aktif, yon, beklenen) => expect(komsuSekme(aktif, acik, yon)).toBe(beklenen));
  it('titles the window', () => {
    expect(pencereBasligiMetni('Broşür.pdf')).toBe('Broşür.pdf — Kolvex');
    expect(pencereBasligiMetni(undefined)).toBe('Kolvex');
  });
});

describe('browser keys', () => {
  const t = (key: string, o: Partial<{ ctrl: boolean; alt: boolean; shift: boolean; code: string }> = {}) => ({
    key,
    ctrl: false,
    alt: false,
    shift: false,
    ...o,
  });
  it.each([
    [t('F5'), false, true],
    [t('r', { ctrl: true }), false, true],
    [t('R', { ctrl: true, shift: true }), false, true],
    [t('X', { ctrl: true, shift: true }), false, false],
    [t('ArrowLeft', { alt: true }), false, true],
    [t('ArrowLeft', { alt: true, ctrl: true }), false, false],
    [t('F1'), false, true],
    [t('F1', { ctrl: true }), false, false],
    [t('=', { ctrl: true, code: 'Equal' }), false, true],
    [t('*', { ctrl: true, code: 'NumpadAdd' }), false, true],
    [t('o', { ctrl: true, shift: true }), false, true],
    [t('a', { ctrl: true }), false, true],
    [t('a', { ctrl: true }), true, false],
    [t('c', { ctrl: true }), false, false],
    [t('x'), false, false],
  ])('%o in a field: %s → suppressed %s', (tus, alanda, beklenen) =>
    expect(tarayiciVarsayilaniEngellenir(tus, alanda)).toBe(beklenen),
  );
});

describe('job numbers from a scanner', () => {
  it.each([
    ['2026-0042', '2026-0042'],
    ['IS 2026/00042', '2026-0042'],
    ['202600420003', '2026-0042'], // the job barcode: year, sequence, sheet
    ['20260000420003', '2026-0042'],
    ['2026004', null],
    ['12026-0042', null],
    ['2026-0042999', null],
  ])('%s → %s', (metin, beklenen) => {
    const n = isNumarasiBul(metin);
    expect(n && isNumarasiMetni(n)).toBe(beklenen);
  });

  function tara(metin: string, aralik: number, enter = true) {
    const okunan: string[] = [];
    const zamanlar: Array<() => void> = [];
    const o = new BarkodOkuyucu(
      (n) => okunan.push(isNumarasiMetni(n)),
      (fn) => (zamanlar.push(fn), 0 as unknown as ReturnType<typeof setTimeout>),
      () => {},
    );
    let zaman = 1000;
    const yutulan: boolean[] = [];
    for (const k of metin) yutulan.push(o.tus({ key: k, zaman: (zaman += aralik) }));
    if (enter) o.tus({ key: 'Enter', zaman: zaman + aralik });
    else zamanlar.at(-1)?.();
    return { okunan, yutulan };
  }

  it('reads a fast scan ended by Enter and swallows its keys after the second fast one', () => {
    const { okunan, yutulan } = tara('202600420003', 5);
    expect(okunan).toEqual(['2026-0042']);
    expect(yutulan.slice(0, 3)).toEqual([false, false, false]);
    expect(yutulan.slice(3).every(Boolean)).toBe(true);
  });
  it('reads a scan ended by quiet', () => expect(tara('2026-0042', 10, false).okunan).toEqual(['2026-0042']));
  it('ignores the same digits typed slowly', () => expect(tara('202600420003', 120).okunan).toEqual([]));
  it('ignores a scan broken by another key', () => {
    const okunan: string[] = [];
    const o = new BarkodOkuyucu((n) => okunan.push(isNumarasiMetni(n)), vi.fn(), vi.fn());
    let z = 0;
    for (const k of '2026') o.tus({ key: k, zaman: (z += 5) });
    o.tus({ key: 'Shift', zaman: (z += 5) });
    for (const k of '0042') o.tus({ key: k, zaman: (z += 5) });
    o.tus({ key: 'Enter', zaman: z + 5 });
    expect(okunan).toEqual([]);
  });
});

describe('closing while writes are on their way', () => {
  const bekleyen = () => {
    let bitir!: () => void;
    let dus!: () => void;
    const yazim = kayitta(new Promise<void>((coz, reddet) => ((bitir = coz), (dus = () => reddet(new Error('x'))))));
    yazim.catch(() => {});
    return { bitir, dus };
  };
  const yeter = () => new Promise((coz) => setTimeout(coz, 0));

  it('waits for the last write before it lets the window go, without asking', async () => {
    const yazim = bekleyen();
    const sor = vi.fn(async () => true);
    let cevap: boolean | undefined;
    void kapatilsinMi(() => null, sor).then((c) => (cevap = c));
    await yeter();
    expect(cevap).toBeUndefined();
    yazim.bitir();
    await yeter();
    expect(cevap).toBe(true);
    expect(sor).not.toHaveBeenCalled();
  });

  it('asks first while an add runs, and keeps the window when told so', async () => {
    const yazim = bekleyen();
    expect(await kapatilsinMi(() => 'sürüyor', async () => false)).toBe(false);
    yazim.bitir();
  });

  it('asks again when a write fails while it waits, but not twice for the same reason', async () => {
    let neden: string | null = 'sürüyor';
    const yazim = bekleyen();
    const sor = vi.fn(async () => true);
    const sonuc = kapatilsinMi(() => neden, sor);
    await yeter();
    expect(sor).toHaveBeenCalledTimes(1);
    neden = 'kaydedilemedi';
    yazim.dus();
    expect(await sonuc).toBe(true);
    expect(sor).toHaveBeenCalledTimes(2);

    neden = 'sürüyor';
    bekleyen().bitir();
    await kapatilsinMi(() => neden, sor);
    expect(sor).toHaveBeenCalledTimes(3);
  });
});

describe('selecting rows of the jobs list', () => {
  const satirlar = ['1', '2', '3', '4', '5', '6', '7', '8', '9'];
  const yok = { ctrl: false, shift: false };
  it('click, Shift+click and Ctrl+Shift+click keep the anchor on the first row clicked', () => {
    let s = tiklaninca(satirlar, { secili: ['7'], capa: '7' }, '2', yok);
    expect(s).toEqual({ secili: ['2'], capa: '2' });
    s = tiklaninca(satirlar, s, '5', { ctrl: false, shift: true });
    expect(s).toEqual({ secili: ['2', '3', '4', '5'], capa: '2' });
    s = tiklaninca(satirlar, { ...s, secili: [...s.secili, '9'] }, '8', { ctrl: true, shift: true });
    expect([...s.secili].sort()).toEqual(['2', '3', '4', '5', '6', '7', '8', '9']);
  });
  it('Ctrl+click toggles a row and moves the anchor; Shift without a shown anchor selects the row', () => {
    expect(tiklaninca(satirlar, { secili: ['1', '3'], capa: '1' }, '3', { ctrl: true, shift: false })).toEqual({
      secili: ['1'],
      capa: '3',
    });
    expect(tiklaninca(satirlar, { secili: [], capa: 'silinmis' }, '4', { ctrl: false, shift: true })).toEqual({
      secili: ['4'],
      capa: '4',
    });
  });
  it('acts on the selection in shown order', () => expect(gosterilenSirada(satirlar, ['5', '2', 'yok'])).toEqual(['2', '5']));
});

describe('the jobs list notices', () => {
  it('go after 3.2 s unless replaced or held under the pointer', async () => {
    vi.useFakeTimers();
    const { bildir, bildirimiTut, gorunenBildirim, kisaBildir } = await import('./calismaAlani');
    kisaBildir('İş silindi.');
    vi.advanceTimersByTime(2000);
    kisaBildir('İş silindi.'); // the same text again counts from the start
    vi.advanceTimersByTime(2000);
    expect(gorunenBildirim.value).toBe('İş silindi.');
    vi.advanceTimersByTime(1200);
    expect(gorunenBildirim.value).toBe('');

    kisaBildir('Sabitleme kaldırıldı.');
    bildirimiTut(true);
    vi.advanceTimersByTime(10000);
    expect(gorunenBildirim.value).toBe('Sabitleme kaldırıldı.');
    bildirimiTut(false);
    vi.advanceTimersByTime(3200);
    expect(gorunenBildirim.value).toBe('');

    kisaBildir('Teslim tarihi kaldırıldı.');
    bildir('PDF okunamadı.'); // a lasting notice is not taken away by the older one's clock
    vi.advanceTimersByTime(5000);
    expect(gorunenBildirim.value).toBe('PDF okunamadı.');
    vi.useRealTimers();
  });
});
