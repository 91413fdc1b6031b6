#include "vdp/barkod.h"

#include <zint.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace kolvex::vdp {

namespace {

// Code 128 as we accept it: printable ASCII. zint would take other bytes as Latin-1 through FNC4,
// so a UTF-8 letter would silently print as two other characters.
std::string code128_denetle(std::string_view m) {
  for (unsigned char c : m)
    if (c < 0x20 || c > 0x7e) return "invalid character";
  return {};
}

// The symbologies offered, in the order the field type list shows them; the first is the fallback.
constexpr Sembologi kKatalog[] = {
    {"code128", "Code 128", "linear", false, false, "ABC-12345", "Harf ve rakam; en yaygın çizgili barkod.",
     BARCODE_CODE128, 10, true, code128_denetle},
};

std::string kucuk(std::string_view s) {
  std::string o(s);
  for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return o;
}

bool kelime(const std::string& s, std::string_view k) {
  for (std::size_t i = s.find(k); i != std::string::npos; i = s.find(k, i + 1)) {
    const bool once = i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1]));
    const bool sonra = i + k.size() >= s.size() || !std::isalnum(static_cast<unsigned char>(s[i + k.size()]));
    if (once && sonra) return true;
  }
  return false;
}

std::string kirp(std::string_view s) {
  const auto bas = s.find_first_not_of(" \t\r\n");
  if (bas == std::string_view::npos) return {};
  return std::string(s.substr(bas, s.find_last_not_of(" \t\r\n") - bas + 1));
}

struct Silici {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

bool modul(const zint_symbol* s, int satir, int sutun) {
  return (s->encoded_data[satir][sutun >> 3] >> (sutun & 7)) & 1;
}

}  // namespace

const Sembologi& sembologi(std::string_view id) {
  for (const auto& s : kKatalog)
    if (s.id == id) return s;
  return kKatalog[0];
}

double sessiz_alan(const Sembologi& s, double istenen) { return std::max<double>(istenen, s.sessiz); }

std::string barkod_iletisi(const Sembologi& s, std::string_view uretici) {
  const std::string k = kucuk(uretici), L(s.label), H(s.hint);
  auto icerir = [&](std::string_view p) { return k.find(p) != std::string::npos; };
  if (icerir("check digit")) return L + ": kontrol hanesi tutmuyor. " + H;
  if (icerir("numeric") || icerir("digits")) return L + ": yalnız rakam kabul eder. " + H;
  if (icerir("too much data") || icerir("data too long") || icerir("does not fit") ||
      (s.twoD && (icerir("length") || icerir("too long"))))
    return L + ": veri sığmıyor, daha kısa bir içerik ver.";
  if (icerir("length") || icerir("too long") || icerir("too short")) return L + ": hane sayısı uygun değil. " + H;
  if (icerir("application identifier") || kelime(k, "ai") || icerir("parse"))
    return L + ": GS1 verisi okunamadı, parantezli AI kodlarıyla yaz. " + H;
  if (icerir("character") || icerir("invalid") || icerir("bad ")) return L + ": bu karakterleri kabul etmiyor. " + H;
  // A leading generator tag ("Error 204: ", "bwipp.code128#2: ") says nothing to the user.
  std::string metin(uretici);
  std::size_t i = 0;
  while (i < metin.size() && (std::isalnum(static_cast<unsigned char>(metin[i])) || metin[i] == '.' ||
                              metin[i] == '#' || metin[i] == ' ' || metin[i] == '-'))
    ++i;
  if (i < metin.size() && metin[i] == ':') metin = kirp(metin.substr(i + 1));
  return L + " üretilemedi: " + metin + " " + H;
}

common::Sonuc<BarcodeArt> makeBarcode(std::string_view symbology, std::string_view text) {
  const Sembologi& s = sembologi(symbology);
  const std::string metin = kirp(text);
  if (metin.empty()) return common::Basarisiz{std::string("Barkod içeriği boş.")};
  if (std::string neden = s.denetle ? s.denetle(metin) : std::string(); !neden.empty())
    return common::Basarisiz{barkod_iletisi(s, neden)};

  std::unique_ptr<zint_symbol, Silici> z(ZBarcode_Create());
  if (!z) return common::Basarisiz{barkod_iletisi(s, "boş çıktı")};
  z->symbology = s.zint;
  z->input_mode = DATA_MODE;
  z->warn_level = WARN_FAIL_ALL;
  const int sonuc =
      ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char*>(metin.data()), static_cast<int>(metin.size()));
  if (sonuc != 0) return common::Basarisiz{barkod_iletisi(s, z->errtxt[0] ? z->errtxt : "boş çıktı")};
  if (z->rows < 1 || z->width < 1) return common::Basarisiz{std::string("Barkod çizimi okunamadı.")};
  if (s.yaziAyni && reinterpret_cast<const char*>(z->text) != metin)
    return common::Basarisiz{barkod_iletisi(s, "encoded text differs from the input")};

  BarcodeArt art;
  art.twoD = s.twoD;
  if (!s.twoD) {
    // The first row as alternating bar and space widths.
    const double q = sessiz_alan(s, 10);
    std::vector<int> genislikler;
    bool koyu = true;
    int run = 0;
    for (int x = 0; x < z->width; ++x) {
      if (modul(z.get(), 0, x) == koyu) {
        ++run;
        continue;
      }
      genislikler.push_back(run);
      koyu = !koyu;
      run = 1;
    }
    genislikler.push_back(run);
    if (genislikler.empty()) return common::Basarisiz{std::string("Barkod çizimi okunamadı.")};
    double x = q;
    for (std::size_t i = 0; i < genislikler.size(); ++i) {
      if (i % 2 == 0 && genislikler[i] > 0) art.rects.push_back({x, 0, static_cast<double>(genislikler[i]), 1});
      x += genislikler[i];
    }
    art.quiet = q;
    art.width = x + q;
    art.height = 1;
  } else {
    const double q = s.sessiz;
    for (int r = 0; r < z->rows; ++r)
      for (int x = 0; x < z->width;) {
        if (!modul(z.get(), r, x)) {
          ++x;
          continue;
        }
        int bas = x;
        while (x < z->width && modul(z.get(), r, x)) ++x;
        art.rects.push_back({q + bas, q + r, static_cast<double>(x - bas), 1});
      }
    if (art.rects.empty()) return common::Basarisiz{std::string("Barkod çizimi boş.")};
    art.quiet = q;
    art.width = z->width + 2 * q;
    art.height = z->rows + 2 * q;
  }
  return art;
}

}  // namespace kolvex::vdp
