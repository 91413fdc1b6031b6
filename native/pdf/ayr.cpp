/*
 * Byte-level tokenizing and value parsing of PDF syntax over a window of bytes, plus number, name
 * and object-header readers. `deger` reads arrays and dictionaries with an explicit stack and uses
 * `tekil` for every other value; `nesne_basi_ayristir` reads `N G obj`, the value and an optional
 * `stream` keyword on top of these. Every reader that reaches the window end in a non-final window
 * returns incomplete instead of an error.
 */
#include "pdf/ayr.h"

#include <array>
#include <charconv>
#include <cstring>
#include <limits>

#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

constexpr const char* kAyirac = "beklenmeyen ayıraç";
constexpr const char* kBilinmeyen = "bilinmeyen kelime";
constexpr const char* kDerin = "çok derin iç içe değer";
constexpr const char* kAnahtarAdDegil = "sözlük anahtarı ad değil";
constexpr const char* kNesneNumarasi = "nesne numarası";
constexpr const char* kNesneKusagi = "nesne kuşağı";
constexpr const char* kObjYok = "obj yok";

// 1: white space, 2: delimiter.
constexpr std::array<unsigned char, 256> kSinif = [] {
  std::array<unsigned char, 256> t{};
  // Class 1 bytes are white space, class 2 delimiters; every other byte, class 0, is part of a
  // word.
  for (unsigned char c : {0, 9, 10, 12, 13, 32}) t[c] = 1;
  for (unsigned char c : std::string_view("%()/<>[]{}")) t[c] = 2;
  return t;
}();

bool rakam(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

int onaltilik(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool bosluk_mu(unsigned char c) { return kSinif[c] == 1; }
bool ayirac_mi(unsigned char c) { return kSinif[c] == 2; }

common::Sonuc<void, SozHata> Ayr::atla() {
  const std::size_t n = bayt.size();
  for (;;) {
    while (konum < n && kSinif[static_cast<unsigned char>(bayt[konum])] == 1) ++konum;
    if (konum < n && bayt[konum] == '%') {
      while (konum < n && bayt[konum] != '\n' && bayt[konum] != '\r') ++konum;
      continue;
    }
    break;
  }
  // Ending at the window's edge in a non-final window means more white space or a comment may
  // follow, so the caller must read further.
  if (konum >= n && !son) return eksik();
  return {};
}

AyrSonuc<std::string_view> Ayr::kelime() {
  const std::size_t bas = konum;
  const std::size_t n = bayt.size();
  while (konum < n && kSinif[static_cast<unsigned char>(bayt[konum])] == 0) ++konum;
  // A word touching the window's end may continue in the next bytes, so it is incomplete unless
  // the window is final.
  if (konum >= n && !son) return eksik();
  return bayt.substr(bas, konum - bas);
}

AyrSonuc<bool> Ayr::baslar(std::string_view metin) {
  // With "str" left in a non-final window, checking for "stream" is incomplete; with "sta" left it
  // is false.
  std::string_view kalan = bayt.substr(std::min(konum, bayt.size()));
  if (kalan.size() >= metin.size()) return kalan.substr(0, metin.size()) == metin;
  if (!son && metin.substr(0, kalan.size()) == kalan) return eksik();
  return false;
}

// Any non-match puts the position back just after the integer; only errors and incomplete results
// pass through.
AyrSonuc<std::optional<Ref>> Ayr::ref_dene(std::uint32_t no) {
  const std::size_t geri = konum;
  auto vazgec = [&]() -> AyrSonuc<std::optional<Ref>> {
    konum = geri;
    return std::optional<Ref>{};
  };
  if (auto a = atla(); !a) return common::Basarisiz{a.hata()};
  auto k = kelime();
  if (!k) return common::Basarisiz{k.hata()};
  auto g = tam(*k);
  // A generation must be a plain integer in 0..65535; anything else means the integer stands
  // alone.
  if (!g || *g < 0 || *g > 65535) return vazgec();
  if (auto a = atla(); !a) return common::Basarisiz{a.hata()};
  auto r = kelime();
  if (!r) return common::Basarisiz{r.hata()};
  if (*r != "R") return vazgec();
  return std::optional<Ref>(Ref{no, static_cast<std::uint16_t>(*g)});
}

// Values nest without recursion: open arrays and dictionaries wait on a stack of their own, so
// parsing the deepest value allowed needs no more of the thread's stack than a flat one.
AyrSonuc<Ogeli> Ayr::deger(int derinlik) {
  // One open array or dictionary: its kind, the offset of its opening bracket and the items read
  // so far.
  struct Acik {
    bool sozluk;
    std::size_t bas;
    Dizi dizi;
    Sozluk girisler;
    std::optional<std::pair<std::string, std::size_t>> anahtar;  // read, its value not yet
  };
  std::vector<Acik> acik;
  const std::size_t n = bayt.size();
  for (;;) {
    // Checked against kDegerDerinligi before a value or key is read at this depth.
    const int d = derinlik + static_cast<int>(acik.size());  // of the next value
    if (auto a = atla(); !a) return common::Basarisiz{a.hata()};
    if (konum >= n) return son ? soz_hatasi(kDosyaSonu) : eksik();
    std::size_t bas = konum;
    Deger deger;
    Acik* ust = acik.empty() ? nullptr : &acik.back();
    // Inside a dictionary that waits for a key, only `>>` or a name may come next.
    if (ust && ust->sozluk && !ust->anahtar) {
      auto kapa = baslar(">>");
      if (!kapa) return common::Basarisiz{kapa.hata()};
      if (!*kapa) {
        if (bayt[konum] != '/') return soz_hatasi(kAnahtarAdDegil);
        if (d > sinir::kDegerDerinligi) return soz_hatasi(kDerin);
        ++konum;
        auto k = kelime();
        if (!k) return common::Basarisiz{k.hata()};
        // The key's start offset is kept so the entry can record where it begins in the text.
        ust->anahtar.emplace(ad_coz(*k), bas);
        continue;
      }
      // The closed dictionary's span runs from its opening `<<` to just past `>>`.
      konum += 2;
      bas = ust->bas;
      deger = Deger::sozluk(std::move(ust->girisler));
      acik.pop_back();
    } else if (ust && !ust->sozluk && bayt[konum] == ']') {
      ++konum;
      bas = ust->bas;
      deger = Deger::dizi(std::move(ust->dizi));
      acik.pop_back();
    } else {
      if (d > sinir::kDegerDerinligi) return soz_hatasi(kDerin);
      auto v = tekil(bas);
      if (!v) return common::Basarisiz{v.hata()};
      // `tekil` answers none only for `[` or `<<`; the position is set past the opener and a new
      // level is pushed.
      if (!*v) {
        // An array or dictionary opens.
        const bool sozluk = bayt[bas] == '<';
        konum = bas + (sozluk ? 2 : 1);
        acik.push_back(Acik{sozluk, bas, {}, {}, std::nullopt});
        continue;
      }
      deger = std::move(**v);
    }
    // The outermost value is complete; nested ones are attached to their parent instead.
    if (acik.empty()) return Ogeli{std::move(deger), bas, konum};
    Acik& hedef = acik.back();
    if (hedef.sozluk) {
      // Entries are appended in text order, and a repeated key adds a second entry.
      hedef.girisler.push_back(
          Oge{std::move(hedef.anahtar->first), std::move(deger), bas, konum, hedef.anahtar->second});
      hedef.anahtar.reset();
    } else {
      hedef.dizi.push_back(Ogeli{std::move(deger), bas, konum});
    }
  }
}

// Strings are only scanned to find where they end.
AyrSonuc<std::optional<Deger>> Ayr::tekil(std::size_t bas) {
  const std::size_t n = bayt.size();
  auto sonda = [&]() -> AyrSonuc<std::optional<Deger>> { return son ? soz_hatasi(kDosyaSonu) : eksik(); };
  switch (bayt[bas]) {
    case '(': {
      // Counts parentheses so that "(a(b)c)" closes at the last `)`; a backslash skips the byte
      // after it, so an escaped parenthesis neither opens nor closes.
      int acik = 0;
      for (std::size_t i = bas; i < n; ++i) {
        const char c = bayt[i];
        if (c == '\\') {
          ++i;
        } else if (c == '(') {
          ++acik;
        } else if (c == ')' && --acik == 0) {
          konum = i + 1;
          return std::optional(Deger::metin());
        }
      }
      return sonda();
    }
    case ')':
    case '>':
    case ']':
    case '{':
    case '}': return soz_hatasi(kAyirac);
    case '/': {
      konum = bas + 1;
      auto k = kelime();
      if (!k) return common::Basarisiz{k.hata()};
      return std::optional(Deger::ad(ad_coz(*k)));
    }
    case '[': return std::optional<Deger>();
    case '<': {
      // A `<` as the window's last byte may still become `<<`.
      if (bas + 1 >= n) return sonda();
      if (bayt[bas + 1] == '<') return std::optional<Deger>();
      // A hex string ends at the first `>` after it.
      const void* kapa = std::memchr(bayt.data() + bas + 1, '>', n - bas - 1);
      if (!kapa) return sonda();
      konum = static_cast<std::size_t>(static_cast<const char*>(kapa) - bayt.data()) + 1;
      return std::optional(Deger::metin());
    }
    default: {
      auto k = kelime();
      if (!k) return common::Basarisiz{k.hata()};
      if (*k == "true") return std::optional(Deger::mantik(true));
      if (*k == "false") return std::optional(Deger::mantik(false));
      if (*k == "null") return std::optional(Deger());
      // Only integers in the object-number range are tried as the start of `N G R`.
      if (auto t = tam(*k)) {
        if (*t >= 0 && *t <= std::numeric_limits<std::uint32_t>::max()) {
          const std::size_t sonra = konum;
          auto r = ref_dene(static_cast<std::uint32_t>(*t));
          if (!r) return common::Basarisiz{r.hata()};
          if (*r) return std::optional(Deger::ref(**r));
          konum = sonra;
        }
        return std::optional(Deger::tamsayi(*t));
      }
      // A word that is neither a keyword nor an integer nor made only of digits, signs and dots is
      // rejected.
      if (auto g = gercek(*k)) return std::optional(Deger::gercek(*g));
      return soz_hatasi(kBilinmeyen);
    }
  }
}

// The header is read with one parser over the whole window; the value is read with a second one
// over its own slice.
AyrSonuc<NesneBasi> nesne_basi_ayristir(std::string_view bayt, bool son) {
  Ayr a{bayt, 0, son};
  auto sayi_oku = [&](const char* hata, std::int64_t enCok) -> AyrSonuc<std::int64_t> {
    if (auto s = a.atla(); !s) return common::Basarisiz{s.hata()};
    auto k = a.kelime();
    if (!k) return common::Basarisiz{k.hata()};
    auto t = tam(*k);
    if (!t || *t < 0 || *t > enCok) return soz_hatasi(hata);
    return *t;
  };
  // Object numbers are limited to the 32-bit range and generations to 65535.
  auto no = sayi_oku(kNesneNumarasi, std::numeric_limits<std::uint32_t>::max());
  if (!no) return common::Basarisiz{no.hata()};
  auto kusak = sayi_oku(kNesneKusagi, 65535);
  if (!kusak) return common::Basarisiz{kusak.hata()};
  if (auto s = a.atla(); !s) return common::Basarisiz{s.hata()};
  auto obj = a.kelime();
  if (!obj) return common::Basarisiz{obj.hata()};
  if (*obj != "obj") return soz_hatasi(kObjYok);
  if (auto s = a.atla(); !s) return common::Basarisiz{s.hata()};

  NesneBasi b;
  b.no = static_cast<std::uint32_t>(*no);
  b.kusak = static_cast<std::uint16_t>(*kusak);
  b.bas = a.konum;
  // The value is parsed on its own slice so that its offsets are relative to its first byte.
  Ayr govde{bayt.substr(b.bas), 0, son};
  auto d = govde.deger(0);
  if (!d) return common::Basarisiz{d.hata()};
  // The value's end is turned back into an offset in `bayt`.
  b.son = b.bas + d->son;
  b.deger = std::move(d->deger);
  // Only a dictionary can be followed by stream data.
  if (!b.deger.sozluk()) return b;

  a.konum = b.son;
  if (auto s = a.atla(); !s) return common::Basarisiz{s.hata()};
  auto akis = a.baslar("stream");
  if (!akis) return common::Basarisiz{akis.hata()};
  if (!*akis) return b;
  const std::size_t anahtarSonu = a.konum + 6;
  // Some writers put spaces or tabs between the keyword and its end-of-line; the data still
  // starts after that end-of-line.
  std::size_t p = anahtarSonu;
  while (p < bayt.size() && (bayt[p] == ' ' || bayt[p] == '\t')) ++p;
  // At the window end, a non-final window is incomplete; a final one puts the data start at the
  // end.
  if (p >= bayt.size()) {
    if (!son) return eksik();
    b.veri_bas = p;
  } else if (bayt[p] == '\n') {
    b.veri_bas = p + 1;
  } else if (bayt[p] == '\r') {
    // A CR at the window end is incomplete in a non-final window because an LF may follow it.
    if (p + 1 >= bayt.size() && !son) return eksik();
    b.veri_bas = (p + 1 < bayt.size() && bayt[p + 1] == '\n') ? p + 2 : p + 1;
  } else {
    // Anything other than an end-of-line after the keyword and the blanks makes the data begin
    // right after `stream`.
    b.veri_bas = anahtarSonu;
  }
  b.akis = true;
  return b;
}

// "-9223372036854775808" fits, while "9223372036854775808" reaches the smallest value with no sign
// and is refused.
std::optional<std::int64_t> tam(std::string_view k) {
  if (k.empty()) return std::nullopt;
  bool eksi = false;
  if (k[0] == '+' || k[0] == '-') {
    eksi = k[0] == '-';
    k.remove_prefix(1);
  }
  if (k.empty()) return std::nullopt;
  // Accumulated as a negative number so that the smallest value fits.
  std::int64_t n = 0;
  constexpr std::int64_t enAz = std::numeric_limits<std::int64_t>::min();
  for (unsigned char c : k) {
    if (!rakam(c)) return std::nullopt;
    int r = c - '0';
    // Refuses before n · 10 − r would go below the smallest value; dividing a negative number
    // rounds toward zero, which is the exact bound for an integer n.
    if (n < (enAz + r) / 10) return std::nullopt;
    n = n * 10 - r;
  }
  if (!eksi) {
    if (n == enAz) return std::nullopt;
    return -n;
  }
  return n;
}

// A second sign after the first, a lone ".", or text like "1.2.3" gives 0.0; "-.5" gives −0.5, and
// a value too large for a double gives ±∞.
std::optional<double> gercek(std::string_view k) {
  if (k.empty()) return std::nullopt;
  for (unsigned char c : k)
    if (!rakam(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  bool eksi = false;
  if (k[0] == '+' || k[0] == '-') {
    eksi = k[0] == '-';
    k.remove_prefix(1);
  }
  if (k.empty() || k[0] == '+' || k[0] == '-') return 0.0;
  double d = 0;
  auto [son, hata] = std::from_chars(k.data(), k.data() + k.size(), d, std::chars_format::fixed);
  if (hata == std::errc::result_out_of_range)
    return eksi ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  if (hata != std::errc() || son != k.data() + k.size()) return 0.0;
  return eksi ? -d : d;
}

// "A#20B" becomes "A B"; a `#` without two hex digits after it, as in "A#4", is copied as it is.
std::string ad_coz(std::string_view b) {
  std::string s;
  s.reserve(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i] == '#' && i + 2 < b.size()) {
      int y = onaltilik(static_cast<unsigned char>(b[i + 1]));
      int a = onaltilik(static_cast<unsigned char>(b[i + 2]));
      if (y >= 0 && a >= 0) {
        s.push_back(static_cast<char>(y * 16 + a));
        i += 2;
        continue;
      }
    }
    s.push_back(b[i]);
  }
  return s;
}

// Walks back from `obj` over blanks, up to 5 generation digits, blanks and up to 10 number digits.
// For "12 0 obj" with obj at 5 it returns 0, and the byte before the number must be white space or
// a delimiter when there is one.
std::optional<std::size_t> baslik_basi(std::string_view b, std::size_t obj) {
  std::size_t i = obj;
  auto bosluklar = [&] {
    std::size_t bas = i;
    while (i > 0 && bosluk_mu(static_cast<unsigned char>(b[i - 1]))) --i;
    return bas - i;
  };
  auto rakamlar = [&](std::size_t enCok) {
    std::size_t bas = i;
    while (i > 0 && bas - i < enCok && rakam(static_cast<unsigned char>(b[i - 1]))) --i;
    return bas - i;
  };
  if (bosluklar() == 0 || rakamlar(5) == 0 || bosluklar() == 0 || rakamlar(10) == 0) return std::nullopt;
  if (i > 0) {
    unsigned char onceki = static_cast<unsigned char>(b[i - 1]);
    if (!bosluk_mu(onceki) && !ayirac_mi(onceki)) return std::nullopt;
  }
  return i;
}

}  // namespace kolvex::pdf
