/*
 * Turns workbook bytes into sheets, and a sheet into a table. readWorkbook picks the zip or the
 * compound file reader by signature. Both readers fill a SayfaKurucu cell by cell and then call
 * bitir once with the merged ranges and hidden rows. sayfa_tablosu drops leading blank and title
 * lines, settles the header question and gathers notes for the user.
 */
#include "vdp/calisma_kitabi.h"

#include <algorithm>
#include <set>

#include "common/ileti.h"
#include "vdp/sinirlar.h"

namespace kolvex::vdp {

namespace {

constexpr const char* kGizliIletisi =
    "Excel'de gizli ya da filtreyle saklanmış {} satır atlandı; yalnız görünen satırlar alındı.";
constexpr const char* kBaslikYazisiIletisi = "İlk satırdaki “{}” tablo başlığı sayıldı ve alınmadı.";

// The values of a row that remain non-empty after kirp; a row with none counts as blank.
std::vector<std::string> dolu_degerler(const std::vector<std::string>& satir) {
  std::vector<std::string> v;
  for (const auto& h : satir)
    if (auto k = kirp(h); !k.empty()) v.push_back(std::move(k));
  return v;
}

}  // namespace

bool SayfaKurucu::ekle(std::size_t satir, std::size_t sutun, std::string metin) {
  // Cells are checked first, then columns, then rows. A refused cell leaves the grid unchanged and
  // stores the message in hata_.
  if (hucreler_ >= sinir::kHucreler) {
    hata_ = common::ileti(sinir::kHucreIletisi, sinir::kHucreler);
    return false;
  }
  if (sutun >= sinir::kSutunlar) {
    hata_ = common::ileti(sinir::kSutunIletisi, sinir::kSutunlar);
    return false;
  }
  if (satir >= sinir::kSatirlar) {
    hata_ = common::ileti(sinir::kSatirIletisi, sinir::kSatirlar);
    return false;
  }
  ++hucreler_;
  if (izgara_.size() <= satir) izgara_.resize(satir + 1);
  auto& r = izgara_[satir];
  // A row grows only to the cell being written. Reserving the widest width seen so far saves
  // reallocations; bitir pads the rows.
  if (r.size() <= sutun) {
    sutunlar_ = std::max(sutunlar_, sutun + 1);
    if (r.empty()) r.reserve(sutunlar_);
    r.resize(sutun + 1);
  }
  r[sutun] = std::move(metin);
  return true;
}

common::Sonuc<Sayfa> SayfaKurucu::bitir(const std::vector<Birlesik>& birlesikler,
                                        std::vector<std::size_t> gizliSatirlar) {
  Sayfa s;
  const std::size_t satirlar = izgara_.size(), sutunlar = sutunlar_;
  if (satirlar == 0) return s;
  // The padded rectangle is checked too, since a few far-apart cells can span far more than the
  // cell limit.
  if (satirlar * sutunlar > sinir::kHucreler)
    return common::Basarisiz{common::ileti(sinir::kHucreIletisi, sinir::kHucreler)};
  for (auto& r : izgara_) r.resize(sutunlar);
  for (const auto& m : birlesikler) {
    // Ranges that start outside the grid or are inverted are skipped; ranges that run past the
    // grid are clipped.
    if (m.r0 >= satirlar || m.c0 >= sutunlar || m.r1 < m.r0 || m.c1 < m.c0) continue;
    const std::string sol = izgara_[m.r0][m.c0];
    // Only empty cells are filled. Merges are filled before hidden rows are dropped, so a visible
    // row still gets the value even when the top-left row is hidden.
    for (std::size_t r = m.r0; r <= std::min(m.r1, satirlar - 1); ++r)
      for (std::size_t c = m.c0; c <= std::min(m.c1, sutunlar - 1); ++c)
        if (izgara_[r][c].empty()) izgara_[r][c] = sol;
  }
  // Sorted and deduplicated so that one forward index g walks them alongside the rows. Indices
  // past the grid are never counted.
  std::sort(gizliSatirlar.begin(), gizliSatirlar.end());
  gizliSatirlar.erase(std::unique(gizliSatirlar.begin(), gizliSatirlar.end()), gizliSatirlar.end());
  s.hucreler.reserve(satirlar);
  std::size_t g = 0;
  for (std::size_t r = 0; r < satirlar; ++r) {
    while (g < gizliSatirlar.size() && gizliSatirlar[g] < r) ++g;
    if (g < gizliSatirlar.size() && gizliSatirlar[g] == r) {
      ++s.gizli;
      continue;
    }
    s.hucreler.push_back(std::move(izgara_[r]));
  }
  return s;
}

common::Sonuc<CalismaKitabi> readWorkbook(std::string_view b) {
  // The limit is shown in MiB: the byte limit shifted right by 20.
  if (b.size() > sinir::kDosyaBaytlari)
    return common::Basarisiz{common::ileti(sinir::kDosyaIletisi, sinir::kDosyaBaytlari >> 20)};
  if (b.substr(0, 4) == std::string_view("PK\x03\x04", 4)) return xlsx_oku(b);
  if (b.substr(0, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return xls_oku(b);
  return common::Basarisiz{kKitapOkunamadi};
}

SayfaTablosu sayfa_tablosu(Sayfa s, std::optional<bool> baslik) {
  SayfaTablosu st;
  std::size_t ilk = 0;
  auto bos = [&](std::size_t i) { return dolu_degerler(s.hucreler[i]).empty(); };
  // Stops at the first non-blank line that is not a title, so stacked titles are each dropped with
  // a note. If every line is blank, every line is dropped.
  while (ilk < s.hucreler.size()) {
    if (bos(ilk)) {
      ++ilk;
      continue;
    }
    // A title: one distinct value on its line, and the next non-blank line a header of two or more.
    auto degerler = dolu_degerler(s.hucreler[ilk]);
    std::set<std::string> farkli(degerler.begin(), degerler.end());
    std::size_t sonraki = ilk + 1;
    while (sonraki < s.hucreler.size() && bos(sonraki)) ++sonraki;
    if (farkli.size() != 1 || sonraki >= s.hucreler.size()) break;
    // E.g. Rapor in one or more cells, followed by Ad | Soyad that baslik_gibi accepts: the first
    // line is a title, and ilk moves to the header line.
    if (dolu_degerler(s.hucreler[sonraki]).size() < 2 || !baslik_gibi(Izgara{s.hucreler[sonraki]})) break;
    st.notlar.push_back(common::ileti(kBaslikYazisiIletisi, *farkli.begin()));
    ilk = sonraki;
  }
  Izgara kalan = std::move(s.hucreler);
  kalan.erase(kalan.begin(), kalan.begin() + static_cast<std::ptrdiff_t>(ilk));
  bool tahmin = baslik_gibi(kalan);
  // A user's choice overrides the guess. The not-a-header note is added only when the user did not
  // choose and the guess says no.
  st.baslik = baslik.value_or(tahmin);
  if (!baslik && !tahmin) st.notlar.push_back(kBaslikDegil);
  if (s.gizli > 0) st.notlar.push_back(common::ileti(kGizliIletisi, s.gizli));
  st.tablo = tablo_kur(std::move(kalan), st.baslik);
  return st;
}

}  // namespace kolvex::vdp
