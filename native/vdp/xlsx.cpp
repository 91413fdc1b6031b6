// .xlsx: the zip's parts read under one budget of decompressed bytes, the XML by pugixml, the
// number formats by our own formatter. Only what the import shows is read: sheet names and order,
// shared strings, the number format of each cell style, cells, hidden rows and merged ranges.
#include <zip.h>

#include <algorithm>
#include <memory>
#include <pugixml.hpp>
#include <unordered_map>

#include "common/ileti.h"
#include "common/sayi.h"
#include "vdp/calisma_kitabi.h"
#include "vdp/hucre_bicimi.h"
#include "vdp/sinirlar.h"

namespace kolvex::vdp {

namespace {

struct Zip {
  zip_t* z = nullptr;
  std::uint64_t harcanan = 0;
  ~Zip() {
    if (z) zip_discard(z);
  }
};

// A part's bytes; fails past the budget of the whole workbook. A missing part is empty.
common::Sonuc<std::string> parca_oku(Zip& zip, const std::string& ad, bool gerekli) {
  zip_int64_t i = zip_name_locate(zip.z, ad.c_str(), ZIP_FL_NOCASE);
  if (i < 0) {
    if (gerekli) return common::Basarisiz{kKitapOkunamadi};
    return std::string();
  }
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> f(zip_fopen_index(zip.z, static_cast<zip_uint64_t>(i), 0),
                                                       zip_fclose);
  if (!f) return common::Basarisiz{kKitapOkunamadi};
  std::string s;
  char tampon[65536];
  for (;;) {
    zip_int64_t n = zip_fread(f.get(), tampon, sizeof tampon);
    if (n < 0) return common::Basarisiz{kKitapOkunamadi};
    if (n == 0) break;
    zip.harcanan += static_cast<std::uint64_t>(n);
    if (zip.harcanan > sinir::kAcilmisBaytlar)
      return common::Basarisiz{common::ileti(sinir::kAcilmisIletisi, sinir::kAcilmisBaytlar >> 20)};
    s.append(tampon, static_cast<std::size_t>(n));
  }
  return s;
}

// "AB12" → column 27 (from 0) and row 11 (from 0); false for anything else.
bool hucre_adresi(const char* r, std::size_t& sutun, std::size_t& satir) {
  sutun = 0, satir = 0;
  std::size_t i = 0, harf = 0;
  for (; r[i] >= 'A' && r[i] <= 'Z'; ++i, ++harf) {
    sutun = sutun * 26 + static_cast<std::size_t>(r[i] - 'A' + 1);
    if (harf >= 3) return false;
  }
  std::size_t rakam = 0;
  for (; r[i] >= '0' && r[i] <= '9'; ++i, ++rakam) {
    satir = satir * 10 + static_cast<std::size_t>(r[i] - '0');
    if (rakam >= 7) return false;
  }
  if (harf == 0 || rakam == 0 || r[i] != 0 || satir == 0) return false;
  --sutun, --satir;
  return true;
}

// Text of a string item: plain <t> or rich-text runs, phonetic hints left out.
std::string metin_ogesi(const pugi::xml_node& si) {
  std::string s;
  if (auto t = si.child("t")) return t.text().get();
  for (auto r : si.children("r")) s += r.child("t").text().get();
  return s;
}

std::string yol_birlestir(const std::string& hedef) {
  if (!hedef.empty() && hedef[0] == '/') return hedef.substr(1);
  std::string y = "xl/" + hedef;
  // "xl/../x" and "xl/./x" from odd writers.
  for (std::size_t p; (p = y.find("/./")) != std::string::npos;) y.erase(p, 2);
  if (y.rfind("xl/../", 0) == 0) y = y.substr(6);
  return y;
}

struct Bicimler {
  std::vector<std::string> stil;  // format code per cell style index
  bool tarih1904 = false;
};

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
    b.stil.push_back(it != ozel.end() ? it->second : std::string(yerlesik_bicim(k)));
  }
  return b;
}

common::Sonuc<Sayfa> sayfa_oku(const std::string& xml, const std::vector<std::string>& ortak, const Bicimler& b) {
  pugi::xml_document d;
  if (!d.load_buffer(xml.data(), xml.size())) return common::Basarisiz{kKitapOkunamadi};
  auto ws = d.child("worksheet");
  std::vector<HamHucre> hucreler;
  std::vector<std::size_t> gizliSatirlar;
  std::size_t sonrakiSatir = 0;
  for (auto row : ws.child("sheetData").children("row")) {
    std::size_t r = row.attribute("r") ? row.attribute("r").as_ullong() : sonrakiSatir + 1;
    if (r == 0 || r > 1048576) return common::Basarisiz{kKitapOkunamadi};
    sonrakiSatir = r;
    --r;
    if (row.attribute("hidden").as_bool()) gizliSatirlar.push_back(r);
    std::size_t sonrakiSutun = 0;
    for (auto c : row.children("c")) {
      std::size_t sutun = sonrakiSutun, satir = r;
      if (auto ref = c.attribute("r"); ref && !hucre_adresi(ref.value(), sutun, satir))
        return common::Basarisiz{kKitapOkunamadi};
      sonrakiSutun = sutun + 1;
      std::string_view tur = c.attribute("t").value();
      const char* v = c.child_value("v");
      std::string metin;
      std::size_t stil = c.attribute("s").as_uint();
      const std::string& bicim = stil < b.stil.size() ? b.stil[stil] : std::string();
      if (tur == "s") {
        std::size_t i = std::strtoull(v, nullptr, 10);
        if (*v && i < ortak.size()) metin = hucre_metni(ortak[i], bicim);
      } else if (tur == "inlineStr") {
        metin = hucre_metni(metin_ogesi(c.child("is")), bicim);
      } else if (tur == "str" || tur == "e" || tur == "d") {
        metin = v;
      } else if (tur == "b") {
        metin = *v ? (std::string_view(v) == "1" ? "DOĞRU" : "YANLIŞ") : "";
      } else if (*v) {
        double x;
        if (!common::sayi_oku(v, x)) x = std::strtod(v, nullptr);
        metin = hucre_metni(x, bicim, b.tarih1904);
      }
      if (metin.empty()) continue;
      if (hucreler.size() >= sinir::kHucreler)
        return common::Basarisiz{common::ileti(sinir::kHucreIletisi, sinir::kHucreler)};
      hucreler.push_back({satir, sutun, std::move(metin)});
    }
  }
  std::vector<Birlesik> birlesikler;
  for (auto m : ws.child("mergeCells").children("mergeCell")) {
    std::string ref = m.attribute("ref").value();
    auto iki = ref.find(':');
    Birlesik bb;
    if (iki != std::string::npos && hucre_adresi(ref.substr(0, iki).c_str(), bb.c0, bb.r0) &&
        hucre_adresi(ref.substr(iki + 1).c_str(), bb.c1, bb.r1))
      birlesikler.push_back(bb);
  }
  return sayfa_kur(std::move(hucreler), birlesikler, std::move(gizliSatirlar));
}

}  // namespace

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

  std::vector<std::string> ortak;
  if (!ortakXml->empty()) {
    pugi::xml_document od;
    if (!od.load_buffer(ortakXml->data(), ortakXml->size())) return common::Basarisiz{kKitapOkunamadi};
    for (auto si : od.child("sst").children("si")) {
      if (ortak.size() >= sinir::kOrtakMetinler)
        return common::Basarisiz{common::ileti(sinir::kHucreIletisi, sinir::kOrtakMetinler)};
      ortak.push_back(metin_ogesi(si));
    }
  }
  std::unordered_map<std::string, std::string> hedefler;
  for (auto r : id.child("Relationships").children("Relationship"))
    hedefler[r.attribute("Id").value()] = r.attribute("Target").value();

  CalismaKitabi k;
  for (auto sh : kd.child("workbook").child("sheets").children("sheet")) {
    if (k.sayfalar.size() >= sinir::kSayfalar) break;
    auto it = hedefler.find(sh.attribute("r:id").value());
    if (it == hedefler.end()) continue;
    auto xml = parca_oku(zip, yol_birlestir(it->second), false);
    if (!xml) return common::Basarisiz{xml.hata()};
    if (xml->empty()) continue;  // a chart sheet or a missing part
    auto s = sayfa_oku(*xml, ortak, b);
    if (!s) return common::Basarisiz{s.hata()};
    s->ad = sh.attribute("name").value();
    k.sayfalar.push_back(std::move(*s));
  }
  if (k.sayfalar.empty()) return common::Basarisiz{kSayfaYok};
  return k;
}

}  // namespace kolvex::vdp
