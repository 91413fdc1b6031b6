#include "pdf/icerik_okuma.h"

#include <optional>

#include "pdf/ayr.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

constexpr const char* kIcerikBozuk = "içerik akışı okunamadı";
constexpr const char* kCokIslenen = "içerik akışında bir işlecin işleneni çok fazla";
constexpr const char* kResimBozuk = "satır içi resim okunamadı";

bool deger_basi_mi(unsigned char c) {
  return c == '/' || c == '(' || c == '<' || c == '[' || c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

common::Basarisiz<Hata> bozuk(std::size_t konum, const char* metin = kIcerikBozuk) {
  return {Hata::bozuk(metin, konum)};
}

// Components per sample of an inline image's colour space, when its name tells.
std::optional<int> resim_bileseni(const Sozluk& s) {
  const Deger* cs = al(s, "CS");
  if (!cs) cs = al(s, "ColorSpace");
  const std::string* ad = cs ? cs->ad() : nullptr;
  if (!ad) return std::nullopt;
  if (*ad == "G" || *ad == "DeviceGray" || *ad == "I" || *ad == "Indexed") return 1;
  if (*ad == "RGB" || *ad == "DeviceRGB") return 3;
  if (*ad == "CMYK" || *ad == "DeviceCMYK") return 4;
  return std::nullopt;
}

std::int64_t resim_sayisi(const Sozluk& s, std::string_view kisa, std::string_view uzun) {
  return al(s, kisa) ? sayi(s, kisa, -1) : sayi(s, uzun, -1);
}

// The data's length when the dictionary tells it: a /L (/Length) entry, or the size of unfiltered
// samples.
std::optional<std::size_t> bilinen_uzunluk(const Sozluk& s) {
  if (std::int64_t l = resim_sayisi(s, "L", "Length"); l >= 0) return static_cast<std::size_t>(l);
  if (al(s, "F") || al(s, "Filter")) return std::nullopt;
  const Deger* im = al(s, "IM") ? al(s, "IM") : al(s, "ImageMask");
  const bool maske = im && im->mantik().value_or(false);
  const std::int64_t g = resim_sayisi(s, "W", "Width");
  const std::int64_t y = resim_sayisi(s, "H", "Height");
  const std::int64_t bpc = maske ? 1 : resim_sayisi(s, "BPC", "BitsPerComponent");
  const std::optional<int> bilesen = maske ? std::optional<int>(1) : resim_bileseni(s);
  if (g <= 0 || y <= 0 || bpc <= 0 || bpc > 16 || !bilesen || g > (1 << 24) || y > (1 << 24)) return std::nullopt;
  const std::uint64_t satir = (static_cast<std::uint64_t>(g) * *bilesen * bpc + 7) / 8;
  return static_cast<std::size_t>(satir * static_cast<std::uint64_t>(y));
}

// Whether "EI" at `i` ends the data: white space (or the data's start) before it, white space or
// the end after it, and what follows reads as content-stream text rather than binary data.
bool gercek_son_mu(std::string_view m, std::size_t i, std::size_t veriBas) {
  if (i > veriBas && !bosluk_mu(static_cast<unsigned char>(m[i - 1]))) return false;
  if (i + 2 < m.size() && !bosluk_mu(static_cast<unsigned char>(m[i + 2]))) return false;
  const std::size_t son = std::min(m.size(), i + 2 + sinir::kSatirIciResimYoklama);
  for (std::size_t j = i + 2; j < son; ++j) {
    const auto c = static_cast<unsigned char>(m[j]);
    if (c > 126 || (c < 32 && !bosluk_mu(c))) return false;
  }
  return true;
}

// Reads an inline image whose "BI" ends at `a.konum`; on success `a.konum` is past its "EI".
common::Sonuc<void, Hata> satir_ici_resim(Ayr& a, Islec& is) {
  const std::string_view m = a.bayt;
  for (;;) {
    if (!a.atla()) return bozuk(a.konum, kResimBozuk);
    if (a.konum >= m.size()) return bozuk(a.konum, kResimBozuk);
    if (m[a.konum] != '/') {
      auto k = a.kelime();
      if (!k || *k != "ID") return bozuk(a.konum, kResimBozuk);
      break;
    }
    if (is.resim.size() >= sinir::kIslenenSayisi) return bozuk(a.konum, kCokIslenen);
    const std::size_t anahtarBas = a.konum;
    ++a.konum;
    auto k = a.kelime();
    if (!k) return bozuk(a.konum, kResimBozuk);
    std::string anahtar = ad_coz(*k);
    auto d = a.deger(1);
    if (!d) return bozuk(a.konum, kResimBozuk);
    is.resim.push_back(Oge{std::move(anahtar), std::move(d->deger), d->bas, d->son, anahtarBas});
  }
  std::size_t veriBas = a.konum;
  if (veriBas < m.size() && bosluk_mu(static_cast<unsigned char>(m[veriBas]))) ++veriBas;
  // Past the data's known length only white space may come before "EI"; otherwise the length
  // is wrong and the end is searched for as in a stream that does not tell it.
  if (auto l = bilinen_uzunluk(is.resim); l && *l <= m.size() - veriBas) {
    std::size_t j = veriBas + *l;
    while (j < m.size() && bosluk_mu(static_cast<unsigned char>(m[j]))) ++j;
    if (m.substr(j, 2) == "EI" && gercek_son_mu(m, j, j)) {
      is.veri = m.substr(veriBas, *l);
      a.konum = j + 2;
      return {};
    }
  }
  for (std::size_t i = m.find("EI", veriBas); i != std::string_view::npos; i = m.find("EI", i + 1)) {
    if (!gercek_son_mu(m, i, veriBas)) continue;
    std::size_t son = i;
    if (son > veriBas && bosluk_mu(static_cast<unsigned char>(m[son - 1]))) --son;
    is.veri = m.substr(veriBas, son - veriBas);
    a.konum = i + 2;
    return {};
  }
  return bozuk(veriBas, kResimBozuk);
}

}  // namespace

common::Sonuc<void, Hata> islecleri_oku(std::string_view metin, const IslecAlici& alici) {
  Ayr a{metin, 0, true};
  Islec is;
  bool bos = true;
  while (true) {
    if (!a.atla()) return bozuk(a.konum);
    if (a.konum >= metin.size()) return {};
    if (bos) {
      is.bas = a.konum;
      bos = false;
    }
    const auto c = static_cast<unsigned char>(metin[a.konum]);
    if (deger_basi_mi(c)) {
      if (is.islenenler.size() >= sinir::kIslenenSayisi) return bozuk(a.konum, kCokIslenen);
      auto d = a.deger(1);
      if (!d) return bozuk(a.konum);
      is.islenenler.push_back(std::move(*d));
      continue;
    }
    if (ayirac_mi(c)) return bozuk(a.konum);
    auto k = a.kelime();
    if (!k || k->empty()) return bozuk(a.konum);
    if (*k == "true" || *k == "false" || *k == "null") {
      Ogeli& o = is.islenenler.emplace_back();
      if (*k != "null") o.deger = Deger::mantik(*k == "true");
      o.bas = a.konum - k->size();
      o.son = a.konum;
      continue;
    }
    is.ad = *k;
    if (*k == "BI") {
      if (auto r = satir_ici_resim(a, is); !r) return r;
    }
    is.son = a.konum;
    if (alici(is) == Devam::Dur) return {};
    is.islenenler.clear();
    is.resim.clear();
    is.veri = {};
    bos = true;
  }
}

}  // namespace kolvex::pdf
