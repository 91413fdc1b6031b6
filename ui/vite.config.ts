import { readFileSync } from 'node:fs';

import { defineConfig } from 'vitest/config';

const surum = (yol: string) => (JSON.parse(readFileSync(new URL(yol, import.meta.url), 'utf8')) as { version: string }).version;
const version = surum('./package.json');
// The versions of the libraries built into the interface, for the about box's licence list.
const arayuzSurumleri = Object.fromEntries(
  ['preact', '@preact/signals', '@preact/signals-core'].map((p) => [p, surum(`./node_modules/${p}/package.json`)]),
);

export default defineConfig({
  base: '/',
  define: { __SURUM__: JSON.stringify(version), __ARAYUZ_SURUMLERI__: JSON.stringify(arayuzSurumleri) },
  build: {
    target: 'es2022',
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
  },
  test: {
    include: ['src/**/*.test.ts'],
    environment: 'node',
  },
});
