/*
 * Builds test settings and renders face lists as text. is_ayarlari starts from defaultSettings,
 * gives each of the n pages the same geometry with zero bleed, then lays the patch over it with
 * ile. ile replaces whole top-level values, so a nested object in the patch drops the old object's
 * other keys. kur turns a layout failure into a non-fatal test failure and returns an empty list.
 * ozet and sayfa_ozeti share one writer and differ only in how a cell is printed.
 */
#include "ortak.h"

#include <gtest/gtest.h>

#include "imposition/duzen.h"

namespace kolvex::imposition::deneme {

using nlohmann::json;

json is_ayarlari(int n, double w, double h, const json& yama) {
  json a = defaultSettings(n, w, h);
  json geometriler = json::array();
  for (int i = 0; i < n; ++i) geometriler.push_back({{"width", w}, {"height", h}, {"bleed", 0}, {"bos", false}});
  a["pageGeometries"] = geometriler;
  return ile(std::move(a), yama);
}

YuzListesi kur(const json& ayarlar) {
  auto y = layoutFaces(ayarlar);
  EXPECT_TRUE(y) << (y ? "" : y.hata());
  return y ? *y : YuzListesi{};
}

json ile(json a, const json& b) {
  for (auto it = b.begin(); it != b.end(); ++it) a[it.key()] = it.value();
  return a;
}

namespace {

template <class F>
std::string yaz(const YuzListesi& y, F hucre) {
  std::string s;
  for (const auto& yuz : y.yuzler) {
    if (!s.empty()) s += "; ";
    // Each face opens with its sheet and side, e.g. "0F:" or "0B:", and faces are joined by "; ",
    // so two faces read "0F: 0 1; 0B: 1 0".
    s += std::to_string(yuz.sheet) + (yuz.back ? "B:" : "F:");
    for (const auto& h : y.hucreleri(yuz)) s += " " + hucre(h);
  }
  return s;
}

}  // namespace

std::string ozet(const YuzListesi& y) {
  return yaz(y, [](const Hucre& h) { return h.orderIndex < 0 ? std::string("-") : std::to_string(h.orderIndex); });
}

std::string sayfa_ozeti(const YuzListesi& y) {
  return yaz(y, [](const Hucre& h) { return h.page == 0 ? std::string("-") : std::to_string(h.page); });
}

}  // namespace kolvex::imposition::deneme
