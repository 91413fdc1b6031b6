/*
 * Builds a barcode symbol as dark rectangles in module units and turns generator failure texts
 * into user messages. makeBarcode trims the text and lets the catalogue entry's input rule check
 * it. It then encodes with zint and reads zint's packed module bits: linear symbols are read
 * column by column, 2D symbols row by row.
 */
#include "vdp/barkod.h"

#include <zint.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace kolvex::vdp {

namespace {

std::string kucuk(std::string_view s) {
  std::string o(s);
  for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return o;
}

// Whole-word search: a match counts only when a non-alphanumeric character or the string's end
// lies on both sides. So "ai" is found in "bad ai" but not in "again".
bool kelime(const std::string& s, std::string_view k) {
  for (std::size_t i = s.find(k); i != std::string::npos; i = s.find(k, i + 1)) {
    const bool once = i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1]));
    const bool sonra = i + k.size() >= s.size() || !std::isalnum(static_cast<unsigned char>(s[i + k.size()]));
    if (once && sonra) return true;
  }
  return false;
}

struct Silici {
  void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

// Modules are packed eight per byte, lowest bit first, so column 10 is bit 2 of byte 1.
bool modul(const zint_symbol* s, int satir, int sutun) {
  return (s->encoded_data[satir][sutun >> 3] >> (sutun & 7)) & 1;
}

}  // namespace

std::string barkod_metni(std::string_view s) {
  const auto bas = s.find_first_not_of(" \t\r\n");
  if (bas == std::string_view::npos) return {};
  return std::string(s.substr(bas, s.find_last_not_of(" \t\r\n") - bas + 1));
}

double sessiz_alan(const Sembologi& s, double istenen) { return std::max<double>(istenen, s.sessiz); }

std::string barkod_iletisi(const Sembologi& s, std::string_view uretici) {
  const std::string k = kucuk(uretici), L(s.label), H(s.hint);
  auto icerir = [&](std::string_view p) { return k.find(p) != std::string::npos; };
  // The checks run in this order and the first match wins. A check-digit failure is therefore not
  // reported as digits-only. A length complaint means too much data for 2D codes but a wrong digit
  // count for linear ones.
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
  // A leading run of letters, digits, dots, hashes, spaces and hyphens is dropped as a tag only
  // when a colon follows it; otherwise the whole text is kept.
  while (i < metin.size() && (std::isalnum(static_cast<unsigned char>(metin[i])) || metin[i] == '.' ||
                              metin[i] == '#' || metin[i] == ' ' || metin[i] == '-'))
    ++i;
  if (i < metin.size() && metin[i] == ':') metin = barkod_metni(metin.substr(i + 1));
  return L + " üretilemedi: " + metin + " " + H;
}

common::Sonuc<BarcodeArt> makeBarcode(std::string_view symbology, std::string_view text) {
  const Sembologi& s = sembologi(symbology);
  const std::string metin = barkod_metni(text);
  if (metin.empty()) return common::Basarisiz{std::string("Barkod içeriği boş.")};
  ZintIstegi istek{s.zint, DATA_MODE, 0, metin};
  // A non-empty reason from the input rule refuses the text before zint is called. zint then gets
  // the request's fields as they stand after the rule.
  if (std::string neden = s.uyarla(metin, istek); !neden.empty()) return common::Basarisiz{barkod_iletisi(s, neden)};

  std::unique_ptr<zint_symbol, Silici> z(ZBarcode_Create());
  if (!z) return common::Basarisiz{barkod_iletisi(s, "boş çıktı")};
  z->symbology = istek.sembol;
  z->input_mode = istek.kip;
  z->eci = istek.eci;
  z->warn_level = WARN_FAIL_ALL;
  const int sonuc = ZBarcode_Encode(z.get(), reinterpret_cast<const unsigned char*>(istek.veri.data()),
                                    static_cast<int>(istek.veri.size()));
  if (sonuc != 0) return common::Basarisiz{barkod_iletisi(s, z->errtxt[0] ? z->errtxt : "boş çıktı")};
  if (z->rows < 1 || z->width < 1) return common::Basarisiz{std::string("Barkod çizimi okunamadı.")};

  BarcodeArt art;
  art.twoD = s.twoD;
  // zint's own text, which carries computed check digits, becomes the caption; the trimmed input
  // is used when zint gives none.
  art.yazi = z->text[0] ? reinterpret_cast<const char*>(z->text) : metin;
  if (!s.twoD) {
    // Column by column: a bar spans the rows dark in its column (one row for most codes; the
    // postal and two-track codes stand on rows of their own heights), y from the top.
    const double q = 10;
    std::vector<double> ustler(z->rows + 1, 0);
    for (int r = 0; r < z->rows; ++r)
      ustler[r + 1] = ustler[r] + (z->rows == 1 || z->row_height[r] <= 0 ? 1 : z->row_height[r]);
    for (int x = 0; x < z->width;) {
      int ilk = -1, son = -1;
      for (int r = 0; r < z->rows; ++r)
        if (modul(z.get(), r, x)) son = r, ilk = ilk < 0 ? r : ilk;
      int bas = x++;
      if (ilk < 0) continue;
      auto ayni = [&](int c) {
        int i = -1, j = -1;
        for (int r = 0; r < z->rows; ++r)
          if (modul(z.get(), r, c)) j = r, i = i < 0 ? r : i;
        return i == ilk && j == son;
      };
      while (x < z->width && ayni(x)) ++x;
      art.rects.push_back({q + bas, ustler[ilk], static_cast<double>(x - bas), ustler[son + 1] - ustler[ilk]});
    }
    if (art.rects.empty()) return common::Basarisiz{std::string("Barkod çizimi okunamadı.")};
    art.quiet = q;
    art.width = z->width + 2 * q;
    art.height = ustler.back();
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
        // One rectangle per horizontal run of dark modules, one module high, offset by the entry's
        // quiet zone on both axes.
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
