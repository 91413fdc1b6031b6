// The preview image. Flate data is inflated while it is read and reduced row by row, so that
// memory holds the row being read (and, for PNG predictors, the one above), one row of box sums
// and the output; buffers grow only with the data that really arrives, so a dictionary that
// claims an absurd width costs nothing until the data is there. JPEG images are decoded whole,
// within the engine's sample limit.
#include "pdf/onizleme.h"

#include <algorithm>
#include <vector>

#include "pdf/doygun.h"
#include "pdf/resim.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

// The last step: whole rows in, box sums accumulated, an output row out after every `carpan`
// rows and after the last one. Asks for no more once every row has arrived.
class Kutu final : public Asama {
 public:
  Kutu(std::uint64_t w, std::uint64_t h, int c, bool tiff, std::uint64_t carpan)
      : w_(w),
        h_(h),
        c_(static_cast<std::uint64_t>(c)),
        tiff_(tiff),
        k_(carpan),
        satirBoyu_(doygun_carp(w, static_cast<std::uint64_t>(c))),
        cw_((w + carpan - 1) / carpan) {}

  common::Sonuc<Devam, Hata> yaz(std::string_view parca) override {
    while (!parca.empty() && satirNo_ < h_) {
      const auto al = static_cast<std::size_t>(std::min<std::uint64_t>(satirBoyu_ - satir_.size(), parca.size()));
      satir_.append(parca.substr(0, al));
      parca.remove_prefix(al);
      if (satir_.size() == satirBoyu_) satir_bitti();
    }
    return satirNo_ < h_ ? Devam::Evet : Devam::Dur;
  }
  common::Sonuc<void, Hata> bitir() override { return {}; }

  std::optional<Onizleme> sonuc() && {
    if (satirNo_ < h_) return std::nullopt;
    return Onizleme{std::move(cikti_), cw_, (h_ + k_ - 1) / k_};
  }

 private:
  void satir_bitti() {
    auto* s = reinterpret_cast<std::uint8_t*>(satir_.data());
    if (tiff_)
      for (std::uint64_t i = c_; i < satirBoyu_; ++i) s[i] = static_cast<std::uint8_t>(s[i] + s[i - c_]);
    if (toplam_.empty()) toplam_.assign(cw_ * c_, 0);
    for (std::uint64_t ox = 0, x = 0; ox < cw_; ++ox) {
      const std::uint64_t son = std::min(x + k_, w_);
      std::uint64_t* t = toplam_.data() + ox * c_;
      for (; x < son; ++x)
        for (std::uint64_t b = 0; b < c_; ++b) t[b] += s[x * c_ + b];
    }
    satir_.clear();
    ++satirNo_;
    const std::uint64_t kutudaki = (satirNo_ - 1) % k_ + 1;
    if (kutudaki == k_ || satirNo_ == h_) {
      for (std::uint64_t ox = 0; ox < cw_; ++ox) {
        const std::uint64_t adet = (std::min((ox + 1) * k_, w_) - ox * k_) * kutudaki;
        for (std::uint64_t b = 0; b < c_; ++b) {
          std::uint64_t& t = toplam_[ox * c_ + b];
          cikti_.push_back(static_cast<char>((t + adet / 2) / adet));
          t = 0;
        }
      }
    }
  }

  const std::uint64_t w_, h_, c_;
  const bool tiff_;
  const std::uint64_t k_;
  const std::uint64_t satirBoyu_;
  const std::uint64_t cw_;  // output width
  std::string satir_;
  std::vector<std::uint64_t> toplam_;
  std::uint64_t satirNo_ = 0;
  std::string cikti_;
};

// The source of an image's samples straight from its stream data, inflated on the way.
OrnekKaynagi akistan(Kaynak& k, AkisYeri yer, bool flate) {
  return [&k, yer, flate](Asama& hedef) -> common::Sonuc<void, Hata> {
    std::unique_ptr<Asama> f;
    Asama* ilk = &hedef;
    if (flate) {
      f = flate_asamasi(hedef);
      ilk = f.get();
    }
    auto r = k.kopyala([ilk](std::string_view p) { return ilk->yaz(p); }, yer);
    if (!r) return r;
    return ilk->bitir();
  };
}

std::optional<Onizleme> jpegden(Kaynak& k, AkisYeri yer, const Sozluk& s, std::uint64_t w, std::uint64_t h,
                                std::optional<int> bilesen, std::uint64_t carpan) {
  if (doygun_carp(doygun_carp(w, h), static_cast<std::uint64_t>(bilesen.value_or(4))) > sinir::kResimOrnegi)
    return std::nullopt;
  auto veri = k.ham_veri(yer);
  if (!veri) return std::nullopt;
  const Sozluk* ayar = cozme_ayari(s);
  auto j = resim::jpeg_coz(*veri, ayar ? sayi(*ayar, "ColorTransform", -1) : -1);
  if (!j || j->genislik != w || j->yukseklik != h || (bilesen && j->bilesen != *bilesen)) return std::nullopt;
  if (j->piksel.size() < w * h * static_cast<std::uint64_t>(j->bilesen)) return std::nullopt;
  const std::string_view pikseller = j->piksel;
  return kutu_kucult(
      [pikseller](Asama& a) -> common::Sonuc<void, Hata> {
        if (auto y = a.yaz(pikseller); !y) return common::Basarisiz{y.hata()};
        return a.bitir();
      },
      w, h, j->bilesen, Ongoru::Yok, carpan);
}

// The predictor of a Flate image, when the reduction can reverse it.
std::optional<Ongoru> flate_ongorusu(const Sozluk& s, std::uint64_t w, int bilesen) {
  const Sozluk* p = cozme_ayari(s);
  if (!p) return Ongoru::Yok;
  const std::int64_t ongoru = sayi(*p, "Predictor", 1);
  if (ongoru < 2) return Ongoru::Yok;
  if (ongoru != 2 && (ongoru < 10 || ongoru > 15)) return std::nullopt;
  if (sayi(*p, "Colors", 1) != bilesen || sayi(*p, "BitsPerComponent", 8) != 8 ||
      sayi(*p, "Columns", 1) != static_cast<std::int64_t>(w))
    return std::nullopt;
  return ongoru == 2 ? Ongoru::Tiff : Ongoru::Png;
}

}  // namespace

std::optional<Onizleme> kutu_kucult(const OrnekKaynagi& kaynak, std::uint64_t w, std::uint64_t h, int bilesen,
                                    Ongoru ongoru, std::uint64_t carpan) {
  if (w == 0 || h == 0 || bilesen < 1 || carpan == 0) return std::nullopt;
  Kutu kutu(w, h, bilesen, ongoru == Ongoru::Tiff, carpan);
  std::unique_ptr<Asama> png;
  Asama* ilk = &kutu;
  if (ongoru == Ongoru::Png) {
    const std::uint64_t satir = doygun_carp(w, static_cast<std::uint64_t>(bilesen));
    png = png_asamasi(kutu, static_cast<std::uint64_t>(bilesen), satir);
    ilk = png.get();
  }
  if (!kaynak(*ilk)) return std::nullopt;
  return std::move(kutu).sonuc();
}

std::optional<Onizleme> onizleme_resmi(Kaynak& k, const Nesne& resim, const DegerBul& bul, std::uint64_t enCok) {
  const Sozluk* s = resim.sozluk();
  if (enCok == 0 || !s || !resim.akis || !ad_mi(al(*s, "Subtype"), "Image")) return std::nullopt;
  const std::int64_t w = sayi(*s, "Width", 0), h = sayi(*s, "Height", 0);
  if (w < 1 || h < 1 || sayi(*s, "BitsPerComponent", 0) != 8) return std::nullopt;
  const auto buyuk = static_cast<std::uint64_t>(std::max(w, h));
  if (buyuk <= enCok) return std::nullopt;

  const Deger* maske = al(*s, "ImageMask");
  if ((maske && maske->mantik() == true) || (al(*s, "Mask") && al(*s, "Mask")->dizi()) || al(*s, "Matte"))
    return std::nullopt;
  if (const Deger* yumusak = al(*s, "SMask"); yumusak && yumusak->ref()) {
    const Deger* m = bul(yumusak->ref()->no);
    if (m && m->sozluk() && al(*m->sozluk(), "Matte")) return std::nullopt;
  }

  auto adlar = suzgecler(*s);
  if (!adlar || adlar->size() > 1) return std::nullopt;
  const Deger* renk = al(*s, "ColorSpace");
  const std::optional<int> bilesen = renk ? bilesen_sayisi(*renk, bul) : std::nullopt;
  const std::uint64_t carpan = (buyuk + enCok - 1) / enCok;
  const auto uw = static_cast<std::uint64_t>(w), uh = static_cast<std::uint64_t>(h);

  const std::string filtre = adlar->empty() ? std::string() : adlar->front();
  if (filtre == "DCTDecode") return jpegden(k, *resim.akis, *s, uw, uh, bilesen, carpan);
  if (!bilesen || (filtre != "FlateDecode" && !filtre.empty())) return std::nullopt;
  Ongoru ongoru = Ongoru::Yok;
  if (!filtre.empty()) {
    auto o = flate_ongorusu(*s, uw, *bilesen);
    if (!o) return std::nullopt;
    ongoru = *o;
  }
  return kutu_kucult(akistan(k, *resim.akis, !filtre.empty()), uw, uh, *bilesen, ongoru, carpan);
}

}  // namespace kolvex::pdf
