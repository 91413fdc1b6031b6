/*
 * Turns one stored field record into an Alan and never fails. Each key is read by its JSON type,
 * and a value that is missing, mistyped or non-finite falls back to a default. Strings outside
 * their known set map to a default choice. alanlar_oku runs alan_oku over the `fields` array, and
 * yuzde_basilir decides for each face whether a field prints.
 */
#include "vdp/alan.h"

#include <algorithm>
#include <cmath>

#include "vdp/barkod_katalogu.h"

namespace kolvex::vdp {

namespace {

// A value that is missing, not a number, NaN or infinite yields the default, so the clamps and
// roundings below always get a finite number.
double sayi(const nlohmann::json& j, const char* ad, double varsayilan) {
  auto it = j.find(ad);
  return it != j.end() && it->is_number() && std::isfinite(it->get<double>()) ? it->get<double>() : varsayilan;
}

bool mantik(const nlohmann::json& j, const char* ad, bool varsayilan) {
  auto it = j.find(ad);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : varsayilan;
}

std::string metin(const nlohmann::json& j, const char* ad, std::string varsayilan = {}) {
  auto it = j.find(ad);
  return it != j.end() && it->is_string() ? it->get<std::string>() : varsayilan;
}

// Clamped to 0..100 before rounding, so 104 gives 100 and 37.6 gives 38.
int yuzde(const nlohmann::json& j, const char* ad, int varsayilan) {
  return static_cast<int>(std::lround(std::clamp(sayi(j, ad, varsayilan), 0.0, 100.0)));
}

}  // namespace

Alan alan_oku(const nlohmann::json& j) {
  Alan a;
  if (!j.is_object()) return a;
  // The symbology is read before the kind because only the `code` kind keeps the stored value;
  // text and image fields carry it along unchanged.
  const std::string tur = metin(j, "kind", "text");
  a.symbology = metin(j, "symbology", "code128");
  if (tur == "text") {
    a.kind = AlanTuru::text;
  } else if (tur == "image") {
    a.kind = AlanTuru::image;
  } else {
    a.kind = AlanTuru::code;
    if (tur == "qr")
      a.symbology = "qrcode";
    else if (tur != "code")
      a.symbology = "code128";
  }
  // The lookup replaces an id that matches no entry with the first catalogue entry's id. `s` also
  // sets the showValue default below, so 2D codes hide their value unless told otherwise.
  const Sembologi& s = sembologi(a.symbology);
  a.symbology = std::string(s.id);
  a.id = metin(j, "id");
  a.name = metin(j, "name", a.kind == AlanTuru::text ? "Metin" : a.kind == AlanTuru::code ? "Barkod" : "Görsel");
  a.kalip = metin(j, "template");
  a.x = sayi(j, "x", 0);
  a.y = sayi(j, "y", 0);
  a.w = std::max(1.0, sayi(j, "w", a.w));
  a.h = std::max(1.0, sayi(j, "h", a.h));
  // Rounded to the nearest quarter turn and wrapped into 0..270. For example, 100 gives 90, 450
  // gives 5 % 4 = 1 and so 90, and -90 gives -1 and then 270.
  const long r = std::lround(sayi(j, "rotation", 0) / 90) % 4;
  a.rotation = static_cast<int>((r + 4) % 4) * 90;
  a.size = sayi(j, "size", 10);
  // A zero or negative size falls back to 10 pt; there is no upper bound.
  if (a.size <= 0) a.size = 10;
  a.bold = mantik(j, "bold", false);
  a.italic = mantik(j, "italic", false);
  a.underline = mantik(j, "underline", false);
  const std::string hiza = metin(j, "align", "center");
  a.align = hiza == "left" ? Hiza::left : hiza == "right" ? Hiza::right : Hiza::center;
  if (auto it = j.find("color"); it != j.end() && it->is_object()) {
    a.color = {yuzde(*it, "c", 0), yuzde(*it, "m", 0), yuzde(*it, "y", 0), yuzde(*it, "k", 100)};
  } else if (auto g = j.find("gray"); g != j.end() && g->is_number()) {
    // Gray 1 is white and gray 0 is black, so 0.25 gives (1 - 0.25) * 100 = K 75.
    a.color = {0, 0, 0, static_cast<int>(std::lround((1 - std::clamp(g->get<double>(), 0.0, 1.0)) * 100))};
  }
  a.autoShrink = mantik(j, "autoShrink", true);
  a.cokSatir = mantik(j, "cokSatir", false);
  a.satirAraligi = std::clamp(sayi(j, "satirAraligi", 1.2), 0.8, 3.0);
  a.harf = metin(j, "harf");
  if (a.harf != "buyuk" && a.harf != "kucuk" && a.harf != "bas") a.harf.clear();
  a.font = metin(j, "font", "dejavu-sans");
  if (a.font.empty()) a.font = "dejavu-sans";
  a.showValue = mantik(j, "showValue", !s.twoD);
  a.quiet = std::clamp(sayi(j, "quiet", 2), 0.0, 30.0);
  a.background = mantik(j, "background", true);
  const std::string fit = metin(j, "fit", "contain");
  a.fit = fit == "cover" ? Sigdirma::cover : fit == "stretch" ? Sigdirma::stretch : Sigdirma::contain;
  const std::string yuz = metin(j, "yuz", "ikisi");
  a.yuz = yuz == "on" ? Yuz::on : yuz == "arka" ? Yuz::arka : Yuz::ikisi;
  return a;
}

std::vector<Alan> alanlar_oku(const nlohmann::json& vdp) {
  std::vector<Alan> o;
  if (!vdp.is_object()) return o;
  auto it = vdp.find("fields");
  if (it == vdp.end() || !it->is_array()) return o;
  for (const auto& f : *it)
    if (f.is_object()) o.push_back(alan_oku(f));
  return o;
}

bool yuzde_basilir(const Alan& a, bool arka) { return a.yuz == Yuz::ikisi || (a.yuz == (arka ? Yuz::arka : Yuz::on)); }

}  // namespace kolvex::vdp
