/*
 * Rewrites a source into memory through a counting writer, so each object's table offset is the
 * byte total when its header starts. The source's table and the new objects, sorted by number, are
 * walked together: new objects go before source objects of equal or higher number, and a source
 * object just replaced is skipped. Stream dictionaries are rewritten with the length the reader
 * hands out. The source's trailer closes the file.
 */
#include "pdf/degistirerek_yaz.h"

#include <algorithm>

#include "pdf/sayan.h"
#include "pdf/yazici.h"
#include "pdf/yazim.h"

namespace kolvex::pdf {

common::Sonuc<std::string, Hata> degistirerek_yaz(Kaynak& k, std::vector<YeniNesne> yeniler) {
  // Sorting by number lets the walk below merge the two lists in one pass.
  std::ranges::sort(yeniler, {}, &YeniNesne::no);
  std::string cikti;
  BellegeYazici yazici(cikti);
  Sayan s(yazici);
  std::vector<XrefGirdisi> girdiler;
  if (auto y = baslik_yaz(s, k.surum()); !y) return common::Basarisiz{Hata::okuma(y.hata())};
  auto yeni = yeniler.begin();
  auto yeni_yaz = [&](const YeniNesne& n) {
    // The offset is the running total before the header is written.
    girdiler.push_back({n.no, n.kusak, s.toplam()});
    return hataya(s.yaz("{} {} obj\n{}\nendobj\n", n.no, n.kusak, n.govde));
  };
  for (const auto& [no, giris] : k.tablo()) {
    for (; yeni != yeniler.end() && yeni->no <= no; ++yeni)
      if (auto y = yeni_yaz(*yeni); !y) return common::Basarisiz{y.hata()};
    // The encryption dictionary is left out because the output is not encrypted; a number equal to
    // the last new object written was replaced and is skipped.
    if (no == k.sifre_nesnesi() || (!girdiler.empty() && girdiler.back().no == no)) continue;
    auto n = k.nesne(no);
    if (n && yapi_akisi_mi(*n)) continue;
    girdiler.push_back({no, n ? n->kusak : std::uint16_t{0}, s.toplam()});
    const std::string bas = common::ileti("{} {} obj\n", no, n ? n->kusak : 0);
    // An unreadable object keeps its number and table entry, with null as its body.
    if (!n) {
      if (auto y = hataya(s.write_all({bas, "null\nendobj\n"})); !y) return common::Basarisiz{y.hata()};
      continue;
    }
    // Non-stream objects, and streams without a dictionary, are copied as their raw text.
    if (!n->akis || !n->sozluk()) {
      if (auto y = hataya(s.write_all({bas, n->ham, "\nendobj\n"})); !y) return common::Basarisiz{y.hata()};
      continue;
    }
    if (auto y = hataya(s.write_all(bas)); !y) return common::Basarisiz{y.hata()};
    // /Length becomes the length the reader hands out, the decrypted length for encrypted data,
    // matching what `veri_aktar` copies.
    if (auto y = hataya(sozluk_degistir(s, n->ham, *n->sozluk(), n->akis->uzunluk)); !y)
      return common::Basarisiz{y.hata()};
    if (auto y = hataya(s.write_all("\nstream\n")); !y) return common::Basarisiz{y.hata()};
    if (auto y = veri_aktar(k, *n->akis, s); !y) return common::Basarisiz{hataya(y.hata())};
    if (auto y = hataya(s.write_all("\nendstream\nendobj\n")); !y) return common::Basarisiz{y.hata()};
  }
  // New objects numbered above every source object come last.
  for (; yeni != yeniler.end(); ++yeni)
    if (auto y = yeni_yaz(*yeni); !y) return common::Basarisiz{y.hata()};
  if (auto y = xref_yaz(s, girdiler, k.trailer()); !y) return common::Basarisiz{Hata::okuma(y.hata())};
  if (auto y = s.bosalt(); !y) return common::Basarisiz{Hata::okuma(y.hata())};
  return cikti;
}

}  // namespace kolvex::pdf
