// .xlsx: the zip's parts read under one budget of decompressed bytes, the XML by pugixml, the
// number formats by our own formatter. Only what the import shows is read: sheet names and order,
// shared strings, the number format of each cell style, cells, hidden rows and merged ranges.
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <pugixml.hpp>
#include <unordered_map>

#include "common/ileti.h"
#include "common/sayi.h"
#include "vdp/calisma_kitabi.h"
#include "vdp/hucre_bicimi.h"
#include "vdp/sinirlar.h"
#include "vdp/xml_akisi.h"

namespace kolvex::vdp {

namespace {

// Holds the open archive and the count of decompressed bytes read from all parts so far. Every
// parca_oku call adds to the same count, so the limit covers the whole workbook. The destructor
// uses zip_discard, which closes the archive without writing anything.
struct Zip {
  zip_t* z = nullptr;
  std::uint64_t harcanan = 0;
  ~Zip() {
    if (z) zip_discard(z);
  }
};

// A part's room is set aside from the size its header claims, up to this; beyond it grows as read.
constexpr std::uint64_t kEnCokAyirma = 256ull << 20;

// A part's bytes; fails past the budget of the whole workbook. A missing part is empty.
common::Sonuc<std::string> parca_oku(Zip& zip, const std::string& ad, bool gerekli) {
  // ZIP_FL_NOCASE finds a part whatever the case of its stored name.
  zip_int64_t i = zip_name_locate(zip.z, ad.c_str(), ZIP_FL_NOCASE);
  if (i < 0) {
    if (gerekli) return common::Basarisiz{kKitapOkunamadi};
    return std::string();
  }
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> f(zip_fopen_index(zip.z, static_cast<zip_uint64_t>(i), 0),
                                                       zip_fclose);
  if (!f) return common::Basarisiz{kKitapOkunamadi};
  std::string s;
  zip_stat_t st;
  // The reservation is the smallest of three sizes: the size the header claims, kEnCokAyirma, and
  // what is left of the budget. A header claiming a huge size therefore reserves no more than the
  // remaining budget; anything larger grows through append.
  if (zip_stat_index(zip.z, static_cast<zip_uint64_t>(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
    s.reserve(std::min<std::uint64_t>(
        {st.size, kEnCokAyirma, sinir::kAcilmisBaytlar - std::min(zip.harcanan, sinir::kAcilmisBaytlar)}));
  char tampon[65536];
  for (;;) {
    zip_int64_t n = zip_fread(f.get(), tampon, sizeof tampon);
    if (n < 0) return common::Basarisiz{kKitapOkunamadi};
    if (n == 0) break;
    // The count is checked before the chunk is appended. Reading stops on the first chunk that
    // crosses the budget, and that chunk is not kept.
    zip.harcanan += static_cast<std::uint64_t>(n);
    if (zip.harcanan > sinir::kAcilmisBaytlar)
      return common::Basarisiz{common::ileti(sinir::kAcilmisIletisi, sinir::kAcilmisBaytlar >> 20)};
    s.append(tampon, static_cast<std::size_t>(n));
  }
  return s;
}

// "AB12" → column 27 (from 0) and row 11 (from 0); false for anything else.
bool hucre_adresi(std::string_view r, std::size_t& sutun, std::size_t& satir) {
  // Each letter adds one base-26 digit with A as 1, so "AB" gives 1*26+2 = 28, which the decrement
  // turns into 27. More than three letters or seven digits fail, which keeps both values small.
  sutun = 0, satir = 0;
  std::size_t i = 0, harf = 0;
  for (; i < r.size() && r[i] >= 'A' && r[i] <= 'Z'; ++i, ++harf) {
    sutun = sutun * 26 + static_cast<std::size_t>(r[i] - 'A' + 1);
    if (harf >= 3) return false;
  }
  std::size_t rakam = 0;
  for (; i < r.size() && r[i] >= '0' && r[i] <= '9'; ++i, ++rakam) {
    satir = satir * 10 + static_cast<std::size_t>(r[i] - '0');
    if (rakam >= 7) return false;
  }
  // Lower-case letters, a '$', trailing characters and row 0 are all refused. Both values become
  // 0-based only after every check has passed.
  if (harf == 0 || rakam == 0 || i != r.size() || satir == 0) return false;
  --sutun, --satir;
  return true;
}

// The leading digits of an attribute as a number (0 when there are none), as "12" and "12.0" read.
std::uint64_t bastaki_sayi(std::string_view s) {
  std::uint64_t n = 0;
  // from_chars stops at the first non-digit and leaves n at 0 when nothing matches. So "12.0"
  // gives 12, and "" or "-1" gives 0.
  std::from_chars(s.data(), s.data() + s.size(), n);
  return n;
}

// An XML boolean as written by spreadsheet programs: "1", "true".
bool dogru_mu(std::string_view s) { return !s.empty() && (s[0] == '1' || s[0] == 't' || s[0] == 'T'); }

// The text of a string item (<si> of the shared strings, <is> of a cell) gathered from the tags
// inside it: its plain <t>, else the <t> of its rich-text runs; phonetic hints (<rPh>) left out.
class MetinOgesi {
 public:
  // ipucu_ counts the open <rPh> tags, so text in nested hints is skipped too. A self-closing tag
  // opens nothing and so changes no state.
  void ac(const XmlAkisi& a) {
    if (a.kendinden_kapali()) return;
    if (a.ad() == "rPh") ++ipucu_;
    if (ipucu_ > 0) return;
    if (a.ad() == "r") kosuda_ = true;
    // A <t> outside any run marks the item as having plain text; from then on al prefers that text
    // over the runs.
    if (a.ad() == "t") {
      tde_ = true;
      duzVar_ = duzVar_ || !kosuda_;
    }
  }
  void kapa(const XmlAkisi& a) {
    if (a.ad() == "rPh" && ipucu_ > 0) --ipucu_;
    if (a.ad() == "r") kosuda_ = false;
    if (a.ad() == "t") tde_ = false;
  }
  void yazi(const XmlAkisi& a) {
    if (tde_ && ipucu_ == 0) a.yazi_ekle(kosuda_ ? kosular_ : duz_);
  }
  // The object is reset after the text is taken, so one instance can gather item after item. For
  // example, <r><t>a</t></r><r><t>b</t></r> gives "ab", while <t>x</t><r><t>y</t></r> gives "x".
  std::string al() {
    std::string s = duzVar_ ? std::move(duz_) : std::move(kosular_);
    *this = MetinOgesi();
    return s;
  }

 private:
  int ipucu_ = 0;
  bool kosuda_ = false, tde_ = false, duzVar_ = false;
  std::string duz_, kosular_;
};

// Relationship targets are relative to "xl/" unless they start with '/', which means a path from
// the package root. So "worksheets/s1.xml" becomes "xl/worksheets/s1.xml", "/xl/a.xml" becomes
// "xl/a.xml", and "../a.xml" becomes "a.xml".
std::string yol_birlestir(const std::string& hedef) {
  if (!hedef.empty() && hedef[0] == '/') return hedef.substr(1);
  std::string y = "xl/" + hedef;
  // "xl/../x" and "xl/./x" from odd writers.
  for (std::size_t p; (p = y.find("/./")) != std::string::npos;) y.erase(p, 2);
  if (y.rfind("xl/../", 0) == 0) y = y.substr(6);
  return y;
}

struct Bicimler {
  std::vector<SayiBicimi> stil;  // the number format of each cell style, read once
  bool tarih1904 = false;
  const SayiBicimi& bicim(std::size_t i) const { return stil_bicimi(stil, i); }
};

// A missing or unparsable styles part leaves stil empty instead of failing the import. Each
// entry's position in cellXfs is the style index that cells give in s=, and a custom numFmt
// replaces yerlesik_bicim for its id.
Bicimler bicimleri_oku(const std::string& xml) {
  Bicimler b;
  pugi::xml_document d;
  if (xml.empty() || !d.load_buffer(xml.data(), xml.size())) return b;
  std::unordered_map<int, std::string> ozel;
  for (auto f : d.child("styleSheet").child("numFmts").children("numFmt"))
    ozel[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
  for (auto xf : d.child("styleSheet").child("cellXfs").children("xf")) {
    int k = xf.attribute("numFmtId").as_int();
    auto it = ozel.find(k);
    b.stil.emplace_back(it != ozel.end() ? std::string_view(it->second) : yerlesik_bicim(k));
  }
  return b;
}

// The cell being read: its attributes, and its value and inline text as their tags close.
struct AcikHucre {
  // stil is the cell's style index from its s attribute. vde and isde record whether the reader is
  // inside <v> or <is>; they decide where text events go.
  std::size_t satir = 0, sutun = 0, stil = 0;
  std::string_view tur;
  std::string v;
  bool vde = false, isde = false;
  MetinOgesi is;
};

// The sheet's cells read tag by tag: rows, cells, their values and inline strings, merged ranges.
common::Sonuc<Sayfa> sayfa_oku(std::string_view xml, const std::vector<std::string>& ortak, const Bicimler& b) {
  XmlAkisi a(xml);
  SayfaKurucu kurucu;
  std::vector<std::size_t> gizliSatirlar;
  std::vector<Birlesik> birlesikler;
  // sonrakiSatir is the 1-based number of the last row seen, so a <row> without r is the next row.
  // sonrakiSutun is the 0-based column given to a cell without r, and it restarts at 0 in each
  // row.
  std::size_t sonrakiSatir = 0, sonrakiSutun = 0, satir = 0;
  bool veride = false, satirda = false, hucrede = false;
  AcikHucre h;
  // The cell's t attribute decides how v is read. "s" is an index into the shared strings; a
  // non-numeric or out-of-range index gives nothing. "inlineStr" takes the text gathered from
  // <is>. "str", "e" and "d" are kept as written, and "b" maps "1" to one word and anything else
  // to the other. Any other type is read as a number and formatted by the cell's style. Empty text
  // adds no cell.
  auto hucre_bitir = [&]() -> common::Sonuc<bool> {
    hucrede = false;
    const SayiBicimi& bicim = b.bicim(h.stil);
    std::string metin;
    if (h.tur == "s") {
      std::size_t i = 0;
      auto [p, e] = std::from_chars(h.v.data(), h.v.data() + h.v.size(), i);
      if (e == std::errc() && i < ortak.size()) metin = bicim.yaz(ortak[i]);
    } else if (h.tur == "inlineStr") {
      metin = bicim.yaz(h.is.al());
    } else if (h.tur == "str" || h.tur == "e" || h.tur == "d") {
      metin = std::move(h.v);
    } else if (h.tur == "b") {
      metin = h.v.empty() ? "" : (h.v == "1" ? "DOĞRU" : "YANLIŞ");
    } else if (!h.v.empty()) {
      double x;
      // When sayi_oku refuses the value, strtod takes whatever number leads it, or 0 when there is
      // none.
      if (!common::sayi_oku(h.v, x)) x = std::strtod(h.v.c_str(), nullptr);
      metin = bicim.yaz(x, b.tarih1904);
    }
    if (metin.empty() || kurucu.ekle(h.satir, h.sutun, std::move(metin))) return true;
    return common::Basarisiz{kurucu.hata()};
  };
  for (;;) {
    auto olay = a.sonraki();
    if (olay == XmlAkisi::bitti) break;
    if (olay == XmlAkisi::hata) return common::Basarisiz{kKitapOkunamadi};
    std::string_view ad = a.ad();
    if (olay == XmlAkisi::yazi) {
      // Text is kept only inside <v> or <is>; whitespace and other text in the sheet are dropped.
      if (h.vde) a.yazi_ekle(h.v);
      if (h.isde) h.is.yazi(a);
    } else if (olay == XmlAkisi::ac) {
      if (hucrede) {
        if (h.isde)
          h.is.ac(a);
        else if (ad == "v" && !a.kendinden_kapali())
          h.vde = true;
        else if (ad == "is" && !a.kendinden_kapali())
          h.isde = true;
      } else if (ad == "sheetData") {
        // A self-closing <sheetData/> has no rows. Leaving veride false also lets the <mergeCell>
        // tags after sheetData be read.
        veride = !a.kendinden_kapali();
      } else if (veride && ad == "row") {
        std::string_view r = a.nitelik("r");
        std::size_t n = r.empty() ? sonrakiSatir + 1 : bastaki_sayi(r);
        // Row numbers must lie from 1 to 1048576. An r that does not start with a digit gives 0
        // and fails the whole workbook.
        if (n == 0 || n > 1048576) return common::Basarisiz{kKitapOkunamadi};
        sonrakiSatir = n;
        satir = n - 1;
        sonrakiSutun = 0;
        if (dogru_mu(a.nitelik("hidden"))) gizliSatirlar.push_back(satir);
        satirda = !a.kendinden_kapali();
      } else if (satirda && ad == "c") {
        h = AcikHucre();
        h.satir = satir, h.sutun = sonrakiSutun;
        // A cell's r sets both its column and its row, so it can name a row other than its <row>.
        // A cell without r takes the next column of the current row, and an unreadable r fails the
        // workbook.
        if (std::string_view ref = a.nitelik("r"); !ref.empty() && !hucre_adresi(ref, h.sutun, h.satir))
          return common::Basarisiz{kKitapOkunamadi};
        sonrakiSutun = h.sutun + 1;
        h.tur = a.nitelik("t");
        h.stil = bastaki_sayi(a.nitelik("s"));
        hucrede = true;
        // A self-closing cell is finished at once. With no value it adds nothing, but its column
        // still moves the next cell on.
        if (a.kendinden_kapali())
          if (auto t = hucre_bitir(); !t) return common::Basarisiz{t.hata()};
      } else if (!veride && ad == "mergeCell") {
        std::string_view ref = a.nitelik("ref");
        auto iki = ref.find(':');
        Birlesik bb;
        // A mergeCell whose ref does not parse is skipped; unlike a bad cell address, it does not
        // fail the import.
        if (iki != std::string_view::npos && hucre_adresi(ref.substr(0, iki), bb.c0, bb.r0) &&
            hucre_adresi(ref.substr(iki + 1), bb.c1, bb.r1))
          birlesikler.push_back(bb);
      }
    } else if (hucrede) {
      if (ad == "c") {
        if (auto t = hucre_bitir(); !t) return common::Basarisiz{t.hata()};
      } else if (h.isde) {
        if (ad == "is")
          h.isde = false;
        else
          h.is.kapa(a);
      } else if (ad == "v") {
        h.vde = false;
      }
    } else if (ad == "row") {
      satirda = false;
    } else if (ad == "sheetData") {
      veride = false;
    }
  }
  return kurucu.bitir(birlesikler, std::move(gizliSatirlar));
}

// The shared strings, in order.
common::Sonuc<std::vector<std::string>> ortak_metinler(std::string_view xml) {
  std::vector<std::string> ortak;
  XmlAkisi a(xml);
  MetinOgesi m;
  bool ogede = false;
  for (;;) {
    auto olay = a.sonraki();
    if (olay == XmlAkisi::bitti) break;
    if (olay == XmlAkisi::hata) return common::Basarisiz{kKitapOkunamadi};
    bool si = a.ad() == "si";
    if (olay == XmlAkisi::yazi) {
      if (ogede) m.yazi(a);
    } else if (olay == XmlAkisi::ac && si) {
      // A self-closing <si/> still takes its slot as an empty string, so later indices from cells
      // stay aligned.
      ogede = !a.kendinden_kapali();
      if (!ogede) ortak.emplace_back();
    } else if (olay == XmlAkisi::kapa && si && ogede) {
      ogede = false;
      ortak.push_back(m.al());
    } else if (ogede) {
      olay == XmlAkisi::ac ? m.ac(a) : m.kapa(a);
    }
    // The limit is checked after every event, so reading stops as soon as one item too many has
    // been added.
    if (ortak.size() > sinir::kOrtakMetinler)
      return common::Basarisiz{common::ileti(sinir::kHucreIletisi, sinir::kOrtakMetinler)};
  }
  return ortak;
}

}  // namespace

// The buffer source does not free the caller's bytes, so bayt must outlive the archive. The source
// is freed by hand only when opening fails; once the archive is open it owns the source.
common::Sonuc<CalismaKitabi> xlsx_oku(std::string_view bayt) {
  zip_error_t hata;
  zip_error_init(&hata);
  zip_source_t* kaynak = zip_source_buffer_create(bayt.data(), bayt.size(), 0, &hata);
  if (!kaynak) return common::Basarisiz{kKitapOkunamadi};
  Zip zip;
  zip.z = zip_open_from_source(kaynak, ZIP_RDONLY, &hata);
  zip_error_fini(&hata);
  if (!zip.z) {
    zip_source_free(kaynak);
    return common::Basarisiz{kKitapOkunamadi};
  }
  // The workbook part and its relationships are required. Styles and shared strings may be
  // missing, and are then read as empty.
  auto kitap = parca_oku(zip, "xl/workbook.xml", true);
  if (!kitap) return common::Basarisiz{kitap.hata()};
  auto iliskiler = parca_oku(zip, "xl/_rels/workbook.xml.rels", true);
  if (!iliskiler) return common::Basarisiz{iliskiler.hata()};
  auto stiller = parca_oku(zip, "xl/styles.xml", false);
  if (!stiller) return common::Basarisiz{stiller.hata()};
  auto ortakXml = parca_oku(zip, "xl/sharedStrings.xml", false);
  if (!ortakXml) return common::Basarisiz{ortakXml.hata()};

  pugi::xml_document kd, id;
  if (!kd.load_buffer(kitap->data(), kitap->size()) || !id.load_buffer(iliskiler->data(), iliskiler->size()))
    return common::Basarisiz{kKitapOkunamadi};
  Bicimler b = bicimleri_oku(*stiller);
  b.tarih1904 = kd.child("workbook").child("workbookPr").attribute("date1904").as_bool();

  auto ortak = ortak_metinler(*ortakXml);
  if (!ortak) return common::Basarisiz{ortak.hata()};
  std::unordered_map<std::string, std::string> hedefler;
  for (auto r : id.child("Relationships").children("Relationship"))
    hedefler[r.attribute("Id").value()] = r.attribute("Target").value();

  CalismaKitabi k;
  // Sheets are read in workbook order. pugixml matches the attribute name with its prefix, so the
  // lookup uses "r:id" as written.
  for (auto sh : kd.child("workbook").child("sheets").children("sheet")) {
    // The sheet limit counts only the sheets actually added; skipped entries do not count.
    if (k.sayfalar.size() >= sinir::kSayfalar) break;
    auto it = hedefler.find(sh.attribute("r:id").value());
    if (it == hedefler.end()) continue;
    auto xml = parca_oku(zip, yol_birlestir(it->second), false);
    if (!xml) return common::Basarisiz{xml.hata()};
    if (xml->empty()) continue;  // a chart sheet or a missing part
    auto s = sayfa_oku(*xml, *ortak, b);
    if (!s) return common::Basarisiz{s.hata()};
    s->ad = sh.attribute("name").value();
    k.sayfalar.push_back(std::move(*s));
  }
  if (k.sayfalar.empty()) return common::Basarisiz{kSayfaYok};
  return k;
}

}  // namespace kolvex::vdp
