/*
 * Writes a cut drawing as R12 DXF text. DxfMetni accumulates group-code and value pairs, each line
 * ending in CR LF. dxf_yaz emits HEADER, TABLES, an empty BLOCKS and ENTITIES in that order. It
 * declares a layer only for kinds that have lines, plus REGMARK when marks exist. Lines follow
 * kesim_sirasi order, and y is flipped so the origin sits at the sheet's bottom-left.
 */
#include "labels/kesim_dxf.h"

#include <cstdio>
#include <string_view>

#include "common/sayi.h"
#include "labels/kesim_sirasi.h"

namespace kolvex::labels {

namespace {

constexpr std::string_view kIsaretKatmani = "REGMARK";

class DxfMetni {
 public:
  void grup(int kod, std::string_view deger) {
    char k[8];
    // Codes are right-aligned in three columns: 0 is written "  0" and 70 is written " 70".
    std::snprintf(k, sizeof k, "%3d", kod);
    metin_ += k;
    metin_ += "\r\n";
    metin_ += deger;
    metin_ += "\r\n";
  }
  // Reals: rounded to 0.0001, shortest form, always with a decimal point.
  void gercek(int kod, double x) {
    // Adding 0.0 turns a rounded -0 into 0, so -0.00001 prints as "0.0"; a whole 3 gets ".0" to
    // become "3.0".
    std::string s = common::js_metin(common::ondalik_yuvarla(x, 4) + 0.0);
    if (s.find('.') == std::string::npos) s += ".0";
    grup(kod, s);
  }
  void tam(int kod, double x) { grup(kod, std::to_string(static_cast<long long>(common::js_yuvarla(x)))); }
  void degisken(std::string_view ad) { grup(9, ad); }
  void bolum(std::string_view ad) {
    grup(0, "SECTION");
    grup(2, ad);
  }
  void katman(std::string_view ad, int renk) {
    grup(0, "LAYER");
    grup(2, ad);
    tam(70, 0);
    tam(62, renk);
    grup(6, "CONTINUOUS");
  }
  void cokgen(std::string_view katman, const Cokgen& n, bool kapali, double yukseklik) {
    grup(0, "POLYLINE");
    grup(8, katman);
    // 66 = 1 says vertices follow until SEQEND. Bit 1 of flag 70 marks the polyline closed.
    tam(66, 1);
    gercek(10, 0);
    gercek(20, 0);
    gercek(30, 0);
    tam(70, kapali ? 1 : 0);
    for (Nokta p : n) {
      grup(0, "VERTEX");
      grup(8, katman);
      gercek(10, p.x);
      // Mm from the top become yukseklik - y, so a point 10 mm down a 297 mm sheet sits at 287.
      gercek(20, yukseklik - p.y);
      gercek(30, 0);
    }
    grup(0, "SEQEND");
    grup(8, katman);
  }
  std::string al() && { return std::move(metin_); }

 private:
  std::string metin_;
};

}  // namespace

std::string dxf_yaz(const CutDrawing& cizim) {
  const std::vector<KesimCizgisi> cizgiler = kesim_sirasi(cizim);
  DxfMetni d;

  d.bolum("HEADER");
  d.degisken("$ACADVER");
  d.grup(1, "AC1009");
  for (std::string_view ad : {"$INSBASE", "$EXTMIN"}) {
    d.degisken(ad);
    d.gercek(10, 0);
    d.gercek(20, 0);
    d.gercek(30, 0);
  }
  d.degisken("$EXTMAX");
  d.gercek(10, cizim.genislik);
  d.gercek(20, cizim.yukseklik);
  d.gercek(30, 0);
  d.degisken("$LIMMIN");
  d.gercek(10, 0);
  d.gercek(20, 0);
  d.degisken("$LIMMAX");
  d.gercek(10, cizim.genislik);
  d.gercek(20, cizim.yukseklik);
  d.degisken("$INSUNITS");
  // INSUNITS 4 and MEASUREMENT 1 declare millimetres and metric.
  d.tam(70, 4);
  d.degisken("$MEASUREMENT");
  d.tam(70, 1);
  d.grup(0, "ENDSEC");

  d.bolum("TABLES");
  d.grup(0, "TABLE");
  d.grup(2, "LTYPE");
  d.tam(70, 1);
  d.grup(0, "LTYPE");
  d.grup(2, "CONTINUOUS");
  d.tam(70, 0);
  d.grup(3, "Solid line");
  d.tam(72, 65);
  d.tam(73, 0);
  d.gercek(40, 0);
  d.grup(0, "ENDTAB");

  // Used kinds are collected in table order, each once, so layers appear in output order.
  std::vector<const KesimTuruBilgisi*> turler;
  for (const auto& bilgi : kesim_turleri()) {
    for (const auto& c : cizgiler) {
      if (c.tur == bilgi.tur) {
        turler.push_back(&bilgi);
        break;
      }
    }
  }
  const bool isaretli = !cizim.isaretler.empty();
  d.grup(0, "TABLE");
  d.grup(2, "LAYER");
  // The layer count is each used kind, REGMARK when marks exist, and layer "0".
  d.tam(70, static_cast<double>(turler.size() + (isaretli ? 1 : 0) + 1));
  d.katman("0", 7);
  if (isaretli) d.katman(kIsaretKatmani, 7);
  for (const auto* bilgi : turler) d.katman(bilgi->katman, bilgi->renk);
  d.grup(0, "ENDTAB");
  d.grup(0, "ENDSEC");

  d.bolum("BLOCKS");
  d.grup(0, "ENDSEC");

  d.bolum("ENTITIES");
  for (const Cokgen& isaret : cizim.isaretler) {
    // A mark with two points goes out open; one with three or more is closed.
    if (isaret.size() >= 2) d.cokgen(kIsaretKatmani, isaret, isaret.size() >= 3, cizim.yukseklik);
  }
  for (const auto& c : cizgiler) d.cokgen(kesim_turu_bilgisi(c.tur).katman, c.noktalar, c.kapali, cizim.yukseklik);
  d.grup(0, "ENDSEC");
  d.grup(0, "EOF");
  return std::move(d).al();
}

}  // namespace kolvex::labels
