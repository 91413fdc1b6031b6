// @vitest-environment happy-dom
import { afterEach, describe, expect, it } from 'vitest';

import { escIsle, modalOdaginiIzle, tabIsle, ustModal } from './modal';
import { adimla, ayrilirkenUygula, sayiGoster, sayiOku, yazarkenUygula } from './sayiKutusu';

const s = { enAz: 0, enCok: 100, adim: 0.5 };

describe('number box', () => {
  it.each([
    [12, '12'],
    [12.5, '12,5'],
    [0.1 + 0.2, '0,3'],
    [1.23456, '1,235'],
    [-0.0001, '0'],
  ])('shows %d as %s', (x, metin) => expect(sayiGoster(x)).toBe(metin));
  it.each([
    ['12,5', 12.5],
    ['12.5', 12.5],
    [' 7 ', 7],
    [',5', 0.5],
    ['12,5,1', null],
    ['1e3', null],
    ['', null],
  ])('reads %s as %s', (metin, x) => expect(sayiOku(metin)).toBe(x));
  it('applies only values inside the limits while typing', () => {
    expect(yazarkenUygula('50', s)).toBe(50);
    expect(yazarkenUygula('150', s)).toBeNull();
    expect(yazarkenUygula('1,', s)).toBe(1);
  });
  it('clamps on leaving and changes nothing when the value stays', () => {
    expect(ayrilirkenUygula('150', 20, s)).toBe(100);
    expect(ayrilirkenUygula('20,0', 20, s)).toBeNull();
    expect(ayrilirkenUygula('abc', 20, s)).toBeNull();
  });
  it('steps with the arrows, ten with Shift, clamped', () => {
    expect(adimla(10, 1, false, s)).toBe(10.5);
    expect(adimla(10, -1, true, s)).toBe(5);
    expect(adimla(99, 1, true, s)).toBe(100);
    expect(adimla(0.1, 1, false, { ...s, adim: 0.2 })).toBe(0.3);
  });
});

describe('modals', () => {
  afterEach(() => (document.body.innerHTML = ''));

  it('cycles Tab inside the topmost modal and closes it with Esc', () => {
    document.body.innerHTML = `
      <button id="disari">dış</button>
      <div data-modal id="m1"><button>alt</button></div>
      <div data-modal id="m2"><input id="a" /><button id="b" disabled>x</button><button id="c">Vazgeç</button></div>`;
    expect(ustModal()?.id).toBe('m2');
    document.getElementById('disari')!.focus();
    tabIsle(false);
    expect(document.activeElement?.id).toBe('a');
    tabIsle(false);
    expect(document.activeElement?.id).toBe('c');
    tabIsle(false);
    expect(document.activeElement?.id).toBe('a');
    tabIsle(true);
    expect(document.activeElement?.id).toBe('c');

    let kapandi = false;
    document.getElementById('c')!.addEventListener('click', () => (kapandi = true));
    expect(escIsle()).toBe(true);
    expect(kapandi).toBe(true);
  });

  it('moves focus into a new modal and back when the last one closes', async () => {
    document.body.innerHTML = '<button id="onceki">önce</button>';
    const birak = modalOdaginiIzle();
    document.getElementById('onceki')!.focus();
    const modal = document.createElement('div');
    modal.setAttribute('data-modal', '');
    modal.innerHTML = '<button id="tamam">Tamam</button><input id="ad" />';
    document.body.appendChild(modal);
    await new Promise((r) => setTimeout(r, 0));
    expect(document.activeElement?.id).toBe('ad');
    modal.remove();
    await new Promise((r) => setTimeout(r, 0));
    expect(document.activeElement?.id).toBe('onceki');
    birak();
  });
});
