/*
 * Opens a backup by scanning it once, without building a JSON tree, and later parses single
 * members or jobs from the byte ranges that scan found. YedekOkuyucu::ac feeds the file to
 * Tarayici piece by piece, keeps its three range lists and checks app, tur and surum. coz is
 * reached through uye and is. It reads a range back, puts a {"$dosya": i} reference where each
 * long string stood, and turns short {"$b64"} strings into binary. baytlari_yaz then hands bytes
 * on, from memory or decoded from the file. Each read reopens yol_, so the ranges hold only while
 * the file is unchanged after ac.
 */
#include "workspace/yedek_okuma.h"

#include <algorithm>
#include <fstream>

#include "common/base64.h"
#include "common/json_okuma.h"

namespace kolvex::workspace {

namespace {

// ac reads 16 MiB per loop. A string or token cut between two pieces is handled because Tarayici
// keeps its state from one besle call to the next.
constexpr std::size_t kParca = 16u << 20;
constexpr std::size_t kDilim = 4u << 20;  // a multiple of 4: Base64 decodes slice by slice

bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The scan: strings (with escapes) and nesting only. Members of the top-level object and elements
// of its `isler` array are recorded by their ranges; so is every long string that directly follows
// the key "$b64".
class Tarayici {
 public:
  // uyeler maps each top-level key to its value's range, and the last occurrence of a duplicate
  // key wins. isler and uzunlar are filled in file order, which the lower_bound in coz relies on.
  std::map<std::string, Aralik, std::less<>> uyeler;
  std::vector<Aralik> isler, uzunlar;
  bool bozuk = false;

  void besle(const char* p, std::size_t n, std::uint64_t taban) {
    for (std::size_t i = 0; i < n && !bozuk; ++i) karakter(p[i], taban + i);
  }
  bool bitti() const { return !bozuk && derinlik_ == 0 && kapandi_ && !uyeler.empty(); }

 private:
  // Inside a string, a backslash makes the next character unable to end it. metin_ keeps the raw
  // characters, escapes included, up to 65 of them, which is enough to compare keys such as
  // "isler" and "$b64".
  void karakter(char c, std::uint64_t k) {
    if (metinde_) {
      if (kacis_) {
        kacis_ = false;
      } else if (c == '\\') {
        kacis_ = true;
      } else if (c == '"') {
        metinde_ = false;
        metin_bitti(k);
        // son_ always points just past the last non-blank token, so a member or job range ends at
        // its own last character and leaves trailing blanks and the comma out.
        son_ = k + 1;
        return;
      }
      if (metin_.size() <= 64) metin_ += c;
      return;
    }
    if (bosluk(c)) return;
    if (kapandi_) {
      bozuk = true;  // anything after the closing brace
      return;
    }
    // The first non-blank character after a top-level ':' starts the member's value. Otherwise
    // uyeBas_ stays 0, which is never a real start because the opening brace comes first.
    if (deger_bekleniyor_ && derinlik_ == 1) {
      uyeBas_ = k;
      deger_bekleniyor_ = false;
    }
    if (derinlik_ == 2 && islerde_ && eleman_bekleniyor_ && c != ']') {
      elemanBas_ = k;
      eleman_bekleniyor_ = false;
      elemanVar_ = true;
    }
    // Any token other than a string clears the flag, so only a string that directly follows
    // "$b64": can be taken as long.
    if (c != '"') b64Anahtari_ = false;
    switch (c) {
      case '"':
        metinde_ = true;
        metin_.clear();
        metinBas_ = k + 1;
        return;
      case ':':
        if (derinlik_ == 1) {
          deger_bekleniyor_ = true;
          islerde_ = anahtar_ == "isler";
        }
        // sonMetin_ is the string just before this ':', since every other token clears it below.
        // So {"$b64": …} arms the flag for the value that follows.
        b64Anahtari_ = sonMetin_ == "$b64";
        break;
      case '{':
      case '[':
        if (derinlik_ == 0 && c != '{') bozuk = true;
        if (derinlik_ == 1 && islerde_ && c == '[') eleman_bekleniyor_ = true;
        if (++derinlik_ > common::kJsonDerinlikSiniri) bozuk = true;
        break;
      case '}':
      case ']':
        if (derinlik_ == 0) {
          bozuk = true;
          return;
        }
        if (derinlik_ == 2 && islerde_ && c == ']') eleman_bitti();
        // The brace closing the top-level object ends its last member; from then on kapandi_ makes
        // any non-blank character an error.
        if (derinlik_ == 1) {
          uye_bitti();
          kapandi_ = true;
        }
        --derinlik_;
        break;
      case ',':
        if (derinlik_ == 1) uye_bitti();
        if (derinlik_ == 2 && islerde_) {
          eleman_bitti();
          eleman_bekleniyor_ = true;
        }
        break;
      default: break;
    }
    sonMetin_.clear();
    son_ = k + 1;
  }

  // A key is a depth-1 string seen while no value is pending or started. A long string is stored
  // as [first character, closing quote): opened by a quote at offset 99 and closed at 2000100, it
  // gives {100, 2000100}, and 2000000 bytes is more than kUzunMetin.
  void metin_bitti(std::uint64_t k) {
    if (derinlik_ == 1 && !deger_bekleniyor_ && uyeBas_ == 0) anahtar_ = metin_;
    if (k - metinBas_ > kUzunMetin && b64Anahtari_) uzunlar.push_back({metinBas_, k});
    b64Anahtari_ = false;
    sonMetin_ = metin_;
  }
  void uye_bitti() {
    if (uyeBas_ != 0 && !anahtar_.empty()) uyeler[anahtar_] = {uyeBas_, son_};
    uyeBas_ = 0;
    anahtar_.clear();
    islerde_ = false;
  }
  void eleman_bitti() {
    if (elemanVar_) isler.push_back({elemanBas_, son_});
    elemanVar_ = false;
    if (isler.size() > kYedekIsSiniri) bozuk = true;
  }

  std::size_t derinlik_ = 0;
  bool metinde_ = false, kacis_ = false, kapandi_ = false;
  bool deger_bekleniyor_ = false, islerde_ = false, eleman_bekleniyor_ = false, elemanVar_ = false,
       b64Anahtari_ = false;
  std::string metin_, anahtar_, sonMetin_;
  std::uint64_t metinBas_ = 0, uyeBas_ = 0, son_ = 0, elemanBas_ = 0;
};

// Reads [bas, son) through a new stream. An empty range gives an empty string; a range running
// past the end of the file fails on the short read.
std::optional<std::string> oku(const std::filesystem::path& yol, Aralik a) {
  std::ifstream f(yol, std::ios::binary);
  if (!f || a.son < a.bas) return std::nullopt;
  std::string s(a.son - a.bas, '\0');
  f.seekg(static_cast<std::streamoff>(a.bas));
  if (!f.read(s.data(), static_cast<std::streamsize>(s.size()))) return std::nullopt;
  return s;
}

// Every {"$b64": text} becomes {"$b64": {"$bayt": bytes as a JSON binary}}; the references to long
// strings stay as they are.
bool baytlari_coz(nlohmann::json& j) {
  if (j.is_object()) {
    if (j.size() == 1 && j.contains("$b64") && j["$b64"].is_string()) {
      auto b = common::base64_coz(j["$b64"].get<std::string>());
      if (!b) return false;
      j["$b64"] = nlohmann::json::binary(std::vector<std::uint8_t>(b->begin(), b->end()));
      return true;
    }
    for (auto& [_, d] : j.items())
      if (!baytlari_coz(d)) return false;
  } else if (j.is_array()) {
    for (auto& d : j)
      if (!baytlari_coz(d)) return false;
  }
  return true;
}

}  // namespace

common::Sonuc<YedekOkuyucu> YedekOkuyucu::ac(const std::filesystem::path& yol) {
  std::ifstream f(yol, std::ios::binary);
  if (!f) return common::Basarisiz{std::string(kYedekOkunamadi)};
  Tarayici t;
  std::string parca(kParca, '\0');
  std::uint64_t taban = 0;
  while (f && !t.bozuk) {
    f.read(parca.data(), static_cast<std::streamsize>(parca.size()));
    auto n = static_cast<std::size_t>(f.gcount());
    if (n == 0) break;
    t.besle(parca.data(), n, taban);
    taban += n;
  }
  const bool tamam = t.bitti();
  YedekOkuyucu y;
  y.yol_ = yol;
  y.uyeler_ = std::move(t.uyeler);
  y.isler_ = std::move(t.isler);
  y.uzunlar_ = std::move(t.uzunlar);
  // The checks come before the scan's verdict: a layout file or another program's file is named
  // as such even when it is damaged further on.
  auto metin = [&](const char* ad) -> std::optional<nlohmann::json> {
    auto u = y.uye(ad);
    return u ? std::optional(*u) : std::nullopt;
  };
  auto app = metin("app");
  // An incomplete scan with no app member is reported as unreadable rather than as another
  // program's file.
  if (!tamam && (!app || app->is_null())) return common::Basarisiz{std::string(kYedekOkunamadi)};
  if (!app || *app != "Kolvex") return common::Basarisiz{std::string(kYedekDegil)};
  auto tur = metin("tur");
  if (!tur || *tur != "yedek") return common::Basarisiz{std::string(kYedekDuzenDosyasi)};
  auto surum = metin("surum");
  if (!surum || !surum->is_number() || surum->get<double>() > 1) return common::Basarisiz{std::string(kYedekYeni)};
  // A file cut short after its app, tur and surum members passes every check above and fails only
  // here.
  if (!tamam) return common::Basarisiz{std::string(kYedekOkunamadi)};
  return y;
}

std::optional<nlohmann::json> YedekOkuyucu::coz(Aralik a) const {
  // The range's text with every long string in it replaced by a reference.
  std::string metin;
  std::uint64_t k = a.bas;
  // Because uzunlar_ is in file order, this finds the first long string starting at or after the
  // range; the loop takes those that also end inside it.
  auto ilk = std::lower_bound(uzunlar_.begin(), uzunlar_.end(), a.bas,
                              [](const Aralik& u, std::uint64_t v) { return u.bas < v; });
  for (auto u = ilk; u != uzunlar_.end() && u->son <= a.son; ++u) {
    if (u->bas - 1 - k + metin.size() > kYedekUyeSiniri) return std::nullopt;
    auto once = oku(yol_, {k, u->bas - 1});
    if (!once) return std::nullopt;
    metin += *once;
    // The string, quotes included, becomes a reference to its index in uzunlar_. For example,
    // "$b64":"AAAA…" is parsed as "$b64":{"$dosya":3}.
    metin += "{\"$dosya\":" + std::to_string(u - uzunlar_.begin()) + "}";
    k = u->son + 1;
  }
  if (a.son - k + metin.size() > kYedekUyeSiniri) return std::nullopt;
  auto kalan = oku(yol_, {k, a.son});
  if (!kalan) return std::nullopt;
  metin += *kalan;
  auto j = common::json_coz(metin);
  if (!j || !baytlari_coz(*j)) return std::nullopt;
  return std::move(*j);
}

// A member absent from the file is null, not a failure; one whose range will not parse gives the
// unreadable-file message.
common::Sonuc<nlohmann::json> YedekOkuyucu::uye(const std::string& ad) const {
  auto it = uyeler_.find(ad);
  if (it == uyeler_.end()) return nlohmann::json();
  auto j = coz(it->second);
  if (!j) return common::Basarisiz{std::string(kYedekOkunamadi)};
  return std::move(*j);
}

std::optional<nlohmann::json> YedekOkuyucu::is(std::size_t i) const {
  if (i >= isler_.size()) return std::nullopt;
  return coz(isler_[i]);
}

// A binary value comes from a short string that coz decoded; an object is a reference to a long
// string left in the file.
bool YedekOkuyucu::bayt_mi(const nlohmann::json& d) {
  return d.is_object() && d.size() == 1 && d.contains("$b64") && (d["$b64"].is_binary() || d["$b64"].is_object());
}

bool YedekOkuyucu::baytlari_yaz(const nlohmann::json& d, const BaytYazici& yaz) const {
  if (!bayt_mi(d)) return false;
  const nlohmann::json& b = d["$b64"];
  if (b.is_binary()) {
    const auto& v = b.get_binary();
    return yaz(std::string_view(reinterpret_cast<const char*>(v.data()), v.size()));
  }
  auto no = b.find("$dosya");
  if (no == b.end() || !no->is_number_unsigned() || no->get<std::size_t>() >= uzunlar_.size()) return false;
  const Aralik a = uzunlar_[no->get<std::size_t>()];
  if ((a.son - a.bas) % 4) return false;
  // A 10 MiB string is read as slices of 4, 4 and 2 MiB, and each slice is decoded and handed to
  // yaz. The first failed read, decode or write returns false, after the earlier slices have
  // already been handed on.
  for (std::uint64_t k = a.bas; k < a.son; k += kDilim) {
    auto dilim = oku(yol_, {k, std::min<std::uint64_t>(a.son, k + kDilim)});
    if (!dilim) return false;
    auto bayt = common::base64_coz(*dilim);
    if (!bayt || !yaz(*bayt)) return false;
  }
  return true;
}

}  // namespace kolvex::workspace
