/*
 * Every dialog call fails with the same message that server mode has no window. No dialog is shown
 * and no cancel is ever returned, so callers always get an error result.
 */
#include "app/diyaloglar.h"

namespace kolvex::app {

namespace {
constexpr const char* kPencereYok = "sunucu kipinde pencere yok";
}

common::Sonuc<std::optional<std::filesystem::path>> DiyalogYok::kaydet(const std::string&, const DosyaSuzgeci&) {
  return common::Basarisiz{kPencereYok};
}
common::Sonuc<std::optional<std::filesystem::path>> DiyalogYok::klasor_sec(const std::string&) {
  return common::Basarisiz{kPencereYok};
}
common::Sonuc<std::vector<std::filesystem::path>> DiyalogYok::dosyalari_ac(const std::string&, const DosyaSuzgeci&) {
  return common::Basarisiz{kPencereYok};
}
common::Sonuc<void> DiyalogYok::mesaj(const std::string&, const std::string&) { return common::Basarisiz{kPencereYok}; }
common::Sonuc<bool> DiyalogYok::onayla(const std::string&, const std::string&) {
  return common::Basarisiz{kPencereYok};
}

}  // namespace kolvex::app
