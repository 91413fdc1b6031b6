// A job library on a fresh data folder, with stored PDFs built from text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "imposition/geometri.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "store/kaynak_depo.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

class KutuphaneTesti : public ::testing::Test {
 protected:
  deneme::GeciciKlasor veri;
  Kutuphane k{veri.yol()};

  // A PDF of `sayfa` pages stored under `id`.
  void pdf_koy(const std::string& id, int sayfa = 2) {
    std::string pdf = deneme::saglam_belge(sayfa);
    ASSERT_TRUE(store::parca_yaz(k.depo(), id, 0, pdf, std::nullopt, std::nullopt));
    ASSERT_TRUE(store::bitir(k.depo(), id, pdf.size()));
  }
  // A stored job of `sayfa` pages created at `olusma`; the stored job is returned.
  json is_koy(const std::string& id, const std::string& ad, std::int64_t olusma, int sayfa = 2) {
    pdf_koy(id, sayfa);
    json is = {{"id", id},
               {"name", ad},
               {"created", olusma},
               {"source", {{"name", ad}, {"pageCount", sayfa}, {"geometriSurumu", imposition::kGeometriSurumu}}},
               {"config", {{"mode", "none"}, {"order", json::array()}}}};
    for (int i = 1; i <= sayfa; ++i) is["config"]["order"].push_back(i);
    auto s = k.saveNewJob(is, olusma);
    EXPECT_TRUE(s) << (s ? "" : s.hata());
    return s ? *s : json();
  }
  bool pdf_var(const std::string& id) { return std::filesystem::exists(*store::dosya_yolu(k.depo(), id)); }
};

// 15 March and 15 July of `yil`, noon UTC: inside the year in every time zone.
inline std::int64_t mart(int yil) {
  return (static_cast<std::int64_t>(yil - 1970) * 365 + (yil - 1969) / 4 + 73) * 86400000LL + 43200000;
}
inline std::int64_t temmuz(int yil) { return mart(yil) + 122LL * 86400000; }

}  // namespace kolvex::workspace
