// The jobs list's state in the page: what is asked (search, filter, sort), what the native side
// answered, and the changes the list makes on jobs. The rules (matching, counting, sorting,
// wording) are the native side's; this module only asks again when something changed.
import { computed, effect, signal } from '@preact/signals';

import { storeCommand } from '../bridge/komutlar';
import { bildir, isler, kisaBildir, seciliIsler } from './calismaAlani';
import type { IsKaydi } from './isAkisi';
import { kayitta } from './kayitlar';
import type { Gorunum, IsBilgisi, ListeCevabi, Sira, Suzgec } from './listeTurleri';

export const arama = signal('');
export const suzgec = signal<Suzgec>('tum');
export const liste = signal<ListeCevabi | null>(null);
// Every shown job's id in shown order; only the rows of the window are worded.
export const gosterilenIdler = computed(() => (liste.value?.idler ? liste.value.idler.split('\n') : []));
// The first row the page draws and how many; the list asks for those rows only.
export const pencere = signal({ bas: 0, adet: 60 });
// The row whose name is being edited.
export const adlandirilan = signal<string | null>(null);
// The list's open box: one job's information, or the due date of several.
export const acikKutu = signal<{ tur: 'bilgi'; id: string } | { tur: 'tarih'; idler: string[] } | null>(null);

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

// Whether all the given jobs are pinned, and whether all are delivered (the menu's and the bar's
// wording of the toggles).
export function hepsininDurumu(idler: string[]): { sabit: boolean; teslim: boolean } {
  const l = liste.value;
  const hepsi = (kume: string[] | undefined) => idler.length > 0 && idler.every((id) => kume?.includes(id));
  return { sabit: hepsi(l?.sabitler), teslim: hepsi(l?.teslimEdilenler) };
}

let istek = 0;

// Asks for the shown jobs; an answer older than the latest question is dropped.
export async function listeyiYenile(sira?: Sira): Promise<void> {
  const no = ++istek;
  try {
    const { bas, adet } = pencere.peek();
    const c = await storeCommand('is_listesi', { arama: arama.peek(), suzgec: suzgec.peek(), bas, adet, ...(sira ? { sira } : {}) });
    if (no !== istek) return;
    liste.value = c;
    // Selected jobs that are no longer shown leave the selection.
    const gosterilen = new Set(c.idler ? c.idler.split('\n') : []);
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
    void pencere.value;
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
    if (!sessiz && c.bildirim) kisaBildir(c.bildirim);
  } catch (hata) {
    bildir(hata instanceof Error ? hata.message : String(hata));
  }
}

// Each job's stored PDF saved under its name through the save dialog; the first cancel ends it.
export async function orijinalleriKaydet(idler: string[]): Promise<void> {
  try {
    const c = await storeCommand('orijinal_pdfleri_kaydet', { idler });
    if (c.bildirim) kisaBildir(c.bildirim);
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
