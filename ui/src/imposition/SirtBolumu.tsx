import type { Duzenleyici } from '../workspace/duzenleyici';

export function SirtBolumu(_: { d: Duzenleyici }) {
  return null;
}
