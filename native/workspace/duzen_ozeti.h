// What the jobs list says about a job's layout: its kind ("Sayfada çok"), the short kind of the
// cards ("Çok") and a summary ("4×2 · SRA3 · ön/arka"). The facts are taken from the job's
// settings when it is stored; the words at the time of showing, in the display unit and with the
// paper names known then.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/uzunluk.h"
#include "workspace/kagitlar.h"

namespace kolvex::workspace {

struct DuzenBilgisi {
  std::string kip = "none";
  bool sticker = false;
  double sw = 0, sh = 0;
  int cols = 1, rows = 1, sayfa = 0;
  bool sirt = false, onArka = false, degiskenVeri = false;
};

// The facts of a job's settings (`config`); a key that is missing has its default.
DuzenBilgisi duzen_bilgisi(const nlohmann::json& ayarlar);
nlohmann::json bilgi_json(const DuzenBilgisi& b);
DuzenBilgisi bilgi_oku(const nlohmann::json& j);

// "SRA3" for 320 × 450 mm in either orientation (within 0.01 mm), else "320,0 × 450,0 mm".
std::string tabaka_yazisi(double w, double h, common::Birim birim, const std::vector<Kagit>& kagitlar);

struct DuzenOzeti {
  std::string tur, kisa, ozet;
  bool secilmedi = false;  // no layout chosen: the kind is shown dimmed
};
DuzenOzeti duzen_ozeti(const DuzenBilgisi& b, common::Birim birim, const std::vector<Kagit>& kagitlar);

}  // namespace kolvex::workspace
