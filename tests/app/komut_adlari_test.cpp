// The interface names every command of the table and every event the native side sends, and no
// other: the names of the bridge's two maps against the command table and the events published.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/komut.h"

namespace kolvex::app {
namespace {

namespace fs = std::filesystem;
using Adlar = std::set<std::string>;

const fs::path kKok = KOLVEX_KAYNAK_DIZINI;

std::string dosya_oku(const fs::path& yol) {
  std::ifstream g(yol, std::ios::binary);
  std::stringstream s;
  s << g.rdbuf();
  return s.str();
}

// The members of `export interface <ad> {` in a TypeScript file: the names at the interface's own
// depth, one a line, comments skipped.
Adlar arayuz_uyeleri(const std::string& metin, const std::string& ad) {
  const std::string bas = "export interface " + ad + " {";
  const auto konum = metin.find(bas);
  if (konum == std::string::npos) return {};
  static const std::regex uye(R"(^\s*([A-Za-z_][A-Za-z0-9_]*)\??\s*:)");
  Adlar adlar;
  int derinlik = 1;
  std::istringstream satirlar(metin.substr(konum + bas.size()));
  for (std::string satir; derinlik > 0 && std::getline(satirlar, satir);) {
    if (auto yorum = satir.find("//"); yorum != std::string::npos) satir.resize(yorum);
    std::smatch m;
    if (derinlik == 1 && std::regex_search(satir, m, uye)) adlar.insert(m[1]);
    for (char c : satir) derinlik += c == '{' ? 1 : c == '}' ? -1 : 0;
  }
  return adlar;
}

// Every event the native side sends: the first argument of each `yayinla(` call, a string or a
// constant defined as one, and the event every stream opens with.
Adlar yerel_olaylar() {
  std::map<std::string, std::string> sabitler;
  std::vector<std::string> metinler;
  for (const auto& g : fs::recursive_directory_iterator(kKok / "native")) {
    const auto uzanti = g.path().extension();
    if (uzanti != ".cpp" && uzanti != ".h") continue;
    metinler.push_back(dosya_oku(g.path()));
    static const std::regex sabit(R"re(\b(k[A-Z]\w*)\s*=\s*"([a-z_]+)")re");
    for (std::sregex_iterator i(metinler.back().begin(), metinler.back().end(), sabit), son; i != son; ++i)
      sabitler[(*i)[1]] = (*i)[2];
  }
  static const std::regex cagri(R"re(\byayinla\(\s*("([a-z_]+)"|\w+))re");
  static const std::regex acilis(R"re("event: ([a-z_]+)\\n)re");
  Adlar adlar;
  for (const auto& metin : metinler) {
    for (std::sregex_iterator i(metin.begin(), metin.end(), cagri), son; i != son; ++i) {
      const std::string arguman = (*i)[1];
      if ((*i)[2].matched) {
        adlar.insert((*i)[2]);
      } else if (auto s = sabitler.find(arguman); s != sabitler.end()) {
        adlar.insert(s->second);
      } else if (arguman != "std") {  // the declaration `yayinla(std::string ad, …)`
        ADD_FAILURE() << "event name not readable: yayinla(" << arguman;
      }
    }
    for (std::sregex_iterator i(metin.begin(), metin.end(), acilis), son; i != son; ++i) adlar.insert((*i)[1]);
  }
  return adlar;
}

void ayni_olmali(const Adlar& arayuz, const Adlar& yerel, const char* tur) {
  for (const auto& ad : arayuz)
    EXPECT_TRUE(yerel.count(ad)) << tur << " \"" << ad << "\" is in the interface's map but not on the native side";
  for (const auto& ad : yerel)
    EXPECT_TRUE(arayuz.count(ad)) << tur << " \"" << ad << "\" is on the native side but not in the interface's map";
}

TEST(KomutAdlari, ArayuzunHaritasiKomutTablosuylaAyni) {
  Adlar tablo;
  for (const auto& k : komut_tablosu()) tablo.emplace(k.ad);
  const Adlar harita = arayuz_uyeleri(dosya_oku(kKok / "ui/src/bridge/komutTurleri.ts"), "Komutlar");
  ASSERT_FALSE(harita.empty());
  ayni_olmali(harita, tablo, "command");
}

TEST(KomutAdlari, ArayuzunOlaylariYerelOlaylarlaAyni) {
  const Adlar harita = arayuz_uyeleri(dosya_oku(kKok / "ui/src/bridge/olayTurleri.ts"), "OlayVerileri");
  ASSERT_FALSE(harita.empty());
  ayni_olmali(harita, yerel_olaylar(), "event");
}

}  // namespace
}  // namespace kolvex::app
