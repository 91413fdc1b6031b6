import type { Duzenleyici } from '../workspace/duzenleyici';

export function SayfaBolumu(_: { d: Duzenleyici }) {
  return null;
}
