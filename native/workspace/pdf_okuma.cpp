/*
 * Turns a PDF file into its source record with the engine's reader and the imposition layer's
 * record builder. Every failure from either step becomes one sentence for the user that starts
 * with the file's name. `kaynak_kaydi_oku` opens the file, reports whether it was encrypted,
 * builds the record, and rejects a zero-page result with the same wording as a damaged file.
 */
#include "workspace/pdf_okuma.h"

#include "imposition/kaynak_geometrisi.h"
#include "pdf/kaynak.h"

namespace kolvex::workspace {

// Io and both encryption kinds return early; Bozuk breaks out to the final return, which also
// serves any other `Tur` value.
std::string adli_pdf_iletisi(const pdf::Hata& h, std::string_view ad) {
  std::string a = ad.empty() ? "Bu PDF" : std::string(ad);
  switch (h.tur) {
    case pdf::Hata::Tur::Io:
      return a +
             ": dosya okunamadı: başka bir programda açık, taşınmış ya da okuma izni yok olabilir. Dosyayı kapatıp "
             "(ya da masaüstüne kopyalayıp) yeniden ekle.";
    case pdf::Hata::Tur::Sifreli:
      return a +
             " korumalı (şifreli). Acrobat'ta Dosya → Özellikler → Güvenlik'ten korumayı kaldırıp ya da \"PDF olarak "
             "yazdır\" ile yeniden kaydedip ekle.";
    case pdf::Hata::Tur::YabanciSifre:
      return a +
             " parolayla değil, sertifikayla ya da başka bir koruma yöntemiyle şifrelenmiş; bu yöntemle korunan PDF "
             "açılamıyor. Gönderenden korumasız bir kopyasını iste.";
    case pdf::Hata::Tur::Bozuk: break;
  }
  return a + " okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden kaydedip ekle.";
}

common::Sonuc<nlohmann::json> kaynak_kaydi_oku(const std::filesystem::path& yol, std::string_view ad,
                                               bool* sifreliydi) {
  auto k = pdf::Kaynak::dosyadan(yol);
  if (!k) return common::Basarisiz{adli_pdf_iletisi(k.hata(), ad)};
  // Set only once the file has opened; when opening fails, `*sifreliydi` is left untouched.
  if (sifreliydi) *sifreliydi = k->sifreliydi();
  auto kayit = imposition::kaynak_kaydi(*k, ad);
  if (!kayit) return common::Basarisiz{adli_pdf_iletisi(kayit.hata(), ad)};
  // A zero page count is turned into a Bozuk error, so the user gets the damaged-file sentence
  // rather than an empty record.
  if ((*kayit)["pageCount"] == 0) return common::Basarisiz{adli_pdf_iletisi(pdf::Hata::bozuk("sayfa yok"), ad)};
  return std::move(*kayit);
}

}  // namespace kolvex::workspace
