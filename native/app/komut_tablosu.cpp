// The command table: every command the page may call, in one place. A row names the command, how
// its body arrives, where it runs and its handler; each area adds its rows here.
#include "app/komut.h"
#include "app/komutlar_depo.h"
#include "app/komutlar_disa.h"
#include "app/komutlar_duzen.h"
#include "app/komutlar_duzen_dosyasi.h"
#include "app/komutlar_duzenleyici.h"
#include "app/komutlar_etiket.h"
#include "app/komutlar_hakkinda.h"
#include "app/komutlar_is_listesi.h"
#include "app/komutlar_isaret.h"
#include "app/komutlar_iskelet.h"
#include "app/komutlar_isler.h"
#include "app/komutlar_kayit.h"
#include "app/komutlar_kesim.h"
#include "app/komutlar_olcum.h"
#include "app/komutlar_onizleme.h"
#include "app/komutlar_oturum.h"
#include "app/komutlar_pencere.h"
#include "app/komutlar_sayfa_ekle.h"
#include "app/komutlar_sticker.h"
#include "app/komutlar_tercihler.h"
#include "app/komutlar_vdp.h"
#include "store/kaynak_depo.h"
#include "vdp/sinirlar.h"

namespace kolvex::app {

// The table is built once, on the first call, as a function-local static; its initialization is
// thread-safe in C++11 and later. It is never changed afterwards, so pointers that komut_bul
// returns into it stay valid. Calls such as veri_dosyasi_buyuk() inside the rows run only during
// that first build.
const std::vector<Komut>& komut_tablosu() {
  // Names must be unique, because komut_bul returns the first match and would never reach a later
  // duplicate. Only kesim_klasorleri and kesim_klasorunu_unut run on the receiving thread
  // (Calisma::AlanIplik); every other row runs as a task. JSON rows share the 16 MiB
  // kJsonGovdeSiniri limit. Raw rows name their own limit and messages: for example, kaynak_yaz
  // and iskeletli_parca stop at store::kParcaSiniri with "Parça çok büyük.", and the save_export
  // rows use kKayitGovdeSiniri.
  static const std::vector<Komut> tablo = {
      // The source store.
      bos_komut("kaynak_depo_bilgi", kaynak_depo_bilgi),
      ham_komut("kaynak_yaz", "Yazılacak veri alınamadı.", store::kParcaSiniri, "Parça çok büyük.", kaynak_yaz),
      json_komutu("kaynak_tampon_ac", kaynak_tampon_ac),
      json_komutu("kaynak_yaz_tampon", kaynak_yaz_tampon),
      json_komutu("kaynak_tampon_kapat", kaynak_tampon_kapat),
      json_komutu("kaynak_bitir", kaynak_bitir),
      json_komutu("kaynak_iptal", kaynak_iptal),
      json_komutu("kaynak_boyut", kaynak_boyut),
      json_komutu("kaynak_oku", kaynak_oku),
      json_komutu("kaynak_sil", kaynak_sil),
      json_komutu("kaynak_kopyala", kaynak_kopyala),
      json_komutu("kaynak_disa_kaydet", kaynak_disa_kaydet),

      // Export sessions.
      json_komutu("iskeletli_basla", iskeletli_basla),
      ham_komut("iskeletli_parca", "Yazılacak veri alınamadı.", store::kParcaSiniri, "Parça çok büyük.",
                iskeletli_parca),
      json_komutu("iskeletli_kaydet", iskeletli_kaydet),
      json_komutu("iskeletli_depoya", iskeletli_depoya),
      json_komutu("iskeletli_iptal", iskeletli_iptal),

      // Skeletons and single pages of stored sources, and fills in memory.
      json_komutu("kaynak_iskeleti", kaynak_iskeleti),
      json_komutu("sayfa_pdf", sayfa_pdf),

      // Face pictures: asked for, announced by event, fetched by id.
      json_komutu("onizleme_iste", onizleme_iste),
      json_komutu("onizleme_resmi", onizleme_resmi),
      json_komutu("onizleme_birak", onizleme_birak),
      json_komutu("sayfa_kucuk_resmi", sayfa_kucuk_resmi),
      json_komutu("basili_alanlar", basili_alanlar),
      json_komutu("basili_alana_gore_kes", basili_alana_gore_kes),
      json_komutu("tek_olcege_sigdir", tek_olcege_sigdir),
      ham_komut("iskelet_doldur", "Yazılacak veri alınamadı.", kDoldurGovdeSiniri, kBuyukGovde, iskelet_doldur),

      // Saving exports.
      ham_komut("save_export", kKaydedilecekVeriYok, kKayitGovdeSiniri, kBuyukGovde, save_export),
      json_komutu("pick_export_folder", pick_export_folder),
      ham_komut("save_export_into", kKaydedilecekVeriYok, kKayitGovdeSiniri, kBuyukGovde, save_export_into),
      ham_komut("save_export_yanina", kKaydedilecekVeriYok, kKayitGovdeSiniri, kBuyukGovde, save_export_yanina),
      json_komutu("kesim_klasoru_sec", kesim_klasoru_sec),
      bos_komut("kesim_klasorleri", kesim_klasorleri, Calisma::AlanIplik),
      json_komutu("kesim_klasorunu_unut", kesim_klasorunu_unut, Calisma::AlanIplik),
      ham_komut("kesime_gonder", kGonderilecekVeriYok, kKayitGovdeSiniri, kBuyukGovde, kesime_gonder),

      // The print PDF: composed, saved, reported (progress as "disa_aktarim_ilerleme" events).
      json_komutu("pdf_disa_aktar", pdf_disa_aktar),

      // Layout: the job's settings, the layout engine and lengths in the display unit.
      bos_komut("duzen_secenekleri", duzen_secenekleri),
      bos_komut("birim_tablosu", birim_tablosu),
      json_komutu("kaynak_kaydi", kaynak_kaydi),
      json_komutu("ayarlari_ac", ayarlari_ac),
      json_komutu("etiket_isi_ayarlari", etiket_isi_ayarlari),
      json_komutu("resim_olcusu_paneli", resim_olcusu_paneli),
      json_komutu("ayar_dogrula", ayar_dogrula),
      json_komutu("ayar_degistir", ayar_degistir),
      json_komutu("duzen_turu_sec", duzen_turu_sec),
      json_komutu("is_tipi_kartlari", is_tipi_kartlari),
      json_komutu("is_tipi_sec", is_tipi_sec),
      json_komutu("sayfa_listesi_duzenle", sayfa_listesi_duzenle),
      json_komutu("is_yonu", is_yonu),
      json_komutu("duzen_kur", duzen_kur),
      json_komutu("duzen_bilgisi", duzen_bilgisi),
      json_komutu("bolme_bilgisi", bolme_bilgisi),
      json_komutu("kayma_hesapla", kayma_hesapla),
      json_komutu("sirt_cizgileri", sirt_cizgileri),
      json_komutu("sayfa_ayar_bilgisi", sayfa_ayar_bilgisi),
      json_komutu("sayfa_ebadi_yamasi", sayfa_ebadi_yamasi),
      json_komutu("kunye_yerlestir", kunye_yerlestir),
      json_komutu("uzunluk_bicimle", uzunluk_bicimle),
      json_komutu("uzunluk_oku", uzunluk_oku),
      json_komutu("uzunluk_siniri", uzunluk_siniri),
      json_komutu("uzunluk_adimi", uzunluk_adimi),

      // The job editor: edits of an open job's settings and its undo history, stored as they come.
      json_komutu("duzenleyici_ac", duzenleyici_ac),
      json_komutu("duzenle", duzenle),
      json_komutu("geri_al", geri_al),
      json_komutu("yinele", yinele),
      json_komutu("duzenleyici_kapat", duzenleyici_kapat),
      json_komutu("duzen_dosyasi_kaydet", duzen_dosyasi_kaydet),
      json_komutu("duzen_dosyasi_ac", duzen_dosyasi_ac),

      // Variable data: data files read for the import dialog and imported into the open editor,
      // and the values of one record.
      ham_komut("veri_dosyasi_oku", "Dosya okunamadı.", vdp::sinir::kDosyaBaytlari, veri_dosyasi_buyuk(),
                veri_dosyasi_oku),
      ham_komut("veri_ice_aktar", "Dosya okunamadı.", vdp::sinir::kDosyaBaytlari, veri_dosyasi_buyuk(), veri_ice_aktar),
      json_komutu("kayit_degerleri", kayit_degerleri),

      // The job library: records, images, stored entries.
      bos_komut("isleri_listele", isleri_listele),
      json_komutu("is_kaydet", is_kaydet),
      json_komutu("is_kaydini_kaydet", is_kaydini_kaydet),
      json_komutu("yeni_is_kaydet", yeni_is_kaydet),
      json_komutu("is_pdfini_yukle", is_pdfini_yukle),
      json_komutu("is_kaydini_oku", is_kaydini_oku),
      json_komutu("pdf_nerede", pdf_nerede),
      json_komutu("is_kopyala", is_kopyala),
      json_komutu("is_kaldir", is_kaldir),
      json_komutu("is_gorselleri", is_gorselleri),
      json_komutu("is_gorseli_oku", is_gorseli_oku),
      ham_komut("is_gorseli_yaz", "Yazılacak veri alınamadı.", store::kParcaSiniri, "Görsel çok büyük.",
                is_gorseli_yaz),
      json_komutu("is_gorsellerini_sil", is_gorsellerini_sil),
      json_komutu("deger_oku", deger_oku),
      json_komutu("deger_yaz", deger_yaz),
      json_komutu("deger_sil", deger_sil),
      json_komutu("eski_isler", eski_isler),

      // Settings outside jobs: preferences, templates, paper sizes, colour profiles, backups.
      bos_komut("tercihleri_oku", tercihleri_oku),
      json_komutu("tercihleri_degistir", tercihleri_degistir),
      bos_komut("varsayilanlara_don", varsayilanlara_don),
      bos_komut("sablonlari_oku", sablonlari_oku),
      json_komutu("sablon_kaydet", sablon_kaydet),
      json_komutu("sablon_sil", sablon_sil),
      json_komutu("sablon_duzenle", sablon_duzenle),
      json_komutu("sablon_uygula", sablon_uygula),
      json_komutu("sablon_durumu", sablon_durumu),
      bos_komut("kagit_ebatlari", kagit_ebatlari),
      json_komutu("kagit_kaydet", kagit_kaydet),
      json_komutu("kagit_sil", kagit_sil),
      bos_komut("renk_profilleri", renk_profilleri),
      bos_komut("renk_profili_ekle", renk_profili_ekle),
      json_komutu("renk_profili_sil", renk_profili_sil),
      bos_komut("yedek_al", yedek_al),
      bos_komut("yedekten_yukle", yedekten_yukle),

      // The job workflow of the main window.
      bos_komut("isleri_yukle", isleri_yukle),
      bos_komut("dosya_sec", dosya_sec),
      json_komutu("dosya_turleri", dosya_turleri),
      json_komutu("is_ekle", is_ekle),
      bos_komut("etiket_isi_olustur", etiket_isi_olustur),
      json_komutu("isleri_cogalt", isleri_cogalt),
      json_komutu("isleri_sil", isleri_sil),
      json_komutu("orijinal_pdfleri_kaydet", orijinal_pdfleri_kaydet),
      json_komutu("pdf_sayfalari_ekle", pdf_sayfalari_ekle),
      json_komutu("etiket_dosyalari_ekle", etiket_dosyalari_ekle),
      json_komutu("resim_olcusu_uygula", resim_olcusu_uygula),
      json_komutu("sticker_diz", sticker_diz),
      json_komutu("sticker_iptal", sticker_iptal),

      // The jobs list: its query, its stored choices, thumbnails, changes of several jobs.
      json_komutu("is_listesi", is_listesi),
      json_komutu("is_listesi_ayari", is_listesi_ayari),
      json_komutu("is_kucuk_resmi", is_kucuk_resmi),
      json_komutu("isleri_degistir", isleri_degistir),

      // The shell's own: window, dialogs, links.
      json_komutu("pencere_basligi", pencere_basligi),
      json_komutu("pencere_ilerlemesi", pencere_ilerlemesi),
      bos_komut("pencere_dikkat", pencere_dikkat),
      json_komutu("pencere_kapatma_onayi", pencere_kapatma_onayi),
      bos_komut("pencere_kapat", pencere_kapat),
      json_komutu("pencere_yakinligi", pencere_yakinligi),
      json_komutu("baglanti_ac", baglanti_ac),
      json_komutu("mesaj_goster", mesaj_goster),
      json_komutu("onay_sor", onay_sor),
      bos_komut("acik_kaynak_bilesenleri", acik_kaynak_bilesenleri),
  };
  // Callers hold a reference to the static table rather than a copy.
  return tablo;
}

}  // namespace kolvex::app
