import type { Duzenleyici } from '../workspace/duzenleyici';

export function DuzenBolumu(_: { d: Duzenleyici }) {
  return null;
}
