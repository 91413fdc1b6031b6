// The picture of one sheet face and the geometry drawn over it. The face alone is composed by
// the same composer as the export (in preview mode: problems become notes), rendered at the
// detail the view asked for and encoded as JPEG by the engine's encoder. With the picture come,
// in face millimetres: the cells with their labels, the trim guides, the content-inset guides,
// the crop-mark lines, the bleed bands that look empty (those a narrow grid gap cut kept apart),
// and the composer's notes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "imposition/isaretler/isaret_geometrisi.h"
#include "render/cizici.h"
#include "workspace/kucuk_resim.h"

namespace kolvex::app {

// The longest side of a face picture is the detail asked for, unless the picture would then pass
// this many pixels.
inline constexpr double kEnCokPiksel = 16000000;
inline constexpr int kJpegKalitesi = 90;
inline constexpr const char* kOlusturulamadi = workspace::kOnizlemeOlusturulamadi;
inline constexpr const char* kIptalEdildi = "Önizleme çizimi iptal edildi.";

// What the slug of a face reads besides the slug's own settings: the face, its filled cells and
// the CMYK strip's box where the strip is printed. The picture is composed without the slug and
// kept for any slug, so this comes with it and the slug is placed anew for each request.
struct KunyeYuzu {
  double gen = 0, yuk = 0;
  int tabaka = 0, onYuzler = 1;
  bool arka = false;
  std::vector<imposition::Hucre> hucreler;
  std::optional<imposition::Alan> serit;
};

struct YuzResmi {
  std::string jpeg;
  int pikselGen = 0, pikselYuk = 0;
  // {width, height (mm), pixels, warnings, caption, shortCaption, alt, cells, trims, insets,
  //  marks, bleedBands, clippedBleedBands}
  nlohmann::json bilgi;
  KunyeYuzu kunyeYuzu;
};

// The settings as the picture is composed from them: the slug is drawn over the picture instead.
nlohmann::json kunyesiz(const nlohmann::json& ayarlar);

inline constexpr const char* kKunyeBasilmaz =
    "Künye tabakanın dışında kalıyor — basılmaz. Köşe seç ya da X/Y değerlerini düzelt.";
inline constexpr const char* kKunyeIsUstunde =
    "Künye işin üzerine geliyor; kesimden sonra kartın üstünde kalır. Köşe seç ya da boş bir kenara sürükle.";

// The slug of a face as the export prints it with `ayarlar` at time `an` (ms): {text, x, y (the
// baseline origin), rotation, size (mm), box {x, y, w, h}, outside, warnings}; null when the slug
// is off, not on this face, or empty. Fails only when the program's font cannot be read.
common::Sonuc<nlohmann::json> yuz_kunyesi(const nlohmann::json& ayarlar, const KunyeYuzu& y, std::int64_t an);

// Face `yuz` of the job with `ayarlar` (with `pageGeometries`) from the PDF at `kaynak`, with its
// longer side at `detay` pixels. Failures are worded for the user; a stop by `iptal` gives
// kIptalEdildi.
common::Sonuc<YuzResmi> yuz_resmi(const std::filesystem::path& kaynak, const nlohmann::json& ayarlar, std::size_t yuz,
                                  int detay, render::Iptal& iptal);

// The thumbnail of page `sayfa` (from 1) of the PDF at `kaynak` (workspace::kucuk_cizim), as JPEG.
common::Sonuc<std::string> kucuk_resim(const std::filesystem::path& kaynak, int sayfa);

}  // namespace kolvex::app
