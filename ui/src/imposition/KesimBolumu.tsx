import type { Duzenleyici } from '../workspace/duzenleyici';

export function KesimBolumu(_: { d: Duzenleyici }) {
  return null;
}
