import type { Duzenleyici } from '../workspace/duzenleyici';

export function TabakaBolumu(_: { d: Duzenleyici }) {
  return null;
}
