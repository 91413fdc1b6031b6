// Whether a change comes from typing in a text box, and which box: successive edits typed into one
// box become one undo step on the native side. The page counts focus changes and remembers each
// box's last input; a number box marks itself (`data-kendi-kutusu`), so its commits on leaving
// count as typing in it.
const YAZI_TURLERI = new Set(['text', 'number', 'search', 'tel', 'url', 'email', '']);
const YAKIN_GIRDI = 300; // ms

export interface KutuBilgisi {
  kutu: string;
  odak: number;
  zaman: number;
  geriAl: boolean;
}

let odakSayaci = 0;
let sonrakiKimlik = 1;
const kimlikler = new WeakMap<Element, string>();
const sonGirdi = new WeakMap<Element, { zaman: number; geriAl: boolean }>();
let dinleniyor = false;

function dinle(): void {
  if (dinleniyor || typeof document === 'undefined') return;
  dinleniyor = true;
  document.addEventListener('focusin', () => odakSayaci++, true);
  document.addEventListener(
    'input',
    (e) => {
      if (!(e.target instanceof Element)) return;
      const tur = (e as InputEvent).inputType ?? '';
      sonGirdi.set(e.target, { zaman: performance.now(), geriAl: tur === 'historyUndo' || tur === 'historyRedo' });
    },
    true,
  );
}
dinle();

function yaziKutusu(o: Element): boolean {
  if (o instanceof HTMLTextAreaElement) return true;
  return o instanceof HTMLInputElement && YAZI_TURLERI.has((o.getAttribute('type') ?? '').toLowerCase());
}

function kimlik(o: Element): string {
  let k = kimlikler.get(o);
  if (!k) {
    k = `kutu-${sonrakiKimlik++}`;
    kimlikler.set(o, k);
  }
  return k;
}

export function yaziyorMu(kaynak: EventTarget | null | undefined): KutuBilgisi | undefined {
  if (!(kaynak instanceof Element) || !yaziKutusu(kaynak)) return undefined;
  const simdi = performance.now();
  const girdi = sonGirdi.get(kaynak);
  const kendi = kaynak.hasAttribute('data-kendi-kutusu');
  const yakin = girdi !== undefined && simdi - girdi.zaman <= YAKIN_GIRDI && document.activeElement === kaynak;
  if (!kendi && !yakin) return undefined;
  return { kutu: kimlik(kaynak), odak: odakSayaci, zaman: simdi, geriAl: girdi?.geriAl ?? false };
}
