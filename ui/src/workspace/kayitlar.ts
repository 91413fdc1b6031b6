// Writes the page has asked for and not yet heard back from. A window that closes while one is on
// its way would lose it, so the close path waits for them before it lets the window go.
import { signal } from '@preact/signals';

const suren = new Set<Promise<unknown>>();
export const surenKayit = signal(0);

export function kayitta<T>(yazim: Promise<T>): Promise<T> {
  suren.add(yazim);
  surenKayit.value = suren.size;
  const bitti = () => {
    suren.delete(yazim);
    surenKayit.value = suren.size;
  };
  yazim.then(bitti, bitti);
  return yazim;
}

// Settles once no write is left, including writes started while waiting.
export async function kayitlarBitsin(): Promise<void> {
  while (suren.size) await Promise.allSettled([...suren]);
}

// Answers a close request. While work would be lost (`engel` gives the reason) the user is asked
// first; then the writes on their way are waited for. A write that failed meanwhile gives a new
// reason, and the user is asked again.
export async function kapatilsinMi(engel: () => string | null, sor: () => Promise<boolean>): Promise<boolean> {
  const sorulan = engel();
  if (sorulan !== null && !(await sor())) return false;
  await kayitlarBitsin();
  const simdi = engel();
  return simdi === null || simdi === sorulan || sor();
}
