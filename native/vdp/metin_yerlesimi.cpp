/*
 * Fits a field's text into its box on the sheet: it picks the lines, shrinks the point size if
 * allowed, places each line's baseline and flags overflow. layoutText works in the unturned box
 * and measures through the given YaziOlcusu. sayfada maps each point to sheet coordinates for
 * turns of 90, 180 and 270. Multi-line text is split at line breaks and, when cokSatir is set,
 * wrapped word by word; single-line text has its breaks folded into spaces. Overflow past the cut
 * area is reported in preference to overflow past the box.
 */
#include "vdp/metin_yerlesimi.h"

#include <algorithm>
#include <cmath>

namespace kolvex::vdp {

namespace {

// Millimetres per point, about 0.3528.
constexpr double kMmPt = 25.4 / 72;
constexpr double kEnKucuk = 3;  // pt: shrinking stops here

double yuzdelik(double v) { return std::round(v * 100) / 100; }

bool bosluk(char c) { return c == ' ' || c == '\t'; }

// CR LF and CR as LF, then split at LF.
std::vector<std::string> satirlara_bol(std::string_view metin) {
  // Starting with one empty line makes empty text one empty line and a trailing break add a
  // trailing empty line.
  std::vector<std::string> o(1);
  for (std::size_t i = 0; i < metin.size(); ++i) {
    if (metin[i] == '\r' || metin[i] == '\n') {
      // CR LF counts as a single break.
      if (metin[i] == '\r' && i + 1 < metin.size() && metin[i + 1] == '\n') ++i;
      o.emplace_back();
    } else {
      o.back() += metin[i];
    }
  }
  return o;
}

// Line breaks with the spaces around them as one space.
std::string tek_satir(std::string_view metin) {
  std::string o;
  for (std::size_t i = 0; i < metin.size();) {
    if (metin[i] != '\r' && metin[i] != '\n') {
      o += metin[i++];
      continue;
    }
    while (!o.empty() && bosluk(o.back())) o.pop_back();
    while (i < metin.size() && (bosluk(metin[i]) || metin[i] == '\r' || metin[i] == '\n')) ++i;
    o += ' ';
  }
  return o;
}

// Greedy: a word joins the line while the line stays within the box.
std::vector<std::string> sar(const std::vector<std::string>& satirlar, double bw, double punto, YaziOlcusu& olcu) {
  std::vector<std::string> o;
  for (const std::string& s : satirlar) {
    std::vector<std::string> kelimeler;
    for (std::size_t i = 0; i < s.size();) {
      while (i < s.size() && bosluk(s[i])) ++i;
      std::size_t j = i;
      while (j < s.size() && !bosluk(s[j])) ++j;
      if (j > i) kelimeler.emplace_back(s.substr(i, j - i));
      i = j;
    }
    // A blank paragraph stays as a blank line.
    if (kelimeler.empty()) {
      o.emplace_back();
      continue;
    }
    std::string satir = kelimeler[0];
    // Runs of spaces between words become one. A single word wider than the box stays alone on its
    // line and is never split.
    for (std::size_t k = 1; k < kelimeler.size(); ++k) {
      std::string aday = satir + " " + kelimeler[k];
      if (olcu.genislik(aday, punto) <= bw + 0.01) {
        satir = std::move(aday);
      } else {
        o.push_back(std::move(satir));
        satir = kelimeler[k];
      }
    }
    o.push_back(std::move(satir));
  }
  return o;
}

double en_genis(const std::vector<std::string>& satirlar, double punto, YaziOlcusu& olcu) {
  double g = 0;
  for (const auto& s : satirlar) g = std::max(g, olcu.genislik(s, punto));
  return g;
}

struct Nokta {
  double x, y;
};

// A point of the unturned box (u across, v down) on the sheet.
Nokta sayfada(const imposition::Alan& k, int donus, double u, double v) {
  switch (donus) {
    case 90: return {k.x + k.w - v, k.y + u};
    case 180: return {k.x + k.w - u, k.y + k.h - v};
    case 270: return {k.x + v, k.y + k.h - u};
    default: return {k.x + u, k.y + v};
  }
}

bool disinda(const Nokta& n, const imposition::Alan& k, double tolerans) {
  return n.x < k.x - tolerans || n.y < k.y - tolerans || n.x > k.x + k.w + tolerans || n.y > k.y + k.h + tolerans;
}

}  // namespace

MetinYerlesimi layoutText(std::string_view metin, const Alan& a, const imposition::Alan& kutu, int donus,
                          const imposition::Alan& kesim, YaziOlcusu& olcu) {
  const bool dik = donus == 90 || donus == 270;
  const double bw = dik ? kutu.h : kutu.w, bh = dik ? kutu.w : kutu.h;
  // A line break in kalip also makes the field multi-line, but wrapping happens only with
  // cokSatir.
  const bool cok = a.cokSatir || a.kalip.find_first_of("\r\n") != std::string::npos;
  double punto = a.size;
  std::vector<std::string> satirlar;
  if (cok) {
    const std::vector<std::string> paragraflar = satirlara_bol(metin);
    auto diz = [&] { satirlar = a.cokSatir ? sar(paragraflar, bw, punto, olcu) : paragraflar; };
    diz();
    auto sigmiyor = [&] {
      // The pitch is satirAraligi × punto between baselines, plus one punto for the last line, in
      // mm. 3 lines at 10 pt with spacing 1.2 give (2×1.2+1)×10×0.3528 ≈ 12 mm.
      const double blok = ((static_cast<double>(satirlar.size()) - 1) * a.satirAraligi + 1) * punto * kMmPt;
      return blok > bh + 0.01 || en_genis(satirlar, punto, olcu) > bw + 0.01;
    };
    // Each step shrinks by 6% and rewraps, at most 60 times and never below 3 pt.
    for (int i = 0; a.autoShrink && i < 60 && punto > kEnKucuk && sigmiyor(); ++i) {
      punto = std::max(kEnKucuk, punto * 0.94);
      diz();
    }
    // Rounding changes widths, so the lines are wrapped again at the final size.
    punto = yuzdelik(punto);
    diz();
  } else {
    satirlar = {tek_satir(metin)};
    for (int i = 0; a.autoShrink && i < 40 && punto > kEnKucuk; ++i) {
      const double g = olcu.genislik(satirlar[0], punto);
      if (g <= bw + 1e-9) break;
      // The size scales by bw/g but always by at least 6%, then is measured again. 120 mm of text
      // in a 100 mm box at 12 pt goes to 10 pt.
      punto = std::max(kEnKucuk, punto * std::min(0.94, bw / g));
    }
    punto = yuzdelik(punto);
  }

  MetinYerlesimi y;
  y.punto = punto;
  y.donus = donus;
  const double k = olcu.yukseklik(punto);
  y.satirYuksekligi = k;
  // Multi-line text steps by the same pitch the fit check used; a single line uses the measured
  // height.
  const double adim = cok ? punto * a.satirAraligi * kMmPt : k;
  const double blok = (static_cast<double>(satirlar.size()) - 1) * adim + k;
  // The block is centred vertically; ust is negative when the block is taller than the box.
  const double ust = (bh - blok) / 2;
  double enGenis = 0, enGenisX = 0;
  for (std::size_t i = 0; i < satirlar.size(); ++i) {
    const double g = olcu.genislik(satirlar[i], punto);
    const double dx = a.align == Hiza::left ? 0 : a.align == Hiza::right ? bw - g : (bw - g) / 2;
    // Each baseline sits 0.78 of the line height below the top of its line.
    const double db = ust + static_cast<double>(i) * adim + 0.78 * k;
    const Nokta n = sayfada(kutu, donus, dx, db);
    y.satirlar.push_back({std::move(satirlar[i]), g, n.x, n.y});
    // On ties the first widest line is kept.
    if (g > enGenis) enGenis = g, enGenisX = dx;
  }
  // The cut test checks the widest line's two ends, halfway down the box, with 0.05 tolerance, so
  // it tests only reach along the text.
  if (disinda(sayfada(kutu, donus, enGenisX, bh / 2), kesim, 0.05) ||
      disinda(sayfada(kutu, donus, enGenisX + enGenis, bh / 2), kesim, 0.05)) {
    y.tasma = Tasma::kesim;
  } else if (enGenis > bw + 0.05 || blok > bh + 0.05) {
    y.tasma = Tasma::kutu;
  }
  return y;
}

}  // namespace kolvex::vdp
