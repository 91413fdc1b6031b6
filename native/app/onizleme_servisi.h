// The preview service of the program: face pictures are made on the render queue's threads (at
// most three at once), kept encoded in a cache bounded by bytes, and handed to the page by opaque
// ids. A request is answered at once; its picture (or its failure) comes later as an
// "onizleme_hazir" event carrying the request's job, generation, face and detail, so the page can
// drop what it no longer waits for. A picture already in the cache is announced without
// rendering. Ids are random tokens that name cache entries only: nothing of them reaches a path.
// The picture is composed without the slug and cached whatever the slug says; each announcement
// carries the slug placed for its own request, so moving or editing the slug never renders.
//
// A changed job's main face is drawn ahead (`onceden`): once an editor has the new settings, the
// face and detail its main view last asked for are drawn while the change is still being stored
// and answered, and the page's request for that picture, when it comes, waits for that drawing
// instead of starting its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/olaylar.h"
#include "app/onizleme_yuzu.h"
#include "common/sonuc.h"
#include "render/cizim_kuyrugu.h"
#include "render/lru_onbellek.h"

namespace kolvex::app {

inline constexpr const char* kHazirOlayi = "onizleme_hazir";
inline constexpr std::uint64_t kOnbellekBayti = 256ull << 20;
inline constexpr std::size_t kEsZamanli = 3;

struct Resim {
  std::string jpeg;
  nlohmann::json bilgi;  // what the event carries besides the id and the slug
  KunyeYuzu kunyeYuzu;
};

struct YuzIstegi {
  std::string kimlik;
  std::filesystem::path kaynak;
  nlohmann::json ayarlar;
  std::size_t yuz = 0;
  int detay = 1400;
  std::uint64_t oncelik = 0;
  std::uint64_t nesil = 0;
};

class Servis {
 public:
  explicit Servis(Olaylar& olaylar, std::uint64_t onbellekBayti = kOnbellekBayti);

  // Queues the picture; false when a newer generation of the job was already asked for.
  bool iste(YuzIstegi istek);
  // The encoded picture behind an id, while it is cached.
  std::shared_ptr<const Resim> resim(const std::string& id);
  // The job's generation moved on: older requests are withdrawn or stopped.
  void nesil(const std::string& kimlik, std::uint64_t nesil);
  // The job was closed: its requests stop and its pictures leave the cache.
  void birak(const std::string& kimlik);
  // The job's settings changed to `ayarlar` (as the page will get them): the face its main view
  // shows is drawn now, at the detail last asked for, unless it is drawn or cached already. A
  // drawing ahead that no request waits for yet is dropped by the next one of the job.
  void onceden(const std::string& kimlik, const std::filesystem::path& kaynak, const nlohmann::json& ayarlar);

 private:
  struct Gorunen {
    std::size_t yuz = 0;
    int detay = 0;
  };
  // A drawing ahead under way: the requests that came for its picture meanwhile.
  struct Yolda {
    std::string grup;  // its own queue group, apart from the page's generations
    std::vector<YuzIstegi> bekleyenler;
  };

  std::string yeni_id();
  void duyur(const YuzIstegi& istek, const std::string& id, const Resim& r);
  void hata_duyur(const YuzIstegi& istek, const std::string& hata);
  // Draws the face and caches the picture under a new id, found again by the request key `a`.
  common::Sonuc<std::pair<std::string, std::shared_ptr<Resim>>> ciz(const YuzIstegi& i, const std::string& a,
                                                                    render::Iptal& iptal);

  Olaylar& olaylar_;
  std::mutex kilit_;
  std::unordered_map<std::string, std::string> idler_;  // request key → id
  std::unordered_map<std::string, Gorunen> gorunen_;    // job → its main view's last face
  std::unordered_map<std::string, Yolda> yolda_;        // request key → drawing ahead
  std::uint64_t ondenSayaci_ = 0;
  render::LruOnbellek<std::string, Resim> onbellek_;  // by id
  render::CizimKuyrugu kuyruk_;                       // last: its threads stop before the rest goes
};

}  // namespace kolvex::app
