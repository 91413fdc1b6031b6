// The bridge object: where the native side listens and the key it wants. The desktop shell puts it
// on the window before any script runs; a page opened from the headless server's address takes the
// key from the fragment "#anahtar=…" once and removes it from the address bar.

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

export function parcadanAnahtar(konum: Location, tarihce: History): KopruNesnesi | undefined {
  const eslesme = /(?:^#|&)anahtar=([0-9a-f]{64})(?:&|$)/.exec(konum.hash);
  if (!eslesme) return undefined;
  tarihce.replaceState(null, '', konum.pathname + konum.search);
  return { adres: konum.origin + '/', anahtar: eslesme[1], kabuk: 'sunucu' };
}

export function kopruyuKur(): void {
  if (!window.__KOLVEX__) {
    const nesne = parcadanAnahtar(window.location, window.history);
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
