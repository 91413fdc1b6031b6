// What the keyboard rules look at in a key event, so that they can be tested without a browser.
export interface Tus {
  key: string;
  code?: string;
  ctrl: boolean; // Ctrl, or Cmd on a Mac keyboard
  alt: boolean;
  shift: boolean;
  repeat?: boolean;
}

export function tusOku(olay: KeyboardEvent): Tus {
  return {
    key: olay.key,
    code: olay.code,
    ctrl: olay.ctrlKey || olay.metaKey,
    alt: olay.altKey,
    shift: olay.shiftKey,
    repeat: olay.repeat,
  };
}

// Focus in something the user types into.
export function yaziAlaninda(oge: Element | null): boolean {
  if (!oge) return false;
  const ad = oge.tagName;
  return ad === 'INPUT' || ad === 'TEXTAREA' || ad === 'SELECT' || (oge as HTMLElement).isContentEditable === true;
}
