// Files dropped on the desktop window: the page names each by name and size, and a file the shell
// saw by its path is answered with a picker token instead of being uploaded.
#include <gtest/gtest.h>

#include "app/komutlar_isler.h"
#include "app/uygulama.h"
#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"

namespace kolvex::deneme {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(BirakilanDosyalar, AdiVeBoyuTutanDiskten) {
  GeciciKlasor klasor;
  std::string pdf = saglam_belge(2);
  dosya_yaz(klasor / "Kartvizit.pdf", pdf);
  dosya_yaz(klasor / "Afiş.png", "png");
  app::Uygulama u;
  **u.birakilanDosyalar.kilitle() = {klasor / "Kartvizit.pdf", klasor / "Afiş.png"};

  struct Durum {
    const char* ad;
    std::optional<std::uint64_t> boyut;
    bool diskten;
  };
  const Durum durumlar[] = {
      {"Kartvizit.pdf", pdf.size(), true},      {"Afiş.png", 3, true},
      {"Kartvizit.pdf", pdf.size() + 1, false},  // another file of the same name
      {"Katalog.pdf", pdf.size(), false},        // not dropped on the window
      {"Kartvizit.pdf", std::nullopt, false},    // a page that sends no size
  };
  app::DosyaTurleriArg arg;
  for (const Durum& d : durumlar) arg.dosyalar.push_back({d.ad, "", d.boyut});
  auto cevap = app::dosya_turleri(u, arg);
  ASSERT_TRUE(cevap);
  const json& liste = std::get<json>(*cevap);
  ASSERT_EQ(liste.size(), std::size(durumlar));
  for (std::size_t i = 0; i < std::size(durumlar); ++i) {
    SCOPED_TRACE(std::string(durumlar[i].ad) + " #" + std::to_string(i));
    EXPECT_EQ(liste[i]["ad"], durumlar[i].ad);
    ASSERT_EQ(liste[i].contains("secim"), durumlar[i].diskten) << liste[i];
    if (!durumlar[i].diskten) continue;
    auto secilen = u.secilenDosyalar.kilitle();
    EXPECT_EQ((*secilen)->at(liste[i]["secim"]), klasor / durumlar[i].ad);
  }
  EXPECT_EQ(liste[0]["tur"], "pdf");
  EXPECT_EQ(liste[1]["tur"], "resim");
}

}  // namespace
}  // namespace kolvex::deneme
