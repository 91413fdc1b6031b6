// The job barcode for cutting machines: Code 128 of the job number and the sheet number, in a
// box at the sheet's bottom-left corner at the machine profile's distances, on front faces.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "imposition/isaretler/isaret_geometrisi.h"
#include "vdp/barkod.h"

namespace kolvex::compose {

using nlohmann::json;

inline constexpr const char* kIsBarkoduSembolu = "code128";
inline constexpr double kBarkodModulu = 0.3, kBarkodBoyu = 8, kBarkodYaziAraligi = 0.8, kBarkodYaziBoyu = 2.4;
// The sheet field holds four digits: sheets 1 … 10000 read 0001 … 9999, 0000.
inline constexpr int kBarkodTabakaSiniri = 10000;

inline constexpr const char* kBarkodDisarida =
    "İş barkodu tabakanın dışına taşıyor. Ayarlar → Kesim makineleri’nden barkodun yerini düzelt.";
inline constexpr const char* kBarkodIsinUstunde =
    "İş barkodu işin üzerine geliyor; kesimden sonra etiketin üstünde kalır. Ayarlar → Kesim makineleri’nden "
    "barkodun yerini değiştir ya da tabaka kenar payını büyüt.";
// When the job has more sheets than the sheet field tells apart, no sheet gets a code: two sheets
// with one code would send the cutter the wrong cut.
std::string barkod_tabaka_iletisi(int tabakaSayisi);

// A job number as the job view keeps it: a year from 2000, a hyphen, 4 to 6 digits.
bool is_no_gecerli(const std::string& isNo);
// The digits encoded for sheet `tabaka` (from 0).
std::string barkod_icerigi(const std::string& isNo, int tabaka);

struct IsBarkodu {
  std::string icerik;
  vdp::BarcodeArt art;
  imposition::Alan kutu;  // quiet zones and the digits included
  std::vector<std::string> notlar;
};
// The barcode of a front face (nothing on backs, without a valid `isBarkodu`, or in mode "none");
// the symbol is the variable-data library's Code 128; a failure is "İş barkodu basılamadı: {hata}".
std::optional<common::Sonuc<IsBarkodu>> is_barkodu(const imposition::IsaretAyari& a, int tabaka, bool arka, double gen,
                                                   double yuk, std::span<const imposition::Hucre> hucreler);

}  // namespace kolvex::compose
