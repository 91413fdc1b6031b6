// Every native command: the argument its row reads and what it answers. The call functions of
// komutlar.ts take their types from here, so a misspelt name or a wrong argument fails to compile.
// A native test reads the names of `Komutlar` from this file and compares them with the command
// table both ways: write one command a line, its name first, two spaces in.
import type { IsKaydi } from '../workspace/isAkisi';
import type { Gorunum, IsBilgisi, IsDegisikligi, ListeCevabi, Sira, Suzgec } from '../workspace/listeTurleri';
import type { Ayarlar, GecmisDurumu, Islem } from '../workspace/duzenleyici';
import type { Secenek } from '../imposition/alanlar/secenekler';
import type { SayfaAyarBilgisi } from '../imposition/sayfaAyarlari';
import type { VeriOkumasi, VeriSecimiBasliklari } from '../vdp/veriDosyasi';
import type { StickerHesabi } from '../labels/stickerTurleri';

// A command whose row takes no argument.
type Bos = null;
// A raw command: a body of bytes (a slice of a file goes as it is, read by the browser itself) and
// the x-… headers its row reads.
export interface Ham<B extends Record<string, string>> {
  govde: Uint8Array | Blob;
  basliklar: B;
}
interface Komut<A, Y> {
  arg: A;
  yanit: Y;
}

// The display unit; the native side takes millimetres without it.
interface Birimli {
  birim?: string;
}

// The layout of the settings in force (`duzen_kur`): the totals, the layout's message and fallback
// warning, proposals, diagnosis, corrections, counts, the marks' hints, the faces asked for. The
// editor keeps its own failure in the same shape (`kusak`, `hata`) and the settings it was for.
export interface DuzenCevabi {
  kusak: number;
  icin?: Ayarlar;
  hata?: string;
  uyari?: string;
  yuzToplami?: number;
  tabakaSayisi?: number;
  yuzBaslangic?: number;
  yuzler?: DuzenYuzu[];
  kisaBasliklar?: string[];
  karisik?: boolean;
  oneriler?: { kisa: string; uzun: string; baslik: string; yama: Ayarlar; etkin: boolean }[];
  aralikIpucu?: string;
  adet?: { istenen: number; basilan: number; ozet: string };
  sigiyor?: boolean;
  tani?: { tur: string; x: number; y: number; ileti: string } | null;
  duzeltmeler?: { baslik: string; adaylar: { etiket: string; ayrinti: string; yama: Ayarlar; azalir?: boolean }[] };
  ciktiEngeli?: string;
  kitapcikIpucu?: string;
  ciltOzeti?: string;
  katlamaIpucu?: string;
  kunyeKenari?: 'long' | 'short';
  seritYatay?: boolean;
  isBarkodu?: { icerik?: string; notlar: string[] };
}
export interface DuzenYuzu {
  sheet: number;
  back: boolean;
  width: number;
  height: number;
  cells: { orderIndex: number; listIndex?: number; [anahtar: string]: unknown }[];
}
export interface DuzenKurArgumani extends Birimli {
  ayarlar: Ayarlar;
  kusak: number;
  yuzBaslangic?: number;
  yuzSayisi?: number;
  yazilan?: { tur: 'cols' | 'rows'; sayi: number };
  basliklar?: boolean;
}

// What the layout sections show beside the layout: mixed sizes, fixed-face choices, hints, the
// grid of the cell, and of one page position its geometry and counts.
export interface DuzenBilgisi {
  hata?: string;
  karisik?: boolean;
  sabitYuzIpucu?: string;
  sabitYuzSecenekleri?: { kutu: boolean; secenekler: { deger: number; etiket: string }[] };
  ipuclari?: string[];
  genislemeBoyu?: number | null;
  [anahtar: string]: unknown;
}

// How an export is split into files, and the forms of a booklet; only the message when the
// settings give no layout.
export type BolmeBilgisi = { hata: string } | Bolme;
export interface Bolme {
  tur: '' | 'forma' | 'bolum';
  dosyaSayisi: number;
  formaSayisi: number;
  tabakaSayisi: number;
  ipucu: string;
  formaIpucu?: string;
}

export interface KaymaHesabi {
  tabaka: number;
  yaprak: number;
  tabakaBasina: number;
  toplam: number;
  satir: string;
}

// "Resim ölçüsü": the image pages by equal size and resolution; sizes as the input boxes show them.
export interface ResimOlcusuPaneli {
  gruplar: { sayfalar: number[]; ad: string; olcu: string; dusuk: boolean; w: string; h: string }[];
  hazirlar: { w: string; h: string; etiket: string }[];
}

export interface IsTipiKartlari {
  goster: boolean;
  baslik: string;
  satir: string;
  kartlar: { deger: string; baslik: string; satir: string; etkin: boolean }[];
}

export interface DuzenleyiciDurumu {
  ayarlar: Ayarlar;
  gecmis: GecmisDurumu;
  surum?: number;
  degisti?: boolean;
  bildirimler?: string[];
  cakisma?: { ileti: string };
  kaydedilemedi?: { neden: string; ileti: string };
}

// An answer to an edit of settings that are not an open editor's.
interface YamaCevabi {
  ayarlar: Ayarlar;
  degisti: boolean;
  bildirimler: string[];
}
interface IslemArgumani extends Birimli {
  ayarlar: Ayarlar;
  tercihler?: Ayarlar;
  kaynak?: Ayarlar;
}

export interface DosyaTuru {
  ad: string;
  tur: 'pdf' | 'resim' | 'desteksiz';
  ileti?: string;
}
export type EklenecekArguman = { secim: string } | { yuklenen: string; ad: string; tur: string } | { is: string; ad: string };
// A file given to an add into a job (not a stored job).
export type EklenecekDosyaArgumani = Exclude<EklenecekArguman, { is: string }>;
export interface EklemeCevabi {
  isler: IsKaydi[];
  iletiler: string[];
  soru: boolean;
}

// Files added to an open job in one batch: what came, one line per problem, and once pages came
// the stored job and the editor's state.
export interface DosyaEklemeCevabi {
  eklenen: string[];
  hatalar: string[];
  is?: IsKaydi;
  durum?: DuzenleyiciDurumu;
}
export interface Bilesen {
  ad: string;
  surum: string;
  lisans: string;
  dosya: string; // under "lisanslar/"
}

// The print PDF of a job with its editor's settings in force; progress comes as
// "disa_aktarim_ilerleme" events.
export interface DisaAktarArgumani {
  kimlik: string;
  ad: string;
  prova?: number;
  splitEvery?: number;
  pdfx4: boolean;
  boyutKucult: boolean;
  profilSecili?: boolean;
}
export interface DisaAktarCevabi {
  saved: boolean;
  ileti: string;
  rapor: string;
  notlar: string[];
  dosyalar: string[];
  bayt: number;
}

interface Olcum {
  ayarlar: Ayarlar;
  ileti: string;
}
interface IsArgumani {
  is: IsKaydi;
  zaman?: number;
  surum?: number;
  taze?: boolean;
}
interface Yazim {
  surum: number;
  cakisma?: { ileti: string; surum: number; is: IsKaydi };
}
interface DoldurmaRaporu {
  kucultulen: number;
  kucultKazanc: number;
  sikistirilan: number;
  sikistirmaKazanc: number;
  atlanan: number;
}
type Kaydedildi = { saved: boolean };

export interface Komutlar {
  // The source store.
  kaynak_depo_bilgi: Komut<Bos, { surum: number; bosAlan: number | null }>;
  kaynak_yaz: Komut<Ham<{ 'x-kimlik': string; 'x-konum': string; 'x-toplam'?: string }>, number>;
  kaynak_tampon_ac: Komut<{ boy: number }, null>;
  kaynak_yaz_tampon: Komut<{ tampon: number; kimlik: string; konum: number; uzunluk: number; toplam?: number }, null>;
  kaynak_tampon_kapat: Komut<{ tampon: number }, null>;
  kaynak_bitir: Komut<{ kimlik: string; boyut: number }, null>;
  kaynak_iptal: Komut<{ kimlik: string }, null>;
  kaynak_boyut: Komut<{ kimlik: string }, number | null>;
  kaynak_oku: Komut<{ kimlik: string; baslangic: number; uzunluk: number }, ArrayBuffer>;
  kaynak_sil: Komut<{ kimlik: string }, null>;
  kaynak_kopyala: Komut<{ kaynak: string; hedef: string }, null>;
  kaynak_disa_kaydet: Komut<{ kimlik: string; ad: string }, Kaydedildi>;

  // Export sessions.
  iskeletli_basla: Komut<{ kaynaklar: string[]; amac: string }, string>;
  iskeletli_parca: Komut<Ham<{ 'x-oturum': string; 'x-konum': string }>, number>;
  iskeletli_kaydet: Komut<
    { oturum: string; hedef: { tur: 'pencere' | 'klasor'; ad: string } | { tur: 'yanina'; ek: string } },
    { saved: boolean; ad: string | null; bayt: number | null; rapor: DoldurmaRaporu | null }
  >;
  iskeletli_depoya: Komut<{ oturum: string; kimlik: string }, number>;
  iskeletli_iptal: Komut<{ oturum: string }, null>;

  // Skeletons and single pages of stored sources, and fills in memory.
  kaynak_iskeleti: Komut<{ kimlik: string; kaynakNo?: number }, ArrayBuffer>;
  sayfa_pdf: Komut<{ kimlik: string; sayfa: number; enCok?: number }, ArrayBuffer>;

  // Face pictures: asked for, announced by the "onizleme_hazir" event, fetched by id.
  onizleme_iste: Komut<
    { kimlik: string; ayarlar: Ayarlar; yuz: number; detay?: number; oncelik?: number; nesil: number },
    { kabul: boolean }
  >;
  onizleme_resmi: Komut<{ id: string }, ArrayBuffer>;
  onizleme_birak: Komut<{ kimlik: string }, null>;
  sayfa_kucuk_resmi: Komut<{ kimlik: string; sayfa: number }, ArrayBuffer>;
  basili_alanlar: Komut<{ kimlik: string; sayfalar: number[]; kaba?: boolean }, { sonuclar: unknown[] }>;
  basili_alana_gore_kes: Komut<{ kimlik: string; ayarlar: Ayarlar; konumlar?: number[] } & Birimli, Olcum>;
  tek_olcege_sigdir: Komut<{ kimlik: string; ayarlar: Ayarlar } & Birimli, Olcum>;
  iskelet_doldur: Komut<Ham<{ 'x-kaynaklar': string }>, ArrayBuffer>;

  // Saving exports.
  save_export: Komut<Ham<{ 'x-kind'?: string; 'x-file-name': string }>, Kaydedildi>;
  pick_export_folder: Komut<{ name: string }, string | null>;
  save_export_into: Komut<Ham<{ 'x-file-name': string }>, Kaydedildi>;
  save_export_yanina: Komut<Ham<{ 'x-uzanti': string; 'x-ek': string }>, Kaydedildi & { ad?: string }>;

  // Cutting machines' hot folders: machine id → folder, and cut files sent into them.
  kesim_klasoru_sec: Komut<{ profil: string }, string | null>;
  kesim_klasorleri: Komut<Bos, Record<string, string>>;
  kesim_klasorunu_unut: Komut<{ profil: string }, null>;
  kesime_gonder: Komut<
    Ham<{ 'x-profil': string; 'x-ad': string; 'x-ek': string; 'x-uzanti': string }>,
    { saved: true; ad: string }
  >;

  // The print PDF: composed, saved, reported.
  pdf_disa_aktar: Komut<DisaAktarArgumani, DisaAktarCevabi>;

  // Layout: the job's settings, the layout engine and lengths in the display unit.
  duzen_secenekleri: Komut<Bos, Record<string, Secenek[]>>;
  birim_tablosu: Komut<Bos, { anahtar: string; kisa: string; uzun: string; mmBasina: number; ondalik: number }[]>;
  kaynak_kaydi: Komut<{ kimlik: string; ad: string }, Ayarlar>;
  ayarlari_ac: Komut<{ kaynak: Ayarlar; saklanan?: Ayarlar }, { ayarlar: Ayarlar; geometriGuncel: boolean }>;
  etiket_isi_ayarlari: Komut<{ saklanan?: Ayarlar }, { ayarlar: Ayarlar }>;
  resim_olcusu_paneli: Komut<{ ayarlar: Ayarlar } & Birimli, ResimOlcusuPaneli>;
  ayar_dogrula: Komut<{ ayarlar: Ayarlar } & Birimli, { iletiler: string[] }>;
  ayar_degistir: Komut<IslemArgumani & { yama: Ayarlar }, YamaCevabi>;
  duzen_turu_sec: Komut<IslemArgumani & { kip: string; ek?: Ayarlar }, YamaCevabi>;
  is_tipi_kartlari: Komut<{ ayarlar: Ayarlar } & Birimli, IsTipiKartlari>;
  is_tipi_sec: Komut<IslemArgumani & { tip: string }, YamaCevabi>;
  sayfa_listesi_duzenle: Komut<IslemArgumani & Omit<Extract<Islem, { tur: 'sayfa_listesi' }>, 'tur'>, YamaCevabi>;
  is_yonu: Komut<IslemArgumani & { yon?: 0 | 90 }, YamaCevabi>;
  duzen_kur: Komut<DuzenKurArgumani, DuzenCevabi>;
  duzen_bilgisi: Komut<{ ayarlar: Ayarlar; konum?: number } & Birimli, DuzenBilgisi>;
  bolme_bilgisi: Komut<{ ayarlar: Ayarlar; ad: string } & Birimli, BolmeBilgisi>;
  kayma_hesapla: Komut<{ ayarlar: Ayarlar; gramaj?: number; mikron?: number; kagit?: string } & Birimli, KaymaHesabi>;
  sirt_cizgileri: Komut<
    { spine?: Ayarlar; kapakEni: number; capa?: string } & Birimli,
    { spine: Ayarlar; ipuclari: string[]; cizgiler?: { x: number; tur: string }[]; hata?: string }
  >;
  sayfa_ayar_bilgisi: Komut<{ ayarlar: Ayarlar; kaynak?: Ayarlar; konum?: number } & Birimli, SayfaAyarBilgisi>;
  sayfa_ebadi_yamasi: Komut<{ ayarlar: Ayarlar; konum: number; degisen: Ayarlar }, { yama: Ayarlar }>;
  kunye_yerlestir: Komut<
    { ayarlar: Ayarlar; islem: 'ac' | 'ters' | 'kose' | 'kenar'; kose?: string; kenar?: 'long' | 'short' },
    { slug: Ayarlar }
  >;
  uzunluk_bicimle: Komut<
    { degerler: number[]; ince?: boolean } & Birimli,
    { sonuclar: { metin: string; etiketli: string; kutu: number; kutuMetni: string }[]; birim: string }
  >;
  uzunluk_oku: Komut<{ metin: string; mevcut?: number } & Birimli, { mm: number | null }>;
  uzunluk_siniri: Komut<{ enAz: number; enCok: number; adim: number } & Birimli, { enAz: number; enCok: number; adim: number }>;
  uzunluk_adimi: Komut<
    { mevcut: number; enAz: number; enCok: number; adim: number; yazilan?: number; yon: number; kaba?: boolean },
    { deger: number }
  >;

  // The job editor: edits of an open job's settings and its undo history, stored as they come.
  duzenleyici_ac: Komut<{ id: string } & Birimli, DuzenleyiciDurumu>;
  duzenle: Komut<
    { id: string; islem: Islem; kutu?: { kutu: string; odak: number; zaman: number; geriAl?: boolean } } & Birimli,
    DuzenleyiciDurumu
  >;
  geri_al: Komut<{ id: string } & Birimli, DuzenleyiciDurumu>;
  yinele: Komut<{ id: string } & Birimli, DuzenleyiciDurumu>;
  duzenleyici_kapat: Komut<{ id: string; unut: boolean }, null>;
  duzen_dosyasi_kaydet: Komut<{ id: string }, string>;
  duzen_dosyasi_ac: Komut<{ id: string } & Birimli, { bildirim: string; durum: DuzenleyiciDurumu } | null>;

  // Variable data: data files read for the import dialog and imported into the open editor, and
  // the values of one record.
  veri_dosyasi_oku: Komut<Ham<VeriSecimiBasliklari>, VeriOkumasi>;
  veri_ice_aktar: Komut<Ham<VeriSecimiBasliklari & { 'x-is': string; 'x-birim'?: string }>, DuzenleyiciDurumu>;
  kayit_degerleri: Komut<{ vdp: Ayarlar; kopya: number; toplamKayit?: number }, { degerler: { ad: string; metin: string }[] }>;

  // The job library: records, images, stored entries.
  isleri_listele: Komut<Bos, { isler: IsKaydi[] }>;
  is_kaydet: Komut<IsArgumani, Yazim>;
  is_kaydini_kaydet: Komut<IsArgumani, Yazim>;
  yeni_is_kaydet: Komut<IsArgumani, { is: IsKaydi }>;
  is_pdfini_yukle: Komut<IsArgumani, { is: IsKaydi }>;
  // A stored record read by its id alone, or laid under the page's newer copy of the job.
  is_kaydini_oku: Komut<{ is: Pick<IsKaydi, 'id'> | IsKaydi; taze?: boolean }, { is: IsKaydi }>;
  pdf_nerede: Komut<{ id: string }, string | null>;
  is_kopyala: Komut<{ kaynak: string; is: IsKaydi; zaman?: number }, { is: IsKaydi }>;
  is_kaldir: Komut<{ id: string }, null>;
  is_gorselleri: Komut<{ id: string }, { key: string; name: string; kind: string; boyut: number }[]>;
  is_gorseli_oku: Komut<{ id: string; key: string }, ArrayBuffer>;
  is_gorseli_yaz: Komut<Ham<{ 'x-is': string; 'x-gorsel': string; 'x-ad': string; 'x-tur': string }>, null>;
  is_gorsellerini_sil: Komut<{ id: string }, null>;
  deger_oku: Komut<{ anahtar: string }, unknown>;
  deger_yaz: Komut<{ anahtar: string; deger: unknown }, null>;
  deger_sil: Komut<{ anahtar: string }, null>;

  // Settings outside jobs.
  tercihleri_oku: Komut<Bos, Ayarlar>;
  tercihleri_degistir: Komut<{ degisen: Ayarlar }, Ayarlar>;
  varsayilanlara_don: Komut<Bos, Ayarlar>;
  sablonlari_oku: Komut<Bos, SablonKaydi[]>;
  sablon_kaydet: Komut<{ ad: string; ayarlar: Ayarlar }, null>;
  sablon_sil: Komut<{ ad: string }, null>;
  sablon_duzenle: Komut<{ eski: string; yeni: string; degisiklikler: Ayarlar }, null>;
  sablon_uygula: Komut<{ ad: string; ayarlar: Ayarlar }, Ayarlar>;
  sablon_durumu: Komut<{ ad: string; ayarlar: Ayarlar }, 'yok' | 'degisti' | 'ayni'>;
  kagit_ebatlari: Komut<Bos, KagitListesi>;
  kagit_kaydet: Komut<{ sira?: number; kagit: Kagit }, KagitListesi>;
  kagit_sil: Komut<{ sira: number }, KagitListesi>;
  renk_profilleri: Komut<Bos, RenkProfili[]>;
  renk_profili_ekle: Komut<Bos, { eklenen: number; hatalar: string }>;
  renk_profili_sil: Komut<{ id: string }, null>;
  yedek_al: Komut<Bos, string>;
  yedekten_yukle: Komut<Bos, string>;
  eski_isler: Komut<
    { gun: number; acikSekmeler: string[]; simdi?: number },
    { isler: IsKaydi[]; bayt: number; boyutYazisi: string }
  >;

  // The job workflow of the main window.
  isleri_yukle: Komut<Bos, { isler: IsKaydi[]; uyari?: string }>;
  dosya_sec: Komut<Bos, { dosyalar: (DosyaTuru & { secim: string })[] }>;
  // A dropped file the desktop shell saw by its path comes back with a picker token.
  dosya_turleri: Komut<{ dosyalar: { ad: string; tur?: string; boyut?: number }[] }, (DosyaTuru & { secim?: string })[]>;
  is_ekle: Komut<{ dosyalar: EklenecekArguman[]; kip?: 'separate' | 'merge'; ad?: string; islem?: string }, EklemeCevabi>;
  etiket_isi_olustur: Komut<Bos, { is: IsKaydi }>;
  isleri_cogalt: Komut<
    { idler: string[] },
    { kopyalar: { onceki: string; is: IsKaydi }[]; iletiler: string[]; bildirim: string }
  >;
  isleri_sil: Komut<{ idler: string[] }, { silinen: string[]; bildirim: string; hata?: string }>;
  orijinal_pdfleri_kaydet: Komut<{ idler: string[] }, { kaydedilen: number; bildirim?: string }>;
  pdf_sayfalari_ekle: Komut<{ id: string } & Birimli, DosyaEklemeCevabi | null>;
  etiket_dosyalari_ekle: Komut<
    { id: string; dosyalar?: EklenecekDosyaArgumani[] } & Birimli,
    DosyaEklemeCevabi | null
  >;
  resim_olcusu_uygula: Komut<
    { id: string; sayfalar: number[]; w: string; h: string } & Birimli,
    { is: IsKaydi; durum: DuzenleyiciDurumu; ileti: string }
  >;
  sticker_diz: Komut<{ id: string }, StickerHesabi>;
  sticker_iptal: Komut<{ id: string }, null>;

  // The jobs list: its query, its stored choices, thumbnails, changes of several jobs.
  is_listesi: Komut<{ arama?: string; suzgec?: Suzgec; sira?: Sira; simdi?: number; bas?: number; adet?: number }, ListeCevabi>;
  is_listesi_ayari: Komut<{ sira?: Sira; gorunum?: Gorunum; ipucuKapali?: boolean }, null>;
  is_kucuk_resmi: Komut<{ id: string }, { adres: string } | null>;
  isleri_degistir: Komut<
    { idler: string[]; sabit?: boolean; teslimEdildi?: boolean; teslim?: string; ad?: string; info?: IsBilgisi; simdi?: number },
    { isler: IsDegisikligi[]; bildirim: string }
  >;

  // The shell's own: window, dialogs, links.
  pencere_basligi: Komut<{ baslik: string }, null>;
  pencere_ilerlemesi: Komut<{ yuzde: number | null }, null>;
  pencere_dikkat: Komut<Bos, null>;
  pencere_kapatma_onayi: Komut<{ acik: boolean }, null>;
  pencere_kapat: Komut<Bos, null>;
  pencere_yakinligi: Komut<{ oran: number }, null>;
  baglanti_ac: Komut<{ adres: string }, null>;
  mesaj_goster: Komut<{ baslik: string; metin: string }, null>;
  onay_sor: Komut<{ baslik: string; metin: string }, boolean>;
  acik_kaynak_bilesenleri: Komut<Bos, Bilesen[]>;
}

export type KomutAdi = keyof Komutlar;
export type Arguman<K extends KomutAdi> = Komutlar[K]['arg'];
export type Yanit<K extends KomutAdi> = Komutlar[K]['yanit'];
// What a call passes after the name: nothing, the JSON argument, or a raw body and its headers.
export type Parametreler<K extends KomutAdi> =
  Arguman<K> extends Ham<infer B> ? [govde: Ham<B>['govde'], basliklar: B] : Arguman<K> extends Bos ? [] : [arguman: Arguman<K>];

export interface SablonKaydi {
  ad: string;
  sablon: Ayarlar;
  ozet: { mode: string | null; modeLabel: string; rows: number | null; cols: number | null; sw: number | null; sh: number | null };
}
export interface Kagit {
  name: string;
  width: number;
  height: number;
  grup?: string;
  etiket?: string;
}
export interface KagitListesi {
  yerlesik: Kagit[];
  kayitli: Kagit[];
}
export interface RenkProfili {
  id: string;
  ad: string;
  renkUzayi: string;
  sinif: string;
  surum: string;
  dosya: string;
  boyut: number;
  eklenme: number;
  ciktiAmaci: boolean;
}
