// The face-picture benchmark's tool. The job is the source laid out "Sayfada çok" (or in the mode
// KIP) with the default settings for its page size; face 0 is measured.
//   onizleme_olc yuz KAYNAK DETAY [KIP]  composes and renders the face as a preview does
//   onizleme_olc diz KAYNAK CIKTI DETAY  writes the composed face for the peer and prints the
//                                        resolution (dpi) that gives DETAY pixels on its longer side
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/onizleme_yuzu.h"
#include "compose/dizgi.h"
#include "imposition/ayarlar.h"
#include "imposition/duzen.h"
#include "imposition/kaynak_geometrisi.h"
#include "imposition/yama.h"
#include "pdf/kaynak.h"

using namespace kolvex;
using nlohmann::json;

namespace {

json is_ayarlari(pdf::Kaynak& k, const std::string& kip) {
  auto kayit = imposition::kaynak_kaydi(k, "bench.pdf");
  if (!kayit) std::exit(1);
  const json ayarlar = imposition::kayitli_ayarlari_ac(*kayit, json::object());
  return imposition::switchLayoutMode(ayarlar, kip, json::object(), json::object(), *kayit).ayarlar;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string is = argc > 1 ? argv[1] : "";
  if (argc < 4 || (is != "yuz" && is != "diz")) {
    std::fprintf(stderr, "kullanım: onizleme_olc yuz KAYNAK DETAY [KIP] | diz KAYNAK CIKTI DETAY\n");
    return 2;
  }
  auto k = pdf::Kaynak::dosyadan(argv[2]);
  if (!k) return 1;
  const json ayarlar = is_ayarlari(*k, is == "yuz" && argc > 4 ? argv[4] : "multi");
  if (is == "yuz") {
    render::Iptal iptal;
    auto r = app::yuz_resmi(argv[2], ayarlar, 0, std::atoi(argv[3]), iptal);
    if (!r) {
      std::fprintf(stderr, "%s\n", r.hata().c_str());
      return 1;
    }
    return 0;
  }
  if (argc != 5) return 2;
  compose::Notlar notlar;
  compose::DizgiSecenekleri s;
  s.an = 0;
  s.onizleme = true;
  const std::size_t yuz[] = {0};
  auto pdf = compose::composeSheets(*k, ayarlar, yuz, notlar, s);
  if (!pdf) return 1;
  std::ofstream(argv[3], std::ios::binary).write(pdf->data(), static_cast<std::streamsize>(pdf->size()));
  auto l = imposition::layoutFaces(ayarlar);
  if (!l || l->yuzler.empty()) return 1;
  const double uzun = std::max(l->yuzler[0].width, l->yuzler[0].height) * 72 / 25.4;  // pt
  std::printf("%.4f\n", std::atof(argv[4]) / uzun * 72);
  return 0;
}
