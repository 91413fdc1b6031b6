import { describe, expect, it } from 'vitest';

import { surukleme } from '../../workspace/KunyeKatmani';
import { anahtarEkle } from './isaretBilgisi';

describe('anahtarEkle', () => {
  it.each([
    ['', '{Tarih}', '{Tarih}'],
    ['{Müşteri}', '{Tarih}', '{Müşteri} · {Tarih}'],
    ['Matbaa ', '{Tarih}', 'Matbaa {Tarih}'],
    ['Matbaa\t', '{Tarih}', 'Matbaa\t{Tarih}'],
  ])('%j + %s', (kalip, anahtar, beklenen) => expect(anahtarEkle(kalip, anahtar)).toBe(beklenen));
});

describe('surukleme', () => {
  it.each([
    [80, 3.2, 25],
    [-60, 3.2, -18.7], // halves round up, as everywhere,
    [1, 20, 0.1],
    [0.4, 20, 0],
    [-0.4, 20, 0],
  ])('%d px at %d px/mm', (piksel, olcek, mm) => expect(surukleme(piksel, olcek)).toBe(mm));
});
