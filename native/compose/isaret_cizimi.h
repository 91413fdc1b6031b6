// The marks on a composed face, drawn by the composer at their places in the order of drawing:
// spine and fold marks after the pages, crop marks and the CMYK strip after that, the sheet
// number, the slug and the job barcode last. Each generator's failure becomes what the composer makes of it: crop and
// spine marks are drawn anyway (the page edge cuts them) with a note, fold marks and the strip
// are left out with a note, slug and barcode problems are notes only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "common/sonuc.h"
#include "compose/dizgi.h"
#include "compose/yazi_tipi.h"
#include "imposition/isaretler/isaret_geometrisi.h"
#include "pdf/belge.h"
#include "pdf/icerik.h"

namespace kolvex::compose {

class IsaretCizici {
 public:
  IsaretCizici(const json& ayarlar, const imposition::YuzListesi& liste, pdf::Belge& belge, Notlar& notlar,
               const DizgiSecenekleri& s);
  ~IsaretCizici();

  // One face: its size (mm) and cells as printed.
  void yuz_basla(const imposition::Yuz& y, double gen, double yuk, std::span<const imposition::Hucre> hucreler);
  // Spine marks, then fold marks.
  void sayfa_isaretleri(pdf::Icerik& ic);
  // Crop marks, then the CMYK strip.
  void kenar_isaretleri(pdf::Icerik& ic);
  // The sheet number, the slug, then the job barcode, their text in the program's own font; fails
  // only when that font cannot be loaded.
  common::Sonuc<void, std::string> bilgi_isaretleri(pdf::Icerik& ic);
  // Entries the face's /Resources needs for what was drawn on it: fonts, and properties.
  std::string yazi_kaynaklari() const;
  std::string ozellik_kaynaklari() const;

  // After the last face: the embedded font. The optional-content groups the document gained.
  common::Sonuc<void, std::string> bitir();
  std::vector<pdf::Ref> katmanlar() const;

 private:
  common::Sonuc<Yazi*, std::string> yazi(const char* amac);
  void cizgiler(pdf::Icerik& ic, std::span<const imposition::Parca> p) const;
  common::Sonuc<void, std::string> tabaka_numarasi(pdf::Icerik& ic);
  double X(double mm) const;
  double Y(double mm) const;

  imposition::IsaretAyari a_;
  pdf::Belge& belge_;
  Notlar& notlar_;
  const DizgiSecenekleri& s_;
  int onYuzler_ = 1;
  bool barkodTekrarlar_ = false;
  int tabakaSayisi_ = 0;
  std::int64_t an_ = 0;

  // the face being drawn
  const imposition::Yuz* yuz_ = nullptr;
  double gen_ = 0, yuk_ = 0;
  std::span<const imposition::Hucre> hucreler_;
  std::vector<imposition::Parca> kesimler_;
  std::optional<imposition::Alan> serit_;
  bool yaziVar_ = false, barkodVar_ = false;

  std::unique_ptr<Yazi> yazi_;
  const char* yaziAmaci_ = "";  // what first needed the font, for its message
  std::optional<pdf::Ref> yaziRef_, katman_;
};

}  // namespace kolvex::compose
