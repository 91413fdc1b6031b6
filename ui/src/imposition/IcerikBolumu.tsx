import type { Duzenleyici } from '../workspace/duzenleyici';

export function IcerikBolumu(_: { d: Duzenleyici }) {
  return null;
}
