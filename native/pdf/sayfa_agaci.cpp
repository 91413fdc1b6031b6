// The page list: a walk of the page tree in document order, without recursion. Every
// intermediate node is entered at most once, so a tree whose kids lead back to a node (or share
// a subtree) ends with "sayfa ağacında döngü" instead of walking for ever; a page object listed
// twice is two pages, as its parents say. A page dictionary written directly in /Kids is a page
// too; a node written that way is not followed. A kid that does not exist is no page.
#include <algorithm>
#include <memory>
#include <unordered_set>

#include "pdf/kaynak.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

constexpr std::string_view kMirasAnahtarlari[] = {"CropBox", "MediaBox", "Resources", "Rotate"};

// A node of the tree: something with a /Kids array, or /Type /Pages without one.
const Dizi* dugum_mu(const Nesne& n, bool& dugum) {
  const Sozluk* s = n.sozluk();
  const Deger* kids = s ? al(*s, "Kids") : nullptr;
  const Dizi* d = kids ? kids->dizi() : nullptr;
  dugum = d || (s && ad_mi(al(*s, "Type"), "Pages"));
  return d;
}

// A page with the inherited attributes it does not set itself.
Sayfa sayfa_yap(Ref ref, const Nesne& n, const std::vector<MetinOge>& miras, std::shared_ptr<const Nesne> icerde) {
  Sayfa s{ref, {}, std::move(icerde)};
  for (const MetinOge& m : miras)
    if (!(n.sozluk() && al(*n.sozluk(), m.anahtar))) s.miras.push_back(m);
  return s;
}

// A kid written as a dictionary inside the node `dugum`, as an object of the node's number.
std::shared_ptr<const Nesne> icerdeki_sayfa(const Nesne& dugum, const Ogeli& kid) {
  auto n = std::make_shared<Nesne>();
  n->no = dugum.no;
  n->kusak = dugum.kusak;
  n->ham = std::string(deger_metni(dugum.ham, kid));
  auto d = govde_ayristir(n->ham);
  if (!d) return nullptr;
  n->deger = std::move(*d);
  return n;
}

}  // namespace

std::int64_t sayfa_adedi(const Nesne& n) {
  const Sozluk* s = n.sozluk();
  if (!s || (!ad_mi(al(*s, "Type"), "Pages") && !al(*s, "Kids"))) return 1;
  const Deger* c = al(*s, "Count");
  return c && c->tam() ? std::max<std::int64_t>(*c->tam(), 0) : 0;
}

common::Sonuc<std::vector<Sayfa>, Hata> Kaynak::sayfalar() {
  auto kokNo = kok();
  if (!kokNo) return common::Basarisiz{kokNo.hata()};
  auto katalog = nesne(*kokNo);
  if (!katalog) return common::Basarisiz{katalog.hata()};
  const Deger* pages = katalog->sozluk() ? al(*katalog->sozluk(), "Pages") : nullptr;
  if (!pages || !pages->ref()) return common::Basarisiz{Hata::bozuk("sayfa ağacı yok")};

  using Miras = std::shared_ptr<const std::vector<MetinOge>>;
  struct Adim {
    Ref ref;
    int derinlik;
    Miras miras;
    std::shared_ptr<const Nesne> icerde;  // a kid written inline, under its parent's number
  };
  std::vector<Adim> yigin{{*pages->ref(), 0, std::make_shared<const std::vector<MetinOge>>(), nullptr}};
  std::unordered_set<std::uint32_t> dugumler;
  std::vector<Sayfa> sayfalar;
  while (!yigin.empty()) {
    Adim a = std::move(yigin.back());
    yigin.pop_back();
    if (a.icerde) {
      // Only a page is read inline; a node needs a number of its own.
      bool dugum = false;
      (void)dugum_mu(*a.icerde, dugum);
      if (!dugum) sayfalar.push_back(sayfa_yap(a.ref, *a.icerde, *a.miras, a.icerde));
      continue;
    }
    auto n = nesne(a.ref.no);
    if (!n || n->deger.tur() == Deger::Tur::Bos) {
      // A kid that cannot be read, or does not exist, is no page; the root must be readable.
      if (!n && (a.derinlik == 0 || !n.hata().bozuk_mu())) return common::Basarisiz{n.hata()};
      if (n && a.derinlik == 0) return common::Basarisiz{Hata::bozuk("sayfa ağacı yok")};
      continue;
    }
    bool dugum = false;
    const Dizi* kids = dugum_mu(*n, dugum);
    if (!dugum) {
      sayfalar.push_back(sayfa_yap(a.ref, *n, *a.miras, nullptr));
      continue;
    }
    if (a.derinlik > sinir::kSayfaAgaciDerinligi) return common::Basarisiz{Hata::bozuk("sayfa ağacı çok derin")};
    if (!dugumler.insert(a.ref.no).second) return common::Basarisiz{Hata::bozuk("sayfa ağacında döngü")};

    Miras miras = a.miras;
    for (std::string_view anahtar : kMirasAnahtarlari) {
      auto o =
          std::find_if(n->sozluk()->begin(), n->sozluk()->end(), [&](const Oge& e) { return e.anahtar == anahtar; });
      if (o == n->sozluk()->end()) continue;
      auto yeni = std::make_shared<std::vector<MetinOge>>(*miras);
      std::erase_if(*yeni, [&](const MetinOge& m) { return m.anahtar == anahtar; });
      yeni->push_back(MetinOge{std::string(anahtar), std::string(deger_metni(n->ham, *o))});
      miras = std::move(yeni);
    }
    if (!kids) continue;
    for (auto k = kids->rbegin(); k != kids->rend(); ++k) {
      if (auto r = k->deger.ref())
        yigin.push_back(Adim{*r, a.derinlik + 1, miras, nullptr});
      else if (auto sayfa = k->deger.sozluk() ? icerdeki_sayfa(*n, *k) : nullptr)
        yigin.push_back(Adim{a.ref, a.derinlik + 1, miras, std::move(sayfa)});
    }
  }
  return sayfalar;
}

common::Sonuc<Nesne, Hata> Kaynak::sayfa_nesnesi(const Sayfa& s) {
  if (s.icerde) return *s.icerde;
  return nesne(s.ref.no);
}

}  // namespace kolvex::pdf
