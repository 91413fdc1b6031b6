// A list's selection (the jobs list's rows, the page list's entries): which rows a click selects,
// given the rows in shown order, the selection and its anchor. Pure, so the rules are tested apart
// from the lists.

export interface Secim<T = string> {
  secili: T[];
  capa: T | null;
}

export interface Tiklama {
  ctrl: boolean; // Ctrl or Cmd, or a click on the row's checkbox
  shift: boolean;
}

// Shift with a shown anchor: the range from the anchor to the row (added to the selection when
// Ctrl is held too). Ctrl: the row toggled. Otherwise only the row. Every click without Shift
// makes the row the anchor.
export function tiklaninca<T>(gosterilen: T[], s: Secim<T>, id: T, t: Tiklama): Secim<T> {
  const capaYeri = s.capa === null ? -1 : gosterilen.indexOf(s.capa);
  if (t.shift && capaYeri >= 0) {
    const yer = gosterilen.indexOf(id);
    const aralik = gosterilen.slice(Math.min(capaYeri, yer), Math.max(capaYeri, yer) + 1);
    const secili = t.ctrl ? [...s.secili, ...aralik.filter((a) => !s.secili.includes(a))] : aralik;
    return { secili, capa: s.capa };
  }
  if (t.ctrl) {
    const secili = s.secili.includes(id) ? s.secili.filter((a) => a !== id) : [...s.secili, id];
    return { secili, capa: id };
  }
  return { secili: [id], capa: id };
}

// The selected ids in shown order: the order that actions on several jobs follow.
export function gosterilenSirada(gosterilen: string[], secili: string[]): string[] {
  return gosterilen.filter((id) => secili.includes(id));
}
