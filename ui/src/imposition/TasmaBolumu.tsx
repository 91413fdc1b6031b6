import type { Duzenleyici } from '../workspace/duzenleyici';

export function TasmaBolumu(_: { d: Duzenleyici }) {
  return null;
}
