/*
 * Holds a composed PDF's objects in memory as text plus parsed value. `oku` copies every object
 * from a reader except structure streams. Passes then change objects through `refleri_degistir`,
 * `metni_degistir` and `ekle`, each of which re-parses the text so `metin` and `deger` stay in
 * step, and `yaz` renumbers and writes what is left. Reference rewriting works on text spans:
 * `ref_yerleri` collects the offsets of each reference inside a parsed value, and
 * `refleri_yeniden_yaz` splices new text into those spans, copying the rest of the text through
 * unchanged. Of the trailer, only the Root, Info and ID entries are kept, as text that is parsed
 * again whenever it is needed.
 */
#include "compose/nesne_tablosu.h"

#include <algorithm>
#include <functional>

#include "common/ileti.h"
#include "pdf/belge.h"
#include "pdf/yazim.h"

namespace kolvex::compose {

namespace {

// Framing bytes that `boyut` counts for each object on top of its text and data.
constexpr std::uint64_t kCerceve = 40;
// Upper bound on reference hops in `coz`, so a chain longer than this, or a cycle, ends as null
// instead of looping.
constexpr int kCozumDerinligi = 32;

// One reference's span [bas, son) in the text, and the object number it names.
struct RefYeri {
  std::size_t bas = 0, son = 0;
  std::uint32_t no = 0;
};

// Offsets of nested values are positions in the one text the whole value was parsed from.
void ref_yerleri(const pdf::Deger& d, std::size_t bas, std::size_t son, std::vector<RefYeri>& v) {
  // A reference records the span the caller passed in; arrays and dictionaries recurse with each
  // element's own span; every other value adds nothing.
  if (auto r = d.ref()) {
    v.push_back({bas, son, r->no});
  } else if (const pdf::Dizi* a = d.dizi()) {
    for (const auto& o : *a) ref_yerleri(o.deger, o.bas, o.son, v);
  } else if (const pdf::Sozluk* s = d.sozluk()) {
    for (const auto& o : *s) ref_yerleri(o.deger, o.bas, o.son, v);
  }
}

// `metin` with the references `esler` names written anew; none when nothing changes.
std::optional<std::string> refleri_yeniden_yaz(std::string_view metin, const pdf::Deger& d,
                                               const std::map<std::uint32_t, std::uint32_t>& esler) {
  std::vector<RefYeri> yerler;
  // The top-level span is the whole text, so a value that is itself a reference is replaced
  // entirely.
  ref_yerleri(d, 0, metin.size(), yerler);
  std::string sonuc;
  std::size_t konum = 0;
  bool degisti = false;
  // Each replaced span is preceded by the untouched text from the previous span's end (`konum`) up
  // to its start, so the output is built in the order the spans were collected.
  for (const RefYeri& y : yerler) {
    auto it = esler.find(y.no);
    if (it == esler.end()) continue;
    degisti = true;
    sonuc.append(metin.substr(konum, y.bas - konum));
    // Example: with esler {5→2}, "/P 5 0 R" becomes "/P 2 0 R"; with {5→0}, it becomes "/P null".
    sonuc += it->second ? common::ileti("{} 0 R", it->second) : std::string("null");
    konum = y.son;
  }
  // No reference matched `esler`, so callers can skip re-parsing and rewriting.
  if (!degisti) return std::nullopt;
  sonuc.append(metin.substr(konum));
  return sonuc;
}

// Text that fails to parse yields a default-constructed value instead of an error, so passes carry
// on.
pdf::Deger ayristir(std::string_view metin) {
  auto d = pdf::govde_ayristir(metin);
  return d ? std::move(*d) : pdf::Deger();
}

}  // namespace

void refleri_topla(const pdf::Deger& d, std::vector<std::uint32_t>& refler) {
  std::vector<RefYeri> yerler;
  // Only the object numbers are used here, so the spans passed are 0.
  ref_yerleri(d, 0, 0, yerler);
  for (const RefYeri& y : yerler) refler.push_back(y.no);
}

std::uint64_t BellekNesnesi::boyut() const {
  // Example: 200 bytes of text and 1000 stored bytes cost 200 + 40 + 1000 = 1240.
  std::uint64_t n = metin.size() + kCerceve;
  if (!veri) return n;
  if (const pdf::Sozluk* s = sozluk()) {
    // A three-element KVIskelet array marks a placeholder: its third element, when it is a
    // non-negative integer, is counted in place of the stored bytes.
    if (const pdf::Deger* i = pdf::al(*s, "KVIskelet"); i && i->dizi() && i->dizi()->size() == 3)
      if (auto uzunluk = (*i->dizi())[2].deger.tam(); uzunluk && *uzunluk >= 0)
        return n + static_cast<std::uint64_t>(*uzunluk);
  }
  return n + veri->size();
}

common::Sonuc<NesneTablosu, pdf::Hata> NesneTablosu::oku(pdf::Kaynak& k) {
  NesneTablosu t;
  // Any failure to read an object or its data aborts the whole table.
  for (const auto& [no, giris] : k.tablo()) {
    auto n = k.nesne(no);
    if (!n) return common::Basarisiz{n.hata()};
    if (pdf::yapi_akisi_mi(*n)) continue;
    // `yer` keeps the reader's stream location for later decoding.
    BellekNesnesi b{std::move(n->ham), std::move(n->deger), std::nullopt, n->akis};
    if (n->akis) {
      auto v = k.ham_veri(*n->akis);
      if (!v) return common::Basarisiz{v.hata()};
      b.veri = std::move(*v);
    }
    t.nesneler_.emplace(no, std::move(b));
  }
  // Only Root, Info and ID are kept; every other trailer entry is dropped.
  for (const auto& o : k.trailer())
    if (o.anahtar == "Root" || o.anahtar == "Info" || o.anahtar == "ID") t.trailer_.push_back(o);
  return t;
}

const BellekNesnesi* NesneTablosu::nesne(std::uint32_t no) const {
  auto it = nesneler_.find(no);
  return it == nesneler_.end() ? nullptr : &it->second;
}

const pdf::Deger* NesneTablosu::coz(const pdf::Deger* d) const {
  // Each hop looks the number up in this table; a missing object ends the chain as null.
  for (int i = 0; d && d->ref() && i < kCozumDerinligi; ++i) {
    const BellekNesnesi* n = nesne(d->ref()->no);
    d = n ? &n->deger : nullptr;
  }
  // A value still a reference after the hop limit becomes null, so callers never receive an
  // unresolved reference.
  return d && d->ref() ? nullptr : d;
}

pdf::DegerBul NesneTablosu::bulucu() const {
  // The lambda captures `this`, so it must not outlive the table.
  return [this](std::uint32_t no) -> const pdf::Deger* {
    const BellekNesnesi* n = nesne(no);
    return n ? &n->deger : nullptr;
  };
}

std::optional<pdf::Deger> NesneTablosu::trailer(std::string_view anahtar) const {
  for (const auto& o : trailer_)
    if (o.anahtar == anahtar) return ayristir(o.metin);
  return std::nullopt;
}

void NesneTablosu::refleri_degistir(const std::map<std::uint32_t, std::uint32_t>& esler) {
  // `metni_degistir` re-parses, keeping `deger` in step with the rewritten text.
  for (auto& [no, n] : nesneler_)
    if (auto yeni = refleri_yeniden_yaz(n.metin, n.deger, esler)) metni_degistir(no, std::move(*yeni));
  for (auto& o : trailer_) {
    // Trailer entries are stored only as text, so each is parsed before its references can be
    // located.
    const pdf::Deger d = ayristir(o.metin);
    if (auto yeni = refleri_yeniden_yaz(o.metin, d, esler)) o.metin = std::move(*yeni);
  }
}

std::set<std::uint32_t> NesneTablosu::erisilen() const {
  std::set<std::uint32_t> gorulen;
  std::vector<std::uint32_t> bekleyen;
  // The walk starts from the references in the trailer entries that `oku` kept.
  for (const auto& o : trailer_) refleri_topla(ayristir(o.metin), bekleyen);
  while (!bekleyen.empty()) {
    const std::uint32_t no = bekleyen.back();
    bekleyen.pop_back();
    const BellekNesnesi* n = nesne(no);
    // Numbers with no object, and numbers already seen, are skipped; the second check also stops
    // cycles.
    if (!n || !gorulen.insert(no).second) continue;
    refleri_topla(n->deger, bekleyen);
  }
  return gorulen;
}

void NesneTablosu::metni_degistir(std::uint32_t no, std::string metin) {
  // `at` throws for a number not in the table.
  BellekNesnesi& n = nesneler_.at(no);
  // Parsed from the new text before it is moved into `metin`.
  n.deger = ayristir(metin);
  n.metin = std::move(metin);
}

void NesneTablosu::ekle(std::uint32_t no, std::string_view anahtar, std::string_view deger) {
  const BellekNesnesi& n = nesneler_.at(no);
  // The last ">>" is taken as the dictionary's end; in nested dictionaries the outer one closes
  // last.
  const auto kapanis = n.metin.rfind(">>");
  // An object that is not a dictionary, or whose text has no ">>", is left unchanged.
  if (!n.sozluk() || kapanis == std::string::npos) return;
  std::string metin = n.metin;
  metin.insert(kapanis, " /" + std::string(anahtar) + " " + std::string(deger) + " ");
  metni_degistir(no, std::move(metin));
}

std::string NesneTablosu::yaz(std::string_view surum) const {
  std::map<std::uint32_t, std::uint32_t> yeniNo;
  // New numbers run from 1 in ascending order of old numbers; for example, old 3, 7 and 12 become
  // 1, 2 and 3.
  for (const auto& [no, n] : nesneler_) yeniNo.emplace(no, static_cast<std::uint32_t>(yeniNo.size() + 1));
  auto yeni = [&](const std::string& metin, const pdf::Deger& d) {
    // References to deleted objects read as null, as a reader would read them.
    std::map<std::uint32_t, std::uint32_t> esler;
    std::vector<std::uint32_t> refler;
    refleri_topla(d, refler);
    for (std::uint32_t r : refler) {
      auto it = yeniNo.find(r);
      // Numbers of objects no longer in the table map to 0, which is written as null.
      esler[r] = it == yeniNo.end() ? 0 : it->second;
    }
    auto m = refleri_yeniden_yaz(metin, d, esler);
    return m ? std::move(*m) : metin;
  };

  pdf::Belge b(surum);
  for (const auto& [no, n] : nesneler_) {
    // One allocation per object, made in the same map order that was used to build `yeniNo`.
    const pdf::Ref r = b.ayir();
    // Non-streams, and streams whose text is not a dictionary, are written as plain objects with
    // their text rewritten.
    if (!n.veri || !n.sozluk()) {
      b.yaz(r, yeni(n.metin, n.deger));
      continue;
    }
    const std::string metin = yeni(n.metin, n.deger);
    // Parsed again because rewriting moved the offsets the stream dictionary's key extraction
    // works on.
    const pdf::Deger d = ayristir(metin);
    b.akis_yaz(r, " " + pdf::sozluk_anahtari(metin, d.sozluk() ? *d.sozluk() : pdf::Sozluk{}), *n.veri);
  }
  pdf::Kapanis k;
  // The cross-reference is written as a stream.
  k.bicim = pdf::XrefBicimi::Akis;
  for (const auto& o : trailer_) {
    const pdf::Deger d = ayristir(o.metin);
    auto ref = d.ref();
    auto it = ref ? yeniNo.find(ref->no) : yeniNo.end();
    // Root and Info are set only when they reference an object that is still kept.
    if (o.anahtar == "Root" && it != yeniNo.end()) k.kok = pdf::Ref{it->second, 0};
    if (o.anahtar == "Info" && it != yeniNo.end()) k.bilgi = pdf::Ref{it->second, 0};
    if (o.anahtar == "ID") {
      // The text between the first '<' and the first '>' (the ID's first string) becomes `kimlik`.
      const auto bas = o.metin.find('<'), son = o.metin.find('>');
      if (bas != std::string::npos && son != std::string::npos && son > bas)
        k.kimlik = o.metin.substr(bas + 1, son - bas - 1);
    }
  }
  return std::move(b).bitir(k);
}

}  // namespace kolvex::compose
