// One row of the command table and what a handler receives and returns. A JSON command's
// arguments are decoded by its row before the handler runs; a raw command gets the body and the
// x-… headers, read by the rules in basliklar.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"

namespace kolvex::app {
struct Uygulama;
}

namespace kolvex::app {

// A raw result, delivered to the page as a binary buffer.
struct Ham {
  std::string bayt;
};
// null, a JSON value or raw bytes.
using Yanit = std::variant<std::nullptr_t, nlohmann::json, Ham>;
// The result or the one Turkish sentence for the user.
using KomutSonucu = common::Sonuc<Yanit>;

enum class Govde { Json, Ham };
// Where a command runs: as a task (the rule), or on the thread that received the call, for the
// few commands that must answer at once.
enum class Calisma { AlanIplik, Gorev };

// Missing or mistyped JSON arguments; answered with the shell's decoding message.
struct ArgumanHatasi : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Typed access to a JSON argument object. Every reader throws ArgumanHatasi; "secimli" readers
// take null or an absent key as nothing.
class Argumanlar {
 public:
  explicit Argumanlar(const nlohmann::json& nesne);
  std::string metin(const char* ad) const;
  std::uint64_t u64(const char* ad) const;
  std::optional<std::uint64_t> u64_secimli(const char* ad) const;
  std::uint32_t u32(const char* ad) const;
  std::optional<std::uint32_t> u32_secimli(const char* ad) const;
  bool mantik(const char* ad) const;
  double sayi(const char* ad) const;
  std::vector<std::string> metinler(const char* ad) const;
  std::vector<double> sayilar(const char* ad) const;
  std::optional<std::vector<double>> sayilar_secimli(const char* ad) const;
  const nlohmann::json& deger(const char* ad) const;
  const nlohmann::json* deger_secimli(const char* ad) const { return bul(ad); }
  std::optional<std::string> metin_secimli(const char* ad) const;
  std::optional<double> sayi_secimli(const char* ad) const;
  std::optional<bool> mantik_secimli(const char* ad) const;
  // A JSON object; the "secimli" form gives null for an absent key.
  const nlohmann::json& nesne(const char* ad) const;
  const nlohmann::json* nesne_secimli(const char* ad) const;

 private:
  const nlohmann::json* bul(const char* ad) const;
  const nlohmann::json& nesne_;
};

// The body and headers of a raw command.
class HamIstek {
 public:
  HamIstek(std::string govde, std::vector<std::pair<std::string, std::string>> basliklar)
      : govde(std::move(govde)), basliklar_(std::move(basliklar)) {}

  std::string govde;

  // The header as ASCII text, absent when missing or holding a byte ≥ 0x80.
  std::optional<std::string_view> metin(std::string_view ad) const;
  // An unsigned decimal header; absent when missing or unreadable.
  std::optional<std::uint64_t> sayi(std::string_view ad) const;
  // A percent-encoded free-text header, decoded and cleaned; empty when absent.
  std::string yuzdeli(std::string_view ad) const;

 private:
  std::vector<std::pair<std::string, std::string>> basliklar_;
};

// What reaches a row: the JSON argument (null without a body) or a raw body.
using Istek = std::variant<nlohmann::json, HamIstek>;

struct Komut {
  std::string_view ad;
  Govde govde;
  Calisma calisma;
  // Raw commands: the command's own message when it is called with a JSON body.
  std::string_view jsonIleMesaj;
  // The largest body accepted, and the command's message beyond it.
  std::size_t enCokGovde;
  std::string_view buyukMesaj;
  std::function<KomutSonucu(Uygulama&, Istek&)> calistir;
};

inline constexpr std::size_t kJsonGovdeSiniri = 16u << 20;
// A handler, or the blocking work it waits for, that died.
inline constexpr std::string_view kYaridaKaldi = "İşlem yarıda kaldı.";
inline constexpr std::string_view kBuyukGovde = "İstek çok büyük.";

// A JSON command whose argument type A decodes itself with `static A oku(const Argumanlar&)`; it
// runs as a task unless the row says otherwise.
template <class A>
Komut json_komutu(std::string_view ad, KomutSonucu (*isle)(Uygulama&, const A&), Calisma calisma = Calisma::Gorev) {
  return Komut{
      ad, Govde::Json, calisma, {}, kJsonGovdeSiniri, kBuyukGovde, [isle](Uygulama& u, Istek& istek) -> KomutSonucu {
        const auto& j = std::get<nlohmann::json>(istek);
        static const nlohmann::json bos = nlohmann::json::object();
        A a = A::oku(Argumanlar(j.is_null() ? bos : j));
        return isle(u, a);
      }};
}

// A JSON command without arguments.
Komut bos_komut(std::string_view ad, KomutSonucu (*isle)(Uygulama&), Calisma calisma = Calisma::Gorev);

// A raw command.
Komut ham_komut(std::string_view ad, std::string_view jsonIleMesaj, std::size_t enCokGovde, std::string_view buyukMesaj,
                KomutSonucu (*isle)(Uygulama&, const HamIstek&));

// The whole table; each area of the program adds its rows in komut_tablosu.cpp.
const std::vector<Komut>& komut_tablosu();
const Komut* komut_bul(std::string_view ad);

}  // namespace kolvex::app
