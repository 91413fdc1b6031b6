/*
 * Turns one page's sticker settings into a trace request and traces it. sticker_istegi derives the
 * knife offset, bleed and white outline from the settings. traceSticker checks the white margin,
 * measures with a trace at natural size and fits that box into the largest size. It then traces at
 * the fitted scale, correcting once if the box still overshoots, and traces the bleed and white
 * outlines at wider offsets and the same scale. Size problems come back as an empty trace with
 * reason "olcu"; only tracing errors fail.
 */
#include "labels/sticker_izi.h"

#include <algorithm>
#include <cmath>

#include "common/ileti.h"
#include "common/sayi.h"
#include "labels/kaynak_alani.h"
#include "labels/sticker.h"

namespace kolvex::labels {

using nlohmann::json;

namespace {

// How much the traced box may pass the largest size before the scale is corrected once more.
constexpr double kKutuPayi = 0.01;

std::string mm(double x) { return common::tr_sayi(x, 1, 0, false); }

// The scale that brings the outline's box, less the margin, into the target less the margin, and
// whether the box is best turned.
struct Sigdirma {
  double olcek;
  bool donuk;
};
// The margin is taken off both box and target because the offset stays fixed in mm while only the
// artwork scales. Example with o = 0: box 50 × 30 into 30 × 60 gives upright min(0.6, 2) = 0.6 and
// turned min(1, 1.2) = 1, so the box is turned at scale 1; the 1e-9 keeps ties upright.
common::Sonuc<Sigdirma> sigdir(const Kutu& kutu, const Olcu& hedef, double o) {
  const double bw = kutu.w - 2 * o, bh = kutu.h - 2 * o;
  if (!(bw > 0 && bh > 0)) return common::Basarisiz{"Şeklin ölçüsü sıfır (ya da kenar payının iki katından küçük)."};
  const double tw = hedef.w - 2 * o, th = hedef.h - 2 * o;
  if (!(tw > 0 && th > 0)) return common::Basarisiz{"En büyük ölçü kenar payının iki katından büyük olmalı."};
  const double dik = std::min(tw / bw, th / bh), donuk = std::min(tw / bh, th / bw);
  if (donuk > dik * (1 + 1e-9)) return Sigdirma{donuk, true};
  return Sigdirma{dik, false};
}

json yollar_json(const std::vector<Cokgen>& yollar) {
  json j = json::array();
  for (const Cokgen& c : yollar) {
    json y = json::array();
    for (const Nokta& n : c) y.push_back({{"x", n.x}, {"y", n.y}});
    j.push_back(std::move(y));
  }
  return j;
}

}  // namespace

StickerIstegi sticker_istegi(const json& sticker, const Resim& resim, const Olcu& dogal) {
  const json s = sticker_normalle(sticker);
  const double beyazKenar = s["beyazKenar"], bicakIceri = s["bicakIceri"];
  // The knife's distance outside the artwork, never negative: a 3 mm white margin with the knife 1
  // mm inside gives 2 mm.
  const double bicak = std::max(0.0, beyazKenar - bicakIceri);
  StickerIstegi istek;
  istek.resim = resim;
  istek.dogal = dogal;
  istek.kontur = kontur_ayarlari({{"kaynak", s["kaynak"]},
                                  {"saydamlikEsigi", s["saydamlikEsigi"]},
                                  {"beyazEsigi", s["beyazEsigi"]},
                                  {"kenarPayi", bicak > 0 ? bicak : -0.3},
                                  {"icBosluklariDoldur", !s["icBosluklariKes"].get<bool>()},
                                  {"parca", s["parca"]}});
  if (!s["enBuyuk"].is_null()) istek.enBuyuk = Olcu{s["enBuyuk"]["w"], s["enBuyuk"]["h"]};
  // Bleed is half the gap, held to 0…1 mm: a 3 mm gap gives 1.5, clamped to 1.
  istek.tasma = std::clamp(s["aralik"].get<double>() / 2, 0.0, 1.0);
  if (beyazKenar > 0 && bicakIceri > 0) istek.beyaz = beyazKenar;
  return istek;
}

// The shorter side less twice the margin outside the knife must leave 2 mm. Example: a 20 × 10 box
// with a 5 mm margin and no inset leaves 0, so the largest margin is floor(((10 − 2) / 2 + 0) ×
// 10) / 10 = 4; the 1e-9 stops 3.9999… from losing a tenth.
std::optional<BeyazKenarSorunu> whiteMarginFit(const std::optional<Olcu>& kutu, double kenar, double iceride) {
  const double e = kenar - iceride;
  if (!kutu || e <= 0) return std::nullopt;
  const double enKisa = std::min(kutu->w, kutu->h);
  if (enKisa - 2 * e >= 2 - 1e-9) return std::nullopt;
  BeyazKenarSorunu s;
  s.enCokKenar = std::max(0.0, std::floor(((enKisa - 2) / 2 + iceride) * 10 + 1e-9) / 10);
  s.metin = common::ileti("{} × {} mm'de {} mm beyaz kenar", mm(kutu->w), mm(kutu->h), mm(kenar));
  if (iceride > 0) s.metin += common::ileti(" (bıçak {} mm içeride)", mm(iceride));
  s.metin += " sığmıyor";
  s.metin += s.enCokKenar > 0 ? common::ileti(": kenar en çok {} mm olabilir.", mm(s.enCokKenar))
                              : std::string(": beyaz kenarı 0 yap ya da ölçüyü büyüt.");
  return s;
}

common::Sonuc<StickerIzi> traceSticker(const StickerIstegi& istek) {
  const double o = istek.kontur.kenarPayi;
  auto izle = [&](double s, double kenar) {
    KonturAyarlari a = istek.kontur;
    a.kenarPayi = kenar;
    return traceContour(istek.resim, {istek.dogal.w * s, istek.dogal.h * s}, a);
  };
  StickerIzi cevap;
  // An empty trace at scale s: "ince" when sanat_var still finds artwork for the mask source, else
  // "saydam".
  auto bos = [&](const ContourTrace& iz, double s) {
    cevap.resimMm = {istek.dogal.w * s, istek.dogal.h * s};
    cevap.olcek = s;
    cevap.kaynak = iz.kaynak;
    cevap.bosNedeni = sanat_var(istek.resim, iz.kaynak, istek.kontur) ? "ince" : "saydam";
    return cevap;
  };
  auto olcu_hatasi = [&](std::string metin) {
    cevap.bosNedeni = "olcu";
    cevap.kaynak = MaskeKaynagi::saydam;
    cevap.olcuHatasi = std::move(metin);
    cevap.resimMm = {istek.dogal.w, istek.dogal.h};
    return cevap;
  };

  double s = 1;
  std::optional<Olcu> hedef;
  // The margin check comes first, then a trace at scale 1 only to measure the box; the target is
  // swapped when the turned fit is larger.
  if (istek.enBuyuk) {
    if (auto sorun = whiteMarginFit(istek.enBuyuk, o)) return olcu_hatasi(sorun->metin);
    auto ilk = izle(1, o);
    if (!ilk) return common::Basarisiz{ilk.hata()};
    if (ilk->bos) return bos(*ilk, 1);
    auto sigdirma = sigdir(ilk->kutu, *istek.enBuyuk, o);
    if (!sigdirma)
      return olcu_hatasi(common::ileti("{} × {} mm'ye sığdırılamadı: ölçüyü büyüt ya da beyaz kenarı küçült.",
                                       mm(istek.enBuyuk->w), mm(istek.enBuyuk->h)));
    s = sigdirma->olcek;
    hedef = sigdirma->donuk ? Olcu{istek.enBuyuk->h, istek.enBuyuk->w} : *istek.enBuyuk;
  }
  auto iz = izle(s, o);
  if (!iz) return common::Basarisiz{iz.hata()};
  if (iz->bos) return bos(*iz, s);
  // The re-traced box need not scale exactly with s, so an overshoot beyond kKutuPayi gets one
  // correction by the remaining ratio, shrunk by 0.01 %. Example: target w 40, o 2, box w 40.5
  // gives f = 36 / 36.5 ≈ 0.986. The second trace is not checked again.
  if (hedef && (iz->kutu.w > hedef->w + kKutuPayi || iz->kutu.h > hedef->h + kKutuPayi)) {
    const double f = std::min((hedef->w - 2 * o) / (iz->kutu.w - 2 * o), (hedef->h - 2 * o) / (iz->kutu.h - 2 * o));
    if (f > 0 && f < 1) {
      s *= f * (1 - 0.0001);
      iz = izle(s, o);
      if (!iz) return common::Basarisiz{iz.hata()};
      if (iz->bos) return bos(*iz, s);
    }
  }
  cevap.bos = false;
  cevap.olcek = s;
  cevap.resimMm = {istek.dogal.w * s, istek.dogal.h * s};
  cevap.yollar = iz->yollar;
  cevap.kutu = iz->kutu;
  cevap.delikler = iz->delikler;
  cevap.kaynak = iz->kaynak;
  // Defaults to the cut line so a bleed outline exists when the bleed is zero or its trace has no
  // paths.
  cevap.tasmaYollari = iz->yollar;
  const double b = std::max(0.0, std::min(istek.tasma, 10 - o));
  if (b > 0) {
    auto tasma = izle(s, o + b);
    if (!tasma) return common::Basarisiz{tasma.hata()};
    if (!tasma->yollar.empty()) cevap.tasmaYollari = tasma->yollar;
  }
  // Traced only when the white outline lies more than kKutuPayi beyond the knife, its offset
  // capped at 10 mm.
  if (istek.beyaz && *istek.beyaz > o + kKutuPayi) {
    auto beyaz = izle(s, std::min(*istek.beyaz, 10.0));
    if (!beyaz) return common::Basarisiz{beyaz.hata()};
    cevap.beyazYollari = beyaz->yollar;
  }
  return cevap;
}

json iz_json(const StickerIzi& iz) {
  json j = {{"bos", iz.bos},
            {"kaynak", kaynak_adi(iz.kaynak)},
            {"olcek", iz.olcek},
            {"resimMm", {{"w", iz.resimMm.w}, {"h", iz.resimMm.h}}}};
  if (iz.bos) {
    j["bosNedeni"] = iz.bosNedeni;
    if (!iz.olcuHatasi.empty()) j["olcuHatasi"] = iz.olcuHatasi;
    return j;
  }
  j["sekil"] = {{"yollar", yollar_json(iz.yollar)},
                {"kutu", {{"x", iz.kutu.x}, {"y", iz.kutu.y}, {"w", iz.kutu.w}, {"h", iz.kutu.h}}}};
  j["delikler"] = yollar_json(iz.delikler);
  j["tasmaYollari"] = yollar_json(iz.tasmaYollari);
  if (!iz.beyazYollari.empty()) j["beyazYollari"] = yollar_json(iz.beyazYollari);
  return j;
}

}  // namespace kolvex::labels
