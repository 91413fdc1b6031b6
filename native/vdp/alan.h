// A variable field (an entry of `vdp.fields`): a box placed once on the design and filled on
// every printed copy from that copy's record, read leniently from a stored job.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kolvex::vdp {

enum class AlanTuru { text, code, image };
enum class Hiza { left, center, right };
enum class Sigdirma { contain, cover, stretch };
enum class Yuz { ikisi, on, arka };

// CMYK percentages, integers 0..100.
struct Cmyk {
  int c = 0, m = 0, y = 0, k = 100;
};

struct Alan {
  std::string id;
  AlanTuru kind = AlanTuru::text;
  std::string name = "Metin";
  std::string kalip;                   // `template`: the content with its column references
  double x = 0, y = 0, w = 50, h = 8;  // mm, from the top-left of the trim box, before rotation
  int rotation = 0;                    // 0, 90, 180 or 270, clockwise on the page
  double size = 10;                    // pt
  bool bold = false, italic = false, underline = false;
  Hiza align = Hiza::center;
  Cmyk color;
  bool autoShrink = true;
  bool cokSatir = false;
  double satirAraligi = 1.2;  // 0.8..3
  std::string harf;           // "", "buyuk", "kucuk" or "bas"
  std::string font = "dejavu-sans";
  std::string symbology = "code128";
  bool showValue = true;
  double quiet = 2;  // mm, 0..30
  bool background = true;
  Sigdirma fit = Sigdirma::contain;
  Yuz yuz = Yuz::ikisi;
};

// One stored field normalised: older kinds ("qr" → a QR code, anything unknown → Code 128), an
// unknown symbology as "code128", an older `gray` as K, every number brought into its range.
Alan alan_oku(const nlohmann::json& j);
// The fields of the `vdp` record; entries that are no object are skipped.
std::vector<Alan> alanlar_oku(const nlohmann::json& vdp);

// Whether the field prints on the front (or back) face of a duplex job.
bool yuzde_basilir(const Alan& a, bool arka);

}  // namespace kolvex::vdp
