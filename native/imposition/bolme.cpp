/*
 * Decides how an export is divided into files, each file being a list of face indices. It also
 * builds the Turkish hint texts for the split settings. Signature grouping is tried first, then
 * grouping every so many sheets, and otherwise one part holds every face.
 */
#include "imposition/bolme.h"

#include <cmath>
#include <map>

#include "imposition/ayar_tablosu.h"

namespace kolvex::imposition {

std::vector<DosyaParcasi> bolme_gruplari(const YuzListesi& y, double splitEvery) {
  if (!std::isfinite(splitEvery)) return {};
  // A fractional interval is floored, so 2.7 splits every 2 sheets.
  double aralik = std::floor(splitEvery);
  int tabakalar = y.tabaka_sayisi();
  // An interval of at least the sheet count would put everything in one group, so it counts as no
  // split.
  if (aralik < 1 || aralik >= tabakalar) return {};
  std::vector<DosyaParcasi> parcalar;
  std::map<int, std::size_t> sira;  // sheet → its rank among distinct sheets, in face-list order
  for (std::size_t i = 0; i < y.yuzler.size(); ++i) {
    // Groups use each sheet's rank by first appearance, not its number. Sheets 1,1,2,2,3,3 with
    // interval 2 get ranks 0,0,1,1,2,2, giving groups of faces 0–3 and 4–5. Faces sharing a sheet
    // id always land in one group.
    auto [it, yeni] = sira.try_emplace(y.yuzler[i].sheet, sira.size());
    std::size_t grup = it->second / static_cast<std::size_t>(aralik);
    // Ranks grow by at most one per new sheet, so groups appear in order and none stays empty.
    if (grup >= parcalar.size()) parcalar.resize(grup + 1);
    parcalar[grup].yuzler.push_back(i);
  }
  return parcalar;
}

std::vector<DosyaParcasi> forma_gruplari(const YuzListesi& y) {
  std::map<int, DosyaParcasi> gruplar;
  // The std::map orders the groups by ascending signature number.
  for (std::size_t i = 0; i < y.yuzler.size(); ++i) gruplar[y.yuzler[i].signature].yuzler.push_back(i);
  std::vector<DosyaParcasi> parcalar;
  for (auto& [imza, p] : gruplar) parcalar.push_back(std::move(p));
  return parcalar;
}

Bolunme disa_aktarim_bolunmesi(const nlohmann::json& ayarlar, const YuzListesi& y) {
  if (ayar_sayisi(ayarlar, "splitSignatures") != 0) {
    auto formalar = forma_gruplari(y);
    // A single signature falls through to the interval split.
    if (formalar.size() > 1) return {"forma", std::move(formalar)};
  }
  auto it = ayarlar.find("splitEvery");
  // A missing or non-numeric "splitEvery" becomes 0, which means no interval split.
  double aralik = it != ayarlar.end() && it->is_number() ? it->get<double>() : 0;
  auto bolumler = bolme_gruplari(y, aralik);
  if (!bolumler.empty()) return {"bolum", std::move(bolumler)};
  DosyaParcasi tek;
  for (std::size_t i = 0; i < y.yuzler.size(); ++i) tek.yuzler.push_back(i);
  return {"", {std::move(tek)}};
}

std::string bolme_ipucu(std::size_t dosyaSayisi, const std::string& ad) {
  if (dosyaSayisi > 1)
    return std::to_string(dosyaSayisi) + " ayrı dosya olacak (" + ad +
           "_bolum-1.pdf…). Masaüstünde bir kez klasör sorulur, hepsi oraya yazılır.";
  return "Tek dosya olacak. Bölmek için kaç tabakada bir bölüneceğini yaz; 0 tek dosya demek.";
}

std::string forma_ipucu(std::size_t formaSayisi, const std::string& ad) {
  return std::to_string(formaSayisi) + " forma var. Açıkken dışa aktarımda her forma kendi dosyası olur (" + ad +
         "_forma-1.pdf…) ve sırayla kaydetme penceresi açılır.";
}

std::string forma_bolme_notu(std::size_t formaSayisi) {
  std::string n = std::to_string(formaSayisi);
  return "Forma forma bölme açık: " + n + " forma, " + n +
         " ayrı dosya. Tabakaya göre bölmek için Düzen sekmesinden formayı kapat.";
}

}  // namespace kolvex::imposition
