/*
 * Turns the PDF engine's errors into messages for the user. hata_iletisi chooses the wording by
 * the kind of reader error and sends disk errors through disk_iletisi. dolum_iletisi unpacks a
 * fill error: an output disk error, a mismatch with the sources, or otherwise a reader error.
 */
#include "store/pdf_iletisi.h"

#include <optional>

#include "store/kaynak_depo.h"

namespace kolvex::store {

std::string hata_iletisi(const pdf::Hata& h) {
  switch (h.tur) {
    case pdf::Hata::Tur::Io: return disk_iletisi("PDF diskten okunamadı", h.io, std::nullopt);
    case pdf::Hata::Tur::Sifreli:
      return "PDF korumalı (şifreli). Acrobat'ta Dosya → Özellikler → Güvenlik'ten korumayı kaldırıp ya da "
             "\"PDF olarak yazdır\" ile yeniden kaydedip ekle.";
    case pdf::Hata::Tur::YabanciSifre:
      return "PDF parolayla değil, sertifikayla ya da başka bir koruma yöntemiyle şifrelenmiş; bu yöntemle korunan PDF "
             "açılamıyor. Gönderenden korumasız bir kopyasını iste.";
    // Bozuk falls through to the message below, which appends the engine's own detail text.
    case pdf::Hata::Tur::Bozuk: break;
  }
  return "PDF okunamadı: dosya bozuk ya da yarım inmiş olabilir. Dosyayı yeniden indirip ya da yeniden kaydedip "
         "ekle. (Ayrıntı: " +
         h.ileti + ")";
}

std::string dolum_iletisi(const pdf::DolumHatasi& h) {
  if (auto* c = std::get_if<pdf::CiktiHatasi>(&h)) return disk_iletisi("PDF yazılamadı", c->kod, std::nullopt);
  if (auto* m = std::get_if<pdf::Uyusmazlik>(&h))
    return "PDF kaydedilmedi: işin PDF'i ile hazırlanan çıktı eşleşmedi (" + m->metin +
           "). İşi kapatıp yeniden açıp tekrar dene.";
  // The two checks above leave pdf::Hata as the remaining alternative.
  return hata_iletisi(std::get<pdf::Hata>(h));
}

}  // namespace kolvex::store
