// The picture of one sheet face and the geometry drawn over it. The face alone is composed by
// the same composer as the export (in preview mode: problems become notes), rendered at the
// detail the view asked for and encoded as JPEG by the engine's encoder. With the picture come,
// in face millimetres: the cells with their labels, the trim guides, the content-inset guides,
// the crop-mark lines, the bleed bands that look empty (those a narrow grid gap cut kept apart),
// and the composer's notes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "render/cizici.h"
#include "workspace/kucuk_resim.h"

namespace kolvex::onizleme {

// The longest side of a face picture is the detail asked for, unless the picture would then pass
// this many pixels.
inline constexpr double kEnCokPiksel = 16000000;
inline constexpr int kJpegKalitesi = 90;
inline constexpr const char* kOlusturulamadi = isler::kOnizlemeOlusturulamadi;
inline constexpr const char* kIptalEdildi = "Önizleme çizimi iptal edildi.";

struct YuzResmi {
  std::string jpeg;
  int pikselGen = 0, pikselYuk = 0;
  // {width, height (mm), pixels, warnings, caption, shortCaption, alt, cells, trims, insets,
  //  marks, bleedBands, clippedBleedBands}
  nlohmann::json bilgi;
};

// Face `yuz` of the job with `ayarlar` (with `pageGeometries`) from the PDF at `kaynak`, with its
// longer side at `detay` pixels. Failures are worded for the user; a stop by `iptal` gives
// kIptalEdildi.
Sonuc<YuzResmi> yuz_resmi(const std::filesystem::path& kaynak, const nlohmann::json& ayarlar, std::size_t yuz,
                          int detay, render::Iptal& iptal);

// The thumbnail of page `sayfa` (from 1) of the PDF at `kaynak` (isler::kucuk_cizim), as JPEG.
Sonuc<std::string> kucuk_resim(const std::filesystem::path& kaynak, int sayfa);

}  // namespace kolvex::onizleme
