// The option lists of the settings (modes, patterns, positions, turning, binding, signature) with
// their labels, as the native side names them. Read once per window; a component that reads a
// list before it has come renders again when it arrives.
import { signal } from '@preact/signals';

import { engineCommand } from '../../bridge/komutlar';

export interface Secenek {
  deger: string | number;
  etiket: string;
  kisa?: string;
}

const tablo = signal<Record<string, Secenek[]> | undefined>(undefined);
let istendi = false;

export function secenekler(ad: string): Secenek[] {
  if (!istendi) {
    istendi = true;
    engineCommand('duzen_secenekleri').then(
      (t) => (tablo.value = t),
      () => (istendi = false),
    );
  }
  return tablo.value?.[ad] ?? [];
}
