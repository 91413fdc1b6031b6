// No module of the interface reaches itself again through its imports: a cycle makes the order in
// which modules start depend on which one is loaded first.
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { describe, expect, it } from 'vitest';

const kok = dirname(fileURLToPath(import.meta.url));

function dosyalar(klasor: string): string[] {
  return readdirSync(klasor, { withFileTypes: true }).flatMap((g) => {
    const yol = join(klasor, g.name);
    if (g.isDirectory()) return dosyalar(yol);
    return /\.tsx?$/.test(g.name) && !/\.test\.tsx?$/.test(g.name) ? [yol] : [];
  });
}

// Imports that stay at run time: `import type` and inline `type` names vanish when compiled.
function importlar(dosya: string, tumu: Set<string>): string[] {
  const metin = readFileSync(dosya, 'utf8');
  const sonuc: string[] = [];
  for (const m of metin.matchAll(/^(?:import|export)\s+(type\s+)?[^'"]*?from\s+'(\.[^']+)'/gm)) {
    if (m[1]) continue;
    const taban = resolve(dirname(dosya), m[2]);
    const hedef = [taban, `${taban}.ts`, `${taban}.tsx`, join(taban, 'index.ts')].find((y) => tumu.has(y));
    if (hedef) sonuc.push(hedef);
  }
  return sonuc;
}

function donguler(klasor: string): string[][] {
  const tumu = new Set(dosyalar(klasor));
  const kenarlar = new Map([...tumu].map((d) => [d, importlar(d, tumu)]));
  const durum = new Map<string, 'yolda' | 'bitti'>();
  const yol: string[] = [];
  const bulunan: string[][] = [];
  const gez = (d: string) => {
    durum.set(d, 'yolda');
    yol.push(d);
    for (const h of kenarlar.get(d) ?? []) {
      if (durum.get(h) === 'yolda') bulunan.push([...yol.slice(yol.indexOf(h)), h].map((y) => relative(klasor, y)));
      else if (!durum.has(h)) gez(h);
    }
    yol.pop();
    durum.set(d, 'bitti');
  };
  for (const d of tumu) if (!durum.has(d)) gez(d);
  return bulunan;
}

describe('interface modules', () => {
  it('import no cycle', () => {
    expect(donguler(kok)).toEqual([]);
  });
});
