// The jobs list as the native side answers it (`is_listesi`): the ids of all shown jobs in order
// (one a line), the rows of the asked window worded already, the filters' counts, the stored sort
// and view, and the day's texts.
export type Suzgec = 'tum' | 'bugun' | 'gec' | 'hafta' | 'sabit';
export type Sira = 'duzenleme' | 'teslim' | 'ad' | 'eklenme';
export type Gorunum = 'liste' | 'kart';

export interface ListeSatiri {
  id: string;
  name: string;
  no: string;
  customer: string;
  reference: string;
  pinned: boolean;
  teslimEdildi: boolean;
  teslim: string;
  teslimTarihi: string | null;
  teslimEtiketi: string;
  rozet: { metin: string; ikinci: string; tur: 'teslim' | 'yok' | 'metin' | 'gecikti' | 'bugun' | 'yarin' | 'tarih' };
  duzen: { tur: string; kisa: string; ozet: string; secilmedi: boolean };
  duzenleme: string;
  sayfa: number;
  boyut: number;
  boyutYazisi?: string;
}

export interface ListeCevabi {
  idler: string;
  sabitler: string[];
  teslimEdilenler: string[];
  // The index of the first worded row among the shown ones.
  bas: number;
  isler: ListeSatiri[];
  toplam: number;
  sayilar: Record<Exclude<Suzgec, 'tum'>, number>;
  sira: Sira;
  gorunum: Gorunum;
  ipucuKapali: boolean;
  baslikTarihi: string;
  tarihKisayollari: { ad: string; tarih: string }[];
}

export interface IsBilgisi {
  customer: string;
  reference: string;
  notes: string;
  kagit: string;
  makine: string;
  teslim: string;
}

// What a change of several jobs leaves in each, for the window's mirror of the jobs.
export interface IsDegisikligi {
  id: string;
  name: string;
  info: Partial<IsBilgisi>;
  pinned: boolean;
  teslimEdildi?: number;
  updated: number;
  surum: number;
}
