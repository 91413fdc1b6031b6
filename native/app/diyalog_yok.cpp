#include "app/diyaloglar.h"

namespace kolvex {

namespace {
constexpr const char* kPencereYok = "sunucu kipinde pencere yok";
}

Sonuc<std::optional<std::filesystem::path>> DiyalogYok::kaydet(const std::string&, const DosyaSuzgeci&) {
  return Basarisiz{kPencereYok};
}
Sonuc<std::optional<std::filesystem::path>> DiyalogYok::klasor_sec(const std::string&) {
  return Basarisiz{kPencereYok};
}
Sonuc<std::vector<std::filesystem::path>> DiyalogYok::dosyalari_ac(const std::string&, const DosyaSuzgeci&) {
  return Basarisiz{kPencereYok};
}
Sonuc<void> DiyalogYok::mesaj(const std::string&, const std::string&) { return Basarisiz{kPencereYok}; }
Sonuc<bool> DiyalogYok::onayla(const std::string&, const std::string&) { return Basarisiz{kPencereYok}; }

}  // namespace kolvex
