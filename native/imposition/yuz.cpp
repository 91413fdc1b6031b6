/*
 * Builds the face list one face at a time and writes it out as face-list JSON. Each face owns a
 * slice of the shared cell array. `yuz_ekle` first closes the open face and then starts a new
 * slice at the array's current end. Cells must therefore be pushed after `yuz_ekle`, and
 * `yuzu_kapat` must run once after the last face, or that face keeps `adet` 0. `hucre_json` writes
 * each optional field only when it is set, and `yuzler_json` clamps the requested face range.
 */
#include "imposition/yuz.h"

#include <algorithm>

namespace kolvex::imposition {

using nlohmann::json;

Yuz& YuzListesi::yuz_ekle(int sheet, bool back, double width, double height) {
  yuzu_kapat();
  Yuz& y = yuzler.emplace_back();
  y.sheet = sheet;
  y.back = back;
  y.width = width;
  y.height = height;
  // The slice starts at the current end of `hucreler`; its length is only known when the next face
  // starts or `yuzu_kapat` runs.
  y.ilk = hucreler.size();
  return y;
}

void YuzListesi::yuzu_kapat() {
  // With no face yet there is nothing to close, so calling this on an empty list does nothing.
  if (!yuzler.empty()) yuzler.back().adet = hucreler.size() - yuzler.back().ilk;
}

int YuzListesi::tabaka_sayisi() const {
  // Counts runs of equal sheet numbers in face order, so sheets 0,0,1,1 give 2.
  int n = 0, son = -1;
  for (const auto& y : yuzler)
    if (y.sheet != son) ++n, son = y.sheet;
  return n;
}

json hucre_json(const YuzListesi& l, const Hucre& h) {
  // A page of 0 (an empty cell or a blank page) is written as null.
  json j = {{"page", h.page > 0 ? json(h.page) : json(nullptr)},
            {"orderIndex", h.orderIndex},
            {"cell", h.cell},
            {"x", h.x},
            {"y", h.y},
            {"w", h.w},
            {"h", h.h},
            {"rotation", h.rotation}};
  if (l.listeIndeksli) j["listIndex"] = h.listIndex;
  if (auto k = l.kirpma(h)) j["crop"] = {{"l", k->l}, {"t", k->t}, {"r", k->r}, {"b", k->b}};
  if (var(h.creep)) j["creep"] = h.creep;
  if (var(h.bleed)) j["bleed"] = h.bleed;
  if (var(h.kaynakTasma)) j["kaynakTasma"] = h.kaynakTasma;
  // `fit` has three states: −1 omits the key, 1 writes true, and any other value writes false.
  if (h.fit >= 0) j["fit"] = h.fit == 1;
  if (h.medya) j["medya"] = true;
  if (h.layoutRow >= 0) j["layoutRow"] = h.layoutRow, j["layoutCol"] = h.layoutCol;
  // kKopyaYok omits `copy`, −1 writes null, and any other value writes the record index.
  if (h.copy != kKopyaYok) j["copy"] = h.copy >= 0 ? json(h.copy) : json(nullptr);
  return j;
}

json yuzler_json(const YuzListesi& l, std::size_t bas, std::size_t adet) {
  json dizi = json::array();
  // Clamps both ends, so `adet` = SIZE_MAX cannot overflow. With 10 faces and bas 8, son = 8 +
  // min(SIZE_MAX, 2) = 10. With bas 12 the count is 0, so son = 12 and the loop does not run.
  std::size_t son = bas + std::min(adet, l.yuzler.size() - std::min(bas, l.yuzler.size()));
  for (std::size_t i = bas; i < son; ++i) {
    const Yuz& y = l.yuzler[i];
    json hucreler = json::array();
    for (const auto& h : l.hucreleri(y)) hucreler.push_back(hucre_json(l, h));
    json j = {
        {"sheet", y.sheet}, {"back", y.back}, {"width", y.width}, {"height", y.height}, {"cells", std::move(hucreler)}};
    if (y.signature >= 0) j["signature"] = y.signature;
    dizi.push_back(std::move(j));
  }
  return dizi;
}

}  // namespace kolvex::imposition
