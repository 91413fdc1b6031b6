// Sources for the composition tests: pages with the boxes and /Rotate a case needs, whose content
// is four differently coloured quadrants of the MediaBox (so a wrong turn or mirror shows), and
// renders of the output compared with the source page rendered alone.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "compose/dizgi.h"
#include "pdf/icerik.h"
#include "render/cizici.h"

namespace kolvex::compose::deneme {

struct SayfaTanimi {
  pdf::Dikdortgen media{0, 0, 200, 100};
  std::optional<pdf::Dikdortgen> crop, trim, bleed, art;
  int rotate = 0;
  std::string ek;      // more page entries
  std::string icerik;  // the content; empty for the quadrants
};

// A PDF of these pages; `katalogEki` goes into the catalog, `nesneler` are more objects numbered
// from 100 on (their text as given).
std::string kaynak_pdf(const std::vector<SayfaTanimi>& sayfalar, const std::string& katalogEki = "",
                       const std::vector<std::string>& nesneler = {});

// The source record's defaults for this PDF with `yama` laid over, geometries attached.
nlohmann::json ayarlar(const std::string& pdf, const nlohmann::json& yama);

// composeSheets on the PDF; a failure fails the test and gives "".
std::string diz(const std::string& pdf, const nlohmann::json& ayar, Notlar* notlar = nullptr,
                const DizgiSecenekleri& s = {});
// The failure message of composeSheets ("" when it succeeds).
std::string hata(const std::string& pdf, const nlohmann::json& ayar, const DizgiSecenekleri& s = {});

// The decoded content stream of page `sayfa` (from 0) of a composed file.
std::string sayfa_icerigi(const std::string& pdf, int sayfa);

render::Goruntu ciz(const std::string& pdf, int sayfa, double olcek = 1);
// The mean absolute difference per channel between `b` and the window of `a` at (x, y) of b's size.
double fark(const render::Goruntu& a, int x, int y, const render::Goruntu& b);
render::Goruntu yatay_aynala(const render::Goruntu& g);
// The colour of one pixel as "r,g,b".
std::string renk(const render::Goruntu& g, int x, int y);

// `qpdf --check` on the bytes: its output, and whether it found nothing wrong.
bool qpdf_temiz(const std::string& pdf, std::string* cikti = nullptr);

}  // namespace kolvex::compose::deneme
