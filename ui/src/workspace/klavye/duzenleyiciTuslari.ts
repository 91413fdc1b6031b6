// The active editor's keys (no modal window open): Ctrl+S saves the layout file anywhere; undo, redo, zoom in, zoom out and fit while
// focus is not in an input, text area or select (there the field keeps its own undo); Esc for the
// focus view and the measuring tool.
import { type YakinlastirmaTusu, yakinlastirmaTusu } from '../yakinlastirma';
import type { Tus } from './tus';

export type DuzenleyiciEylemi = 'geriAl' | 'yinele' | 'duzenKaydet' | YakinlastirmaTusu | 'esc';

// `alanda`: focus is in something the user types into.
export function duzenleyiciEylemi(t: Tus, alanda: boolean): DuzenleyiciEylemi | undefined {
  if (t.key === 'Escape' && !t.ctrl && !t.alt && !t.shift) return 'esc';
  if (t.ctrl && !t.alt && !t.shift && t.key.toLowerCase() === 's') return 'duzenKaydet';
  if (!t.ctrl || t.alt || alanda) return undefined;
  const harf = t.key.length === 1 ? t.key.toLowerCase() : '';
  if (harf === 'z') return t.shift ? 'yinele' : 'geriAl';
  if (harf === 'y' && !t.shift) return 'yinele';
  return yakinlastirmaTusu(t);
}
