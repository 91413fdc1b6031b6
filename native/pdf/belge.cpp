/*
 * Writes a PDF into a buffer, numbering objects and recording each one's offset, and hands the
 * buffer to an output function whenever it grows past kTampon. Objects of source documents are
 * copied by rewriting the references in their original text through a per-source map of old to new
 * numbers; objects reached that way are queued and written by `bekleyenleri_yaz`. `bitir` or
 * `bitir_aktar` ends the document with a classic or stream cross-reference and the trailer, and is
 * the last call.
 */
#include "pdf/belge.h"

#include <algorithm>
#include <cstdio>

#include <zlib.h>

#include "common/ileti.h"

namespace kolvex::pdf {

std::string flate_sikistir(std::string_view veri) {
  // `compressBound` sizes the buffer for the worst case; a failing `compress2` returns an empty
  // string, which `akis` reads as "write uncompressed".
  uLongf n = compressBound(static_cast<uLong>(veri.size()));
  std::string c(n, '\0');
  if (compress2(reinterpret_cast<Bytef*>(c.data()), &n, reinterpret_cast<const Bytef*>(veri.data()),
                static_cast<uLong>(veri.size()), 6) != Z_OK)
    return {};
  c.resize(n);
  return c;
}

Belge::Belge(std::string_view surum) {
  // The second line is a comment of high bytes, marking the file as binary.
  cikti_ = "%PDF-" + std::string(surum) + "\n%\xE2\xE3\xCF\xD3\n";
  ofsetler_.push_back(0);  // object 0 is the head of the free list
}

Belge::Belge(std::string_view surum, Cikis cikis) : Belge(surum) { cikis_ = std::move(cikis); }

void Belge::aktar(bool hepsi) {
  // Without an output function everything stays in the buffer until `bitir`; with one, buffered
  // output is kept until kTampon bytes or a forced flush.
  if (!cikis_ || (!hepsi && cikti_.size() < kTampon)) return;
  if (!cikisHatasi_) {
    auto a = cikis_(cikti_);
    if (!a) cikisHatasi_ = a.hata();
  }
  // After a failure the output is dropped: the build only runs on to its error.
  aktarilan_ += cikti_.size();
  cikti_.clear();
}

// A reserved number keeps offset 0 until the object is written, and a zero offset is written as a
// free entry in the cross-reference.
Ref Belge::ayir() {
  ofsetler_.push_back(0);
  return Ref{static_cast<std::uint32_t>(ofsetler_.size() - 1), 0};
}

void Belge::baslat(Ref r) {
  // The offset is taken at the `N 0 obj` line, where the cross-reference must point.
  ofsetler_[r.no] = boyut();
  cikti_ += common::ileti("{} 0 obj\n", r.no);
}

void Belge::yaz(Ref r, std::string_view govde) {
  baslat(r);
  cikti_ += govde;
  cikti_ += "\nendobj\n";
  aktar();
}

void Belge::akis_yaz(Ref r, std::string_view sozluk, std::string_view veri) {
  baslat(r);
  cikti_ += "<<";
  cikti_ += sozluk;
  cikti_ += common::ileti(" /Length {}>>\nstream\n", veri.size());
  cikti_ += veri;
  cikti_ += "\nendstream\nendobj\n";
  aktar();
}

Ref Belge::nesne(std::string_view govde) {
  Ref r = ayir();
  yaz(r, govde);
  return r;
}

Ref Belge::akis(std::string_view sozluk, std::string_view veri) {
  Ref r = ayir();
  // Only data over 64 bytes is compressed, and the compressed form is kept only when it is
  // smaller.
  std::string c = veri.size() > 64 ? flate_sikistir(veri) : std::string();
  if (!c.empty() && c.size() < veri.size()) {
    akis_yaz(r, std::string(sozluk) + " /Filter /FlateDecode", c);
  } else {
    akis_yaz(r, sozluk, veri);
  }
  return r;
}

int Belge::kaynak_ekle(Kaynak& k, KopyaEki ek) {
  kaynaklar_.push_back(Kaynagi{&k, std::move(ek), {}, {}});
  return static_cast<int>(kaynaklar_.size() - 1);
}

// True also for numbers mapped to 0 (read as null).
bool Belge::kopyalandi(int kaynak, std::uint32_t no) const { return kaynaklar_[kaynak].esler.contains(no); }

// Missing or unreadable objects and page-tree objects map to 0 and are written as null. For any
// other object the map entry is set before the object is written, so a cycle of references ends at
// the map instead of copying again.
common::Sonuc<std::uint32_t, Hata> Belge::esle(Kaynagi& s, std::uint32_t no) {
  if (auto it = s.esler.find(no); it != s.esler.end()) return it->second;
  auto n = s.k->nesne(no);
  if (!n) {
    // A reference to an object that is missing or cannot be parsed reads as null, as viewers
    // read it; only a failing disk stops the copy.
    if (n.hata().tur == Hata::Tur::Io) return common::Basarisiz{n.hata()};
    s.esler[no] = 0;
    return 0u;
  }
  const Sozluk* d = n->sozluk();
  const Deger* tur = d ? al(*d, "Type") : nullptr;
  if (ad_mi(tur, "Page") || ad_mi(tur, "Pages") || ad_mi(tur, "Catalog")) {
    s.esler[no] = 0;
    return 0u;
  }
  std::uint32_t yeni = ayir().no;
  s.esler[no] = yeni;
  s.bekleyen.emplace_back(yeni, std::move(*n));
  return yeni;
}

namespace {

struct Degisim {
  std::size_t bas = 0, son = 0;
  std::uint32_t ref = 0;  // the source number, or 0 for a span that is dropped
};

// Offsets of nested values are positions in the one text the whole value was parsed from.
void refleri_topla(const Deger& d, std::size_t bas, std::size_t son, std::vector<Degisim>& v) {
  // A reference to object 0 is left as it is.
  if (auto r = d.ref()) {
    if (r->no != 0) v.push_back({bas, son, r->no});
    return;
  }
  if (const Dizi* a = d.dizi()) {
    for (const auto& o : *a) refleri_topla(o.deger, o.bas, o.son, v);
  } else if (const Sozluk* s = d.sozluk()) {
    for (const auto& o : *s) refleri_topla(o.deger, o.bas, o.son, v);
  }
}

}  // namespace

// Collects the spans of references and dropped entries, then copies the text between them. For
// example, "<< /A 5 0 R /Length 10 >>" with Length dropped and 5 mapped to 7 becomes "<< /A 7 0 R
// >>". A value that is itself a reference is replaced whole.
common::Sonuc<std::string, Hata> Belge::metni_esle(Kaynagi& s, std::string_view metin, const Deger& d,
                                                   std::span<const std::string_view> atilan) {
  std::vector<Degisim> degisimler;
  if (auto r = d.ref()) {
    degisimler.push_back({0, metin.size(), r->no});
  } else if (const Dizi* a = d.dizi()) {
    for (const auto& o : *a) refleri_topla(o.deger, o.bas, o.son, degisimler);
  } else if (const Sozluk* sz = d.sozluk()) {
    for (const auto& o : *sz) {
      if (std::find(atilan.begin(), atilan.end(), o.anahtar) != atilan.end()) {
        // The entry and the blanks after it.
        std::size_t son = o.son;
        while (son < metin.size() && (metin[son] == ' ' || metin[son] == '\n' || metin[son] == '\r')) ++son;
        degisimler.push_back({o.anahtar_bas, son, 0});
      } else {
        refleri_topla(o.deger, o.bas, o.son, degisimler);
      }
    }
  }
  // The copy walks the spans in text order.
  std::sort(degisimler.begin(), degisimler.end(), [](const Degisim& x, const Degisim& y) { return x.bas < y.bas; });
  std::string sonuc;
  sonuc.reserve(metin.size());
  std::size_t konum = 0;
  for (const Degisim& dg : degisimler) {
    if (dg.bas < konum) continue;  // inside a dropped entry
    sonuc.append(metin.substr(konum, dg.bas - konum));
    if (dg.ref != 0) {
      auto yeni = esle(s, dg.ref);
      if (!yeni) return common::Basarisiz{yeni.hata()};
      // A reference that maps to 0 is written as null.
      sonuc += *yeni ? common::ileti("{} 0 R", *yeni) : std::string("null");
    }
    konum = dg.son;
  }
  sonuc.append(metin.substr(std::min(konum, metin.size())));
  return sonuc;
}

// Objects first reached through this value are written before its text is returned, so any errors
// surface here.
common::Sonuc<std::string, Hata> Belge::deger_kopyala(int kaynak, std::string_view metin, const Deger& d,
                                                      std::span<const std::string_view> atilan) {
  auto t = metni_esle(kaynaklar_[kaynak], metin, d, atilan);
  if (!t) return t;
  auto y = bekleyenleri_yaz(kaynak);
  if (!y) return common::Basarisiz{y.hata()};
  return t;
}

common::Sonuc<Ref, Hata> Belge::kopyala(int kaynak, std::uint32_t no) {
  auto yeni = esle(kaynaklar_[kaynak], no);
  if (!yeni) return common::Basarisiz{yeni.hata()};
  auto y = bekleyenleri_yaz(kaynak);
  if (!y) return common::Basarisiz{y.hata()};
  // An object that was not copied comes back as the empty reference.
  if (*yeni == 0) return Ref{};
  return Ref{*yeni, 0};
}

// The stream's bytes go from the source straight to the output piece by piece, with the length
// taken from the source's location; a failing output stops the copy at the next piece.
common::Sonuc<void, Hata> Belge::ham_akis_yaz(int kaynak, Ref r, std::string_view sozluk, AkisYeri yer) {
  baslat(r);
  cikti_ += "<<";
  cikti_ += sozluk;
  cikti_ += common::ileti(" /Length {}>>\nstream\n", yer.uzunluk);
  auto c = kaynaklar_[kaynak].k->kopyala(
      [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
        cikti_ += p;
        aktar();
        if (cikisHatasi_) return common::Basarisiz{*cikisHatasi_};
        return Devam::Evet;
      },
      yer);
  if (!c) return c;
  cikti_ += "\nendstream\nendobj\n";
  aktar();
  if (cikisHatasi_) return common::Basarisiz{*cikisHatasi_};
  return {};
}

common::Sonuc<void, Hata> Belge::bekleyenleri_yaz(int kaynak) {
  // A copied stream's /Length is dropped because `ham_akis_yaz` writes its own.
  static constexpr std::string_view kUzunluk[] = {"Length"};
  Kaynagi& s = kaynaklar_[kaynak];
  while (!s.bekleyen.empty()) {
    // Mapping this object's text can queue more objects, so the loop runs until the queue is
    // empty; order is last queued first.
    auto [no, n] = std::move(s.bekleyen.back());
    s.bekleyen.pop_back();
    std::span<const std::string_view> atilan;
    if (n.akis) atilan = kUzunluk;
    auto metin = metni_esle(s, n.ham, n.deger, atilan);
    if (!metin) return common::Basarisiz{metin.hata()};
    std::string ek = s.ek ? s.ek(n.no, n) : std::string();
    if (n.sozluk()) {
      auto kapanis = metin->rfind(">>");
      if (kapanis != std::string::npos) {
        // Extra entries from the source's callback go in front of the last `>>`.
        if (!ek.empty()) metin->insert(kapanis, " " + ek);
        if (n.akis) {
          kapanis = metin->rfind(">>");
          // The dictionary text handed on is that between the first two bytes and the last `>>`.
          auto y = ham_akis_yaz(kaynak, Ref{no, 0}, std::string_view(*metin).substr(2, kapanis - 2), *n.akis);
          if (!y) return y;
          continue;
        }
      }
    }
    // Non-dictionaries, and dictionary text with no `>>`, are written as plain objects.
    yaz(Ref{no, 0}, *metin);
    if (cikisHatasi_) return common::Basarisiz{*cikisHatasi_};
  }
  return {};
}

std::string Belge::bitir(const Kapanis& k) && {
  // With an output function, only the bytes not yet flushed are returned.
  kapanis_yaz(k);
  return std::move(cikti_);
}

common::Sonuc<void, Hata> Belge::bitir_aktar(const Kapanis& k) && {
  kapanis_yaz(k);
  aktar(true);
  if (cikisHatasi_) return common::Basarisiz{*cikisHatasi_};
  return {};
}

void Belge::kapanis_yaz(const Kapanis& k) {
  std::string trailer = common::ileti("/Root {} 0 R", k.kok.no);
  if (k.bilgi) trailer += common::ileti(" /Info {} 0 R", k.bilgi->no);
  if (!k.kimlik.empty()) trailer += " /ID [<" + k.kimlik + "> <" + k.kimlik + ">]";

  // The cross-reference stream reserves its own number first so it has a row of its own. Offset
  // fields are as wide as the current size needs: at 70000 bytes, 70000 >> 16 is 1 and 70000 >> 24
  // is 0, so 3 bytes.
  if (k.bicim == XrefBicimi::Akis) {
    Ref x = ayir();
    std::uint64_t enBuyuk = boyut();
    int genislik = 1;
    while (genislik < 8 && (enBuyuk >> (8 * genislik)) != 0) ++genislik;
    std::string satirlar;
    auto girdi = [&](int tur, std::uint64_t alan, int kusak) {
      satirlar += static_cast<char>(tur);
      for (int i = genislik - 1; i >= 0; --i) satirlar += static_cast<char>((alan >> (8 * i)) & 0xFF);
      satirlar += static_cast<char>(kusak);
    };
    // Set before the rows are built so the stream's own row carries its offset; `akis_yaz` sets
    // the same value again.
    ofsetler_[x.no] = boyut();
    // Row 0 heads the free list; numbers never written become free rows with offset 0.
    girdi(0, 0, 255);
    for (std::size_t i = 1; i < ofsetler_.size(); ++i) girdi(ofsetler_[i] ? 1 : 0, ofsetler_[i], 0);
    std::uint64_t bas = boyut();
    std::string sozluk = common::ileti(" /Type /XRef /Size {} /W [1 {} 1] ", ofsetler_.size(), genislik) + trailer +
                         " /Filter /FlateDecode";
    akis_yaz(x, sozluk, flate_sikistir(satirlar));
    cikti_ += common::ileti("startxref\n{}\n%%EOF\n", bas);
    return;
  }

  std::uint64_t bas = boyut();
  // Classic table: every line is 20 bytes, and unwritten numbers become free entries of generation
  // 1.
  cikti_ += common::ileti("xref\n0 {}\n0000000000 65535 f \n", ofsetler_.size());
  char satir[32];
  for (std::size_t i = 1; i < ofsetler_.size(); ++i) {
    if (ofsetler_[i]) {
      std::snprintf(satir, sizeof satir, "%010llu 00000 n \n", static_cast<unsigned long long>(ofsetler_[i]));
    } else {
      std::snprintf(satir, sizeof satir, "0000000000 00001 f \n");
    }
    cikti_ += satir;
  }
  cikti_ += common::ileti("trailer\n<< /Size {} ", ofsetler_.size()) + trailer + " >>\n";
  cikti_ += common::ileti("startxref\n{}\n%%EOF\n", bas);
}

}  // namespace kolvex::pdf
