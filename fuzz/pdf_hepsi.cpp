#include "pdf_hepsi.h"

#include <map>

#include "pdf/akis.h"
#include "pdf/doldur.h"
#include "pdf/iskelet.h"
#include "pdf/kaynak.h"
#include "pdf/sayfa_yaz.h"

namespace kolvex::fuzz {

namespace {

// Decoded data beyond this is not read: a tiny input may inflate to a gigabyte, and the cap of
// the decoder itself is tested elsewhere.
constexpr std::uint64_t kAkisBasina = 16 << 20;
// Written output beyond this is refused.
constexpr std::uint64_t kCiktiBasina = 64 << 20;

// The skeleton, with a threshold small enough that the streams of small inputs become
// placeholders, and the skeleton filled from its source.
void iskelet_ve_dolum(pdf::Kaynak& k) {
  std::string iskelet;
  pdf::SinirliYazici iy(iskelet, kCiktiBasina);
  if (!pdf::iskelet_yaz(k, pdf::IskeletAyari{16, 0}, iy)) return;
  auto bilesik = pdf::Kaynak::bellekten(std::move(iskelet));
  if (!bilesik) return;
  std::string dolu;
  pdf::SinirliYazici dy(dolu, kCiktiBasina);
  (void)pdf::doldur_ayarla(*bilesik, std::span<pdf::Kaynak>(&k, 1), dy, {});
}

// The input filled as a composed file with the image pass on: its own /KVKucult and /KVSikistir
// requests decode, resample and encode its image data.
void resim_gecisi(pdf::Kaynak& k) {
  std::string dolu;
  pdf::SinirliYazici dy(dolu, kCiktiBasina);
  (void)pdf::doldur_ayarla(k, {}, dy, pdf::GecisAyari{std::nullopt, 1, true});
}

// The first pages as one-page files, with a pixel limit small enough that the images of small
// inputs are reduced (which decodes their JPEG and Flate data).
void sayfalar(pdf::Kaynak& k) {
  auto liste = k.sayfalar();
  if (!liste) return;
  for (std::uint64_t i = 0; i < liste->size() && i < 4; ++i) {
    std::string pdf;
    pdf::SinirliYazici y(pdf, kCiktiBasina);
    (void)pdf::sayfa_yaz_ayarla(k, i, y, 4);
  }
}

}  // namespace

void pdf_hepsini_oku(std::string_view bayt) {
  auto k = pdf::Kaynak::bellekten(std::string(bayt));
  if (!k) return;
  (void)k->kok();
  (void)k->sayfalar();

  std::map<std::uint32_t, pdf::Deger> degerler;
  for (const auto& [no, g] : k->tablo()) {
    auto n = k->nesne(no);
    if (!n) continue;
    if (const pdf::Sozluk* s = n->sozluk()) {
      (void)pdf::sozluk_anahtari(n->ham, *s);
      (void)pdf::isaret(*s);
      (void)pdf::suzgecler(*s);
      if (n->akis) {
        std::uint64_t alinan = 0;
        auto say = [&](std::string_view p) -> common::Sonuc<pdf::Devam, pdf::Hata> {
          alinan += p.size();
          return alinan < kAkisBasina ? pdf::Devam::Evet : pdf::Devam::Dur;
        };
        (void)k->akis_coz(*s, *n->akis, say);
        alinan = 0;
        (void)k->kopyala(say, *n->akis);
      }
    }
    degerler.emplace(no, std::move(n->deger));
  }
  pdf::DegerBul bul = [&](std::uint32_t no) -> const pdf::Deger* {
    auto i = degerler.find(no);
    return i == degerler.end() ? nullptr : &i->second;
  };
  for (const auto& [no, d] : degerler)
    if (const pdf::Sozluk* s = d.sozluk())
      if (const pdf::Deger* renk = pdf::al(*s, "ColorSpace")) (void)pdf::bilesen_sayisi(*renk, bul);
  iskelet_ve_dolum(*k);
  resim_gecisi(*k);
  sayfalar(*k);
}

}  // namespace kolvex::fuzz
