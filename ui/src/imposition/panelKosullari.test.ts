import { describe, expect, it } from 'vitest';

import { gorunurluk } from './panelKosullari';

describe('what the layout sections offer', () => {
  // Settings, mixed sizes, then the groups that must be shown (every other group is hidden).
  it.each([
    ['no imposition, page-sized faces', { mode: 'none' }, false, ['ciftTaraf', 'tekTarafSecilir', 'donus']],
    ['no imposition on a chosen sheet', { mode: 'none', sourceSize: false }, false, ['ciftTaraf', 'tekTarafSecilir', 'donus', 'yerlesim']],
    [
      'many-up, single-sided',
      { mode: 'multi', pattern: 'unique' },
      false,
      ['cok', 'ciftTaraf', 'tekTarafSecilir', 'izgara', 'bicakBoslugu', 'donus', 'yerlesim'],
    ],
    [
      'many-up, duplex: back placement and fixed faces',
      { mode: 'multi', pattern: 'repeat', duplex: true },
      false,
      ['cok', 'ciftTaraf', 'tekTarafSecilir', 'arkaYuz', 'sabitYuzler', 'izgara', 'bicakBoslugu', 'donus', 'yerlesim'],
    ],
    [
      '"mixed" is single-sided even when duplex is stored',
      { mode: 'multi', pattern: 'mixed', duplex: true },
      false,
      ['cok', 'izgara', 'bicakBoslugu', 'donus', 'yerlesim'],
    ],
    [
      'pages of different sizes',
      { mode: 'multi', pattern: 'unique' },
      true,
      ['cok', 'ciftTaraf', 'tekTarafSecilir', 'kendiEbadi', 'karisikAkis', 'izgara', 'bicakBoslugu', 'donus', 'yerlesim'],
    ],
    [
      'pages of different sizes made one size: only the switch back',
      { mode: 'multi', pattern: 'unique', ownSizes: false },
      false,
      ['cok', 'ciftTaraf', 'tekTarafSecilir', 'kendiEbadi', 'izgara', 'bicakBoslugu', 'donus', 'yerlesim'],
    ],
    ['mixed sizes outside "multi"', { mode: 'single' }, true, ['ciftTaraf', 'tekTarafSecilir', 'donus', 'yerlesim']],
    [
      'booklet: always double-sided, spine gap, no rotation',
      { mode: 'booklet', duplex: true },
      false,
      ['kitapcik', 'ciftTaraf', 'arkaYuz', 'sirtBoslugu', 'yerlesim'],
    ],
    [
      'cross fold: the gap between the rows too',
      { mode: 'crossfold', duplex: true },
      false,
      ['kitapcik', 'ciftTaraf', 'arkaYuz', 'sirtBoslugu', 'dikeyBosluk', 'yerlesim'],
    ],
  ])('%s', (_, ayarlar, karisik, gorunen) => {
    const g = gorunurluk(ayarlar, karisik);
    expect(Object.keys(g).filter((k) => g[k as keyof typeof g])).toEqual(gorunen);
  });
});
