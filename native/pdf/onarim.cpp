// Rebuilding the object table by scanning the whole file, for files whose cross-reference data
// cannot be used. The scan reads 4 MiB windows and jumps over every object it parses (over the
// stream data too), so a file of large images is read about once. The last definition of an
// object in the file wins, as an appended update would have it; objects found directly win over
// objects of object streams.
#include <algorithm>
#include <limits>

#include "common/ileti.h"
#include "pdf/ayr.h"
#include "pdf/kaynak_ic.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

common::Sonuc<void, Hata> Kaynak::Ic::yeniden_kur() {
  tablo.temizle();
  trailer.clear();
  akislar.clear();
  akisBayti = 0;
  sifre.reset();
  sifreNesnesi.reset();

  std::optional<std::string> trailerAdayi;
  std::optional<Ref> katalogAdayi;
  std::optional<Ref> sifreAdayi;  // an encryption dictionary, for a file whose trailer is lost
  std::vector<std::uint32_t> nesneAkislari;

  std::uint64_t bas = 0;
  for (bool ilk = true; bas < uzunluk; ilk = false) {
    auto w = pencere(bas, sinir::kTaramaPenceresi);
    if (!w) return common::Basarisiz{w.hata()};
    const std::string_view b = w->bayt();
    std::uint64_t sonraki = bas + sinir::kTaramaPenceresi - sinir::kTaramaOrtusmesi;
    bool disari = false;
    for (std::size_t i = 0; i + 4 <= b.size() && !disari;) {
      if (b[i] == 't' && b.substr(i, 7) == "trailer") {
        auto p = buyuyerek_ayristir(*this, bas + i + 7, sinir::kNesnePenceresi, [](std::string_view t, bool son) {
          return Ayr{t, 0, son}.deger(0);
        });
        if (!p) return common::Basarisiz{p.hata()};
        auto& [tw, d] = *p;
        if (d) trailerAdayi = std::string(tw.bayt().substr(d->bas, d->son - d->bas));
        ++i;
        continue;
      }
      if (b[i] != 'o' || b.substr(i, 3) != "obj" ||
          (i + 3 < b.size() && !bosluk_mu(static_cast<unsigned char>(b[i + 3])) &&
           !ayirac_mi(static_cast<unsigned char>(b[i + 3])))) {
        ++i;
        continue;
      }
      auto h = baslik_basi(b, i);
      // A header at the very start of a later window may have begun in the one before.
      if (!h || (*h == 0 && !ilk)) {
        ++i;
        continue;
      }
      const std::uint64_t ofset = bas + *h;
      auto n = nesne_ofsette_dene(ofset, std::nullopt);
      if (!n) {
        if (!n.hata().bozuk_mu()) return common::Basarisiz{n.hata()};
        ++i;
        continue;
      }
      tablo.koy(n->no, Dosyada{ofset, n->kusak});
      if (const Sozluk* s = n->sozluk()) {
        const Deger* tur = al(*s, "Type");
        if (ad_mi(tur, "Catalog")) katalogAdayi = Ref{n->no, n->kusak};
        if (ad_mi(tur, "ObjStm")) nesneAkislari.push_back(n->no);
        if (ad_mi(tur, "XRef")) trailerAdayi = n->ham;
        if (!n->akis && al(*s, "Filter") && al(*s, "O") && al(*s, "U") && al(*s, "R"))
          sifreAdayi = Ref{n->no, n->kusak};
      }
      std::uint64_t atla = n->akis ? n->akis->ofset + n->akis->uzunluk : ofset + n->ham.size() + 8;
      atla = std::max<std::uint64_t>(atla, bas + i + 3);
      if (w->son || atla + sinir::kTaramaPayi < bas + b.size()) {
        i = static_cast<std::size_t>(std::min<std::uint64_t>(atla - bas, b.size()));
      } else {
        sonraki = atla;
        disari = true;
      }
    }
    if (w->son) break;
    bas = sonraki;
  }

  // The trailer, and with it the security handler that object streams are read with.
  if (trailerAdayi) {
    if (auto d = govde_ayristir(*trailerAdayi); d && d->sozluk()) trailer_al(*trailerAdayi, *d->sozluk());
  }
  // Without a trailer, the file's encryption dictionary still says how its objects are read.
  if (sifreAdayi &&
      std::none_of(trailer.begin(), trailer.end(), [](const MetinOge& o) { return o.anahtar == "Encrypt"; }))
    trailer.push_back(MetinOge{"Encrypt", common::ileti("{} {} R", sifreAdayi->no, sifreAdayi->kusak)});
  if (auto s = sifre_kur(); !s) return s;

  // Objects of object streams, where the file does not define them directly.
  std::sort(nesneAkislari.begin(), nesneAkislari.end());
  nesneAkislari.erase(std::unique(nesneAkislari.begin(), nesneAkislari.end()), nesneAkislari.end());
  for (std::uint32_t akisNo : nesneAkislari) {
    auto n = nesne(akisNo);
    if (!n) {
      if (!n.hata().bozuk_mu()) return common::Basarisiz{n.hata()};
      uyar(std::nullopt, common::ileti("nesne akışı {} okunamadı: {}", akisNo, n.hata().ileti));
      continue;
    }
    const Deger* ilk = n->sozluk() ? al(*n->sozluk(), "First") : nullptr;
    if (!n->akis || !ilk || !ilk->tam() || *ilk->tam() < 0) {
      uyar(std::nullopt, common::ileti("nesne akışı {} okunamadı: {}", akisNo, "nesne akışında N/First yok"));
      continue;
    }
    auto veri = akis_verisi(*n, sinir::kNesneAkisiBayti);
    if (!veri) {
      if (!veri.hata().bozuk_mu()) return common::Basarisiz{veri.hata()};
      uyar(n->akis->ofset, common::ileti("nesne akışı {} okunamadı: {}", akisNo, veri.hata().ileti));
      continue;
    }
    const Deger* adet = al(*n->sozluk(), "N");
    const auto enCok = adet && adet->tam() && *adet->tam() >= 0 ? static_cast<std::uint64_t>(*adet->tam())
                                                                : std::numeric_limits<std::uint64_t>::max();
    const auto baslik = baslik_oku(*veri, static_cast<std::uint64_t>(*ilk->tam()), enCok);
    for (std::uint32_t sira = 0; sira < baslik.ciftler.size(); ++sira)
      if (baslik.ciftler[sira].first >= 1) tablo.ekle_yoksa(baslik.ciftler[sira].first, Akista{akisNo, sira});
  }

  const bool kokVar =
      std::any_of(trailer.begin(), trailer.end(), [](const MetinOge& o) { return o.anahtar == "Root"; });
  if (!kokVar) {
    std::optional<Ref> kok = katalogAdayi;
    if (!kok) {
      for (std::uint32_t no : tablo.numaralar()) {
        auto n = nesne(no);
        const Sozluk* s = n ? n->sozluk() : nullptr;
        if (s && ad_mi(al(*s, "Type"), "Catalog")) {
          kok = Ref{no, 0};
          break;
        }
      }
    }
    if (kok) trailer.push_back(MetinOge{"Root", common::ileti("{} {} R", kok->no, kok->kusak)});
  }
  yenidenKuruldu = true;
  return {};
}

}  // namespace kolvex::pdf
