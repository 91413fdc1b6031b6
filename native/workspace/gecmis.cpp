/*
 * Keeps an undo history whose steps split a settings record into shared, hashed top-level values.
 * Adim::yap reuses the previous step's Parca for every equal value, so unchanged parts are neither
 * hashed nor copied again, and equality checks usually stop at a pointer or hash. Gecmis holds the
 * steps, the cursor and the remembered text-box edit. kaydet appends or merges a step, geri_al and
 * yinele move the cursor, and ac and saklanacak convert to and from the stored window.
 */
#include "workspace/gecmis.h"

#include <algorithm>

#include "compose/kimlik.h"

namespace kolvex::workspace {

ParcaPtr parca_yap(json deger) {
  // The 16-byte SHA-256 digest the document identifiers are made with.
  std::string ozet = compose::belge_kimligi(deger.dump());
  return std::make_shared<const Parca>(Parca{std::move(deger), std::move(ozet)});
}

namespace {

// Cheapest test first: the same pointer, then the same hash, then full JSON equality.
bool ayni_parca(const ParcaPtr& a, const ParcaPtr& b) { return a == b || a->ozet == b->ozet || a->deger == b->deger; }

}  // namespace

Adim::Adim(Parcalar parcalar) : parcalar_(std::move(parcalar)) {}

Adim Adim::yap(json ayarlar, const Adim* onceki) {
  Parcalar p;
  if (!ayarlar.is_object()) return Adim(std::move(p));
  for (auto it = ayarlar.begin(); it != ayarlar.end(); ++it) {
    // pageGeometries is dropped here, which is what keeps it out of every step.
    if (it.key() == "pageGeometries") continue;
    if (onceki) {
      auto e = onceki->parcalar_.find(it.key());
      // Sharing happens only when the value under the same key is equal, so a changed value is
      // always hashed anew.
      if (e != onceki->parcalar_.end() && e->second->deger == it.value()) {
        p.emplace(it.key(), e->second);
        continue;
      }
    }
    p.emplace(it.key(), parca_yap(std::move(it.value())));
  }
  return Adim(std::move(p));
}

json Adim::ayarlar() const {
  json a = json::object();
  for (const auto& [anahtar, parca] : parcalar_) a[anahtar] = parca->deger;
  return a;
}

bool Adim::operator==(const Adim& o) const {
  if (parcalar_.size() != o.parcalar_.size()) return false;
  return std::equal(parcalar_.begin(), parcalar_.end(), o.parcalar_.begin(),
                    [](const auto& a, const auto& b) { return a.first == b.first && ayni_parca(a.second, b.second); });
}

Gecmis::Gecmis(Adim ilk) { adimlar_.push_back(std::move(ilk)); }

Gecmis Gecmis::ac(Adim simdiki, std::optional<GecmisPenceresi> saklanan) {
  // A window without steps, or with its cursor past them, is ignored, and the history starts from
  // the current settings alone.
  if (!saklanan || saklanan->adimlar.empty() || saklanan->imlec >= saklanan->adimlar.size())
    return Gecmis(std::move(simdiki));
  Gecmis g(std::move(simdiki));
  if (saklanan->adimlar[saklanan->imlec] == g.adimlar_[0]) {
    g.adimlar_ = std::move(saklanan->adimlar);
    g.imlec_ = saklanan->imlec;
    return g;
  }
  // The settings changed outside this history (another window, a restored layout): the stored
  // steps lead up to them, and what was redo is gone.
  saklanan->adimlar.resize(saklanan->imlec + 1);
  saklanan->adimlar.push_back(std::move(g.adimlar_[0]));
  g.adimlar_ = std::move(saklanan->adimlar);
  g.imlec_ = g.adimlar_.size() - 1;
  return g;
}

bool Gecmis::kaydet(Adim yeni, const std::optional<KutuGirdisi>& kutu) {
  if (yeni == simdiki()) return false;
  std::size_t taban = imlec_;
  // Merging needs the same box and focus, a cursor unchanged since that edit, and either the
  // platform's undo or at most kBirlesmeSuresi ms since the last keystroke.
  if (kutu && kutu_ && kutu_->girdi.kutu == kutu->kutu && kutu_->girdi.odak == kutu->odak && kutu_->imlec == imlec_ &&
      (kutu->geriAl || kutu->zaman - kutu_->girdi.zaman <= kBirlesmeSuresi))
    taban = kutu_->taban;
  // Drops every step after the base, so redo steps go and a merged edit replaces its own earlier
  // step.
  adimlar_.resize(taban + 1);
  if (kutu && yeni == adimlar_[taban]) {
    imlec_ = taban;  // typed back to where the typing started: the step goes
  } else {
    adimlar_.push_back(std::move(yeni));
    imlec_ = taban + 1;
  }
  if (kutu) {
    kutu_ = KutuDuzenlemesi{*kutu, taban, imlec_};
  } else {
    kutu_.reset();
  }
  return true;
}

// Moving the cursor ends the typing: the next keystroke makes a step of its own.
bool Gecmis::geri_al() {
  if (imlec_ == 0) return false;
  --imlec_;
  kutu_.reset();
  return true;
}

bool Gecmis::yinele() {
  if (imlec_ + 1 >= adimlar_.size()) return false;
  ++imlec_;
  kutu_.reset();
  return true;
}

GecmisPenceresi Gecmis::saklanacak() const {
  // With 60 steps and the cursor at 55 this gives steps 10 to 59 with cursor 45. With the cursor
  // at 5, bas moves to 5, the window covers steps 5 to 54, and the cursor is 0.
  std::size_t bas = adimlar_.size() > kSaklananAdim ? adimlar_.size() - kSaklananAdim : 0;
  bas = std::min(bas, imlec_);
  std::size_t son = std::min(adimlar_.size(), bas + kSaklananAdim);
  return {std::vector<Adim>(adimlar_.begin() + static_cast<std::ptrdiff_t>(bas),
                            adimlar_.begin() + static_cast<std::ptrdiff_t>(son)),
          imlec_ - bas};
}

}  // namespace kolvex::workspace
