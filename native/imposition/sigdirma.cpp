/*
 * Counts how many cells of the job fit between the sheet margins at a given rotation, and builds
 * on that count the automatic best fit, the fit test and the proposal buttons of a "multi" job.
 * gridCount is the base of the file: bestFit compares rotation 0 with 90, and fitSuggestions
 * compares the current rotation with the one turned a quarter, then adds a proposal that keeps a
 * column or row count the user typed. Each proposal carries a JSON patch of cols, rows and
 * rotation that the caller applies to the settings. yon_yamasi and cevir_yamasi build similar
 * patches for the direction and turn buttons, and aralik_ipucu derives the gap hint from bleed and
 * gaps.
 */
#include "imposition/sigdirma.h"

#include <algorithm>
#include <cmath>

#include "common/sayi.h"
#include "imposition/motor.h"

namespace kolvex::imposition {

namespace {

// The separator is " × " with spaces or a bare "×", and the product goes through
// common::tr_tamsayi, so the text reads like "4 × 3 = 12".
std::string izgara_metni(int c, int r, int n, bool bosluklu) {
  std::string x = bosluklu ? " × " : "×";
  return std::to_string(c) + x + std::to_string(r) + " = " + common::tr_tamsayi(n);
}

// The settings are taken by value, so cellSize can be asked about another rotation without
// changing the caller's settings.
Ayar donuk(Ayar a, int rotation) {
  a.rotation = rotation;
  return a;
}

}  // namespace

IzgaraSayisi gridCount(const Ayar& a, int rotation) {
  HucreOlcusu o = cellSize(donuk(a, rotation));
  // On one axis, n cells need n·hucre + (n−1)·bosluk, so n = floor((alan + bosluk) / (hucre +
  // bosluk)); for example alan 300, hucre 90 and bosluk 5 give floor(305 / 95) = 3. A division by
  // zero gives a non-finite value, which counts as 0, and every result is clamped to 0…100.
  auto sigan = [](double alan, double hucre, double bosluk) {
    double n = std::floor((alan + bosluk) / (hucre + bosluk));
    return static_cast<int>(std::clamp(std::isfinite(n) ? n : 0.0, 0.0, 100.0));
  };
  IzgaraSayisi s;
  // The usable width is the sheet less one margin on each side. o.w and o.h are the cell size at
  // the requested rotation.
  s.cols = sigan(a.sw - 2 * a.margin, o.w, a.gx);
  s.rows = sigan(a.sh - 2 * a.margin, o.h, a.gy);
  s.cells = s.cols * s.rows;
  return s;
}

common::Sonuc<EnIyiIzgara> bestFit(const Ayar& a) {
  IzgaraSayisi d0 = gridCount(a, 0), d90 = gridCount(a, 90);
  // The fit fails only when neither orientation takes even one cell.
  if (d0.cells == 0 && d90.cells == 0) return common::Basarisiz{"Bu sayfa ölçüsü tabakaya sığmıyor."};
  // Rotation 90 has to fit strictly more cells, so a tie keeps rotation 0.
  if (d90.cells > d0.cells) return EnIyiIzgara{d90.cols, d90.rows, 90};
  return EnIyiIzgara{d0.cols, d0.rows, 0};
}

bool sigiyor(const Ayar& a, const YuzListesi& y) {
  // A uniform grid is checked against the margins as one block with a 1e-6 tolerance. A mixed-size
  // job is checked cell by cell against each face's own size with a 0.001 tolerance.
  if (a.mode != Kip::multi) return true;
  if (!isMixedSize(a)) {
    HucreOlcusu o = cellSize(a);
    return o.blockW <= a.sw - 2 * a.margin + 1e-6 && o.blockH <= a.sh - 2 * a.margin + 1e-6;
  }
  for (const auto& yuz : y.yuzler)
    for (const auto& h : y.hucreleri(yuz))
      if (h.x < a.margin - 0.001 || h.y < a.margin - 0.001 || h.x + h.w > yuz.width - a.margin + 0.001 ||
          h.y + h.h > yuz.height - a.margin + 0.001)
        return false;
  return true;
}

std::vector<Oneri> fitSuggestions(const Ayar& a, std::optional<YazilanSayi> yazilan, common::Birim birim) {
  if (a.mode != Kip::multi) return {};
  auto duzen = duzen_kur(a, birim);
  // The layout is built here with duzen_kur. When that fails, its error text goes to the other
  // overload as the disabled button's title.
  return fitSuggestions(a, duzen ? &*duzen : nullptr, duzen ? std::string() : duzen.hata(), yazilan);
}

std::vector<Oneri> fitSuggestions(const Ayar& a, const YuzListesi* duzen, const std::string& hata,
                                  std::optional<YazilanSayi> yazilan) {
  std::vector<Oneri> oneriler;
  if (a.mode != Kip::multi) return oneriler;
  // A mixed-size job gets exactly one proposal. It is enabled and shows the count of non-blank
  // cells on the first face, or it is disabled with the layout error as its title when there is no
  // layout or no face.
  if (isMixedSize(a)) {
    Oneri o;
    if (duzen && !duzen->yuzler.empty()) {
      long long n = 0;
      for (const auto& h : duzen->hucreleri(duzen->yuzler.front())) n += !h.bos();
      o.kisa = o.uzun = "Montajlı: " + common::tr_tamsayi(n) + " adet · Sayfaya göre ebat";
    } else {
      o.kisa = o.uzun = "Montajla · Yerleşim yapılamıyor";
      o.baslik = hata;
      o.etkin = false;
    }
    oneriler.push_back(o);
    return oneriler;
  }

  const bool sigar = duzen && sigiyor(a, *duzen);
  // The current grid counts only when the layout exists and fits. Otherwise simdi is 0, so a grid
  // that does not fit never outranks a proposal.
  const int simdi = sigar ? a.cols * a.rows : 0;
  const int donus = static_cast<int>(common::js_yuvarla(a.rotation));
  IzgaraSayisi koru = gridCount(a, donus);
  // The turned direction is always 0 or 90: 0→90, 90→0, 180→90 and 270→0.
  int cevrik = (donus + 90) % 180;
  IzgaraSayisi cevir = gridCount(a, cevrik);
  auto yama = [](const IzgaraSayisi& s, int r) { return json{{"cols", s.cols}, {"rows", s.rows}, {"rotation", r}}; };

  if (koru.cells > 0) {
    Oneri o;
    // The same-direction patch keeps the unrounded a.rotation, so applying it never changes the
    // direction.
    o.yama = yama(koru, a.rotation);
    std::string izgara = izgara_metni(koru.cols, koru.rows, koru.cells, true) + " adet";
    // When the count that fits equals the current fitting grid, the button re-applies the current
    // layout instead of proposing a change.
    if (sigar && koru.cols == a.cols && koru.rows == a.rows) {
      o.kisa = "Montajlı " + izgara_metni(koru.cols, koru.rows, koru.cells, false);
      o.uzun = "Montajlı: " + izgara;
      o.baslik = "Mevcut yerleşimi yeniden uygula.";
    } else {
      o.kisa = "Bu yönde sığan";
      o.uzun = (sigar ? "Montajla: " : "Bu ayar sığmıyor · bu yönde sığan: ") + izgara;
      o.baslik = sigar ? "Bu yönde tabakaya daha çok iş sığıyor."
                       : "Bugünkü yerleşim tabakaya sığmıyor; bu montaj aynı yönde sığar.";
    }
    oneriler.push_back(o);
  }
  // The turned proposal must beat the same-direction count, or the current fitting count when
  // nothing fits in this direction. For example, koru 6 and cevir 8 offer the turn, while koru 0,
  // simdi 6 and cevir 4 do not.
  bool cevirOnerilir = cevir.cells > (koru.cells > 0 ? koru.cells : simdi);
  if (cevirOnerilir) {
    Oneri o;
    o.yama = yama(cevir, cevrik);
    o.kisa = "Çevirerek sığan";
    o.uzun = "Çevirerek montajla: " + izgara_metni(cevir.cols, cevir.rows, cevir.cells, true) + " adet";
    o.baslik = "İşi çevirince tabakaya daha çok iş sığıyor.";
    oneriler.push_back(o);
  }
  // When neither direction is offered, a disabled button explains that the page does not fit.
  if (koru.cells == 0 && !cevirOnerilir) {
    Oneri o;
    o.kisa = o.uzun = "Montajla · Sayfa tabakaya sığmıyor";
    o.baslik =
        "Sayfa ebadı ve kenar boşlukları bu tabakaya sığmıyor. Tabakayı büyüt ya da kenar boşluğunu azalt; tabakanın "
        "altındaki kart tek tıkla düzeltme önerir.";
    o.etkin = false;
    oneriler.push_back(o);
  }

  // The count the user typed is kept; the other dimension takes what fits, turned or not.
  if (yazilan && yazilan->sayi >= 1) {
    struct Aday {
      int cols, rows, donus;
      bool cevrik;
    };
    std::optional<Aday> enIyi;
    // Each direction is tried in turn. The typed number must not exceed that direction's count on
    // its own axis, and the other axis takes its full count. For example, typing 3 columns where
    // rotation 0 fits 4 × 5 and the turn fits 3 × 7 gives 15 against 21, so the turned 3 × 7 wins;
    // on a tie the current direction, tried first, is kept.
    for (auto [r, c] : {std::pair{donus, false}, std::pair{cevrik, true}}) {
      IzgaraSayisi s = gridCount(a, r);
      int sinir = yazilan->sutun ? s.cols : s.rows;
      if (yazilan->sayi > sinir) continue;
      Aday aday = yazilan->sutun ? Aday{yazilan->sayi, s.rows, r, c} : Aday{s.cols, yazilan->sayi, r, c};
      if (!enIyi || aday.cols * aday.rows > enIyi->cols * enIyi->rows) enIyi = aday;
    }
    auto ayni = [](const Oneri& o, const Aday& d) {
      // Duplicates are matched by cols and rows only, whatever the rotation.
      return o.yama.is_object() && o.yama["cols"] == d.cols && o.yama["rows"] == d.rows;
    };
    // This proposal appears only when it holds more cells than the current fitting grid, holds at
    // least one, and repeats no grid already proposed.
    if (enIyi && enIyi->cols * enIyi->rows > simdi && enIyi->cols * enIyi->rows > 0 &&
        std::none_of(oneriler.begin(), oneriler.end(), [&](const Oneri& o) { return ayni(o, *enIyi); })) {
      Oneri o;
      o.yama = {{"cols", enIyi->cols}, {"rows", enIyi->rows}, {"rotation", enIyi->donus}};
      o.kisa = o.uzun = std::to_string(yazilan->sayi) + (yazilan->sutun ? " sütunda" : " satırda") +
                        (enIyi->cevrik ? " (çevirerek)" : "") + ": " +
                        izgara_metni(enIyi->cols, enIyi->rows, enIyi->cols * enIyi->rows, false) + " sığar";
      o.baslik = "Yazdığın sayı korunur, öbürü sığan kadar kurulur.";
      oneriler.push_back(o);
    }
  }
  return oneriler;
}

json yon_yamasi(const Ayar& a, int yon) {
  // Any non-zero yon means turned. A job whose right angle is 270 keeps 270, and every other job
  // goes to 90.
  int yeni = yon == 0 ? 0 : (dik_aci(a.rotation) == 270 ? 270 : 90);
  json yama = {{"rotation", yeni}};
  IzgaraSayisi s = gridCount(a, yeni);
  // The grid is replaced by the full fitting count only when the current cols or rows exceed it
  // and at least one cell fits. Otherwise the patch changes rotation alone.
  if ((a.cols > s.cols || a.rows > s.rows) && s.cells > 0) yama["cols"] = s.cols, yama["rows"] = s.rows;
  return yama;
}

json cevir_yamasi(const json& ayarlar) {
  // A non-numeric rotation counts as 0, and the value is truncated to an integer before the
  // quarter turn is added modulo 360. For example, 270 becomes 0 and 45.7 becomes 135.
  auto ceyrek = [](const json& d) { return json((static_cast<int>(d.is_number() ? d.get<double>() : 0) + 90) % 360); };
  json yama = {{"rotation", ceyrek(ayarlar.value("rotation", json(0)))}};
  json donusler = json::object();
  if (auto it = ayarlar.find("rotations"); it != ayarlar.end() && it->is_object())
    for (auto d = it->begin(); d != it->end(); ++d) donusler[d.key()] = ceyrek(d.value());
  // The patch always carries a "rotations" object, which is empty when the settings have none or
  // it is not an object.
  yama["rotations"] = donusler;
  return yama;
}

std::string aralik_ipucu(const Ayar& a, common::Birim birim) {
  if (a.mode != Kip::multi || isMixedSize(a) || !(a.bleed > 0)) return "";
  std::string r = "Aralık taşmanın iki katından (" + common::uzunluk_yazisi(2 * a.bleed, birim) + ")";
  // az means that some gap actually between two columns or two rows is less than twice the bleed.
  // A single column or row has no such gap.
  bool az = (a.cols > 1 && a.gx < 2 * a.bleed) || (a.rows > 1 && a.gy < 2 * a.bleed);
  if (!a.otoTasmali()) return r + (az ? " az: taşmalar üst üste biner." : " azsa taşmalar üst üste biner.");
  if (!az) return r + " azsa taşma iki gözün ortasından kırpılır.";
  // With automatic bleed, each side keeps half the gap at most. For example, bleed 3, gx 4 and gy
  // 6 leave 2 at the sides and 3 at top and bottom.
  double x = std::min(a.bleed, a.gx / 2), y = std::min(a.bleed, a.gy / 2);
  std::string kalan = x == y ? "her kenarda " + common::uzunluk_yazisi(x, birim) + " kalır"
                             : "yanlarda " + common::uzunluk_yazisi(x, birim) + ", alt–üstte " +
                                   common::uzunluk_yazisi(y, birim) + " kalır";
  return r + " az: taşma iki gözün ortasından kırpılır, " + kalan + ".";
}

}  // namespace kolvex::imposition
