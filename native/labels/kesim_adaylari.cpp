/*
 * Collects the spot colours and optional-content groups each page's resources use and turns them
 * into cut candidates. Arama walks a page's resource dictionary, following colour spaces to their
 * bases and XObjects and Patterns into their own resources, caching results per object number.
 * findCutCandidates merges names per (kind, name) over all pages, kapali_gruplar checks the groups
 * against the catalog's default configuration to mark layers hidden, and the list is sorted last.
 */
#include "labels/kesim_adaylari.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "common/turkce.h"
#include "labels/kesim_adlari.h"
#include "pdf/icerik_yuruyucu.h"

namespace kolvex::labels {

namespace {

// Bounds how deep nested resources and colour-space bases are followed, so cyclic or very deep
// documents end.
constexpr int kAramaDerinligi = 8;

struct Adlar {
  std::set<std::string> spot;
  std::set<std::uint32_t> katman;  // optional-content groups
};

class Arama {
 public:
  explicit Arama(pdf::NesneDeposu& d) : depo_(d), y_(d) {}

  void kaynaklar(const pdf::Cozulen& k, Adlar& a, int derinlik) {
    if (!k.sozluk() || derinlik > kAramaDerinligi) return;
    if (pdf::Cozulen cs = depo_.al(k, "ColorSpace"); cs.sozluk())
      for (const pdf::Oge& o : *cs.sozluk()) uzay(depo_.coz(o.deger, cs.metin), a, 0);
    if (pdf::Cozulen p = depo_.al(k, "Properties"); p.sozluk())
      for (const pdf::Oge& o : *p.sozluk())
        for (pdf::Ref r : y_.oc_gruplari(o.deger, p.metin)) a.katman.insert(r.no);
    for (const char* tur : {"XObject", "Pattern"}) {
      pdf::Cozulen x = depo_.al(k, tur);
      if (!x.sozluk()) continue;
      for (const pdf::Oge& o : *x.sozluk()) {
        // Referenced objects go through the cache and are merged in; direct ones are searched in
        // place without caching.
        if (auto r = o.deger.ref()) {
          if (derinlik < kAramaDerinligi) birlestir(nesne(r->no, derinlik + 1), a);
        } else {
          nesne_icinde(depo_.coz(o.deger, x.metin), a, derinlik + 1);
        }
      }
    }
  }

 private:
  // Colourants of a colour space; Indexed and Pattern are followed to their base.
  void uzay(const pdf::Cozulen& c, Adlar& a, int derinlik) {
    if (!c.deger || derinlik > kAramaDerinligi) return;
    pdf::RenkUzayi u = y_.renk_uzayi_degeri(c);
    for (const std::string& ad : u.adlar) a.spot.insert(ad);
    const pdf::Dizi* d = c.deger->dizi();
    const std::string* tur = d && d->size() >= 2 ? (*d)[0].deger.ad() : nullptr;
    // Element 1 of an Indexed or Pattern array is its base space.
    if (tur && (*tur == "Indexed" || *tur == "Pattern")) uzay(depo_.coz((*d)[1].deger, c.metin), a, derinlik + 1);
  }

  const Adlar& nesne(std::uint32_t no, int derinlik) {
    if (auto i = onbellek_.find(no); i != onbellek_.end()) return i->second;
    // The empty entry goes in before the search, so an object reached again through its own
    // resources yields nothing instead of recursing. A cached result is reused at any later depth;
    // unordered_map references stay valid as entries are added.
    onbellek_[no];  // a cycle finds the entry empty
    Adlar a;
    const pdf::Nesne* n = depo_.nesne(no);
    if (n) nesne_icinde(pdf::Cozulen{&n->deger, n->ham, no}, a, derinlik);
    return onbellek_[no] = std::move(a);
  }

  void nesne_icinde(const pdf::Cozulen& x, Adlar& a, int derinlik) {
    const pdf::Sozluk* s = x.sozluk();
    if (!s) return;
    // An object's own OC entry, its own ColorSpace and its Resources all count.
    if (const pdf::Deger* oc = pdf::al(*s, "OC"))
      for (pdf::Ref r : y_.oc_gruplari(*oc, x.metin)) a.katman.insert(r.no);
    if (pdf::Cozulen cs = depo_.al(x, "ColorSpace"); cs.deger) uzay(cs, a, 0);
    kaynaklar(depo_.al(x, "Resources"), a, derinlik);
  }

  static void birlestir(const Adlar& k, Adlar& a) {
    a.spot.insert(k.spot.begin(), k.spot.end());
    a.katman.insert(k.katman.begin(), k.katman.end());
  }

  pdf::NesneDeposu& depo_;
  pdf::IcerikYuruyucu y_;
  std::unordered_map<std::uint32_t, Adlar> onbellek_;
};

// The groups switched off for printing by the document's default configuration or their own
// usage.
std::set<std::uint32_t> kapali_gruplar(pdf::NesneDeposu& depo, const std::set<std::uint32_t>& gruplar) {
  std::set<std::uint32_t> kapali;
  auto kok = depo.kaynak().kok();
  const pdf::Nesne* katalog = kok ? depo.nesne(*kok) : nullptr;
  pdf::Cozulen d;
  if (katalog) d = depo.al(depo.al(pdf::Cozulen{&katalog->deger, katalog->ham, *kok}, "OCProperties"), "D");
  auto listede = [&](std::string_view anahtar, std::uint32_t no) {
    pdf::Cozulen l = depo.al(d, anahtar);
    const pdf::Dizi* dz = l.deger ? l.deger->dizi() : nullptr;
    if (!dz) return false;
    return std::ranges::any_of(*dz, [&](const pdf::Ogeli& o) { return o.deger.ref() && o.deger.ref()->no == no; });
  };
  const bool tabanKapali = d.sozluk() && pdf::ad_mi(pdf::al(*d.sozluk(), "BaseState"), "OFF");
  for (std::uint32_t no : gruplar) {
    const pdf::Nesne* g = depo.nesne(no);
    pdf::Cozulen grup{g ? &g->deger : nullptr, g ? std::string_view(g->ham) : std::string_view(), no};
    pdf::Cozulen baski = depo.al(depo.al(depo.al(grup, "Usage"), "Print"), "PrintState");
    pdf::Cozulen ozel = depo.al(grup, "KolvexKapali");
    // Off when listed in OFF, when the base state is OFF and the group is not in ON, when its
    // print usage says OFF, or when its KolvexKapali entry is true.
    if (listede("OFF", no) || (tabanKapali && !listede("ON", no)) || pdf::ad_mi(baski.deger, "OFF") ||
        (ozel.deger && ozel.deger->mantik().value_or(false)))
      kapali.insert(no);
  }
  return kapali;
}

std::string kirp(std::string s) {
  // An all-whitespace string becomes empty.
  const auto bas = s.find_first_not_of(" \t\r\n");
  if (bas == std::string::npos) return {};
  return s.substr(bas, s.find_last_not_of(" \t\r\n") - bas + 1);
}

}  // namespace

common::Sonuc<std::vector<KesimAdayi>, pdf::Hata> findCutCandidates(pdf::Kaynak& k) {
  auto sayfalar = k.sayfalar();
  if (!sayfalar) return common::Basarisiz{sayfalar.hata()};
  pdf::NesneDeposu depo(k);
  pdf::IcerikYuruyucu y(depo);
  Arama arama(depo);
  // (kind, name) → candidate; layers keep the groups of their name.
  std::map<std::pair<std::string, std::string>, KesimAdayi> adaylar;
  std::map<std::string, std::set<std::uint32_t>> katmanGruplari;
  auto ekle = [&](const std::string& tur, const std::string& ad, int sayfa) {
    const std::string temiz = kirp(ad);
    // Empty names and the reserved names All and None are not candidates.
    if (temiz.empty() || temiz == "All" || temiz == "None") return;
    KesimAdayi& a = adaylar[{tur, temiz}];
    a.ad = temiz;
    a.tur = tur;
    // Pages are visited in ascending order, so comparing with the last entry keeps each page list
    // ascending without duplicates.
    if (a.sayfalar.empty() || a.sayfalar.back() != sayfa) a.sayfalar.push_back(sayfa);
  };
  for (std::size_t i = 0; i < sayfalar->size(); ++i) {
    Adlar a;
    arama.kaynaklar(y.sayfa_kaynaklari((*sayfalar)[i]), a, 0);
    const int sayfa = static_cast<int>(i) + 1;
    for (const std::string& s : a.spot) ekle("spot", ad_metne(s), sayfa);
    for (std::uint32_t g : a.katman) {
      const std::string ad = kirp(grup_adi(depo, g));
      ekle("katman", ad, sayfa);
      // Several groups may share a name; all are kept under it so the hidden test sees every one.
      if (!ad.empty()) katmanGruplari[ad].insert(g);
    }
  }
  std::set<std::uint32_t> hepsi;
  for (const auto& [ad, g] : katmanGruplari) hepsi.insert(g.begin(), g.end());
  const std::set<std::uint32_t> kapali = kapali_gruplar(depo, hepsi);
  std::vector<KesimAdayi> sonuc;
  for (auto& [anahtar, a] : adaylar) {
    a.taninan = taninan_kesim(a.ad);
    if (a.tur == "katman")
      a.gizli = std::ranges::all_of(katmanGruplari[a.ad], [&](std::uint32_t g) { return kapali.contains(g); });
    sonuc.push_back(std::move(a));
  }
  std::ranges::sort(sonuc, [](const KesimAdayi& x, const KesimAdayi& z) {
    // false sorts before true, so recognised names come first, then spots, then the Turkish sort
    // key of the name.
    return std::make_tuple(!x.taninan, x.tur != "spot", common::tr_sira_anahtari(x.ad)) <
           std::make_tuple(!z.taninan, z.tur != "spot", common::tr_sira_anahtari(z.ad));
  });
  return sonuc;
}

}  // namespace kolvex::labels
