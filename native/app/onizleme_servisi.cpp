/*
 * Produces face preview pictures in the background and announces them as events. `iste` builds a
 * key from the job, a hash of the normalised settings, the face and the detail. With that key it
 * joins a drawing ahead, announces a cached picture, or queues a render whose delivery publishes
 * the event. `ciz` renders and stores the picture in the byte-bounded cache under a fresh random
 * id, and `idler_` maps the key to that id. `onceden` draws the main view's last face in its own
 * queue group, and `yolda_` collects the requests that arrive meanwhile. `kilit_` guards the maps,
 * and the cache and queue are called with it released.
 */
#include "app/onizleme_servisi.h"

#include <openssl/rand.h>

#include <chrono>
#include <functional>

namespace kolvex::app {

namespace {

using nlohmann::json;

// The cache key of a picture: the job, its settings as they stand but for the slug (their
// serialisation's hash stands for the settings revision: the same settings find the same picture,
// whatever route they came back by), the face and the detail.
// Whole numbers as the page's JSON writes them (90) and as the editor's does (90.0) are one value.
void sayilari_esitle(json& j) {
  // Recurses through arrays and objects and turns every integer, signed or unsigned, into a
  // double, so 90 and 90.0 dump identically.
  if (j.is_number_integer()) {
    j = j.get<double>();
  } else if (j.is_structured()) {
    for (json& e : j) sayilari_esitle(e);
  }
}

std::string anahtar(const YuzIstegi& i) {
  json a = i.ayarlar;
  // The slug is removed so that moving or editing it finds the same key.
  if (a.is_object()) a.erase("slug");
  sayilari_esitle(a);
  // The key reads "kimlik\nhash\nyuz\ndetay", e.g. "a\n<hash>\n2\n1400". The "kimlik\n" prefix is
  // what `onceden` and `birak` match, and it keeps job "a" from matching job "ab".
  return i.kimlik + "\n" + std::to_string(std::hash<std::string>{}(a.dump())) + "\n" + std::to_string(i.yuz) + "\n" +
         std::to_string(i.detay);
}

json olay(const YuzIstegi& i) { return {{"kimlik", i.kimlik}, {"nesil", i.nesil}, {"yuz", i.yuz}, {"detay", i.detay}}; }

}  // namespace

// The eviction callback takes `kilit_`, so cache insertions and removals are made with the lock
// released. It erases every key mapped to the evicted id.
Servis::Servis(Olaylar& olaylar, std::uint64_t onbellekBayti)
    : olaylar_(olaylar),
      onbellek_(onbellekBayti,
                [this](const std::string& id) {
                  std::lock_guard k(kilit_);
                  std::erase_if(idler_, [&](const auto& p) { return p.second == id; });
                }),
      kuyruk_(kEsZamanli) {}

std::string Servis::yeni_id() {
  unsigned char b[16];
  RAND_bytes(b, sizeof b);
  static constexpr char hex[] = "0123456789abcdef";
  std::string id;
  // Each of the 16 random bytes becomes two hex digits, high nibble first (0xA7 gives "a7"), for a
  // 32-character id.
  for (unsigned char c : b) id += {hex[c >> 4], hex[c & 15]};
  return id;
}

void Servis::duyur(const YuzIstegi& istek, const std::string& id, const Resim& r) {
  json o = olay(istek);
  o["id"] = id;
  // The picture's `bilgi` is merged over the request fields and the id.
  o.update(r.bilgi);
  const auto an =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  // The slug is placed on the cached face for this request at the current time in milliseconds; if
  // that fails the slug is null and the error is appended to "warnings".
  auto kunye = yuz_kunyesi(istek.ayarlar, r.kunyeYuzu, an.count());
  o["slug"] = kunye ? std::move(*kunye) : json(nullptr);
  if (!kunye) o["warnings"].push_back(kunye.hata());
  olaylar_.yayinla(kHazirOlayi, std::move(o));
}

void Servis::hata_duyur(const YuzIstegi& istek, const std::string& hata) {
  json o = olay(istek);
  // An empty error text is replaced by the generic failure message.
  o["hata"] = hata.empty() ? kOlusturulamadi : hata;
  olaylar_.yayinla(kHazirOlayi, std::move(o));
}

common::Sonuc<std::pair<std::string, std::shared_ptr<Resim>>> Servis::ciz(const YuzIstegi& i, const std::string& a,
                                                                          render::Iptal& iptal) {
  auto sonuc = yuz_resmi(i.kaynak, i.ayarlar, i.yuz, i.detay, iptal);
  if (!sonuc) return common::Basarisiz{sonuc.hata()};
  auto r = std::make_shared<Resim>(Resim{std::move(sonuc->jpeg), std::move(sonuc->bilgi), std::move(sonuc->kunyeYuzu)});
  std::string id = yeni_id();
  {
    std::lock_guard k(kilit_);
    // The key is mapped before the picture enters the cache, and a newer picture for the same key
    // replaces the older id.
    idler_[a] = id;
  }
  // The entry's cost is the encoded JPEG's size in bytes.
  onbellek_.koy(id, r, r->jpeg.size());
  return std::pair{std::move(id), std::move(r)};
}

bool Servis::iste(YuzIstegi istek) {
  const std::string a = anahtar(istek);
  std::string id;
  bool bekliyor = false;
  {
    std::lock_guard k(kilit_);
    // Only priority-0 requests record the face and detail that `onceden` later draws ahead.
    if (istek.oncelik == 0) gorunen_[istek.kimlik] = {istek.yuz, istek.detay};
    // A drawing ahead for this key takes precedence: the request waits there, and its generation
    // is still started so older ones are withdrawn.
    if (auto y = yolda_.find(a); y != yolda_.end()) {
      y->second.bekleyenler.push_back(istek);
      bekliyor = true;
    } else if (auto i = idler_.find(a); i != idler_.end()) {
      id = i->second;
    }
  }
  if (bekliyor) {
    kuyruk_.nesil_baslat(istek.kimlik, istek.nesil);
    return true;
  }
  // If the cached picture was evicted after the lookup, the request falls through to a fresh
  // render.
  if (!id.empty())
    if (auto r = onbellek_.al(id)) {
      kuyruk_.nesil_baslat(istek.kimlik, istek.nesil);
      duyur(istek, id, *r);
      return true;
    }

  auto paylasilan = std::make_shared<YuzIstegi>(std::move(istek));
  render::CizimKuyrugu::Istek k{paylasilan->kimlik, paylasilan->nesil, paylasilan->oncelik, paylasilan->yuz, nullptr};
  k.is = [this, paylasilan, a](render::Iptal& iptal) -> render::CizimKuyrugu::Teslim {
    auto c = ciz(*paylasilan, a, iptal);
    if (!c) {
      // A cancelled render delivers nothing.
      if (c.hata() == kIptalEdildi) return {};
      return [this, paylasilan, hata = c.hata()] { hata_duyur(*paylasilan, hata); };
    }
    return [this, paylasilan, c = std::move(*c)] { duyur(*paylasilan, c.first, *c.second); };
  };
  return kuyruk_.ekle(std::move(k));
}

void Servis::onceden(const std::string& kimlik, const std::filesystem::path& kaynak, const json& ayarlar) {
  auto istek = std::make_shared<YuzIstegi>(YuzIstegi{kimlik, kaynak, ayarlar});
  {
    std::lock_guard k(kilit_);
    auto g = gorunen_.find(kimlik);
    // A job whose main view never asked for a face gets nothing drawn ahead.
    if (g == gorunen_.end()) return;
    istek->yuz = g->second.yuz;
    istek->detay = g->second.detay;
  }
  const std::string a = anahtar(*istek);
  std::vector<std::string> birakilan;
  std::string grup;
  {
    std::lock_guard k(kilit_);
    // Drawings ahead of older settings that nobody asked for are not needed any more.
    for (auto y = yolda_.begin(); y != yolda_.end();) {
      // Older drawings ahead of this job with no waiting request are dropped; ones with waiters
      // are kept so their requests still get an answer.
      if (y->first != a && y->first.starts_with(kimlik + "\n") && y->second.bekleyenler.empty()) {
        birakilan.push_back(std::move(y->second.grup));
        y = yolda_.erase(y);
      } else {
        ++y;
      }
    }
    // Nothing is drawn when the key is already cached or being drawn. Each drawing gets its own
    // group, e.g. "job\n3", apart from the page's group named by the job alone.
    if (!idler_.contains(a) && !yolda_.contains(a)) {
      grup = kimlik + "\n" + std::to_string(++ondenSayaci_);
      yolda_[a] = {grup, {}};
    }
  }
  for (const auto& g : birakilan) kuyruk_.grubu_birak(g);
  if (grup.empty()) return;

  // The requests that came meanwhile hear of the picture as soon as it is cached. A drawing ahead
  // that was dropped finds its entry gone and tells nobody.
  render::CizimKuyrugu::Istek k{grup, 1, 0, istek->yuz, nullptr};
  k.is = [this, istek, a, grup](render::Iptal& iptal) -> render::CizimKuyrugu::Teslim {
    auto c = ciz(*istek, a, iptal);
    std::vector<YuzIstegi> bekleyenler;
    {
      std::lock_guard kl(kilit_);
      // Comparing the group keeps this drawing from taking an entry that a later `onceden` created
      // again for the same key.
      if (auto y = yolda_.find(a); y != yolda_.end() && y->second.grup == grup) {
        bekleyenler = std::move(y->second.bekleyenler);
        yolda_.erase(y);
      }
    }
    kuyruk_.grubu_birak(grup);
    // Every request that waited gets its answer: the picture, the failure, or (a drawing stopped
    // under it) a drawing of its own.
    for (YuzIstegi& b : bekleyenler) {
      if (c) {
        duyur(b, c->first, *c->second);
      } else if (c.hata() != kIptalEdildi) {
        hata_duyur(b, c.hata());
      } else {
        // When the drawing was cancelled, a waiting request is sent through `iste` again for a
        // render of its own.
        iste(std::move(b));
      }
    }
    // Announcements are already made from the worker thread, so no delivery is returned.
    return {};
  };
  kuyruk_.ekle(std::move(k));
}

std::shared_ptr<const Resim> Servis::resim(const std::string& id) { return onbellek_.al(id); }

void Servis::nesil(const std::string& kimlik, std::uint64_t nesil) { kuyruk_.nesil_baslat(kimlik, nesil); }

void Servis::birak(const std::string& kimlik) {
  // Stops the page's generations for the job, whose group is the job's own name.
  kuyruk_.grubu_birak(kimlik);
  std::vector<std::string> idler, gruplar;
  {
    std::lock_guard k(kilit_);
    gorunen_.erase(kimlik);
    for (auto i = idler_.begin(); i != idler_.end();) {
      if (i->first.starts_with(kimlik + "\n")) {
        idler.push_back(i->second);
        i = idler_.erase(i);
      } else {
        ++i;
      }
    }
    for (auto y = yolda_.begin(); y != yolda_.end();) {
      if (y->first.starts_with(kimlik + "\n")) {
        gruplar.push_back(std::move(y->second.grup));
        y = yolda_.erase(y);
      } else {
        ++y;
      }
    }
  }
  for (const auto& g : gruplar) kuyruk_.grubu_birak(g);
  // Cache entries are removed after the lock is released; the eviction callback then finds no key
  // left to erase.
  for (const auto& id : idler) onbellek_.cikar(id);
}

}  // namespace kolvex::app
