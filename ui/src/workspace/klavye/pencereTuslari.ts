// The keys whose browser-engine behaviour is suppressed everywhere in the window, so that it acts
// like a desktop program and not like a web page (no reload, no find bar, no zooming the page).
import type { Tus } from './tus';

const TARAYICI_TUSLARI = new Set([
  'F3', 'F5', 'F7', 'BrowserRefresh', 'BrowserBack', 'BrowserForward', 'BrowserHome', 'BrowserSearch', 'BrowserFavorites',
]);
const CTRL_HARFLERI = new Set(['r', 'p', 'f', 'g', 'u', 'j', 'h', 'd', 'n', 't', 'l', 'k', 'o', 'e', 's', 'w']);
const CTRL_TUSLARI = new Set(['Tab', 'PageUp', 'PageDown', '+', '=', '-', '_', '0']);
const CTRL_KONUMLARI = new Set(['NumpadAdd', 'NumpadSubtract', 'Numpad0', 'Equal', 'Minus', 'Digit0']);

export function tarayiciVarsayilaniEngellenir(t: Tus, yaziAlaninda: boolean): boolean {
  const harf = t.key.length === 1 ? t.key.toLowerCase() : t.key;
  if (TARAYICI_TUSLARI.has(t.key)) return true;
  if (t.alt && !t.ctrl && ['ArrowLeft', 'ArrowRight', 'Home'].includes(t.key)) return true;
  if (t.key === 'F1' && !t.ctrl && !t.alt) return true;
  if (!t.ctrl) return false;
  if (CTRL_HARFLERI.has(harf) || CTRL_TUSLARI.has(t.key) || (t.code !== undefined && CTRL_KONUMLARI.has(t.code))) return true;
  if (t.shift && (t.key === 'Delete' || harf === 'b' || harf === 'o')) return true;
  if (harf === 'a' && !t.alt) return !yaziAlaninda;
  return false;
}
