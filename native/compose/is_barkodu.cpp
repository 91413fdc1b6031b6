/*
 * Builds the job barcode for a front face. It validates the job number, encodes its digits
 * followed by a four-digit sheet number, asks the variable-data library for Code 128 bars and
 * places the box near the sheet's bottom-left corner. A sheet count past the limit produces only a
 * message. Placement problems do not stop the barcode: they come back as notes beside it.
 */
#include "compose/is_barkodu.h"

#include <algorithm>
#include <cctype>

#include "common/sayi.h"

namespace kolvex::compose {

namespace {

constexpr double kTolerans = 0.01;

// A missing key or a value that is not a number gives the default.
double sayi(const json& j, const char* k, double yoksa) {
  return j.contains(k) && j[k].is_number() ? j[k].get<double>() : yoksa;
}

}  // namespace

std::string barkod_tabaka_iletisi(int tabakaSayisi) {
  return "İş barkodu basılmadı: bu işte " + common::tr_tamsayi(tabakaSayisi) +
         " tabaka var; barkodun dört haneli tabaka numarası " + common::tr_tamsayi(kBarkodTabakaSiniri) +
         " tabakadan sonra tekrarlanır ve kesim makinesi tabakaları karıştırır. İşi en çok " +
         common::tr_tamsayi(kBarkodTabakaSiniri) + " tabakalık işlere böl.";
}

bool is_no_gecerli(const std::string& n) {
  // Length 9 to 11 with the hyphen at index 4 leaves 4 to 6 digits after it, as in "2024-0042".
  if (n.size() < 9 || n.size() > 11 || n[4] != '-') return false;
  for (std::size_t i = 0; i < n.size(); ++i)
    if (i != 4 && !std::isdigit(static_cast<unsigned char>(n[i]))) return false;
  return std::stoi(n.substr(0, 4)) >= 2000;
}

std::string barkod_icerigi(const std::string& isNo, int tabaka) {
  std::string r;
  for (char c : isNo)
    if (std::isdigit(static_cast<unsigned char>(c))) r += c;
  // Sheet index 0 becomes 0001 and index 9999 wraps to 0000, so "2024-0042" on sheet 0 encodes
  // "202400420001".
  std::string t = std::to_string((tabaka + 1) % kBarkodTabakaSiniri);
  return r + std::string(4 - t.size(), '0') + t;
}

std::optional<common::Sonuc<IsBarkodu>> is_barkodu(const imposition::IsaretAyari& a, int tabaka, bool arka, double gen,
                                                   double yuk, std::span<const imposition::Hucre> hucreler) {
  if (arka || a.mode == imposition::Kip::none || !a.isBarkodu.is_object()) return std::nullopt;
  const json& b = a.isBarkodu;
  const std::string isNo = b.contains("isNo") && b["isNo"].is_string() ? b["isNo"].get<std::string>() : "";
  if (!is_no_gecerli(isNo)) return std::nullopt;
  IsBarkodu k;
  k.icerik = barkod_icerigi(isNo, tabaka);
  auto art = vdp::makeBarcode(kIsBarkoduSembolu, k.icerik);
  if (!art) return common::Sonuc<IsBarkodu>(common::Basarisiz{"İş barkodu basılamadı: " + art.hata()});
  k.art = std::move(*art);
  // Offsets default to 10 mm and 5 mm, are clamped to 0–2000 and rounded to hundredths.
  const double x = common::ondalik_yuvarla(std::clamp(sayi(b, "x", 10), 0.0, 2000.0), 2);
  const double y = common::ondalik_yuvarla(std::clamp(sayi(b, "y", 5), 0.0, 2000.0), 2);
  const double h = kBarkodBoyu + kBarkodYaziAraligi + kBarkodYaziBoyu;
  // y counts up from the sheet's bottom edge, so the box's top is yuk - y - h: with yuk 700 and y
  // 5, h is 11.2 and the top lies at 683.8. The width is the symbol's modules times 0.3 mm.
  k.kutu = {x, yuk - y - h, k.art.width * kBarkodModulu, h};
  if (k.kutu.disarida(gen, yuk, kTolerans)) k.notlar.push_back(kBarkodDisarida);
  // Empty cells are skipped and each cell is grown by the bleed; the first overlap adds one note
  // and ends the search.
  for (const auto& c : hucreler)
    if (!c.bos() && k.kutu.kesisir(imposition::hucre_alani(c).buyut(a.bleed))) {
      k.notlar.push_back(kBarkodIsinUstunde);
      break;
    }
  return common::Sonuc<IsBarkodu>(std::move(k));
}

}  // namespace kolvex::compose
