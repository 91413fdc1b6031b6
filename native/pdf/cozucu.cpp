// Decoding a stream: its filters (Flate only; other filters are left to writers that copy the
// data as it is), then its PNG predictor. Everything the chain needs is checked before the first
// byte is read, so a caller never receives data from a stream that then turns out unsupported.

#include "common/ileti.h"
#include "common/utf8.h"
#include "pdf/akis.h"
#include "pdf/asama.h"
#include "pdf/doygun.h"
#include "pdf/kaynak_ic.h"

namespace kolvex::pdf {

namespace {

// Last stage of the chain: hands each decoded piece to the caller's receiver and returns its
// answer, error included. Once the receiver says Dur, later pieces get Dur without reaching it. It
// holds only a reference, so the receiver must outlive the stage.
class AliciyaVer final : public Asama {
 public:
  explicit AliciyaVer(const Alici& a) : alici_(a) {}
  common::Sonuc<Devam, Hata> yaz(std::string_view p) override {
    if (dur_) return Devam::Dur;
    auto d = alici_(p);
    if (d && *d == Devam::Dur) dur_ = true;
    return d;
  }
  // Nothing is buffered here, so finishing has nothing to flush.
  common::Sonuc<void, Hata> bitir() override { return {}; }

 private:
  const Alici& alici_;
  bool dur_ = false;
};

// Bits rounded up to whole bytes, e.g. 12 bits gives 1 + 1 = 2 bytes and 16 bits gives 2.
std::uint64_t sekizde(std::uint64_t bit) { return bit / 8 + (bit % 8 != 0); }

// A predictor parameter: `varsayilan` when missing or not an integer, else at least 1.
std::uint64_t parametre(const Sozluk& s, std::string_view anahtar, std::uint64_t varsayilan) {
  const Deger* d = al(s, anahtar);
  auto t = d ? d->tam() : std::nullopt;
  if (!t) return varsayilan;
  // Zero and negative values become 1, e.g. /Columns 0 is read as 1.
  return *t > 1 ? static_cast<std::uint64_t>(*t) : 1;
}

}  // namespace

// No /Filter gives an empty list, one name a one-element list, an array its names in order; any
// other kind, or an array holding a non-name, gives nullopt.
std::optional<std::vector<std::string>> suzgecler(const Sozluk& s) {
  const Deger* f = al(s, "Filter");
  if (!f) return std::vector<std::string>{};
  if (const std::string* a = f->ad()) return std::vector<std::string>{*a};
  const Dizi* d = f->dizi();
  if (!d) return std::nullopt;
  std::vector<std::string> adlar;
  for (const Ogeli& o : *d) {
    if (!o.deger.ad()) return std::nullopt;
    adlar.push_back(*o.deger.ad());
  }
  return adlar;
}

// Only a direct dictionary or the first element of an array is used; an array whose first element
// is not a dictionary gives null.
const Sozluk* cozme_ayari(const Sozluk& s) {
  const Deger* d = al(s, "DecodeParms");
  if (!d) return nullptr;
  if (const Sozluk* p = d->sozluk()) return p;
  const Dizi* dz = d->dizi();
  return dz && !dz->empty() ? (*dz)[0].deger.sozluk() : nullptr;
}

common::Sonuc<void, Hata> Kaynak::Ic::akis_coz(const Sozluk& s, AkisYeri yer, const Alici& alici) {
  auto adlar = suzgecler(s);
  if (!adlar) return common::Basarisiz{Hata::bozuk("akış süzgeci", yer.ofset)};
  // Each listed filter must be FlateDecode or its short name Fl; the failing name is repaired as
  // UTF-8 only for the message.
  for (const std::string& ad : *adlar)
    if (ad != "FlateDecode" && ad != "Fl")
      return common::Basarisiz{
          Hata::bozuk(common::ileti("desteklenmeyen süzgeç {}", common::utf8_onar(ad)), yer.ofset)};

  std::optional<std::pair<std::uint64_t, std::uint64_t>> png;  // bytes per pixel, per row
  if (const Sozluk* p = cozme_ayari(s)) {
    const Deger* ong = al(*p, "Predictor");
    // A missing or non-integer /Predictor counts as 1; below 10, only 2 fails, and the other
    // values leave the data as inflated.
    const std::int64_t tur = ong && ong->tam() ? *ong->tam() : 1;
    if (tur == 2) return common::Basarisiz{Hata::bozuk("TIFF öngörücüsü desteklenmiyor", yer.ofset)};
    if (tur >= 10) {
      const std::uint64_t renk = parametre(*p, "Colors", 1);
      const std::uint64_t bit = parametre(*p, "BitsPerComponent", 8);
      const std::uint64_t sutun = parametre(*p, "Columns", 1);
      // Bytes per pixel and per row, with saturating products: 8-bit RGB over 100 columns gives 3
      // and 300; 1-bit gray over 10 columns gives 1 and 2.
      png.emplace(sekizde(doygun_carp(renk, bit)), sekizde(doygun_carp(doygun_carp(bit, renk), sutun)));
    }
  }

  // The chain is built from the receiving end outward, each stage writing into the one made before
  // it; `zincir` keeps the stages alive and `son` must outlive them.
  AliciyaVer son(alici);
  std::vector<std::unique_ptr<Asama>> zincir;
  Asama* ilk = &son;
  if (png) {
    zincir.push_back(png_asamasi(*ilk, png->first, png->second));
    ilk = zincir.back().get();
  }
  // One Flate stage per listed filter, so a doubly compressed stream is inflated twice; `ilk` ends
  // as the stage that sees the file's bytes.
  for (std::size_t i = 0; i < adlar->size(); ++i) {
    zincir.push_back(flate_asamasi(*ilk));
    ilk = zincir.back().get();
  }
  auto okunan = akis_oku(yer, [&](std::string_view p) { return ilk->yaz(p); });
  if (!okunan) return common::Basarisiz{okunan.hata()};
  // Run only after every byte is in, letting the stages finish; its result is the call's result.
  return ilk->bitir();
}

common::Sonuc<void, Hata> Kaynak::akis_coz(const Sozluk& s, AkisYeri yer, const Alici& alici) {
  return ic_->akis_coz(s, yer, alici);
}

// The whole decoded stream is gathered in memory; the receiver never asks to stop.
common::Sonuc<std::string, Hata> Kaynak::akis_coz(const Sozluk& s, AkisYeri yer) {
  std::string veri;
  auto c = ic_->akis_coz(s, yer, [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
    veri.append(p);
    return Devam::Evet;
  });
  if (!c) return common::Basarisiz{c.hata()};
  return veri;
}

}  // namespace kolvex::pdf
