// One downsampling job: the image's data decoded to pixels, resampled, and encoded the way it
// came (JPEG stays JPEG at quality 95; Flate and unfiltered data become Flate, predicted or not,
// whichever is shorter). Inflating is capped by what the image's own samples could fill, so a
// stream that would inflate further is refused before it costs more memory.
#include "common/ileti.h"
#include "pdf/doygun.h"
#include "pdf/resim.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf::resim {

namespace {

using Pikseller = common::Sonuc<std::string, std::string>;

Pikseller flate_coz(std::string_view veri, std::uint64_t n) {
  const std::uint64_t sinir = doygun_carp(n, 2) + 1024;
  auto acik = zlib_ac(veri, sinir + 1);
  if (!acik) return common::Basarisiz{std::string("Flate verisi açılamadı")};
  if (acik->size() > sinir) return common::Basarisiz{std::string(kFlateTasti)};
  return std::move(*acik);
}

Pikseller jpeg_pikselleri(std::string_view veri, const KucultIsi& is, std::uint64_t n, bool& adobe) {
  auto j = jpeg_coz(veri, is.renkDonusumu);
  if (!j) return common::Basarisiz{std::move(j).hata()};
  if (j->genislik != is.genislik || j->yukseklik != is.yukseklik)
    return common::Basarisiz{std::string("JPEG ölçüsü sözlükle uyuşmuyor")};
  if (j->bilesen != is.bilesen) return common::Basarisiz{std::string("JPEG bileşen sayısı renk uzayıyla uyuşmuyor")};
  if (j->piksel.size() < n) return common::Basarisiz{std::string("JPEG verisi eksik")};
  adobe = j->adobe;
  return std::move(j->piksel);
}

Pikseller flate_pikselleri(std::string_view veri, const KucultIsi& is, std::uint64_t n) {
  std::string acik;
  if (is.kodlama == Kodlama::Flate) {
    auto a = flate_coz(veri, n);
    if (!a) return a;
    acik = std::move(*a);
  } else {
    acik = std::string(veri);
  }
  if (is.ongoru && is.ongoru->ongoru > 1) {
    auto g = ongoruyu_geri_al(acik, is.ongoru->ongoru, is.ongoru->renk, is.ongoru->bit, is.ongoru->sutun, Kati::Evet,
                              is.yukseklik);
    if (!g) return common::Basarisiz{std::string("öngörücü desteklenmiyor")};
    acik = std::move(*g);
  }
  if (acik.size() < n) return common::Basarisiz{std::string("resim verisi eksik")};
  return acik;
}

}  // namespace

common::Sonuc<KucultSonucu, std::string> resim_isi_yap(std::string_view veri, const KucultIsi& is) {
  const std::uint64_t n = doygun_carp(doygun_carp(is.genislik, is.yukseklik), static_cast<std::uint64_t>(is.bilesen));
  if (n == 0 || n > sinir::kResimOrnegi || is.yeniGenislik == 0 || is.yeniYukseklik == 0 ||
      doygun_carp(doygun_carp(is.yeniGenislik, is.yeniYukseklik), static_cast<std::uint64_t>(is.bilesen)) >
          sinir::kResimOrnegi)
    return common::Basarisiz{std::string(kCokBuyuk)};

  bool adobe = false;
  auto piksel = is.kodlama == Kodlama::Jpeg ? jpeg_pikselleri(veri, is, n, adobe) : flate_pikselleri(veri, is, n);
  if (!piksel) return common::Basarisiz{std::move(piksel).hata()};
  const std::string yeni =
      yeniden_ornekle(*piksel, is.genislik, is.yukseklik, is.bilesen, is.yeniGenislik, is.yeniYukseklik);
  piksel->clear();
  piksel->shrink_to_fit();

  if (is.kodlama == Kodlama::Jpeg) {
    auto j = jpeg_yaz(yeni, static_cast<std::uint32_t>(is.yeniGenislik), static_cast<std::uint32_t>(is.yeniYukseklik),
                      is.bilesen, 95, adobe ? Adobe::Var : Adobe::Yok);
    if (!j) return common::Basarisiz{std::move(j).hata()};
    return KucultSonucu{std::move(*j), true, false};
  }
  const auto c = static_cast<std::uint64_t>(is.bilesen);
  std::string ongorulu = zlib_sikistir(png_ongorucu(yeni, c * is.yeniGenislik, c));
  std::string duz = zlib_sikistir(yeni);
  // An empty result is a compressor that failed, never a shorter encoding.
  if (ongorulu.empty() && duz.empty()) return common::Basarisiz{std::string("Flate sıkıştırılamadı")};
  if (!duz.empty() && (ongorulu.empty() || duz.size() < ongorulu.size()))
    return KucultSonucu{std::move(duz), false, false};
  return KucultSonucu{std::move(ongorulu), false, true};
}

}  // namespace kolvex::pdf::resim
