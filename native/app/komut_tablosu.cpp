// The command table: every command the page may call, in one place. A row names the command, how
// its body arrives, where it runs and its handler; each area adds its rows here.
#include "app/komut.h"
#include "app/komutlar_depo.h"
#include "app/komutlar_disa.h"
#include "app/komutlar_duzen.h"
#include "app/komutlar_isaret.h"
#include "app/komutlar_duzenleyici.h"
#include "app/komutlar_hakkinda.h"
#include "app/komutlar_iskelet.h"
#include "app/komutlar_isler.h"
#include "app/komutlar_sayfa_ekle.h"
#include "app/komutlar_kayit.h"
#include "app/komutlar_olcum.h"
#include "app/komutlar_onizleme.h"
#include "app/komutlar_oturum.h"
#include "app/komutlar_pencere.h"
#include "store/kaynak_depo.h"

namespace kolvex::app {

const std::vector<Komut>& komut_tablosu() {
  static const std::vector<Komut> tablo = {
      // The source store.
      bos_komut("kaynak_depo_bilgi", Calisma::Gorev, kaynak_depo_bilgi),
      ham_komut("kaynak_yaz", "Yazılacak veri alınamadı.", store::kParcaSiniri, "Parça çok büyük.", kaynak_yaz),
      json_komutu("kaynak_tampon_ac", Calisma::Gorev, kaynak_tampon_ac),
      json_komutu("kaynak_yaz_tampon", Calisma::Gorev, kaynak_yaz_tampon),
      json_komutu("kaynak_tampon_kapat", Calisma::Gorev, kaynak_tampon_kapat),
      json_komutu("kaynak_bitir", Calisma::Gorev, kaynak_bitir),
      json_komutu("kaynak_iptal", Calisma::Gorev, kaynak_iptal),
      json_komutu("kaynak_boyut", Calisma::Gorev, kaynak_boyut),
      json_komutu("kaynak_oku", Calisma::Gorev, kaynak_oku),
      json_komutu("kaynak_sil", Calisma::Gorev, kaynak_sil),
      json_komutu("kaynak_kopyala", Calisma::Gorev, kaynak_kopyala),
      json_komutu("kaynak_disa_kaydet", Calisma::Gorev, kaynak_disa_kaydet),

      // Export sessions.
      json_komutu("iskeletli_basla", Calisma::Gorev, iskeletli_basla),
      ham_komut("iskeletli_parca", "Yazılacak veri alınamadı.", store::kParcaSiniri, "Parça çok büyük.",
                iskeletli_parca),
      json_komutu("iskeletli_kaydet", Calisma::Gorev, iskeletli_kaydet),
      json_komutu("iskeletli_depoya", Calisma::Gorev, iskeletli_depoya),
      json_komutu("iskeletli_iptal", Calisma::Gorev, iskeletli_iptal),

      // Skeletons and single pages of stored sources, and fills in memory.
      json_komutu("kaynak_iskeleti", Calisma::Gorev, kaynak_iskeleti),
      json_komutu("sayfa_pdf", Calisma::Gorev, sayfa_pdf),

      // Face pictures: asked for, announced by event, fetched by id.
      json_komutu("onizleme_iste", Calisma::Gorev, onizleme_iste),
      json_komutu("onizleme_resmi", Calisma::Gorev, onizleme_resmi),
      json_komutu("onizleme_birak", Calisma::Gorev, onizleme_birak),
      json_komutu("sayfa_kucuk_resmi", Calisma::Gorev, sayfa_kucuk_resmi),
      json_komutu("basili_alanlar", Calisma::Gorev, basili_alanlar),
      json_komutu("basili_alana_gore_kes", Calisma::Gorev, basili_alana_gore_kes),
      json_komutu("tek_olcege_sigdir", Calisma::Gorev, tek_olcege_sigdir),
      ham_komut("iskelet_doldur", "Yazılacak veri alınamadı.", kDoldurGovdeSiniri, kBuyukGovde, iskelet_doldur),

      // Saving exports.
      ham_komut("save_export", kKaydedilecekVeriYok, kKayitGovdeSiniri, kBuyukGovde, save_export),
      json_komutu("pick_export_folder", Calisma::Gorev, pick_export_folder),
      ham_komut("save_export_into", kKaydedilecekVeriYok, kKayitGovdeSiniri, kBuyukGovde, save_export_into),
      ham_komut("save_export_yanina", kKaydedilecekVeriYok, kKayitGovdeSiniri, kBuyukGovde, save_export_yanina),

      // The print PDF: composed, saved, reported (progress as "disa_aktarim_ilerleme" events).
      json_komutu("pdf_disa_aktar", Calisma::Gorev, pdf_disa_aktar),

      // Layout: the job's settings, the layout engine and lengths in the display unit.
      bos_komut("duzen_secenekleri", Calisma::Gorev, duzen_secenekleri),
      bos_komut("birim_tablosu", Calisma::Gorev, birim_tablosu),
      json_komutu("kaynak_kaydi", Calisma::Gorev, kaynak_kaydi),
      json_komutu("ayarlari_ac", Calisma::Gorev, ayarlari_ac),
      json_komutu("etiket_isi_ayarlari", Calisma::Gorev, etiket_isi_ayarlari),
      json_komutu("tercihleri_oku", Calisma::Gorev, tercihleri_oku),
      json_komutu("ayar_dogrula", Calisma::Gorev, ayar_dogrula),
      json_komutu("ayar_degistir", Calisma::Gorev, ayar_degistir),
      json_komutu("duzen_turu_sec", Calisma::Gorev, duzen_turu_sec),
      json_komutu("is_tipi_kartlari", Calisma::Gorev, is_tipi_kartlari),
      json_komutu("is_tipi_sec", Calisma::Gorev, is_tipi_sec),
      json_komutu("sayfa_listesi_duzenle", Calisma::Gorev, sayfa_listesi_duzenle),
      json_komutu("is_yonu", Calisma::Gorev, is_yonu),
      json_komutu("duzen_kur", Calisma::Gorev, duzen_kur),
      json_komutu("duzen_bilgisi", Calisma::Gorev, duzen_bilgisi),
      json_komutu("bolme_bilgisi", Calisma::Gorev, bolme_bilgisi),
      json_komutu("kayma_hesapla", Calisma::Gorev, kayma_hesapla),
      json_komutu("sirt_cizgileri", Calisma::Gorev, sirt_cizgileri),
      json_komutu("sayfa_ayar_bilgisi", Calisma::Gorev, sayfa_ayar_bilgisi),
      json_komutu("sayfa_ebadi_yamasi", Calisma::Gorev, sayfa_ebadi_yamasi),
      json_komutu("kunye_yerlestir", Calisma::Gorev, kunye_yerlestir),
      json_komutu("uzunluk_bicimle", Calisma::Gorev, uzunluk_bicimle),
      json_komutu("uzunluk_oku", Calisma::Gorev, uzunluk_oku),
      json_komutu("uzunluk_siniri", Calisma::Gorev, uzunluk_siniri),
      json_komutu("uzunluk_adimi", Calisma::Gorev, uzunluk_adimi),

      // The job editor: edits of an open job's settings and its undo history, stored as they come.
      json_komutu("duzenleyici_ac", Calisma::Gorev, duzenleyici_ac),
      json_komutu("duzenle", Calisma::Gorev, duzenle),
      json_komutu("geri_al", Calisma::Gorev, geri_al),
      json_komutu("yinele", Calisma::Gorev, yinele),
      json_komutu("duzenleyici_kapat", Calisma::Gorev, duzenleyici_kapat),

      // The job library: records, images, stored entries.
      bos_komut("isleri_listele", Calisma::Gorev, isleri_listele),
      json_komutu("is_kaydet", Calisma::Gorev, is_kaydet),
      json_komutu("is_kaydini_kaydet", Calisma::Gorev, is_kaydini_kaydet),
      json_komutu("yeni_is_kaydet", Calisma::Gorev, yeni_is_kaydet),
      json_komutu("is_pdfini_yukle", Calisma::Gorev, is_pdfini_yukle),
      json_komutu("is_kaydini_oku", Calisma::Gorev, is_kaydini_oku),
      json_komutu("pdf_nerede", Calisma::Gorev, pdf_nerede),
      json_komutu("is_kopyala", Calisma::Gorev, is_kopyala),
      json_komutu("is_kaldir", Calisma::Gorev, is_kaldir),
      json_komutu("is_gorselleri", Calisma::Gorev, is_gorselleri),
      json_komutu("is_gorseli_oku", Calisma::Gorev, is_gorseli_oku),
      ham_komut("is_gorseli_yaz", "Yazılacak veri alınamadı.", store::kParcaSiniri, "Görsel çok büyük.",
                is_gorseli_yaz),
      json_komutu("is_gorsellerini_sil", Calisma::Gorev, is_gorsellerini_sil),
      json_komutu("deger_oku", Calisma::Gorev, deger_oku),
      json_komutu("deger_yaz", Calisma::Gorev, deger_yaz),
      json_komutu("deger_sil", Calisma::Gorev, deger_sil),
      json_komutu("eski_isler", Calisma::Gorev, eski_isler),

      // The job workflow of the main window.
      bos_komut("isleri_yukle", Calisma::Gorev, isleri_yukle),
      bos_komut("dosya_sec", Calisma::Gorev, dosya_sec),
      json_komutu("dosya_turleri", Calisma::Gorev, dosya_turleri),
      json_komutu("is_ekle", Calisma::Gorev, is_ekle),
      bos_komut("etiket_isi_olustur", Calisma::Gorev, etiket_isi_olustur),
      json_komutu("isleri_cogalt", Calisma::Gorev, isleri_cogalt),
      json_komutu("isleri_sil", Calisma::Gorev, isleri_sil),
      json_komutu("orijinal_pdfleri_kaydet", Calisma::Gorev, orijinal_pdfleri_kaydet),
      json_komutu("pdf_sayfalari_ekle", Calisma::Gorev, pdf_sayfalari_ekle),

      // The shell's own: window, dialogs, links.
      json_komutu("pencere_basligi", Calisma::Gorev, pencere_basligi),
      json_komutu("pencere_ilerlemesi", Calisma::Gorev, pencere_ilerlemesi),
      bos_komut("pencere_dikkat", Calisma::Gorev, pencere_dikkat),
      json_komutu("pencere_kapatma_onayi", Calisma::Gorev, pencere_kapatma_onayi),
      bos_komut("pencere_kapat", Calisma::Gorev, pencere_kapat),
      json_komutu("pencere_yakinligi", Calisma::Gorev, pencere_yakinligi),
      json_komutu("baglanti_ac", Calisma::Gorev, baglanti_ac),
      json_komutu("mesaj_goster", Calisma::Gorev, mesaj_goster),
      json_komutu("onay_sor", Calisma::Gorev, onay_sor),
      bos_komut("acik_kaynak_bilesenleri", Calisma::Gorev, acik_kaynak_bilesenleri),
  };
  return tablo;
}

}  // namespace kolvex::app
