import { useEffect, useRef } from 'preact/hooks';

export interface MenuOgesi {
  etiket: string;
  etkin: boolean;
  sec: () => void;
}

// The page menu at the pointer. A choice, Esc, a click elsewhere or the window losing focus closes
// it; Up and Down move between the entries.
export function SayfaListesiMenusu({ x, y, ogeler, kapat }: { x: number; y: number; ogeler: MenuOgesi[]; kapat: () => void }) {
  const menu = useRef<HTMLDivElement>(null);
  useEffect(() => {
    menu.current?.querySelector<HTMLButtonElement>('button:not([disabled])')?.focus();
    const disarida = (e: Event) => {
      if (!menu.current?.contains(e.target as Node)) kapat();
    };
    window.addEventListener('pointerdown', disarida, true);
    window.addEventListener('blur', kapat);
    return () => {
      window.removeEventListener('pointerdown', disarida, true);
      window.removeEventListener('blur', kapat);
    };
  }, []);
  const tus = (e: KeyboardEvent) => {
    const dugmeler = [...(menu.current?.querySelectorAll<HTMLButtonElement>('button:not([disabled])') ?? [])];
    const i = dugmeler.indexOf(document.activeElement as HTMLButtonElement);
    if (e.key === 'Escape') kapat();
    else if (e.key === 'ArrowDown') dugmeler[(i + 1) % dugmeler.length]?.focus();
    else if (e.key === 'ArrowUp') dugmeler[(i - 1 + dugmeler.length) % dugmeler.length]?.focus();
    else return;
    e.preventDefault();
  };
  return (
    <div ref={menu} class="sayfa-menusu" role="menu" aria-label="Sayfa menüsü" style={{ left: `${x}px`, top: `${y}px` }} onKeyDown={tus}>
      {ogeler.map((o) => (
        <button
          key={o.etiket}
          role="menuitem"
          disabled={!o.etkin}
          onClick={() => {
            kapat();
            o.sec();
          }}
        >
          {o.etiket}
        </button>
      ))}
    </div>
  );
}
