// The open job editors of this program run, by job id. An editor holds the job's undo history,
// its source record (for the page geometries attached while it is open) and the revision of the
// job it last read or wrote. Every change of settings is stored with the history in one
// transaction before it is answered. A change whose write failed stays in the editor, unsaved, and
// is stored with the next change that is.
//
// Locks: the map has its own, never held while an editor works; each editor has one that runs the
// commands of its job one after another. An editor is locked before the map, never the other way.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/duzen_islemi.h"
#include "app/kayit_hatasi.h"
#include "common/sonuc.h"
#include "common/uzunluk.h"
#include "workspace/gecmis.h"

namespace kolvex::workspace {
class Kutuphane;
}

namespace kolvex::app {

// One open editor; reached only under its lock.
struct AcikDuzenleyici {
  std::mutex kilit;
  bool kapandi = false;  // dropped from the map while a command waited for it
  std::optional<workspace::Gecmis> gecmis;
  nlohmann::json kaynak;
  std::int64_t surum = 0;
  nlohmann::json kayitli;                    // the settings as last stored
  std::optional<KayitHatasi> kaydedilemedi;  // while the settings in force are not stored
};

class Duzenleyiciler {
 public:
  // Told of a job's new settings in force (with pageGeometries, as the answer carries them) before
  // they are stored, so that work that needs them can start meanwhile.
  using AyarDinleyici = std::function<void(const std::string& id, const nlohmann::json& ayarlar)>;
  explicit Duzenleyiciler(AyarDinleyici yeniAyarlar = {}) : yeniAyarlar_(std::move(yeniAyarlar)) {}

  // Every answer is the editor's state: {ayarlar (with pageGeometries), gecmis {imlec, uzunluk},
  // surum, degisti, bildirimler, cakisma? {ileti}, kaydedilemedi? {neden, ileti}}. `birim` is the request's display
  // unit; without one the stored preference's.
  common::Sonuc<nlohmann::json> ac(workspace::Kutuphane& k, const std::string& id);
  common::Sonuc<nlohmann::json> duzenle(workspace::Kutuphane& k, const std::string& id, const DuzenIslemi& islem,
                                        const std::optional<workspace::KutuGirdisi>& kutu,
                                        std::optional<common::Birim> birim);
  // A change computed by the caller from the settings in force (with `pageGeometries`) and what an
  // edit reads, recorded and stored like an edit; the source is read again first, so a change
  // that follows a new PDF sees its pages.
  using Degisiklik = std::function<imposition::YamaSonucu(const nlohmann::json& ayarlar, const IslemOrtami& ortam)>;
  common::Sonuc<nlohmann::json> degistir(workspace::Kutuphane& k, const std::string& id, const Degisiklik& degisiklik,
                                         std::optional<common::Birim> birim);
  common::Sonuc<nlohmann::json> geri_al(workspace::Kutuphane& k, const std::string& id);
  common::Sonuc<nlohmann::json> yinele(workspace::Kutuphane& k, const std::string& id);
  // `unut`: the history is dropped (tab closed, job deleted); otherwise kept for the next `ac`.
  void kapat(const std::string& id, bool unut);

 private:
  // Runs `is` on the job's editor under its lock, opening it from the library first when needed.
  template <class F>
  common::Sonuc<nlohmann::json> editorde(workspace::Kutuphane& k, const std::string& id, F is);
  common::Sonuc<nlohmann::json> degistir_(workspace::Kutuphane& k, const std::string& id, const Degisiklik& degisiklik,
                                          const std::optional<workspace::KutuGirdisi>& kutu,
                                          std::optional<common::Birim> birim);
  common::Sonuc<nlohmann::json> adim_at(workspace::Kutuphane& k, const std::string& id, bool geri);
  std::shared_ptr<AcikDuzenleyici> al(const std::string& id);
  // With the editor locked: out of the map for good.
  void birak(const std::string& id, AcikDuzenleyici& e);

  common::Sonuc<nlohmann::json> yaz(workspace::Kutuphane& k, const std::string& id, AcikDuzenleyici& e,
                                    workspace::Gecmis yeni, std::vector<std::string> bildirimler);

  AyarDinleyici yeniAyarlar_;
  std::mutex kilit_;
  std::map<std::string, std::shared_ptr<AcikDuzenleyici>> acik_;
};

}  // namespace kolvex::app
