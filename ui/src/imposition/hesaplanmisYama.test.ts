import { signal } from '@preact/signals';
import { describe, expect, it } from 'vitest';

import type { Ayarlar } from '../workspace/duzenleyici';
import { hesaplanmisYama } from './hesaplanmisYama';

// An editor whose edits come back a moment later, as the native editor's do.
function yavasEditor(ilk: Ayarlar) {
  const ayarlar = signal(ilk);
  return {
    ayarlar,
    yama: (y: Ayarlar) =>
      new Promise<boolean>((coz) =>
        setTimeout(() => {
          ayarlar.value = { ...ayarlar.peek(), ...y };
          coz(true);
        }, 5),
      ),
  };
}

describe('patches worked out from the settings in force', () => {
  it('computes each edit on what the edit before it left, even when sent at once', async () => {
    const d = yavasEditor({ spine: { width: 12 } });
    // Each edit sends the whole record with one key changed: computed on stale settings, the
    // second would drop the first.
    const sirt = (k: string, v: number) => (a: Ayarlar) => ({ spine: { ...(a.spine as Ayarlar), [k]: v } });
    await Promise.all([hesaplanmisYama(d, sirt('width', 10)), hesaplanmisYama(d, sirt('shift', 2))]);
    expect(d.ayarlar.value.spine).toEqual({ width: 10, shift: 2 });
  });

  it('a refused computation reaches its caller and does not stop the next edit', async () => {
    const d = yavasEditor({ n: 0 });
    const red = hesaplanmisYama(d, () => Promise.reject(new Error('Taşma bu sayfanın ebadından büyük olamaz; taşmayı küçült.')));
    const sonraki = hesaplanmisYama(d, (a) => ({ n: (a.n as number) + 1 }));
    await expect(red).rejects.toThrow('taşmayı küçült');
    await sonraki;
    expect(d.ayarlar.value.n).toBe(1);
  });
});
