// Layout files: the text written, the reader's checks, and what opening one into a job changes.
#include <gtest/gtest.h>

#include <fstream>

#include "common/ozet.h"
#include "imposition/ayarlar.h"
#include "ortak.h"
#include "workspace/duzen_dosyasi.h"

namespace kolvex::workspace {
namespace {

using nlohmann::json;

// Both digests are 64 characters long, the length of a hex SHA-256, and differ from each other; a
// shorter value such as "kisa" is dropped when the file is read.
const std::string kOzetA(64, 'A');
const std::string kOzetB(64, 'B');

// Settings for two A4 pages in reverse order, five of page 0 and two columns, which differ from
// the defaults in several of the keys a patch copies.
json is_ayarlari() {
  json a = imposition::defaultSettings(2, 210, 297);
  a["order"] = {1, 0};
  a["quantities"] = {{"0", 5}};
  a["cols"] = 2;
  a["pageGeometries"] = json::array({{{"width", 210}, {"height", 297}}, {{"width", 210}, {"height", 297}}});
  return a;
}

// The file name is the PDF's name with "_duzen.json" appended. The text starts with the app key at
// two-space indentation, and reading it back returns the same settings and hash.
TEST(DuzenDosyasi, YazilanGeriOkunur) {
  EXPECT_EQ(duzen_dosyasi_adi("Broşür.pdf"), "Broşür.pdf_duzen.json");
  const json a = is_ayarlari();
  const std::string metin = layoutFileText(a, kOzetA);
  EXPECT_EQ(metin.substr(0, 23), "{\n  \"app\": \"Kolvex\",\n  ") << "two-space indentation, app first";
  auto d = layoutFileRead(metin);
  ASSERT_TRUE(d) << d.hata();
  EXPECT_EQ(d->config, a);
  EXPECT_EQ(d->pdfOzeti, kOzetA);
}

// Text that does not parse, is not an object, nests too deeply or is over the size limit gives
// kDuzenBozuk. Text that parses but has the wrong version type, version value, app or backup kind,
// or no config, gives kDuzenGecersiz. An app named "Zembra" is read, and a malformed hash reads as
// empty.
TEST(DuzenDosyasi, OkuyucununDenetimleri) {
  struct Durum {
    const char* ad;
    std::string metin;
    const char* ileti;  // null: read
  };
  const Durum durumlar[] = {
      {"json degil", "{\"app\":", kDuzenBozuk},
      {"dizi", "[1,2]", kDuzenBozuk},
      {"cok derin", std::string(100000, '['), kDuzenBozuk},
      {"surum 1", R"({"app":"Kolvex","version":1,"config":{}})", kDuzenGecersiz},
      {"surum metin", R"({"app":"Kolvex","version":"2","config":{}})", kDuzenGecersiz},
      {"baska program", R"({"app":"Baska","version":2,"config":{}})", kDuzenGecersiz},
      {"config yok", R"({"app":"Kolvex","version":2})", kDuzenGecersiz},
      {"yedek", R"({"app":"Kolvex","tur":"yedek","surum":1})", kDuzenGecersiz},
      {"zembra", R"({"app":"Zembra","version":2,"config":{"cols":3}})", nullptr},
      {"ozet bozuk", R"({"app":"Kolvex","version":2,"config":{},"pdfOzeti":"kisa"})", nullptr},
  };
  for (const Durum& d : durumlar) {
    auto r = layoutFileRead(d.metin);
    if (d.ileti) {
      ASSERT_FALSE(r) << d.ad;
      EXPECT_EQ(r.hata(), d.ileti) << d.ad;
    } else {
      ASSERT_TRUE(r) << d.ad << ": " << r.hata();
      EXPECT_TRUE(r->pdfOzeti.empty()) << d.ad;
    }
  }
  // One byte past kDuzenDosyasiSiniri is refused as broken even when every byte is a space.
  EXPECT_EQ(layoutFileRead(std::string(kDuzenDosyasiSiniri + 1, ' ')).hata(), kDuzenBozuk);
}

// With the same hash, order, quantities and cols are copied, and an unknown pattern is replaced by
// "unique". Page geometries are never copied, so the job keeps its own.
TEST(DuzenDosyasi, AyniPdfHepsiniBaskaPdfYalnizDuzeni) {
  json kaydedilen = is_ayarlari();
  kaydedilen["cols"] = 4;
  kaydedilen["pattern"] = "bilinmeyen";
  kaydedilen["pageGeometries"] = json::array({{{"width", 100}, {"height", 100}}});
  const DuzenDosyasi dosya{kaydedilen, kOzetA};

  json is = imposition::defaultSettings(3, 210, 297);
  is["pageGeometries"] = json::array({{{"width", 210}, {"height", 297}}});

  auto ayni = layoutFilePatch(dosya, is, kOzetA);
  EXPECT_TRUE(ayni.ayniPdf);
  EXPECT_EQ(ayni.yama["order"], kaydedilen["order"]);
  EXPECT_EQ(ayni.yama["quantities"], kaydedilen["quantities"]);
  EXPECT_EQ(ayni.yama["cols"], 4);
  EXPECT_EQ(ayni.yama["pattern"], "unique");
  EXPECT_FALSE(ayni.yama.contains("pageGeometries")) << "the job keeps its own page geometries";

  // Same page sizes but another file: only the layout.
  for (const std::string& ozet : {kOzetB, std::string()}) {
    // A stored file with an empty hash is not treated as the same PDF, even against a real hash.
    auto baska = layoutFilePatch(ozet.empty() ? DuzenDosyasi{kaydedilen, ""} : dosya, is, ozet.empty() ? kOzetA : ozet);
    EXPECT_FALSE(baska.ayniPdf);
    EXPECT_EQ(baska.yama["cols"], 4);
    // The order is either left out of the patch or equal to the job's own.
    EXPECT_EQ(baska.yama.value("order", is["order"]), is["order"]) << "the job's page order kept";
    EXPECT_FALSE(baska.yama.contains("quantities"));
    EXPECT_FALSE(baska.yama.contains("pageGeometries"));
  }
}

// The hash matches common::sha256_onaltilik over the whole content, and a missing file gives an
// error.
TEST(DuzenDosyasi, DosyaOzeti) {
  deneme::GeciciKlasor klasor;
  const std::string icerik(3u << 20, 'x');  // more than one piece
  std::ofstream(klasor.yol() / "a.pdf", std::ios::binary) << icerik;
  auto o = dosya_ozeti(klasor.yol() / "a.pdf");
  ASSERT_TRUE(o) << o.hata();
  EXPECT_EQ(*o, common::sha256_onaltilik(icerik));
  EXPECT_FALSE(dosya_ozeti(klasor.yol() / "yok.pdf"));
}

// The fuzzer's seeds and the crashes it found are read here too.
TEST(DuzenDosyasi, FuzzTohumlari) {
  // Either folder may be absent. Every file found in them must read without an error.
  for (const char* klasor : {"fuzz/korpus/duzen", "fuzz/cokmeler/duzen"}) {
    std::filesystem::path yol = std::filesystem::path(KOLVEX_KAYNAK_DIZINI) / klasor;
    if (!std::filesystem::exists(yol)) continue;
    for (const auto& d : std::filesystem::directory_iterator(yol)) {
      std::ifstream f(d.path(), std::ios::binary);
      const std::string metin((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      EXPECT_TRUE(layoutFileRead(metin)) << d.path();
    }
  }
}

}  // namespace
}  // namespace kolvex::workspace
