import { describe, expect, it } from 'vitest';

import { duzenleyiciEylemi } from './duzenleyiciTuslari';
import type { Tus } from './tus';

const tus = (key: string, ek: Partial<Tus> = {}): Tus => ({ key, ctrl: true, alt: false, shift: false, ...ek });

describe('editor keys', () => {
  it.each([
    [tus('z'), false, 'geriAl'],
    [tus('Z', { shift: true }), false, 'yinele'],
    [tus('y'), false, 'yinele'],
    [tus('y', { shift: true }), false, undefined],
    [tus('z'), true, undefined], // the field's own undo
    [tus('z', { alt: true }), false, undefined],
    [tus('z', { ctrl: false }), false, undefined],
    [tus('s'), true, 'duzenKaydet'], // also from a field
    [tus('s', { shift: true }), false, undefined],
    [tus('+'), false, 'yakin'],
    [tus('='), false, 'yakin'],
    [tus('0'), true, undefined],
    [tus('Add', { code: 'NumpadAdd' }), false, 'yakin'],
    [tus('_', { shift: true }), false, 'uzak'],
    [tus('Subtract', { code: 'NumpadSubtract' }), false, 'uzak'],
    [tus('0'), false, 'sigdir'],
    [tus('Insert', { code: 'Numpad0' }), false, 'sigdir'],
    [tus('0', { ctrl: false }), false, undefined],
    [tus('Escape', { ctrl: false }), false, 'esc'],
  ])('%o (in a field: %s) → %s', (t, alanda, eylem) => {
    expect(duzenleyiciEylemi(t, alanda)).toBe(eylem);
  });
});
