// Tab order of the window: the home tab, then the open jobs in the order they were opened.
export const EV = 'home';

// The tab Ctrl+Tab (yon 1) or Ctrl+Shift+Tab (yon −1) moves to, wrapping around. From a position
// that is not in the list the count starts at the home tab.
export function komsuSekme(aktif: string, acik: readonly string[], yon: 1 | -1): string {
  const sira = [EV, ...acik];
  const i = Math.max(0, sira.indexOf(aktif));
  return sira[(i + yon + sira.length) % sira.length];
}

// The title of the native window.
export function pencereBasligiMetni(isAdi: string | undefined): string {
  return isAdi ? `${isAdi} — Kolvex` : 'Kolvex';
}
