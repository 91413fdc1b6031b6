// Which job a stream asks for, and whether the image pass can do it faithfully. The request only
// says what the interface wants; the image's own dictionary decides whether resampling its
// samples as 8-bit pixels gives the same picture back.
#include <algorithm>
#include <array>

#include "common/ileti.h"
#include "pdf/akis.h"
#include "pdf/doygun.h"
#include "pdf/resim_gecisi.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

const Deger* coz(const Deger* d, const DegerBul& bul) {
  for (int i = 0; d && d->ref() && i < sinir::kRenkDerinligi; ++i) d = bul(d->ref()->no);
  return d && d->ref() ? nullptr : d;
}

// A size, given directly or through a reference; 0 when it is not a positive number.
std::uint64_t olcu(const Sozluk& s, std::string_view anahtar, const DegerBul& bul) {
  const Deger* d = coz(al(s, anahtar), bul);
  const std::optional<double> n = d ? d->sayi() : std::nullopt;
  return n && *n >= 1 ? static_cast<std::uint64_t>(std::min(*n, 1e15)) : 0;
}

// The filter list, when it is exactly one of the ones the pass reads: "" for none.
std::optional<std::string> tek_suzgec(const Sozluk& s) {
  auto adlar = suzgecler(s);
  if (!adlar || adlar->size() > 1) return std::nullopt;
  if (adlar->empty()) return std::string();
  if (adlar->front() == "DCTDecode" || adlar->front() == "FlateDecode") return adlar->front();
  return std::nullopt;
}

std::optional<IsTuru> kucult_isi(const Sozluk& s, const Dizi& istek, const DegerBul& bul) {
  std::vector<std::int64_t> sayilar;
  for (const Ogeli& o : istek)
    if (auto n = o.deger.tam()) sayilar.push_back(*n);
  auto suzgec = tek_suzgec(s);
  if (sayilar.size() != 3 || !suzgec) return std::nullopt;
  resim::KucultIsi is;
  is.kodlama = suzgec->empty()          ? resim::Kodlama::Yok
               : *suzgec == "DCTDecode" ? resim::Kodlama::Jpeg
                                        : resim::Kodlama::Flate;
  is.genislik = olcu(s, "Width", bul);
  is.yukseklik = olcu(s, "Height", bul);
  is.bilesen = static_cast<int>(std::clamp<std::int64_t>(sayilar[2], 0, 4));
  is.yeniGenislik = static_cast<std::uint64_t>(std::max<std::int64_t>(sayilar[0], 0));
  is.yeniYukseklik = static_cast<std::uint64_t>(std::max<std::int64_t>(sayilar[1], 0));
  static const Sozluk bos;
  const Sozluk* ayar = cozme_ayari(s);
  const Sozluk& a = ayar ? *ayar : bos;
  if (is.kodlama == resim::Kodlama::Jpeg) is.renkDonusumu = sayi(a, "ColorTransform", -1);
  const std::int64_t ongoru = sayi(a, "Predictor", 1);
  if (is.kodlama == resim::Kodlama::Flate && ongoru > 1)
    is.ongoru = resim::Ongoru{ongoru, sayi(a, "Colors", 1), sayi(a, "BitsPerComponent", 8), sayi(a, "Columns", 1)};
  return is;
}

// The components of an image's colour space, or why its samples are not plain colour values.
common::Sonuc<int, std::string> renk_bileseni(const Deger* renk, const DegerBul& bul) {
  renk = coz(renk, bul);
  if (!renk) return common::Basarisiz{std::string("renk uzayı yok")};
  const std::string* ad = renk->ad();
  if (const Dizi* d = renk->dizi(); d && !d->empty()) ad = d->front().deger.ad();
  if (!ad) return common::Basarisiz{std::string("renk uzayı yok")};
  if (*ad == "Indexed" || *ad == "I") return common::Basarisiz{std::string("Indexed (paletli)")};
  if (*ad == "Separation" || *ad == "DeviceN") return common::Basarisiz{std::string("spot renk (Separation/DeviceN)")};
  if (*ad == "Lab") return common::Basarisiz{std::string("Lab")};
  constexpr std::array<std::pair<std::string_view, int>, 5> kBilinen = {
      {{"DeviceGray", 1}, {"CalGray", 1}, {"DeviceRGB", 3}, {"CalRGB", 3}, {"DeviceCMYK", 4}}};
  for (const auto& [isim, n] : kBilinen)
    if (*ad == isim) return n;
  if (*ad == "ICCBased") {
    auto n = bilesen_sayisi(*renk, bul);
    if (n && (*n == 1 || *n == 3 || *n == 4)) return *n;
    return common::Basarisiz{std::string("ICC profili okunamadı")};
  }
  return common::Basarisiz{common::ileti("renk uzayı {}", *ad)};
}

// A /Decode array that only maps each component onto 0 … 1 or 1 … 0 keeps resampling exact.
bool olagan_decode(const Deger* d, int bilesen, const DegerBul& bul) {
  d = coz(d, bul);
  if (!d) return true;
  const Dizi* dz = d->dizi();
  if (!dz || dz->size() != static_cast<std::size_t>(2 * bilesen)) return false;
  for (std::size_t i = 0; i < dz->size(); i += 2) {
    auto a = (*dz)[i].deger.sayi(), b = (*dz)[i + 1].deger.sayi();
    if (!a || !b || !((*a == 0 && *b == 1) || (*a == 1 && *b == 0))) return false;
  }
  return true;
}

}  // namespace

std::optional<IsTuru> is_turu(const Sozluk& s, const DegerBul& bul) {
  if (const Deger* k = al(s, "KVKucult"); k && k->dizi()) return kucult_isi(s, *k->dizi(), bul);
  for (const Oge& o : s) {
    if (o.anahtar != "KVSikistir" || !o.deger.tam()) continue;
    auto suzgec = tek_suzgec(s);
    if (!suzgec || *suzgec != "FlateDecode") return std::nullopt;
    return SikistirIsi{static_cast<int>(std::clamp<std::int64_t>(*o.deger.tam(), 0, 32)), olcu(s, "Width", bul),
                       olcu(s, "Height", bul), cozme_ayari(s) == nullptr, sinir::kFlateCiktisi};
  }
  return std::nullopt;
}

std::optional<std::string> uygunsuzluk(const Sozluk& s, const resim::KucultIsi& is, const DegerBul& bul) {
  if (const Deger* m = coz(al(s, "ImageMask"), bul); m && m->mantik() == true) return "1 bit maske";
  const std::int64_t bit = sayi(s, "BitsPerComponent", 0);
  if (bit == 16) return "16 bit";
  if (bit != 8) return common::ileti("{} bit", bit);
  if (al(s, "Mask")) return "maskeli (/Mask)";
  for (std::string_view k : {"Alternates", "OPI", "SMaskInData"})
    if (al(s, k)) return common::ileti("/{}", k);
  auto bilesen = renk_bileseni(al(s, "ColorSpace"), bul);
  if (!bilesen) return bilesen.hata();
  if (!olagan_decode(al(s, "Decode"), *bilesen, bul)) return "olağandışı /Decode";
  if (*bilesen != is.bilesen) return "bileşen sayısı renk uzayıyla uyuşmuyor";
  return std::nullopt;
}

std::optional<std::string> maske_uygunsuzlugu(const Sozluk& s, const resim::KucultIsi& is, const DegerBul& bul) {
  auto bilesen = renk_bileseni(al(s, "ColorSpace"), bul);
  if (is.bilesen != 1 || (bilesen && *bilesen != 1)) return "maske gri değil";
  if (al(s, "Matte")) return "maske (Matte)";
  return uygunsuzluk(s, is, bul);
}

void sikistirmayi_daralt(const Sozluk& s, SikistirIsi& is, const DegerBul& bul) {
  auto bilesen = renk_bileseni(al(s, "ColorSpace"), bul);
  if (sayi(s, "BitsPerComponent", 0) != 8 || !bilesen || *bilesen != is.bilesen) is.bilesen = 0;
  if (is.genislik == 0 || is.yukseklik == 0) return;
  // A row of the widest samples an image can have (32 components of 16 bits when the colour space
  // is not known), one predictor byte, and a little slack for the stream's end.
  const auto bit = static_cast<std::uint64_t>(std::clamp<std::int64_t>(sayi(s, "BitsPerComponent", 16), 1, 16));
  const std::uint64_t c = bilesen ? static_cast<std::uint64_t>(*bilesen) : 32;
  const std::uint64_t satir = doygun_carp(doygun_carp(is.genislik, c), bit) / 8 + 2;
  is.sinir = std::min(is.sinir, doygun_carp(satir, is.yukseklik) + 1024);
}

}  // namespace kolvex::pdf
