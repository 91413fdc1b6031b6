// The skeleton writer. Objects are written in ascending number with their own numbers and
// generations, each directly (object streams and cross-reference streams are dropped), followed
// by one classic table. Stream data is never decoded and never held: copies go through the
// reader's 1 MiB pieces, and identical-looking candidates are compared slice by slice.
#include <functional>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/ozet.h"
#include "pdf/erisim.h"
#include "pdf/iskelet.h"
#include "pdf/sinirlar.h"
#include "pdf/yazim.h"

namespace kolvex::pdf {

namespace {

// Streams worth replacing: images, embedded files and font programs.
bool aday_mi(const Sozluk& s) {
  const Deger* alt = al(s, "Subtype");
  return ad_mi(alt, "Image") || ad_mi(al(s, "Type"), "EmbeddedFile") || al(s, "Length1") || al(s, "Length2") ||
         al(s, "Length3") || ad_mi(alt, "CIDFontType0C") || ad_mi(alt, "OpenType") || ad_mi(alt, "Type1C");
}

class IskeletYazici {
 public:
  IskeletYazici(Kaynak& k, const IskeletAyari& ayar, Yazici& cikti) : k_(k), ayar_(ayar), s_(cikti) {}

  common::Sonuc<IskeletIstatistigi, Hata> yaz() {
    if (auto y = baslik_yaz(s_, k_.surum()); !y) return common::Basarisiz{Hata::okuma(y.hata())};
    ozel_ = yalniz_ozel_nesneler(k_);
    for (const auto& [no, giris] : k_.tablo()) {
      if (no == k_.sifre_nesnesi()) continue;  // the output is not encrypted
      auto n = k_.nesne(no);
      if (!n) return common::Basarisiz{n.hata()};
      if (yapi_akisi_mi(*n)) continue;
      if (auto y = nesne_yaz(no, *n); !y) return common::Basarisiz{y.hata()};
    }
    if (auto y = xref_yaz(s_, girdiler_, k_.trailer()); !y) return common::Basarisiz{Hata::okuma(y.hata())};
    if (auto y = s_.bosalt(); !y) return common::Basarisiz{Hata::okuma(y.hata())};
    ist_.toplamBayt = s_.toplam();
    return ist_;
  }

 private:
  struct Aday {
    std::uint32_t no;
    AkisYeri yer;
    std::optional<std::size_t> iz;  // hash of the first bytes, once needed
  };

  common::Sonuc<void, Hata> nesne_yaz(std::uint32_t no, const Nesne& n) {
    girdiler_.push_back(XrefGirdisi{no, n.kusak, s_.toplam()});
    ++ist_.nesne;
    std::string bas = common::ileti("{} {} obj\n", no, n.kusak);
    if (!n.akis) return hataya(s_.write_all({bas, n.ham, "\nendobj\n"}));

    static const Sozluk bos;
    const Sozluk& sozluk = n.sozluk() ? *n.sozluk() : bos;
    const std::uint64_t uzunluk = n.akis->uzunluk;
    if (ozel_.count(no) && uzunluk >= sinir::kOzelVeriEsigi) {
      ++ist_.ozel;
      ist_.ozelBayti += uzunluk;
      return yer_tutucu_yaz(bas, n, sozluk, no);
    }
    if (uzunluk >= ayar_.esik && aday_mi(sozluk)) {
      auto asil = asil_nesne(no, *n.akis, sozluk_anahtari(n.ham, sozluk));
      if (!asil) return common::Basarisiz{asil.hata()};
      if (*asil != no) ++ist_.kopya;
      return yer_tutucu_yaz(bas, n, sozluk, *asil);
    }
    if (auto y = s_.write_all(bas); !y) return hataya(y);
    if (auto y = sozluk_degistir(s_, n.ham, sozluk, uzunluk); !y) return hataya(y);
    if (auto y = s_.write_all("\nstream\n"); !y) return hataya(y);
    if (auto y = veri_aktar(k_, *n.akis, s_); !y) return common::Basarisiz{hataya(y.hata())};
    return hataya(s_.write_all("\nendstream\nendobj\n"));
  }

  common::Sonuc<void, Hata> yer_tutucu_yaz(const std::string& bas, const Nesne& n, const Sozluk& sozluk,
                                           std::uint32_t asil) {
    ++ist_.yerTutucu;
    ist_.yerTutucuBayti += n.akis->uzunluk;
    const std::string icerik = yer_tutucu(ayar_.kaynak_no, asil);
    if (auto y = s_.write_all({bas, "<<"}); !y) return hataya(y);
    if (auto y = ogeleri_yaz(s_, n.ham, sozluk); !y) return hataya(y);
    return hataya(s_.yaz("/Length {} /KVIskelet [{} {} {}]>>\nstream\n{}\nendstream\nendobj\n", icerik.size(),
                         ayar_.kaynak_no, asil, n.akis->uzunluk, icerik));
  }

  // The number the placeholder of candidate `no` names: the first earlier candidate with the same
  // length, the same dictionary apart from /Length and the same data; else `no` itself.
  common::Sonuc<std::uint32_t, Hata> asil_nesne(std::uint32_t no, AkisYeri yer, std::string anahtar) {
    auto& oncekiler = adaylar_[{yer.uzunluk, std::move(anahtar)}];
    std::optional<std::size_t> iz;
    for (Aday& a : oncekiler) {
      if (!iz) {
        auto i = on_iz(yer);
        if (!i) return common::Basarisiz{i.hata()};
        iz = *i;
      }
      if (!a.iz) {
        auto i = on_iz(a.yer);
        if (!i) return common::Basarisiz{i.hata()};
        a.iz = *i;
      }
      if (*a.iz != *iz) continue;
      auto ayni = ayni_veri(a.yer, yer);
      if (!ayni) return common::Basarisiz{ayni.hata()};
      if (*ayni) return a.no;
    }
    oncekiler.push_back(Aday{no, yer, iz});
    return no;
  }

  common::Sonuc<std::size_t, Hata> on_iz(const AkisYeri& yer) {
    std::string on;
    auto c = k_.kopyala(
        [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
          on.append(p.substr(0, sinir::kOnIzBayti - on.size()));
          return on.size() < sinir::kOnIzBayti ? Devam::Evet : Devam::Dur;
        },
        yer);
    if (!c) return common::Basarisiz{c.hata()};
    return std::hash<std::string>{}(on);
  }

  // Decrypted data cannot be compared where it lies: it is compared by its digest.
  common::Sonuc<std::string, Hata> ozet(const AkisYeri& yer) {
    common::Sha256 o;
    auto r = k_.kopyala(
        [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
          o.ekle(p);
          return Devam::Evet;
        },
        yer);
    if (!r) return common::Basarisiz{r.hata()};
    return o.onaltilik();
  }

  common::Sonuc<bool, Hata> ayni_veri(const AkisYeri& a, const AkisYeri& b) {
    if (a.sifre || b.sifre) {
      auto x = ozet(a);
      if (!x) return common::Basarisiz{x.hata()};
      auto y = ozet(b);
      if (!y) return common::Basarisiz{y.hata()};
      return *x == *y;
    }
    for (std::uint64_t i = 0; i < a.uzunluk; i += sinir::kKarsilastirmaDilimi) {
      const std::uint64_t n = std::min(sinir::kKarsilastirmaDilimi, a.uzunluk - i);
      auto pa = k_.pencere(a.ofset + i, n);
      if (!pa) return common::Basarisiz{pa.hata()};
      auto pb = k_.pencere(b.ofset + i, n);
      if (!pb) return common::Basarisiz{pb.hata()};
      if (pa->bayt() != pb->bayt()) return false;
      if (pa->bayt().size() < n) return true;  // both cut short alike by the end of the file
    }
    return true;
  }

  Kaynak& k_;
  const IskeletAyari& ayar_;
  Sayan s_;
  IskeletIstatistigi ist_;
  std::unordered_set<std::uint32_t> ozel_;
  std::vector<XrefGirdisi> girdiler_;
  std::map<std::pair<std::uint64_t, std::string>, std::vector<Aday>> adaylar_;
};

}  // namespace

common::Sonuc<IskeletIstatistigi, Hata> iskelet_yaz(Kaynak& k, const IskeletAyari& ayar, Yazici& cikti) {
  return IskeletYazici(k, ayar, cikti).yaz();
}

}  // namespace kolvex::pdf
