import type { ComponentChildren } from 'preact';

interface Ozellikler {
  baslik: string;
  etiket?: string;
  kapat: () => void;
  children: ComponentChildren;
  golgeKapatir?: boolean; // a click on the shade outside closes the box
}

// A modal window: marked for the window's focus and Esc rules, with its close control.
export function Modal({ baslik, etiket, kapat, children, golgeKapatir = true }: Ozellikler) {
  return (
    <div class="golge" onClick={(e) => golgeKapatir && e.target === e.currentTarget && kapat()}>
      <div class="modal" role="dialog" aria-modal="true" aria-label={etiket ?? baslik} data-modal>
        <header class="modal-baslik">
          <h2>{baslik}</h2>
          <button class="kapat" aria-label="Kapat" title="Kapat (Esc)" data-kapat onClick={kapat}>
            ×
          </button>
        </header>
        {children}
      </div>
    </div>
  );
}
