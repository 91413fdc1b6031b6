// The table of settings keys against what reads it elsewhere: the interface's list of key names,
// the labelled choice lists of the panels, and the typed reader of a new job's record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "imposition/ayar_tablosu.h"
#include "imposition/dogrulama.h"

namespace kolvex::imposition {
namespace {

std::set<std::string> tablodaki_adlar() {
  std::set<std::string> adlar;
  for (const auto& r : ayar_anahtarlari()) adlar.insert(std::string(r.ad));
  return adlar;
}

TEST(AyarTablosu, ArayuzunAnahtarListesiTabloylaAyni) {
  std::ifstream g(std::filesystem::path(KOLVEX_KAYNAK_DIZINI) / "ui/src/imposition/ayarAnahtarlari.ts");
  std::stringstream s;
  s << g.rdbuf();
  const std::string metin = s.str();
  const auto bas = metin.find("["), son = metin.find("] as const");
  ASSERT_NE(bas, std::string::npos);
  ASSERT_NE(son, std::string::npos);
  const std::string liste = metin.substr(bas, son - bas);
  std::set<std::string> arayuz;
  static const std::regex ad(R"('([A-Za-z]+)')");
  for (std::sregex_iterator i(liste.begin(), liste.end(), ad), bitis; i != bitis; ++i) arayuz.insert((*i)[1]);
  EXPECT_EQ(arayuz, tablodaki_adlar());
}

// Each choice the panels label is a spelling the table allows, and every spelling that is not an
// alias has its label.
TEST(AyarTablosu, EtiketliSecimlerTablonunYazimlari) {
  for (const auto& [anahtar, liste] : secenek_etiketleri().items()) {
    const AyarAnahtari* r = ayar_anahtari(anahtar);
    if (!r || r->tur != Tur::secim) continue;
    std::set<std::string> etiketli, tablo;
    for (const auto& s : liste) etiketli.insert(s["deger"].get<std::string>());
    for (const auto& s : r->secenekler)
      if (secim_adi(*r, s.deger) == s.ad) tablo.insert(std::string(s.ad));
    EXPECT_EQ(etiketli, tablo) << anahtar;
  }
}

// A field of the typed view always has a default of its kind, so a record without the key reads
// as a new job's would; a new job's record reads back as the defaults and passes the check.
TEST(AyarTablosu, YeniIsinKaydiVarsayilanlarlaOkunur) {
  const json yeni = defaultSettings(2, 210, 297);
  const Ayar a = ayar_oku(yeni);
  for (const auto& r : ayar_anahtarlari()) {
    if (!r.alan.yaz) continue;
    auto bos = okunan_deger(r, json::object());
    ASSERT_TRUE(bos) << r.ad << ": no default of its kind";
    if (r.ad == "sw" || r.ad == "sh" || r.ad == "w" || r.ad == "h") continue;
    EXPECT_EQ(r.alan.oku(a), *bos) << r.ad;
  }
  EXPECT_TRUE(validateSettings(yeni).empty());
}

}  // namespace
}  // namespace kolvex::imposition
