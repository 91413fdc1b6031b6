// Modal windows: every element marked [data-modal] counts, the last in the document is on top.
// Tab cycles inside the topmost one, Esc closes it, focus moves into it when it opens and back to
// where it was when the last one closes.

const ODAKLANABILIR =
  'a[href], button, input, select, textarea, [tabindex]:not([tabindex="-1"]), [contenteditable="true"]';

export function ustModal(belge: Document = document): HTMLElement | null {
  const hepsi = belge.querySelectorAll<HTMLElement>('[data-modal]');
  return hepsi.length ? hepsi[hepsi.length - 1] : null;
}

function gorunur(o: HTMLElement): boolean {
  return !o.hidden && o.getAttribute('aria-hidden') !== 'true' && getComputedStyle(o).display !== 'none';
}

export function odaklanabilirler(kap: HTMLElement): HTMLElement[] {
  return [...kap.querySelectorAll<HTMLElement>(ODAKLANABILIR)].filter(
    (o) => !(o as HTMLButtonElement).disabled && gorunur(o),
  );
}

// Tab and Shift+Tab inside the topmost modal. Answers whether the key was used.
export function tabIsle(geri: boolean, belge: Document = document): boolean {
  const modal = ustModal(belge);
  if (!modal) return false;
  const ogeler = odaklanabilirler(modal);
  if (!ogeler.length) return true;
  const simdiki = belge.activeElement as HTMLElement | null;
  const i = simdiki ? ogeler.indexOf(simdiki) : -1;
  const hedef =
    i < 0 ? (geri ? ogeler[ogeler.length - 1] : ogeler[0]) : ogeler[(i + (geri ? -1 : 1) + ogeler.length) % ogeler.length];
  hedef.focus();
  return true;
}

// Esc: the modal's close control, else its visible, enabled "Vazgeç" button.
export function escIsle(belge: Document = document): boolean {
  const modal = ustModal(belge);
  if (!modal) return false;
  const kapat = modal.querySelector<HTMLButtonElement>('[data-kapat]:not([disabled])');
  const vazgec = [...modal.querySelectorAll<HTMLButtonElement>('button')].find(
    (d) => !d.disabled && gorunur(d) && d.textContent?.trim() === 'Vazgeç',
  );
  const dugme = kapat ?? vazgec;
  if (!dugme) return false;
  dugme.click();
  return true;
}

// Where focus goes when a modal opens: the element the box names for it ([data-ilk-odak]), else
// its first text field, else its first focusable element, else the modal itself.
export function acilisOdagi(modal: HTMLElement): HTMLElement {
  const ilk = modal.querySelector<HTMLElement>('[data-ilk-odak]');
  if (ilk) return ilk;
  const alan = modal.querySelector<HTMLElement>('input:not([type="checkbox"]):not([type="radio"]):not([disabled]), textarea, select');
  return alan ?? odaklanabilirler(modal)[0] ?? modal;
}

// Watches modals coming and going in the document and moves focus as the rules say.
export function modalOdaginiIzle(belge: Document = document): () => void {
  let oncekiSayi = 0;
  let donus: HTMLElement | null = null;
  const bak = () => {
    const sayi = belge.querySelectorAll('[data-modal]').length;
    const modal = ustModal(belge);
    if (sayi > oncekiSayi && modal && !modal.contains(belge.activeElement)) {
      if (oncekiSayi === 0) donus = belge.activeElement as HTMLElement | null;
      const hedef = acilisOdagi(modal);
      if (hedef === modal && !modal.hasAttribute('tabindex')) modal.tabIndex = -1;
      hedef.focus();
    } else if (sayi === 0 && oncekiSayi > 0) {
      if (donus && donus.isConnected) donus.focus();
      donus = null;
    }
    oncekiSayi = sayi;
  };
  const izleyici = new MutationObserver(bak);
  izleyici.observe(belge.body, { childList: true, subtree: true });
  return () => izleyici.disconnect();
}
