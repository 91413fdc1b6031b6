// From a command name and a body to the answer the transport sends: the table row is found, the
// body is decoded for the row's kind, the handler runs where its row says, and the result or the
// failure becomes a status, a content type and bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/komut.h"

namespace kolvex::app {

struct Cevap {
  int durum = 200;
  std::string icerikTuru = "application/json";
  std::shared_ptr<std::string> govde;
};

Cevap hata_cevabi(int durum, std::string_view mesaj);

// The shell's own text for a name that is not in the table.
std::string bilinmeyen_komut(std::string_view ad);

// Runs the row. `jsonGovde` says whether the body arrived as application/json.
Cevap komutu_calistir(Uygulama& uygulama, const Komut& komut, bool jsonGovde, std::string govde,
                      std::vector<std::pair<std::string, std::string>> basliklar);

}  // namespace kolvex::app
