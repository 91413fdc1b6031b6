/*
 * Each writer's yaz hands the whole block on: to a string, to a file, or to a string with a
 * countdown. SinirliYazici fails with cok_buyuk_hatasi, whose category object is built once, on
 * first use.
 */
#include "pdf/yazici.h"

namespace kolvex::pdf {

namespace {

class OnizlemeKategorisi final : public std::error_category {
 public:
  const char* name() const noexcept override { return "kolvex-onizleme"; }
  std::string message(int) const override { return "önizleme için çok büyük"; }
};

}  // namespace

std::error_code cok_buyuk_hatasi() {
  static const OnizlemeKategorisi kategori;
  return std::error_code(1, kategori);
}

common::Sonuc<void, std::error_code> BellegeYazici::yaz(std::string_view bayt) {
  hedef_ += bayt;
  return {};
}

common::Sonuc<void, std::error_code> DosyayaYazici::yaz(std::string_view bayt) { return dosya_.yaz(bayt); }

common::Sonuc<void, std::error_code> SinirliYazici::yaz(std::string_view bayt) {
  // A block of exactly the remaining size fits and leaves kalan_ at zero.
  if (bayt.size() > kalan_) return common::Basarisiz{cok_buyuk_hatasi()};
  kalan_ -= bayt.size();
  hedef_ += bayt;
  return {};
}

}  // namespace kolvex::pdf
