/*
 * Turns the settings into the Turkish hint lines and menu choices shown under the many-up
 * settings. sabit_yuzler decides which faces are fixed; here that decision is only worded.
 */
#include "imposition/ipuclari.h"

#include <set>

namespace kolvex::imposition {

std::string sabit_yuz_ipucu(const Ayar& a) {
  SabitYuzler s = sabit_yuzler(a);
  // An empty string means no line is shown.
  if (!s.var()) return "";
  if (s.on >= 0 && s.arka >= 0)
    return "Ön hep " + std::to_string(s.onSayfa) + ". sayfa, arka hep " + std::to_string(s.arkaSayfa) +
           ". sayfa: tek tabaka basılır.";
  // This counts order entries rather than distinct pages, so a repeated page counts each time;
  // each bool adds 0 or 1.
  int kalan = 0;
  for (int sayfa : a.order) kalan += sayfa != s.onSayfa && sayfa != s.arkaSayfa;
  bool on = s.on >= 0;
  return std::string(on ? "Ön" : "Arka") + " yüz hep " + std::to_string(on ? s.onSayfa : s.arkaSayfa) +
         ". sayfa; kalan " + std::to_string(kalan) + " sayfa " + (on ? "arka" : "ön") + " yüzlerde sırayla basılır.";
}

SabitYuzSecenekleri sabit_yuz_secenekleri(const Ayar& a) {
  // The set drops repeats and sorts; zero and negative entries are left out.
  std::set<int> sayfalar;
  for (int s : a.order)
    if (s > 0) sayfalar.insert(s);
  SabitYuzSecenekleri c;
  // Above 100 distinct pages only the "off" choice is listed, and a number box takes the place of
  // the menu.
  c.kutu = sayfalar.size() > 100;
  c.secenekler.push_back({0, "Kapalı · sırayla ilerler"});
  if (!c.kutu)
    for (int s : sayfalar) c.secenekler.push_back({s, "Hep " + std::to_string(s) + ". sayfa"});
  return c;
}

std::vector<std::string> cok_ipuclari(const Ayar& a) {
  std::vector<std::string> ipuclari;
  if (a.mode != Kip::multi) return ipuclari;
  if (a.pattern == Montaj::mixed)
    ipuclari.push_back("Her sayfanın adedini soldaki listeden gir. Karma tekrar tek taraflıdır.");
  // The mixed-pattern hint can stand alone; the flow and grid hints need pages of different sizes.
  if (!isMixedSize(a)) return ipuclari;
  ipuclari.push_back(
      std::string("Farklı ebatlı sayfalar: Sayfada çok düzeninde her sayfa kendi kesim ebadında, ölçeklenmeden ") +
      (a.mixedFlow == KarmaDizilis::columns ? "alt alta (sütun sütun)" : "yan yana (satır satır)") +
      " yerleşir. Dizilişi aşağıdan değiştirebilirsin.");
  // The die-grid hint needs both the limit and the die-place setting.
  if (a.mixedLimit && a.kalipYeri)
    ipuclari.push_back(
        "Tabaka eksik dolsa da sayfalar " + std::to_string(a.cols) + " × " + std::to_string(a.rows) +
        " ızgaradaki yerlerinde kalır: ilk gözlerden dolar, kalan gözler boş kalır. Bıçak kalıbı (dekupe) "
        "için. Kapalıyken eksik dolan sayfalar tabakada ortalanır.");
  return ipuclari;
}

}  // namespace kolvex::imposition
