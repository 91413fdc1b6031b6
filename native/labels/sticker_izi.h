// One sticker page traced for nesting: the cut line at the knife offset, fitted into the largest
// size when the job has one, with the bleed outline that clips the artwork and the white outline
// when the knife runs inside the white margin. An empty answer carries its reason; only invalid
// pixels or sizes fail.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "labels/kontur.h"

namespace kolvex::labels {

struct Olcu {
  double w = 0;
  double h = 0;
};

struct StickerIstegi {
  Resim resim;
  Olcu dogal;  // the page's natural size, mm
  KonturAyarlari kontur;
  std::optional<Olcu> enBuyuk;
  double tasma = 0;             // bleed, mm
  std::optional<double> beyaz;  // white outline offset, mm
};

// The request of one page from the job's sticker settings (any stored shape; read through
// sticker_normalle): the knife offset, the bleed from half the gap, the white outline when the knife
// runs inside the white margin.
StickerIstegi sticker_istegi(const nlohmann::json& sticker, const Resim& resim, const Olcu& dogal);

struct StickerIzi {
  bool bos = true;
  std::string bosNedeni;   // "olcu", "ince" or "saydam" when empty
  std::string olcuHatasi;  // the message of an "olcu" failure
  double olcek = 1;
  Olcu resimMm;
  std::vector<Cokgen> yollar;  // `sekil`: the cut line and its box
  Kutu kutu;
  std::vector<Cokgen> delikler;
  std::vector<Cokgen> tasmaYollari;
  std::vector<Cokgen> beyazYollari;
  MaskeKaynagi kaynak = MaskeKaynagi::saydam;
};

common::Sonuc<StickerIzi> traceSticker(const StickerIstegi& istek);

// The worker's answer `iz` as it crosses to the interface.
nlohmann::json iz_json(const StickerIzi& iz);

struct BeyazKenarSorunu {
  std::string metin;
  double enCokKenar = 0;
};

// Whether a white margin leaves at least 2 mm of artwork in the box; when not, the message and the
// largest margin that would (one decimal, rounded down).
std::optional<BeyazKenarSorunu> whiteMarginFit(const std::optional<Olcu>& kutu, double kenar, double iceride = 0);

}  // namespace kolvex::labels
