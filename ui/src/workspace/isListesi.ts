// The jobs list's state in the page: what is asked (search, filter, sort), what the native side
// answered, and the changes the list makes on jobs. The rules (matching, counting, sorting,
// wording) are the native side's; this module only asks again when something changed.
import { effect, signal } from '@preact/signals';

import { storeCommand } from '../bridge/komutlar';
import { bildir, isler, seciliIsler } from './calismaAlani';
import type { IsKaydi } from './isAkisi';
import { kayitta } from './kayitlar';
import type { Gorunum, IsBilgisi, ListeCevabi, Sira, Suzgec } from './listeTurleri';

export const arama = signal('');
export const suzgec = signal<Suzgec>('tum');
export const liste = signal<ListeCevabi | null>(null);
// The row whose name is being edited.
export const adlandirilan = signal<string | null>(null);

export const SUZGECLER: ReadonlyArray<{ ad: Suzgec; metin: string; bos: string }> = [
  { ad: 'tum', metin: 'Tümü', bos: 'İş yok.' },
  { ad: 'bugun', metin: 'Bugün teslim', bos: 'Bugün teslim edilecek iş yok.' },
  { ad: 'gec', metin: 'Geciken', bos: 'Geciken iş yok.' },
  { ad: 'hafta', metin: 'Bu hafta', bos: 'Bu hafta teslim edilecek iş yok.' },
  { ad: 'sabit', metin: 'Sabitlenen', bos: 'Sabitlenmiş iş yok. Satırın sağ tık menüsünden Sabitle.' },
];
export const SIRALAR: ReadonlyArray<{ ad: Sira; metin: string }> = [
  { ad: 'duzenleme', metin: 'Son düzenlenen' },
  { ad: 'teslim', metin: 'Teslim tarihi' },
  { ad: 'ad', metin: 'Ada göre' },
  { ad: 'eklenme', metin: 'Son eklenen' },
];

let istek = 0;

// Asks for the shown jobs; an answer older than the latest question is dropped.
export async function listeyiYenile(sira?: Sira): Promise<void> {
  const no = ++istek;
  try {
    const c = await storeCommand('is_listesi', { arama: arama.peek(), suzgec: suzgec.peek(), ...(sira ? { sira } : {}) });
    if (no !== istek) return;
    liste.value = c;
    // Selected jobs that are no longer shown leave the selection.
    const gosterilen = new Set(c.isler.map((i) => i.id));
    if (seciliIsler.peek().some((id) => !gosterilen.has(id))) seciliIsler.value = seciliIsler.peek().filter((id) => gosterilen.has(id));
  } catch (hata) {
    if (no === istek) bildir(hata instanceof Error ? hata.message : String(hata));
  }
}

// The list asks again whenever the search, the filter or the jobs change.
export function listeyiIzle(): () => void {
  return effect(() => {
    void arama.value;
    void suzgec.value;
    void isler.value;
    void listeyiYenile(liste.peek()?.sira);
  });
}

export async function siraSec(sira: Sira): Promise<void> {
  await storeCommand('is_listesi_ayari', { sira }).catch(() => undefined);
  await listeyiYenile(sira);
}

export async function gorunumSec(gorunum: Gorunum): Promise<void> {
  await storeCommand('is_listesi_ayari', { gorunum }).catch(() => undefined);
  if (liste.value) liste.value = { ...liste.value, gorunum };
}

export async function ipucunuGizle(): Promise<void> {
  await storeCommand('is_listesi_ayari', { ipucuKapali: true }).catch(() => undefined);
  if (liste.value) liste.value = { ...liste.value, ipucuKapali: true };
}

type Degisiklik = { sabit?: boolean; teslimEdildi?: boolean; teslim?: string; ad?: string; info?: IsBilgisi };

// A change of several jobs; the window's jobs take the changed fields, and the notice is shown
// unless `sessiz`.
export async function isleriDegistir(idler: string[], d: Degisiklik, sessiz = false): Promise<void> {
  try {
    const c = await kayitta(storeCommand('isleri_degistir', { idler, ...d }));
    const yeni = new Map(c.isler.map((i) => [i.id, i]));
    isler.value = isler.value.map((is) => {
      const y = yeni.get(is.id);
      if (!y) return is;
      const { teslimEdildi: _, ...kalan } = is as IsKaydi;
      return { ...kalan, ...y } as IsKaydi;
    });
    if (!sessiz && c.bildirim) bildir(c.bildirim);
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
}

const resimler = new Map<string, Promise<string | null>>();

// A job's thumbnail address, asked once per job.
export function kucukResim(id: string): Promise<string | null> {
  let r = resimler.get(id);
  if (!r) {
    r = storeCommand('is_kucuk_resmi', { id }).then(
      (c) => c?.adres ?? null,
      () => null,
    );
    resimler.set(id, r);
  }
  return r;
}
