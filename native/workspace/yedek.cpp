/*
 * Writes and restores settings backups. makeBackup serialises the preferences, the saved paper
 * sizes and the templates as one ordered JSON document with an empty job list. restoreBackup reads
 * a backup through YedekOkuyucu and decodes every member first. It then adds the jobs, templates
 * and paper sizes whose id or name is not yet stored, and finally replaces the preferences. Each
 * step counts what it added, skipped or refused in GeriYukleme, whose durum turns those counts
 * into the user's sentence.
 */
#include "workspace/yedek.h"

#include <ctime>
#include <set>

#include "common/base64.h"
#include "imposition/ayarlar.h"
#include "store/kaynak_depo.h"
#include "workspace/kagitlar.h"
#include "workspace/sablon_deposu.h"
#include "workspace/tercih_deposu.h"
#include "workspace/yedek_okuma.h"

namespace kolvex::workspace {

namespace {

// Milliseconds are cut to whole seconds, and `yerel` chooses local time over UTC.
std::string tarih(std::int64_t zaman, bool yerel, const char* bicim) {
  std::time_t t = static_cast<std::time_t>(zaman / 1000);
  std::tm tm{};
  if (yerel)
    localtime_r(&t, &tm);
  else
    gmtime_r(&t, &tm);
  char b[40];
  std::strftime(b, sizeof b, bicim, &tm);
  return b;
}

// A job record of an older backup checked and stored: its PDF streamed from the file into the
// store, its settings validated, its number kept when valid and free, else given.
bool isi_geri_yukle(Kutuphane& k, const YedekOkuyucu& y, json is, const json& gorseller, std::int64_t zaman) {
  // Every check up to the copy rejects the job before anything is written, so a refused record
  // leaves nothing behind.
  const std::string id = is.value("id", json()).is_string() ? is["id"].get<std::string>() : "";
  if (!store::gecerli_kimlik(id) || !is.contains("name") || !is["name"].is_string()) return false;
  if (!is.contains("source") || !is["source"].is_object()) return false;
  json& kaynak = is["source"];
  if (!YedekOkuyucu::bayt_mi(kaynak.value("bytes", json()))) return false;
  if (is.contains("config")) {
    if (!is["config"].is_object()) return false;
    imposition::montaji_duzelt(is["config"]);
    if (!sablon_gecerli(is["config"])) return false;
  }

  std::uint64_t boy = 0;
  // `boy` is the length answered by each parca_yaz and passed into the next, so the PDF is
  // appended piece by piece.
  bool yazildi = y.baytlari_yaz(kaynak["bytes"], [&](std::string_view parca) {
    auto s = store::parca_yaz(k.depo(), id, boy, parca, std::nullopt, std::nullopt);
    if (!s) return false;
    boy = *s;
    return true;
  });
  // An empty PDF counts as unreadable, and any failure cancels the partial upload.
  if (!yazildi || boy == 0 || !store::bitir(k.depo(), id, boy)) {
    (void)store::iptal(k.depo(), id);
    return false;
  }
  // The record keeps only a size and an on-disk flag; the PDF's bytes now live in the store.
  kaynak.erase("bytes");
  kaynak["diskte"] = true;
  kaynak["boyut"] = boy;
  // Anything other than JSON true becomes false.
  is["pinned"] = is.value("pinned", json()) == true;
  std::int64_t guncel = zaman;
  // The edit time is `updated` when it is an integer, else `created`, else the restore time.
  for (const char* a : {"updated", "created"})
    if (is.contains(a) && is[a].is_number_integer()) {
      guncel = is[a].get<std::int64_t>();
      break;
    }
  if (!k.saveNewJob(is, guncel)) {
    (void)store::sil(k.depo(), id);
    return false;
  }
  if (auto g = gorseller.find(id); g != gorseller.end() && g->is_array()) {
    std::vector<Gorsel> liste;
    for (const json& r : *g) {
      // An image without bytes or without a key is skipped. A failure to store the images does not
      // fail the job.
      if (!r.is_object() || !YedekOkuyucu::bayt_mi(r.value("bytes", json()))) continue;
      Gorsel gr{r.value("key", ""), r.value("name", ""), r.value("kind", ""), "", 0};
      if (gr.key.empty()) continue;
      y.baytlari_yaz(r["bytes"], [&](std::string_view p) {
        gr.bytes += p;
        return gr.bytes.size() <= kYedekUyeSiniri;
      });
      gr.boyut = gr.bytes.size();
      liste.push_back(std::move(gr));
    }
    if (!liste.empty()) (void)k.putJobImages(id, liste);
  }
  return true;
}

}  // namespace

std::string yedek_adi(std::int64_t zaman) { return "Kolvex-ayarlar-" + tarih(zaman, true, "%Y-%m-%d") + ".json"; }

std::string makeBackup(Kutuphane& k, std::int64_t zaman, const std::optional<std::string>& surum) {
  nlohmann::ordered_json bas;
  bas["app"] = "Kolvex";
  bas["tur"] = "yedek";
  bas["surum"] = 1;
  // UTC with the milliseconds padded to three digits: 1000 + 5 gives "1005", whose tail is "005".
  bas["tarih"] = tarih(zaman, false, "%Y-%m-%dT%H:%M:%S") + "." + std::to_string(1000 + zaman % 1000).substr(1) + "Z";
  bas["uygulama"] = surum ? nlohmann::ordered_json(*surum) : nlohmann::ordered_json();
  // The round trip through dump and parse turns each json value into ordered_json, so key order is
  // kept.
  bas["tercihler"] = nlohmann::ordered_json::parse(readPreferences(k).dump());
  bas["kagitlar"] = nlohmann::ordered_json::array();
  for (const Kagit& kg : savedPaperSizes(k))
    bas["kagitlar"].push_back(nlohmann::ordered_json::parse(kagit_json(kg).dump()));
  bas["sablonlar"] = nlohmann::ordered_json::object();
  for (const auto& [ad, t] : templates(k)) bas["sablonlar"][ad] = nlohmann::ordered_json::parse(t.dump());
  bas["gorseller"] = nlohmann::ordered_json::object();
  // error_handler_t::replace swaps invalid UTF-8 for a replacement character instead of throwing.
  std::string metin = bas.dump(-1, ' ', false, json::error_handler_t::replace);
  metin.pop_back();  // the closing brace: the jobs follow, one at a time (none are written)
  // The text thus ends in "gorseller":{},"isler":[]}.
  return metin + ",\"isler\":[]}";
}

std::string yedek_iletisi(Kutuphane& k) {
  return "Yedek alındı: " + std::to_string(templates(k).size()) + " şablon, " +
         std::to_string(savedPaperSizes(k).size()) + " kâğıt ebadı ve ayarlar (işler yedeğe girmez).";
}

std::string GeriYukleme::durum() const {
  // Only counts that are not zero add a clause, as in "2 iş, 1 şablon, 0 kâğıt ebadı eklendi; 1 iş
  // zaten vardı, dokunulmadı."
  std::string s = std::to_string(is) + " iş, " + std::to_string(sablon) + " şablon, " + std::to_string(kagit) +
                  " kâğıt ebadı eklendi";
  if (varOlanIs > 0) s += "; " + std::to_string(varOlanIs) + " iş zaten vardı, dokunulmadı";
  if (okunamayanIs > 0) s += "; " + std::to_string(okunamayanIs) + " iş okunamadı (yedekte PDF'i yok ya da bozuk)";
  if (gecersizSablon > 0 || gecersizKagit > 0)
    s += "; " + std::to_string(gecersizSablon) + " şablon, " + std::to_string(gecersizKagit) +
         " kâğıt ebadı geçersiz olduğu için alınmadı";
  if (tercihler) s += "; ayarlar yedektekiyle değişti";
  return s + ".";
}

common::Sonuc<GeriYukleme> restoreBackup(Kutuphane& k, const std::filesystem::path& yol, std::int64_t zaman) {
  auto y = YedekOkuyucu::ac(yol);
  if (!y) return common::Basarisiz{y.hata()};
  GeriYukleme r;

  // Every member is decoded before anything is added, so a member that does not decode changes
  // nothing.
  auto gorseller = y->uye("gorseller");
  auto sablonlar = y->uye("sablonlar");
  auto kagitlar = y->uye("kagitlar");
  auto tercihler = y->uye("tercihler");
  for (auto* u : {&gorseller, &sablonlar, &kagitlar, &tercihler})
    if (!*u) return common::Basarisiz{u->hata()};

  // The stored ids are collected only when the backup holds jobs.
  if (y->is_sayisi() > 0) {
    auto mevcut = k.listJobs();
    if (!mevcut) return common::Basarisiz{mevcut.hata()};
    std::set<std::string> idler;
    for (const json& is : *mevcut) idler.insert(is.value("id", ""));
    const json bosGorsel = json::object();
    for (std::size_t i = 0; i < y->is_sayisi(); ++i) {
      auto is = y->is(i);
      const std::string id = is && is->is_object() && (*is)["id"].is_string() ? (*is)["id"].get<std::string>() : "";
      // An id that is already stored, or was restored earlier from this same backup, is counted as
      // existing and left untouched.
      if (!id.empty() && idler.count(id)) {
        ++r.varOlanIs;
      } else if (is && isi_geri_yukle(k, *y, std::move(*is), gorseller->is_object() ? *gorseller : bosGorsel, zaman)) {
        ++r.is;
        idler.insert(id);
      } else {
        ++r.okunamayanIs;
      }
    }
  }

  if (sablonlar->is_object()) {
    Sablonlar mevcut = templates(k);
    for (auto it = sablonlar->begin(); it != sablonlar->end(); ++it) {
      bool var = false;
      // A template whose name is already stored is skipped without being counted.
      for (const auto& [ad, _] : mevcut) var = var || ad == it.key();
      if (var) continue;
      json t = it.value();
      if (t.is_object()) imposition::montaji_duzelt(t);
      // The settings are corrected by montaji_duzelt before validation, and the name limit is four
      // times kSablonAdiSiniri.
      if (it.key().empty() || it.key().size() > 4 * kSablonAdiSiniri || !sablon_gecerli(t)) {
        ++r.gecersizSablon;
        continue;
      }
      // A failed save ends the restore, and the jobs and templates already added stay.
      if (auto s = saveTemplate(k, it.key(), t); !s) return common::Basarisiz{s.hata()};
      mevcut.emplace_back(it.key(), t);
      ++r.sablon;
    }
  }

  if (kagitlar->is_array()) {
    std::vector<Kagit> kayitli = savedPaperSizes(k);
    bool eklendi = false;
    for (const json& j : *kagitlar) {
      auto kg = kagit_oku(j);
      // A paper size is refused when it does not read or when checkPaperSize reports any problem
      // in millimetres.
      if (!kg || !checkPaperSize(*kg, {}, common::Birim::mm).empty()) {
        ++r.gecersizKagit;
        continue;
      }
      bool var = false;
      for (const Kagit& d : kayitli) var = var || d.name == kg->name;
      if (var) continue;
      kayitli.push_back(*kg);
      eklendi = true;
      ++r.kagit;
    }
    // The whole list, old sizes and new ones together, is written once at the end.
    if (eklendi) (void)storePaperSizes(k, kayitli);
  }

  if (tercihler->is_object()) {
    json t = *tercihler;
    // The current hataRaporu value replaces the backup's, so a restore never changes that setting.
    t["hataRaporu"] = readPreferences(k)["hataRaporu"];
    if (auto s = savePreferences(k, t); !s) return common::Basarisiz{s.hata()};
    r.tercihler = true;
  }
  return r;
}

}  // namespace kolvex::workspace
