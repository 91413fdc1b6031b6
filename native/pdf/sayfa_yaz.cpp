// The page extractor. The page is found in the page list (the same list every page number of the
// program refers to, whatever the tree's /Count entries claim), its closure is collected from the
// references of its entries, its inherited attributes and the catalog's /OCProperties, and the
// objects are written with their own numbers in ascending order, followed by a new page-tree node
// and catalog numbered past every number written, and one classic table.
//
// What is left out is still written, as `null`, so that every reference in the file resolves:
// other pages, page-tree nodes and catalogs, objects that cannot be loaded, structure streams, and
// objects reached only through private application data (/PieceInfo).
#include "pdf/sayfa_yaz.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/ileti.h"
#include "pdf/erisim.h"
#include "pdf/onizleme.h"
#include "pdf/yazim.h"

namespace kolvex::pdf {

namespace {

// Keys of the page that are not carried over: the article beads and thumbnail point into the
// rest of the document, the parent is replaced, private data is left out.
constexpr std::string_view kAtilanlar[] = {"B", "Thumb", "Parent", "PieceInfo"};
constexpr std::string_view kOnizlemeAnahtarlari[] = {"Width", "Height", "Filter", "DecodeParms"};

bool disarida_mi(const Nesne& n) {
  if (yapi_akisi_mi(n)) return true;
  if (n.akis || !n.sozluk()) return false;
  const Deger* tur = al(*n.sozluk(), "Type");
  return ad_mi(tur, "Page") || ad_mi(tur, "Pages") || ad_mi(tur, "Catalog");
}

class SayfaYazici {
 public:
  SayfaYazici(Kaynak& k, Yazici& cikti, std::uint64_t enCok) : k_(k), s_(cikti), enCok_(enCok) {}

  common::Sonuc<void, Hata> yaz(std::uint64_t sayfaNo) {
    auto sayfalar = k_.sayfalar();
    if (!sayfalar) return common::Basarisiz{sayfalar.hata()};
    if (sayfaNo >= sayfalar->size()) return common::Basarisiz{Hata::bozuk(common::ileti("sayfa {} yok", sayfaNo + 1))};
    const Sayfa& sayfa = (*sayfalar)[sayfaNo];
    auto n = k_.sayfa_nesnesi(sayfa);
    if (!n) return common::Basarisiz{n.hata()};
    sayfa_ = std::move(*n);

    std::optional<std::string> ocp;
    if (auto y = topla(sayfa, ocp); !y) return y;

    std::uint64_t m = sayfa_.no;
    if (!k_.tablo().empty()) m = std::max<std::uint64_t>(m, k_.tablo().back().first);
    if (!yazilacak_.empty()) m = std::max<std::uint64_t>(m, yazilacak_.rbegin()->first);
    if (m + 2 > std::numeric_limits<std::uint32_t>::max())
      return common::Basarisiz{Hata::bozuk("nesne numarası çok büyük")};
    const auto agac = static_cast<std::uint32_t>(m + 1), katalog = static_cast<std::uint32_t>(m + 2);

    auto sozluk = sayfa_sozlugu(sayfa, agac);
    if (!sozluk) return common::Basarisiz{sozluk.hata()};

    if (auto y = hataya(baslik_yaz(s_, k_.surum())); !y) return y;
    yazilacak_.emplace(sayfa_.no, Kayit{Kayit::Sayfa, sayfa_.kusak});
    for (const auto& [no, kayit] : yazilacak_)
      if (auto y = nesne_yaz(no, kayit, *sozluk); !y) return y;
    girdiler_.push_back(XrefGirdisi{agac, 0, s_.toplam()});
    if (auto y = hataya(
            s_.yaz("{} 0 obj\n<< /Type /Pages /Kids [{} {} R] /Count 1 >>\nendobj\n", agac, sayfa_.no, sayfa_.kusak));
        !y)
      return y;
    girdiler_.push_back(XrefGirdisi{katalog, 0, s_.toplam()});
    if (auto y = hataya(s_.yaz("{} 0 obj\n<< /Type /Catalog /Pages {} 0 R", katalog, agac)); !y) return y;
    if (ocp)
      if (auto y = hataya(s_.write_all({" /OCProperties ", *ocp})); !y) return y;
    if (auto y = hataya(s_.write_all(" >>\nendobj\n")); !y) return y;
    if (auto y = hataya(xref_yaz(s_, girdiler_, {MetinOge{"Root", common::ileti("{} 0 R", katalog)}})); !y) return y;
    return hataya(s_.bosalt());
  }

 private:
  struct Kayit {
    enum Tur : std::uint8_t { Sayfa, Dahil, Haric } tur;
    std::uint16_t kusak;
  };

  // The page's closure: every object reached from its entries (but those left out and /Parent),
  // from its inherited attributes and from the catalog's /OCProperties.
  common::Sonuc<void, Hata> topla(const Sayfa& sayfa, std::optional<std::string>& ocp) {
    std::vector<Ref> izlenecek, ozel;
    if (const Sozluk* s = sayfa_.sozluk())
      for (const Oge& o : *s)
        if (std::find(std::begin(kAtilanlar), std::end(kAtilanlar), o.anahtar) == std::end(kAtilanlar))
          basvurular(o.deger, false, izlenecek, ozel);
    for (const MetinOge& m : sayfa.miras)
      if (auto d = govde_ayristir(m.metin)) basvurular(*d, false, izlenecek, ozel);

    auto kokNo = k_.kok();
    if (!kokNo) return common::Basarisiz{kokNo.hata()};
    auto kok = k_.nesne(*kokNo);
    if (!kok) return common::Basarisiz{kok.hata()};
    if (const Sozluk* s = kok->sozluk())
      for (const Oge& o : *s)
        if (o.anahtar == "OCProperties") {
          ocp = std::string(deger_metni(kok->ham, o));
          basvurular(o.deger, false, izlenecek, ozel);
          break;
        }

    while (!izlenecek.empty()) {
      const Ref r = izlenecek.back();
      izlenecek.pop_back();
      if (r.no == 0 || r.no == sayfa_.no || yazilacak_.count(r.no)) continue;
      auto n = k_.nesne(r.no);
      if (!n) {
        if (!n.hata().bozuk_mu()) return common::Basarisiz{n.hata()};
        yazilacak_.emplace(r.no, Kayit{Kayit::Haric, r.kusak});
        continue;
      }
      if (disarida_mi(*n)) {
        yazilacak_.emplace(r.no, Kayit{Kayit::Haric, n->kusak});
        continue;
      }
      yazilacak_.emplace(r.no, Kayit{Kayit::Dahil, n->kusak});
      basvurular(n->deger, false, izlenecek, ozel);
      dahil_.emplace(r.no, std::move(*n));
    }
    for (const Ref& r : ozel)
      if (r.no != 0 && r.no != sayfa_.no) yazilacak_.emplace(r.no, Kayit{Kayit::Haric, r.kusak});
    return {};
  }

  // The page's own entries, then the inherited ones it lacks, then the new parent.
  common::Sonuc<std::string, Hata> sayfa_sozlugu(const Sayfa& sayfa, std::uint32_t agac) const {
    std::string t = "<<";
    if (const Sozluk* s = sayfa_.sozluk())
      for (const Oge& o : *s)
        if (std::find(std::begin(kAtilanlar), std::end(kAtilanlar), o.anahtar) == std::end(kAtilanlar))
          t.append(oge_metni(sayfa_.ham, o)).append(" ");
    for (const MetinOge& m : sayfa.miras) t += common::ileti("/{} {} ", m.anahtar, m.metin);
    t += common::ileti("/Parent {} 0 R>>", agac);
    if (auto d = govde_ayristir(t); !d) return common::Basarisiz{d.hata()};
    return t;
  }

  common::Sonuc<void, Hata> nesne_yaz(std::uint32_t no, const Kayit& kayit, const std::string& sayfaSozlugu) {
    girdiler_.push_back(XrefGirdisi{no, kayit.kusak, s_.toplam()});
    if (auto y = hataya(s_.yaz("{} {} obj\n", no, kayit.kusak)); !y) return y;
    switch (kayit.tur) {
      case Kayit::Sayfa: return hataya(s_.write_all({sayfaSozlugu, "\nendobj\n"}));
      case Kayit::Haric: return hataya(s_.write_all("null\nendobj\n"));
      case Kayit::Dahil: break;
    }
    const Nesne& n = dahil_.at(no);
    if (!n.akis) return hataya(s_.write_all({n.ham, "\nendobj\n"}));
    if (auto y = akis_yaz(n); !y) return y;
    return hataya(s_.write_all("\nendobj\n"));
  }

  // A large image as its preview, raw; any other stream with its data copied as it is.
  common::Sonuc<void, Hata> akis_yaz(const Nesne& n) {
    static const Sozluk bos;
    const Sozluk& sozluk = n.sozluk() ? *n.sozluk() : bos;
    const DegerBul bul = [this](std::uint32_t no) -> const Deger* {
      auto i = dahil_.find(no);
      return i == dahil_.end() ? nullptr : &i->second.deger;
    };
    if (auto on = onizleme_resmi(k_, n, bul, enCok_)) {
      const MetinOge boyut[] = {{"Width", std::to_string(on->genislik)}, {"Height", std::to_string(on->yukseklik)}};
      if (auto y = hataya(sozluk_degistir(s_, n.ham, sozluk, on->ornekler.size(), kOnizlemeAnahtarlari, boyut)); !y)
        return y;
      return hataya(s_.write_all({"\nstream\n", on->ornekler, "\nendstream"}));
    }
    if (auto y = hataya(sozluk_degistir(s_, n.ham, sozluk, n.akis->uzunluk)); !y) return y;
    if (auto y = hataya(s_.write_all("\nstream\n")); !y) return y;
    if (auto y = veri_aktar(k_, *n.akis, s_); !y) return common::Basarisiz{hataya(y.hata())};
    return hataya(s_.write_all("\nendstream"));
  }

  Kaynak& k_;
  Sayan s_;
  const std::uint64_t enCok_;
  Nesne sayfa_;
  std::map<std::uint32_t, Kayit> yazilacak_;  // every object written, in number order
  std::map<std::uint32_t, Nesne> dahil_;      // the included objects, loaded
  std::vector<XrefGirdisi> girdiler_;
};

}  // namespace

common::Sonuc<void, Hata> sayfa_yaz_ayarla(Kaynak& k, std::uint64_t sayfa, Yazici& cikti, std::uint64_t enCok) {
  return SayfaYazici(k, cikti, enCok).yaz(sayfa);
}

}  // namespace kolvex::pdf
