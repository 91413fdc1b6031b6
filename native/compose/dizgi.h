// The composer: the print-ready PDF of a job, one output page per sheet face of the face list, on
// which every cell shows its source page as a form object — turned, scaled, positioned, mirrored,
// clipped to its bleed, with automatic bleed around it — followed by the sheet number and the
// document's finishing (notes, optional content, output intent, PDF/X-4 identification).
//
// The source may be the complete PDF or its skeleton (the same code composes from either); a
// result composed from a skeleton holds placeholders ("%KVISKELET ") and goes through the filler.
//
// What is drawn on a face, in order — each later feature adds its layer at its place here: eye
// marks under the pages; the cells with their automatic bleed; variable-data fields; spine marks;
// fold marks; cut contours that stay in print; eye marks over the pages; crop marks; the CMYK
// strip; the sheet number; the job slug; the job barcode (front faces).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "compose/cikti_amaci.h"
#include "imposition/ayarlar.h"
#include "imposition/yuz.h"
#include "pdf/icerik.h"
#include "pdf/kaynak.h"

namespace kolvex::compose {

using nlohmann::json;

// Non-fatal warnings, each kept once, in the order they were first raised.
class Notlar {
 public:
  void ekle(std::string ileti);
  const std::vector<std::string>& liste() const { return liste_; }

 private:
  std::vector<std::string> liste_;
};

// One drawn cell, for the stages that work on what was placed (cut-line extraction).
struct Yerlesim {
  int sayfa = 0;       // source page from 1
  pdf::Matris matris;  // source page space → face
  pdf::Dikdortgen kirpma;
  double yuzYuksekligi = 0;  // pt
};

struct DizgiSecenekleri {
  std::optional<std::int64_t> an;   // milliseconds; now when absent
  bool kesimDosyasi = false;        // the cut file: no sheet numbers, PDF/X or automatic bleed
  std::optional<std::string> pdfx;  // the PDF/X-4 title: write the identification
  std::optional<CiktiAmaci> ciktiAmaci;
  std::vector<Yerlesim>* yerlesimler = nullptr;
  // Previews: a layout that leaves the sheet margin is drawn anyway (what lies outside the sheet
  // is cut off by the page) and noted with kOnizlemeTasiyor instead of stopping.
  bool onizleme = false;
  std::function<void(std::size_t biten, std::size_t toplam)> ilerleme;
};

// Why composition stopped: a message of the composer, or the reader's error on the source.
struct DizgiHatasi {
  std::string ileti;
  std::optional<pdf::Hata> pdf;
};

inline constexpr const char* kTabakaYok = "Tabaka bulunamadı.";
inline constexpr const char* kKaynakSayfaYok = "Kaynak sayfa bulunamadı.";
inline constexpr const char* kProfilYok = "PDF/X-4 için çıktı amacı (profil) yok.";
inline constexpr const char* kOnizlemeTasiyor =
    "İşin bir bölümü tabaka dışında kalıyor. Önizlemede yalnızca tabaka içindeki alan gösteriliyor.";
inline constexpr const char* kTasmalarCakisiyor =
    "Taşma alanları çakışıyor. Bıçak boşluklarını en az iki taşma payı yap.";

// The faces `yuzler` (indices into the face list; all when empty) of the job with settings
// `ayarlar` (with `pageGeometries`), composed from `kaynak`.
common::Sonuc<std::string, DizgiHatasi> composeSheets(pdf::Kaynak& kaynak, const json& ayarlar,
                                                      std::span<const std::size_t> yuzler, Notlar& notlar,
                                                      const DizgiSecenekleri& s);
// The same on a face list already laid out from those settings (export parts share one).
common::Sonuc<std::string, DizgiHatasi> yuzleri_diz(pdf::Kaynak& kaynak, const json& ayarlar,
                                                    const imposition::YuzListesi& liste,
                                                    std::span<const std::size_t> yuzler, Notlar& notlar,
                                                    const DizgiSecenekleri& s);

}  // namespace kolvex::compose
