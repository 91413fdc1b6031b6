// A job's change that could not be stored, as the window tells it: the short reason the close
// guard names and the notice, both from the library's own sentence.
#pragma once

#include <string>

namespace kolvex::app {

struct KayitHatasi {
  std::string neden;  // "diskte yer kalmadı", "bilgisayarın belleği yetmedi" or "disk hatası"
  std::string ileti;  // "İş kaydedilemedi: …"
};

KayitHatasi kayit_hatasi(const std::string& hata);

}  // namespace kolvex::app
