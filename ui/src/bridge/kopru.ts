// The bridge object: where the native side listens and the key it wants. The desktop shell puts it
// on the window before any script runs; a page opened from the headless server's address takes the
// key from the fragment "#anahtar=…" once, removes it from the address bar and keeps it in the
// browser tab's session storage, so a reload of the same tab finds it (it leaves with the tab and
// is never shared with another tab or site).

export interface KopruNesnesi {
  adres: string;
  anahtar: string;
  kabuk: 'masaustu' | 'sunucu';
}

declare global {
  interface Window {
    __KOLVEX__?: KopruNesnesi;
  }
}

const OTURUM_ANAHTARI = 'kolvex-anahtar';
type Oturum = Pick<Storage, 'getItem' | 'setItem'>;

// Storage that cannot be reached (turned off, full) only loses the key at the next reload.
function oturumdan(oturum: Oturum | undefined): string | null {
  try {
    return oturum?.getItem(OTURUM_ANAHTARI) ?? null;
  } catch {
    return null;
  }
}

export function parcadanAnahtar(konum: Location, tarihce: History, oturum?: Oturum): KopruNesnesi | undefined {
  const eslesme = /(?:^#|&)anahtar=([0-9a-f]{64})(?:&|$)/.exec(konum.hash);
  let anahtar = eslesme?.[1];
  if (anahtar) {
    tarihce.replaceState(null, '', konum.pathname + konum.search);
    try {
      oturum?.setItem(OTURUM_ANAHTARI, anahtar);
    } catch {
      // kept for this page only
    }
  } else {
    anahtar = oturumdan(oturum) ?? undefined;
    if (!anahtar || !/^[0-9a-f]{64}$/.test(anahtar)) return undefined;
  }
  return { adres: konum.origin + '/', anahtar, kabuk: 'sunucu' };
}

export function kopruyuKur(): void {
  if (!window.__KOLVEX__) {
    let oturum: Storage | undefined;
    try {
      oturum = window.sessionStorage;
    } catch {
      oturum = undefined;
    }
    const nesne = parcadanAnahtar(window.location, window.history, oturum);
    if (nesne) window.__KOLVEX__ = Object.freeze(nesne);
  }
}

export function kopruNesnesi(): KopruNesnesi | undefined {
  return typeof window === 'undefined' ? undefined : window.__KOLVEX__;
}

// True inside the desktop window; window functions are attempted only there.
export function masaustundeMi(): boolean {
  return kopruNesnesi()?.kabuk === 'masaustu';
}
