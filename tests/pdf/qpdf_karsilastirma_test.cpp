// Our reading of every fixture and real file against an independent engine (qpdf, run as a
// program): where both read a file they must find the same pages and the same value for every
// object. Every known disagreement is listed below with its reason; any other one fails, and so
// does a listed one that no longer happens.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "fiksturler.h"
#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"
#include "pdf/ayr.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One expected disagreement: the file name, the exact string `karsilastir` produces for it, and
// why both readers differ.
struct Bilinen {
  std::string dosya;
  std::string ayrilik;
  std::string neden;
};
// A file may appear more than once, once for each disagreement string. Matching needs both the
// file name and the string to be equal.
const Bilinen kBilinenler[] = {
    {"baslik_yok", "yalnız qpdf okuyor", "no %PDF- in the first 1024 bytes: we refuse the file, qpdf searches further"},
    {"sifre_sozlugu_yok", "yalnız qpdf okuyor",
     "an /Encrypt entry naming an object that does not exist: we refuse the file as damaged, qpdf finds no "
     "security handler and reads the objects as they are"},
    {"sifre_sozlugu_yok_kirik", "yalnız qpdf okuyor", "as sifre_sozlugu_yok"},
    {"root_yok", "yalnız biz okuyoruz",
     "a trailer without /Root: we take the /Type /Catalog object found by scanning, qpdf gives up"},
    {"kesik_sayfada", "yalnız biz okuyoruz",
     "a file cut in its last page: our scan takes the catalog it finds, qpdf wants a trailer"},
    {"devasa_sayilar", "yalnız biz okuyoruz",
     "cross-reference streams with absurd /Size and /Columns: we rebuild by scanning, qpdf wants a trailer"},
    {"nesne_akisi_dongusu", "sayfa sayısı 0, qpdf 1",
     "the only kid cannot be read (its object stream is listed inside itself): both read it as nothing, but "
     "qpdf still counts the null kid as a page, we count only kids that load"},
    {"length_dongusu", "nesne 4 : {\"/Length\":\"6 0 R\"} / null",
     "two streams whose /Length name each other: qpdf gives the first up, we find its end by scanning"},
    {"length_dongusu", "nesne 4 akış", "as above"},
    {"length_dongusu", "nesne 3 /Contents: yalnız bizde", "as above; qpdf leaves out a reference to null"},
    {"length_devasa", "nesne 4 : {\"/Length\":1000000000000000} / null",
     "a /Length far beyond the end of the file: qpdf gives the stream up, we find its end by scanning"},
    {"length_devasa", "nesne 4 akış", "as above"},
    {"length_devasa", "nesne 3 /Contents: yalnız bizde", "as above; qpdf leaves out a reference to null"},
    {"length_dongusu", "nesne 6 /Length: yalnız bizde",
     "as above; qpdf leaves out the /Length entry it could not resolve"},
    {"artimli_kirik", "nesne 5 : 300 / null",
     "a rebuild takes the last definition in the file; qpdf reads an object that ends right at the end of "
     "the file as null"},
    {"derin", "nesne 6 : " + std::string(513, '[') + std::string(513, ']') + " / null",
     "a value nested 512 levels deep: we accept 512 levels, qpdf stops earlier"},
    {"gs_iki_sayfa_kesik", "yalnız biz okuyoruz",
     "real files cut at three quarters, before their trailer: our scan takes the catalog it finds, qpdf "
     "wants a trailer dictionary"},
    {"qpdf_nesne_akisli_kesik", "yalnız biz okuyoruz", "as gs_iki_sayfa_kesik"},
    {"qpdf_dogrusal_akisli_kesik", "yalnız biz okuyoruz", "as gs_iki_sayfa_kesik"},
    {"sifreli_rc4_40_kesik", "yalnız biz okuyoruz",
     "as gs_iki_sayfa_kesik; the encryption dictionary, written last, is cut off with the trailer, so nothing "
     "tells that the file was encrypted and its objects are read as they stand"},
    {"sifreli_rc4_128_kesik", "yalnız biz okuyoruz", "as gs_iki_sayfa_kesik"},
    {"sifreli_aes_128_kesik", "yalnız biz okuyoruz", "as gs_iki_sayfa_kesik"},
    {"sifreli_aes_128_acik_metadata_kesik", "yalnız biz okuyoruz", "as gs_iki_sayfa_kesik"},
    {"sifreli_aes_256_kesik", "yalnız biz okuyoruz", "as gs_iki_sayfa_kesik"},
    {"sifreli_aes_256_acik_metadata_kesik", "yalnız biz okuyoruz", "as gs_iki_sayfa_kesik"},
    {"sifreli_aes_256_r5_kesik", "yalnız biz okuyoruz", "as gs_iki_sayfa_kesik"},
    {"sifreli_parolali_kesik", "yalnız biz okuyoruz", "as gs_iki_sayfa_kesik"},
};

// qpdf's JSON of a file, or none when it refuses the file.
std::optional<json> qpdf_json(const fs::path& yol) {
  // Exit status 2 is taken as a refusal. Any other status still has its output parsed, so a file
  // that qpdf reads with complaints counts as read.
  auto q = deneme::arac("qpdf", {"--json=2", "--json-key=pages", "--json-key=qpdf", yol.string()});
  if (q.durum == 2) return std::nullopt;
  // Parsing without exceptions gives a discarded value on malformed output, and that is treated as
  // a refusal too.
  json j = json::parse(q.cikti, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// Our value in the shape qpdf writes: names "/N", references "N G R", strings unread. A
// dictionary entry whose value is null, or refers to an object that cannot be read, is absent
// for qpdf, so it is left out here too.
json karsilik(const Deger& d, const std::function<bool(std::uint32_t)>& okunur) {
  switch (d.tur()) {
    case Deger::Tur::Bos: return nullptr;
    case Deger::Tur::Mantik: return *d.mantik();
    case Deger::Tur::Tam: return *d.tam();
    case Deger::Tur::Gercek: return *d.sayi();
    case Deger::Tur::Ad: return "/" + *d.ad();
    // Every string becomes the same marker, because `duz` reduces qpdf's strings the same way.
    // Only where strings sit is compared, not what they hold.
    case Deger::Tur::Metin: return "metin";
    case Deger::Tur::Dizi: {
      json a = json::array();
      for (const Ogeli& o : *d.dizi()) a.push_back(karsilik(o.deger, okunur));
      return a;
    }
    case Deger::Tur::Sozluk: {
      json s = json::object();
      for (const Oge& o : *d.sozluk()) {
        // An entry is dropped when its value is null or refers to an object `okunur` rejects,
        // matching what qpdf omits.
        const bool yok = o.deger.tur() == Deger::Tur::Bos || (o.deger.ref() && !okunur(o.deger.ref()->no));
        // With a duplicated key, the first occurrence wins; later ones are skipped.
        if (!yok && !s.contains("/" + o.anahtar)) s["/" + o.anahtar] = karsilik(o.deger, okunur);
      }
      return s;
    }
    // A reference becomes the "N G R" text qpdf uses for it, so both sides compare as equal
    // strings.
    case Deger::Tur::Ref: return std::to_string(d.ref()->no) + " " + std::to_string(d.ref()->kusak) + " R";
  }
  return nullptr;
}

// qpdf's value with strings reduced to "metin" and names decoded.
json duz(const json& q) {
  if (q.is_string()) {
    const std::string& s = q.get_ref<const std::string&>();
    // Strings with the "u:" or "b:" prefixes are qpdf's string values and collapse to the same
    // marker as ours.
    if (s.starts_with("u:") || s.starts_with("b:")) return "metin";
    // Three characters are dropped (the prefix and the character after it), and then a single "/"
    // is put back in front of the decoded name.
    if (s.starts_with("n:")) return "/" + ad_coz(s.substr(3));
    if (s.starts_with("/")) return "/" + ad_coz(s.substr(1));
    // Any other string, such as a reference "N G R", is kept as written.
    return s;
  }
  if (q.is_array()) {
    json a = json::array();
    for (const json& e : q) a.push_back(duz(e));
    return a;
  }
  if (q.is_object()) {
    json o = json::object();
    // Keys go through `duz` too, so dictionary keys on both sides read "/Name".
    for (auto& [k, v] : q.items()) o[duz(json(k)).get<std::string>()] = duz(v);
    return o;
  }
  // Numbers, booleans and null pass through unchanged.
  return q;
}

// Where two values differ first, or empty.
std::string fark(const json& biz, const json& o, const std::string& yol) {
  // Numbers are checked before types, so 1 and 1.0 are equal. The tolerance is 1e-6 × max(1, |qpdf
  // value|): 0.5 against 0.5000005 is equal, and 1e7 against 1e7+5 is equal, since the tolerance
  // there is 10.
  if (biz.is_number() && o.is_number())
    return std::fabs(biz.get<double>() - o.get<double>()) <= 1e-6 * std::max(1.0, std::fabs(o.get<double>()))
               ? ""
               : yol + ": " + biz.dump() + " / " + o.dump();
  if (biz.type() != o.type()) return yol + ": " + biz.dump() + " / " + o.dump();
  if (biz.is_array()) {
    // A length mismatch reports both counts and does not go on to compare elements.
    if (biz.size() != o.size()) return yol + ": " + std::to_string(biz.size()) + " öğe / " + std::to_string(o.size());
    for (std::size_t i = 0; i < biz.size(); ++i)
      if (auto f = fark(biz[i], o[i], yol + "[" + std::to_string(i) + "]"); !f.empty()) return f;
    return "";
  }
  if (biz.is_object()) {
    // The union of keys is sorted, so the first differing key in sorted order is the one reported.
    // Comparison stops at the first difference.
    std::set<std::string> anahtarlar;
    for (auto& [k, v] : biz.items()) anahtarlar.insert(k);
    for (auto& [k, v] : o.items()) anahtarlar.insert(k);
    for (const std::string& k : anahtarlar) {
      // Paths are joined without separators, and keys begin with "/". A missing entry reads as
      // "/Contents: yalnız bizde", and a difference at the top level as ": <ours> / <qpdf's>".
      if (!biz.contains(k) || !o.contains(k)) return yol + k + ": yalnız " + (biz.contains(k) ? "bizde" : "qpdf'te");
      if (auto f = fark(biz[k], o[k], yol + k); !f.empty()) return f;
    }
    return "";
  }
  // What is left (strings, booleans, null) is compared by plain equality.
  return biz == o ? "" : yol + ": " + biz.dump() + " / " + o.dump();
}

// Returns every disagreement for one file as strings in the form kBilinenler lists. An empty list
// means the two readers agree.
std::vector<std::string> karsilastir(const fs::path& yol) {
  std::vector<std::string> ayrilik;
  auto q = qpdf_json(yol);
  // Both readers run independently on the same path.
  auto k = Kaynak::dosyadan(yol);
  // A file is read when its page list is: a page tree that loops is a failure for both.
  auto sayfalar = k ? k->sayfalar() : common::Sonuc<std::vector<Sayfa>, Hata>(common::Basarisiz{k.hata()});
  // When either reader fails, only which one read the file is reported. When both fail, the list
  // is empty, since both refusing counts as agreement.
  if (!sayfalar || !q) {
    if (sayfalar) ayrilik.push_back("yalnız biz okuyoruz");
    if (q) ayrilik.push_back("yalnız qpdf okuyor");
    return ayrilik;
  }
  const std::size_t qSayfa = (*q)["pages"].size();
  if (sayfalar->size() != qSayfa)
    ayrilik.push_back("sayfa sayısı " + std::to_string(sayfalar->size()) + ", qpdf " + std::to_string(qSayfa));
  // An object counts as readable when our table has an entry for it and it loads.
  auto okunur = [&](std::uint32_t no) { return k->giris(no) && k->nesne(no).basarili(); };

  std::set<std::uint32_t> qNesneler;
  // The objects are in the second element of qpdf's "qpdf" array. Keys that do not parse as "obj:N
  // G R" are skipped.
  for (auto& [anahtar, deger] : (*q)["qpdf"][1].items()) {
    unsigned no = 0, kusak = 0;
    if (std::sscanf(anahtar.c_str(), "obj:%u %u R", &no, &kusak) != 2) continue;
    qNesneler.insert(no);
    auto n = k->nesne(no);
    // For a stream, its dictionary is compared; for any other object, its value.
    const json qDeger = duz(deger.contains("stream") ? deger["stream"]["dict"] : deger["value"]);
    // An object we cannot load compares as null, which produces strings such as "nesne 5 : 300 /
    // null" read the other way round.
    const json bizim = n ? karsilik(n->deger, okunur) : json(nullptr);
    const std::string f = fark(bizim, qDeger, "");
    if (!f.empty()) ayrilik.push_back("nesne " + std::to_string(no) + " " + f);
    // Objects are looked up by number alone, so the generation is checked separately.
    if (n && n->kusak != kusak) ayrilik.push_back("nesne " + std::to_string(no) + " kuşak");
    // This reports when one side sees a stream and the other does not.
    if (n && deger.contains("stream") != n->akis.has_value())
      ayrilik.push_back("nesne " + std::to_string(no) + " akış");
  }
  // Objects in our table that qpdf did not list are reported only when they load; entries that
  // fail to load are ignored.
  for (const auto& [no, g] : k->tablo())
    if (!qNesneler.count(no) && k->nesne(no)) ayrilik.push_back("nesne " + std::to_string(no) + " yalnız bizde");
  return ayrilik;
}

TEST(Qpdf, HerDosyadaAyniOkuma) {
  deneme::GeciciKlasor klasor;
  std::vector<std::pair<std::string, fs::path>> dosyalar;
  // Each fixture is written to a temporary .pdf file so that qpdf can open it by path.
  for (const deneme::Fikstur& f : deneme::fiksturler()) {
    deneme::dosya_yaz(klasor / (f.ad + ".pdf"), f.bayt);
    dosyalar.emplace_back(f.ad, klasor / (f.ad + ".pdf"));
  }
  const fs::path gercek = fs::path(KOLVEX_KAYNAK_DIZINI) / "tests/pdf/dosyalar";
  for (const auto& e : fs::directory_iterator(gercek)) {
    if (e.path().extension() != ".pdf") continue;
    dosyalar.emplace_back(e.path().stem().string(), e.path());
    // The same file cut short, as an interrupted download leaves it.
    const std::string bayt = deneme::dosya_oku(e.path());
    const std::string ad = e.path().stem().string() + "_kesik";
    // The cut keeps size × 3 / 4 bytes, rounded down; for example, 1000 bytes become 750.
    deneme::dosya_yaz(klasor / (ad + ".pdf"), bayt.substr(0, bayt.size() * 3 / 4));
    dosyalar.emplace_back(ad, klasor / (ad + ".pdf"));
  }

  // This records the known disagreements that actually occurred, so stale entries can be found
  // after the loop.
  std::set<std::pair<std::string, std::string>> gorulen;
  for (const auto& [ad, yol] : dosyalar) {
    for (const std::string& a : karsilastir(yol)) {
      const Bilinen* b = nullptr;
      for (const Bilinen& x : kBilinenler)
        if (ad == x.dosya && a == x.ayrilik) b = &x;
      if (b) {
        gorulen.insert({ad, a});
      } else {
        // The test records the failure and keeps going, so every unlisted disagreement across all
        // files is reported in one run.
        ADD_FAILURE() << ad << ": " << a;
      }
    }
  }
  // Every listed disagreement must still happen; one that has gone away fails here.
  for (const Bilinen& b : kBilinenler)
    EXPECT_TRUE(gorulen.count({b.dosya, b.ayrilik})) << "no longer happens: " << b.dosya << ": " << b.ayrilik;
}

}  // namespace
}  // namespace kolvex::pdf
