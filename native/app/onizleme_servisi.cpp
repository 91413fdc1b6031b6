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
std::string anahtar(const YuzIstegi& i) {
  json a = i.ayarlar;
  if (a.is_object()) a.erase("slug");
  return i.kimlik + "\n" + std::to_string(std::hash<std::string>{}(a.dump())) + "\n" + std::to_string(i.yuz) + "\n" +
         std::to_string(i.detay);
}

json olay(const YuzIstegi& i) { return {{"kimlik", i.kimlik}, {"nesil", i.nesil}, {"yuz", i.yuz}, {"detay", i.detay}}; }

}  // namespace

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
  for (unsigned char c : b) id += {hex[c >> 4], hex[c & 15]};
  return id;
}

void Servis::duyur(const YuzIstegi& istek, const std::string& id, const Resim& r) {
  json o = olay(istek);
  o["id"] = id;
  o.update(r.bilgi);
  const auto an = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
  auto kunye = yuz_kunyesi(istek.ayarlar, r.kunyeYuzu, an.count());
  o["slug"] = kunye ? std::move(*kunye) : json(nullptr);
  if (!kunye) o["warnings"].push_back(kunye.hata());
  olaylar_.yayinla(kHazirOlayi, std::move(o));
}

bool Servis::iste(YuzIstegi istek) {
  const std::string a = anahtar(istek);
  std::string id;
  {
    std::lock_guard k(kilit_);
    if (auto i = idler_.find(a); i != idler_.end()) id = i->second;
  }
  if (!id.empty())
    if (auto r = onbellek_.al(id)) {
      kuyruk_.nesil_baslat(istek.kimlik, istek.nesil);
      duyur(istek, id, *r);
      return true;
    }

  auto paylasilan = std::make_shared<YuzIstegi>(std::move(istek));
  render::CizimKuyrugu::Istek k{paylasilan->kimlik, paylasilan->nesil, paylasilan->oncelik, paylasilan->yuz, nullptr};
  k.is = [this, paylasilan, a](render::Iptal& iptal) -> render::CizimKuyrugu::Teslim {
    const YuzIstegi& i = *paylasilan;
    auto sonuc = yuz_resmi(i.kaynak, i.ayarlar, i.yuz, i.detay, iptal);
    if (!sonuc) {
      if (sonuc.hata() == kIptalEdildi) return {};
      return [this, paylasilan, hata = sonuc.hata()] {
        json o = olay(*paylasilan);
        o["hata"] = hata.empty() ? kOlusturulamadi : hata;
        olaylar_.yayinla(kHazirOlayi, std::move(o));
      };
    }
    auto r = std::make_shared<Resim>(Resim{std::move(sonuc->jpeg), std::move(sonuc->bilgi), std::move(sonuc->kunyeYuzu)});
    const std::string id = yeni_id();
    {
      std::lock_guard kl(kilit_);
      idler_[a] = id;
    }
    onbellek_.koy(id, r, r->jpeg.size());
    return [this, paylasilan, id, r] { duyur(*paylasilan, id, *r); };
  };
  return kuyruk_.ekle(std::move(k));
}

std::shared_ptr<const Resim> Servis::resim(const std::string& id) { return onbellek_.al(id); }

void Servis::nesil(const std::string& kimlik, std::uint64_t nesil) { kuyruk_.nesil_baslat(kimlik, nesil); }

void Servis::birak(const std::string& kimlik) {
  kuyruk_.grubu_birak(kimlik);
  std::vector<std::string> idler;
  {
    std::lock_guard k(kilit_);
    for (auto i = idler_.begin(); i != idler_.end();) {
      if (i->first.starts_with(kimlik + "\n")) {
        idler.push_back(i->second);
        i = idler_.erase(i);
      } else {
        ++i;
      }
    }
  }
  for (const auto& id : idler) onbellek_.cikar(id);
}

}  // namespace kolvex::app
