// What one mounted editor shows besides the settings: the page list, the focus view (both side
// panels hidden) and the measuring tool with its points. The page list starts shown, the focus
// view and the measuring tool start off.
import { type Signal, signal } from '@preact/signals';

import type { Nokta, YapisikNokta } from './olcum';

export interface OlcumNoktalari {
  yuz: number; // the face the points lie on
  a: Nokta;
  b?: Nokta;
}

export interface Gorunum {
  sayfalar: Signal<boolean>;
  odak: Signal<boolean>;
  olcum: Signal<boolean>;
  noktalar: Signal<OlcumNoktalari | undefined>;
  imlec: Signal<(YapisikNokta & { yuz: number }) | undefined>;
}

export function yeniGorunum(): Gorunum {
  return {
    sayfalar: signal(true),
    odak: signal(false),
    olcum: signal(false),
    noktalar: signal(undefined),
    imlec: signal(undefined),
  };
}

// Esc in the editor: the measuring tool's points go first, then the tool, then the focus view.
export function escIle(g: Gorunum): boolean {
  if (g.olcum.peek()) {
    if (g.noktalar.peek()) g.noktalar.value = undefined;
    else g.olcum.value = false;
    return true;
  }
  if (g.odak.peek()) {
    g.odak.value = false;
    return true;
  }
  return false;
}

export function olcumuAcKapa(g: Gorunum): void {
  g.olcum.value = !g.olcum.peek();
  g.noktalar.value = undefined;
  g.imlec.value = undefined;
}
