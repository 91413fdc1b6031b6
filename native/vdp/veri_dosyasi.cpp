/*
 * Reads an uploaded data file into a table for the import dialog. Files over the byte limit are
 * refused first; the rest go to the workbook path or the delimited-text path. Either path fills a
 * VeriOkumasi with what it actually used: the sheet read, or the encoding, delimiter and header
 * setting. It takes the dialog's choice where one is set and a guess otherwise, so the dialog
 * shows the values in effect.
 */
#include "vdp/veri_dosyasi.h"

#include <algorithm>

#include "common/ileti.h"
#include "vdp/ayrilmis_metin.h"
#include "vdp/calisma_kitabi.h"
#include "vdp/sinirlar.h"

namespace kolvex::vdp {

namespace {

// The extension is lower-cased by hand for ASCII letters only, so "Data.XLSX" matches. A name
// without a dot gives an empty extension and falls through to comparing the leading bytes with two
// fixed signatures.
bool kitap_mi(std::string_view bayt, std::string_view ad) {
  std::string uzanti;
  if (auto nokta = ad.rfind('.'); nokta != std::string_view::npos)
    for (char c : ad.substr(nokta + 1)) uzanti += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (uzanti == "xlsx" || uzanti == "xls") return true;
  return bayt.starts_with(std::string_view("PK\x03\x04", 4)) ||
         bayt.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

common::Sonuc<VeriOkumasi> kitap_oku(std::string_view bayt, const VeriSecimi& secim) {
  auto kitap = readWorkbook(bayt);
  if (!kitap) return common::Basarisiz{kitap.hata()};
  if (kitap->sayfalar.empty()) return common::Basarisiz{kSayfaYok};
  VeriOkumasi o;
  o.kitap = true;
  for (const auto& s : kitap->sayfalar) o.sayfalar.push_back(s.ad);
  // A missing or unknown sheet name matches nothing, so the first sheet is read; with duplicate
  // names the first match wins.
  auto secilen = std::find_if(kitap->sayfalar.begin(), kitap->sayfalar.end(),
                              [&](const Sayfa& s) { return secim.sayfa && s.ad == *secim.sayfa; });
  Sayfa& sayfa = secilen != kitap->sayfalar.end() ? *secilen : kitap->sayfalar.front();
  o.sayfa = sayfa.ad;
  auto st = sayfa_tablosu(std::move(sayfa), secim.baslik);
  o.baslik = st.baslik;
  o.tablo = std::move(st.tablo);
  o.notlar = std::move(st.notlar);
  return o;
}

common::Sonuc<VeriOkumasi> metin_oku(std::string_view bayt, const VeriSecimi& secim) {
  VeriOkumasi o;
  o.kodlama = secim.kodlama.value_or(kodlama_sez(bayt));
  const std::string metin = utf8e_cevir(bayt, o.kodlama);
  o.ayrac = secim.ayrac.value_or(ayrac_sez(metin));
  o.nitelik = secim.nitelik;
  const bool tahmin = looksLikeHeader(metin, o.ayrac, o.nitelik);
  o.baslik = secim.baslik.value_or(tahmin);
  // The note is added only when the header was guessed absent, not when the dialog said there is
  // none.
  if (!secim.baslik && !tahmin) o.notlar.push_back(kBaslikDegil);
  auto tablo = parseDelimited(metin, o.ayrac, o.nitelik, o.baslik);
  if (!tablo) return common::Basarisiz{tablo.hata()};
  o.tablo = std::move(*tablo);
  return o;
}

}  // namespace

common::Sonuc<VeriOkumasi> veri_dosyasi_oku(std::string_view bayt, std::string_view ad, const VeriSecimi& secim) {
  if (bayt.size() > sinir::kDosyaBaytlari)
    return common::Basarisiz{common::ileti(sinir::kDosyaIletisi, sinir::kDosyaBaytlari >> 20)};
  return kitap_mi(bayt, ad) ? kitap_oku(bayt, secim) : metin_oku(bayt, secim);
}

}  // namespace kolvex::vdp
