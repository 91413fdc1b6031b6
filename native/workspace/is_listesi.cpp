/*
 * Keeps a flattened job list in the is_listesi and is_kucuk_resmi tables and answers list queries
 * from it. liste_satirini_yaz turns one job's JSON into a row with a prepared search text and name
 * sort key. isleri_sorgula first has Kutuphane complete missing rows. Then, in one read
 * transaction, it scans the light columns to count every filter, applies the search and the chosen
 * filter, sorts, and fetches the heavier columns only for the requested window before building the
 * JSON answer. The other functions read and store list settings, read a thumbnail address, and
 * apply bulk changes to job info with a notice.
 */
#include "workspace/is_listesi.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <map>

#include "common/turkce.h"
#include "common/uzunluk.h"
#include "imposition/tercihler.h"
#include "workspace/duzen_ozeti.h"
#include "workspace/is_no.h"
#include "workspace/kayit.h"
#include "workspace/tarihler.h"

namespace kolvex::workspace {

using nlohmann::json;
using Tur = Veritabani::Tur;

namespace {

// A name's index is cast straight to Suzgec or Sira, and the filter counts are indexed the same
// way, so these orders must follow the enums.
constexpr std::array<const char*, 5> kSuzgecler = {"tum", "bugun", "gec", "hafta", "sabit"};
constexpr std::array<const char*, 4> kSiralar = {"duzenleme", "teslim", "ad", "eklenme"};
constexpr std::array<const char*, 2> kGorunumler = {"liste", "kart"};
// Only jobs at least this large, for example 5 MiB or more, get a worded size in their row.
constexpr std::uint64_t kBoyutCipi = 5ULL * 1024 * 1024;

template <std::size_t N>
std::optional<std::size_t> sirasi(const std::array<const char*, N>& adlar, std::string_view ad) {
  for (std::size_t i = 0; i < N; ++i)
    if (ad == adlar[i]) return i;
  return std::nullopt;
}

std::string metin(const json& o, const char* k) {
  if (!o.is_object()) return {};
  auto it = o.find(k);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Numbers are read as double and truncated; a missing value or a non-number (including a bool)
// gives 0.
std::int64_t tamsayi(const json& o, const char* k) {
  if (!o.is_object()) return 0;
  auto it = o.find(k);
  return it != o.end() && it->is_number() ? static_cast<std::int64_t>(it->get<double>()) : 0;
}

bool teslim_edildi(const json& is) {
  auto it = is.find("teslimEdildi");
  // A job counts as delivered when the key is present and neither null nor false; a timestamp
  // counts.
  return it != is.end() && !it->is_null() && *it != json(false);
}

struct Satir {
  std::string id, ad, no, musteri, referans, arama, teslim, duzen;
  std::int64_t olusma = 0, duzenleme = 0, boyut = 0, sayfa = 0;
  bool sabit = false, teslimEdildi = false;
  // Zero means today and negative means overdue; it is empty when no due date could be read.
  std::optional<std::int64_t> gun;  // days until the due date
  std::optional<Gun> tarih;
  std::string siraAnahtari;
};

std::optional<json> deger(sqlite3* db, const char* anahtar) {
  Ifade s(db, "SELECT deger FROM degerler WHERE anahtar = ?");
  s.bagla(1, anahtar);
  if (!s.adim()) return std::nullopt;
  json j = json::parse(s.metin(0), nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::string secenek(sqlite3* db, const char* anahtar, auto adlar) {
  auto d = deger(db, anahtar);
  // A stored value that is missing, not a string, or not one of `adlar` falls back to the first
  // name.
  if (d && d->is_string() && sirasi(adlar, d->get<std::string>())) return d->get<std::string>();
  return adlar[0];
}

bool suzgecten_gecer(const Satir& s, Suzgec f, int haftaGunu) {
  if (f == Suzgec::tum) return true;
  if (f == Suzgec::sabit) return s.sabit;
  // Delivered jobs and jobs without a due date never pass the date filters.
  if (s.teslimEdildi || !s.gun) return false;
  std::int64_t d = *s.gun;
  if (f == Suzgec::bugun) return d == 0;
  if (f == Suzgec::gec) return d < 0;
  // The "hafta" filter takes days from today up to (7 - haftaGunu) % 7: with haftaGunu 5 that is
  // up to 2 days on, and with 0 or 7 it is today only.
  return d >= 0 && d <= (7 - haftaGunu) % 7;
}

// Whether the row passes the search: a text that reads as a job number passes that job only,
// any other is looked for in the search form of the name, customer, reference and number.
struct Arama {
  std::optional<std::string> no;
  std::string bicim;
  // The text is trimmed before the number check, so " 123 " is read the same as "123".
  explicit Arama(std::string_view metin) {
    while (!metin.empty() && std::isspace(static_cast<unsigned char>(metin.front()))) metin.remove_prefix(1);
    while (!metin.empty() && std::isspace(static_cast<unsigned char>(metin.back()))) metin.remove_suffix(1);
    no = okunan_is_no(metin);
    // For a number search `bicim` stays empty, because the row's number is compared instead.
    if (!no) bicim = arama_icin(metin);
  }
  static std::string arama_icin(std::string_view m) {
    std::string b = common::arama_bicimi(m);
    // '\x1f' separates the fields in the stored search text, so it is removed from every part; a
    // search therefore cannot match across two fields.
    std::erase(b, '\x1f');
    return b;
  }
  bool gecer(const Satir& s) const {
    if (no) return s.no == *no;
    return bicim.empty() || s.arama.find(bicim) != std::string::npos;
  }
};

void sirala(std::vector<Satir*>& l, Sira sira) {
  auto yeni = [](const Satir* a, const Satir* b) { return a->duzenleme > b->duzenleme; };
  // Group 0 holds dated rows not yet delivered, group 1 dated delivered rows, and group 2 rows
  // without a date.
  auto grup = [](const Satir* s) { return !s->tarih ? 2 : s->teslimEdildi ? 1 : 0; };
  // Pinned rows always come first. Rows that tie on the chosen order fall back to the latest edit,
  // and stable_sort keeps the scan order for full ties.
  std::stable_sort(l.begin(), l.end(), [&](const Satir* a, const Satir* b) {
    if (a->sabit != b->sabit) return a->sabit;
    switch (sira) {
      case Sira::ad:
        if (a->siraAnahtari != b->siraAnahtari) return a->siraAnahtari < b->siraAnahtari;
        break;
      case Sira::eklenme:
        if (a->olusma != b->olusma) return a->olusma > b->olusma;
        break;
      case Sira::teslim: {
        int ga = grup(a), gb = grup(b);
        if (ga != gb) return ga < gb;
        // Open jobs go soonest first, while delivered ones go latest date first. A row in group 0
        // or 1 has a date, so `gun` is set.
        if (ga == 0 && *a->gun != *b->gun) return *a->gun < *b->gun;
        if (ga == 1 && *a->gun != *b->gun) return *a->gun > *b->gun;
        break;
      }
      case Sira::duzenleme: break;
    }
    return yeni(a, b);
  });
}

// The layout summaries of one query by the stored facts: jobs share a few layouts, and writing
// a sheet size in Turkish notation is not cheap.
class Ozetler {
 public:
  Ozetler(common::Birim birim, std::vector<Kagit> kagitlar) : birim_(birim), kagitlar_(std::move(kagitlar)) {}
  const DuzenOzeti& ozet(const std::string& duzen) {
    auto it = ozetler_.find(duzen);
    // The stored layout text is the cache key; it is parsed without exceptions, once per distinct
    // text.
    if (it == ozetler_.end())
      it = ozetler_.emplace(duzen, duzen_ozeti(bilgi_oku(json::parse(duzen, nullptr, false)), birim_, kagitlar_)).first;
    return it->second;
  }

 private:
  common::Birim birim_;
  std::vector<Kagit> kagitlar_;
  std::map<std::string, DuzenOzeti, std::less<>> ozetler_;
};

json satir_json(const Satir& s, const Gun& bugun, std::int64_t simdi, Ozetler& ozetler) {
  Rozet r = teslim_rozeti(s.teslim, s.teslimEdildi, bugun);
  const DuzenOzeti& d = ozetler.ozet(s.duzen);
  json j = {{"id", s.id},
            {"name", s.ad},
            {"no", s.no},
            {"customer", s.musteri},
            {"reference", s.referans},
            {"pinned", s.sabit},
            {"teslimEdildi", s.teslimEdildi},
            {"teslim", s.teslim},
            {"teslimTarihi", s.tarih ? json(tarih_metni(*s.tarih)) : json(nullptr)},
            {"teslimEtiketi", s.tarih          ? tarih_etiketi(*s.tarih, bugun)
                              : r.tur == "yok" ? std::string()
                                               : s.teslim},
            {"rozet", {{"metin", r.metin}, {"ikinci", r.ikinci}, {"tur", r.tur}}},
            {"duzen", {{"tur", d.tur}, {"kisa", d.kisa}, {"ozet", d.ozet}, {"secilmedi", d.secilmedi}}},
            {"duzenleme", duzenleme_zamani(s.duzenleme, simdi)},
            {"sayfa", s.sayfa},
            {"boyut", s.boyut}};
  if (static_cast<std::uint64_t>(s.boyut) >= kBoyutCipi)
    j["boyutYazisi"] = saklama_boyutu(static_cast<std::uint64_t>(s.boyut));
  return j;
}

// The menu's date shortcuts: today, tomorrow, the next Friday and the next Monday (1 to 7 days on).
json tarih_kisayollari(const Gun& bugun) {
  std::int64_t b = gun_sirasi(bugun);
  int hg = haftanin_gunu(bugun);
  // The result is always 1 to 7 days ahead: with hg 4 and target 5 it is (1 + 6) % 7 + 1 = 1, and
  // with hg 5 and target 5 it is 7, a week on.
  auto sonraki = [&](int hedef) { return b + ((hedef - hg + 6) % 7) + 1; };
  Gun cuma = sirali_gun(sonraki(5)), pazartesi = sirali_gun(sonraki(1));
  return json::array({{{"ad", "Bugün"}, {"tarih", tarih_metni(bugun)}},
                      {{"ad", "Yarın"}, {"tarih", tarih_metni(sirali_gun(b + 1))}},
                      {{"ad", "Cuma · " + gun_ay(cuma)}, {"tarih", tarih_metni(cuma)}},
                      {{"ad", "Gelecek pazartesi · " + gun_ay(pazartesi)}, {"tarih", tarih_metni(pazartesi)}}});
}

}  // namespace

std::optional<Suzgec> suzgec_oku(std::string_view ad) {
  auto i = sirasi(kSuzgecler, ad);
  // An unknown name gives nothing rather than a default.
  return i ? std::optional(static_cast<Suzgec>(*i)) : std::nullopt;
}

std::optional<Sira> sira_oku(std::string_view ad) {
  auto i = sirasi(kSiralar, ad);
  return i ? std::optional(static_cast<Sira>(*i)) : std::nullopt;
}

void liste_satirini_yaz(sqlite3* db, std::string_view id, const json& is) {
  const json bos = json::object();
  // A missing or non-object info or source is read as an empty object.
  const json& info = is.contains("info") && is["info"].is_object() ? is["info"] : bos;
  const json& kaynak = is.contains("source") && is["source"].is_object() ? is["source"] : bos;
  std::string ad = metin(is, "name"), no = metin(is, "no"), musteri = metin(info, "customer"),
              referans = metin(info, "reference");
  std::string rakamlar;
  // A digits-only copy of the number lets a search for the bare digits match a number written with
  // separators.
  for (char c : no)
    if (c >= '0' && c <= '9') rakamlar += c;
  std::string arama;
  // Each field's search form is followed by '\x1f', the separator that Arama strips from searches.
  for (const std::string* p : {&ad, &musteri, &referans, &no, &rakamlar}) arama += Arama::arama_icin(*p) + '\x1f';
  const json& resimler = kaynak.contains("thumbnails") ? kaynak["thumbnails"] : json();
  const json& ilk = resimler.is_array() && !resimler.empty() ? resimler[0] : json();
  Ifade s(db,
          "INSERT OR REPLACE INTO is_listesi (id, ad, no, musteri, referans, arama, olusma, duzenleme, sabit, teslim, "
          "teslim_edildi, boyut, sayfa, duzen, sira_anahtari) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.bagla(1, id).bagla(2, ad).bagla(3, no).bagla(4, musteri).bagla(5, referans).bagla(6, arama);
  s.bagla(7, zaman(is, "created"))
      .bagla(8, son_degisiklik(is))
      .bagla(9, std::int64_t{is.value("pinned", json()) == json(true)});
  s.bagla(10, metin(info, "teslim"));
  if (teslim_edildi(is)) {
    // A delivered mark without a numeric time (such as true) reads as 0, so at least 1 is stored.
    // The query checks only IS NOT NULL.
    s.bagla(11, std::max<std::int64_t>(1, tamsayi(is, "teslimEdildi")));
  } else {
    // NULL marks a job that is not delivered.
    s.bagla_bos(11);
  }
  s.bagla(12, tamsayi(kaynak, "boyut")).bagla(13, tamsayi(kaynak, "pageCount"));
  s.bagla(14, bilgi_json(duzen_bilgisi(acik_ayarlar(is))).dump());
  s.bagla_blob(15, common::tr_sira_anahtari(ad));
  s.calistir();
  // Only a string first thumbnail is kept; otherwise any old thumbnail row of the job is deleted.
  if (ilk.is_string()) {
    Ifade(db, "INSERT OR REPLACE INTO is_kucuk_resmi (id, adres) VALUES (?, ?)")
        .bagla(1, id)
        .bagla(2, ilk.get<std::string>())
        .calistir();
  } else {
    Ifade(db, "DELETE FROM is_kucuk_resmi WHERE id = ?").bagla(1, id).calistir();
  }
}

common::Sonuc<json> isleri_sorgula(Kutuphane& k, const ListeSorgusu& q) {
  if (auto t = k.liste_satirlarini_tamamla(); !t) return common::Basarisiz{t.hata()};
  // A query time of 0 means the current time.
  std::int64_t simdi = q.simdi ? q.simdi : simdi_ms();
  Gun bugun = yerel_an(simdi).gun;
  std::int64_t bugunSira = gun_sirasi(bugun);
  Arama arama(q.arama);
  std::deque<Satir> satirlar;  // the shown rows point into it: it never moves them
  std::vector<Satir*> gosterilen;
  std::string siraAdi, gorunum;
  bool ipucuKapali = false;
  common::Birim birim = common::Birim::mm;
  std::vector<Kagit> kagitlar = builtinPaperSizes();
  std::vector<Kagit> kayitli = savedPaperSizes(k);
  kagitlar.insert(kagitlar.end(), kayitli.begin(), kayitli.end());
  std::array<std::size_t, 5> sayilar{};
  auto okundu = k.vt().islem(Tur::Okuma, [&](sqlite3* db) {
    // A sort order given in the query wins over the stored one. siraAdi comes from kSiralar either
    // way, so sira_oku below always finds it.
    siraAdi = q.sira ? kSiralar[static_cast<std::size_t>(*q.sira)] : secenek(db, kSiraAnahtari, kSiralar);
    Sira sira = *sira_oku(siraAdi);
    int haftaGunu = haftanin_gunu(bugun);
    // One pass over the light columns: every row counts for the filters; the search runs in the
    // database, so the search texts are never copied out. The worded columns are read below for
    // the window only.
    Ifade s(db,
            "SELECT id, sabit, teslim, teslim_edildi IS NOT NULL, olusma, duzenleme, "
            "CASE WHEN ?1 IS NOT NULL THEN no = ?1 ELSE instr(arama, ?2) > 0 END, "
            "CASE WHEN ?3 THEN sira_anahtari END FROM is_listesi");
    // When the search reads as a job number, ?1 is bound and the match is exact; otherwise it is
    // NULL and the search form is looked for with instr.
    if (arama.no) {
      s.bagla(1, *arama.no);
    } else {
      s.bagla_bos(1);
    }
    // The name sort key is selected only when sorting by name.
    s.bagla(2, arama.bicim).bagla(3, std::int64_t{sira == Sira::ad});
    while (s.adim()) {
      Satir r;
      // Index 0 counts every row; the other counts ignore both the search and the chosen filter.
      ++sayilar[0];
      r.sabit = s.sayi(1) != 0;
      r.teslim = s.metin(2);
      r.teslimEdildi = s.sayi(3) != 0;
      if (!r.teslim.empty()) r.tarih = teslim_tarihi(r.teslim, bugun);
      if (r.tarih) r.gun = gun_sirasi(*r.tarih) - bugunSira;
      for (std::size_t f = 1; f < sayilar.size(); ++f)
        sayilar[f] += suzgecten_gecer(r, static_cast<Suzgec>(f), haftaGunu);
      // Rows that fail the search or the chosen filter are counted but not kept.
      if (s.sayi(6) == 0 || !suzgecten_gecer(r, q.suzgec, haftaGunu)) continue;
      r.id = s.metin(0);
      r.olusma = s.sayi(4);
      r.duzenleme = s.sayi(5);
      if (sira == Sira::ad) r.siraAnahtari = s.metin(7);
      satirlar.push_back(std::move(r));
    }
    gorunum = secenek(db, kGorunumAnahtari, kGorunumler);
    auto ipucu = deger(db, kIpucuAnahtari);
    // The hint counts as closed only when the stored value is the string "1".
    ipucuKapali = ipucu && *ipucu == json("1");
    auto tercihler = imposition::readPreferences(deger(db, "kolvex-preferences").value_or(json()));
    // An unknown or missing unit leaves millimetres.
    if (auto b = common::birim_oku(tercihler.value("birim", std::string("mm")))) birim = *b;
    for (Satir& r : satirlar) gosterilen.push_back(&r);
    sirala(gosterilen, sira);
    // The window's rows with what they show.
    Ifade tam(db, "SELECT ad, no, musteri, referans, boyut, sayfa, duzen FROM is_listesi WHERE id = ?");
    // The window is [bas, son). With 100 rows, bas 90 and adet 20, son is 100 and rows 90–99 are
    // filled; with bas 120 none are. Capping adet at the row count keeps bas + adet from
    // overflowing.
    std::size_t son = std::min(gosterilen.size(), q.bas + std::min(q.adet, gosterilen.size()));
    for (std::size_t i = std::min(q.bas, son); i < son; ++i) {
      Satir& r = *gosterilen[i];
      tam.sifirla();
      tam.bagla(1, r.id);
      // A row that has vanished since the scan keeps only its light fields.
      if (!tam.adim()) continue;
      r.ad = tam.metin(0);
      r.no = tam.metin(1);
      r.musteri = tam.metin(2);
      r.referans = tam.metin(3);
      r.boyut = tam.sayi(4);
      r.sayfa = tam.sayi(5);
      r.duzen = tam.metin(6);
    }
  });
  if (!okundu) return common::Basarisiz{vt_iletisi("Kayıtlı işler okunamadı", okundu.hata())};

  // The ids go as one text, a line each: ten thousand of them as JSON strings cost more than the
  // whole rest of the answer.
  std::string idler;
  idler.reserve(gosterilen.size() * 37);
  json sabitler = json::array(), teslimEdilenler = json::array();
  json isler = json::array();
  Ozetler ozetler(birim, std::move(kagitlar));
  // This is the same window as inside the transaction, so exactly the filled rows are turned into
  // JSON.
  std::size_t son = std::min(gosterilen.size(), q.bas + std::min(q.adet, gosterilen.size()));
  for (std::size_t i = 0; i < gosterilen.size(); ++i) {
    const Satir& r = *gosterilen[i];
    if (i) idler += '\n';
    idler += r.id;
    if (r.sabit) sabitler.push_back(r.id);
    if (r.teslimEdildi) teslimEdilenler.push_back(r.id);
    // Every shown id is listed, but full JSON is built only for the window.
    if (i >= q.bas && i < son) isler.push_back(satir_json(r, bugun, simdi, ozetler));
  }
  json sayi = json::object();
  for (std::size_t f = 1; f < sayilar.size(); ++f) sayi[kSuzgecler[f]] = sayilar[f];
  return json{{"idler", std::move(idler)},
              {"sabitler", std::move(sabitler)},
              {"teslimEdilenler", std::move(teslimEdilenler)},
              {"bas", std::min(q.bas, gosterilen.size())},
              {"isler", std::move(isler)},
              {"toplam", sayilar[0]},
              {"sayilar", std::move(sayi)},
              {"sira", siraAdi},
              {"gorunum", gorunum},
              {"ipucuKapali", ipucuKapali},
              {"baslikTarihi", baslik_tarihi(bugun)},
              {"tarihKisayollari", tarih_kisayollari(bugun)}};
}

common::Sonuc<std::optional<std::string>> kucuk_resmi_oku(Kutuphane& k, std::string_view id) {
  auto r = k.vt().islem(Tur::Okuma, [&](sqlite3* db) -> std::optional<std::string> {
    Ifade s(db, "SELECT adres FROM is_kucuk_resmi WHERE id = ?");
    s.bagla(1, id);
    // Nothing when the job has no thumbnail row; database errors become a failure below.
    if (!s.adim()) return std::nullopt;
    return s.metin(0);
  });
  if (!r) return common::Basarisiz{vt_iletisi("Kayıtlı işler okunamadı", r.hata())};
  return std::move(*r);
}

common::Sonuc<void> liste_ayarini_yaz(Kutuphane& k, std::optional<std::string> sira, std::optional<std::string> gorunum,
                                      std::optional<bool> ipucuKapali) {
  // All the values are checked before any is written, so an invalid one writes nothing. A failed
  // write stops the remaining ones.
  if ((sira && !sira_oku(*sira)) || (gorunum && !sirasi(kGorunumler, *gorunum)))
    return common::Basarisiz{"Geçersiz liste ayarı."};
  if (sira)
    if (auto s = k.deger_yaz(kSiraAnahtari, *sira); !s) return s;
  if (gorunum)
    if (auto s = k.deger_yaz(kGorunumAnahtari, *gorunum); !s) return s;
  // Reopening the hint deletes the key instead of storing another value.
  if (ipucuKapali) return *ipucuKapali ? k.deger_yaz(kIpucuAnahtari, "1") : k.deger_sil(kIpucuAnahtari);
  return {};
}

common::Sonuc<Degistirme> isleri_degistir(Kutuphane& k, const std::vector<std::string>& idler,
                                          const BilgiDegisikligi& d, std::int64_t simdi) {
  Gun bugun = yerel_an(simdi).gun;
  auto degisen = k.kayitlari_degistir(
      idler,
      [&](json& is) {
        if (d.ad) is["name"] = *d.ad;
        if (d.sabit) is["pinned"] = *d.sabit;
        if (d.teslimEdildi) {
          if (*d.teslimEdildi) {
            // The delivered mark is the change time.
            is["teslimEdildi"] = simdi;
          } else {
            is.erase("teslimEdildi");
          }
        }
        // info is made an object before any of its fields are set.
        if (!is.contains("info") || !is["info"].is_object()) is["info"] = json::object();
        if (d.teslim) is["info"]["teslim"] = *d.teslim;
        if (d.info)
          for (const char* a : {"customer", "reference", "notes", "kagit", "makine", "teslim"})
            is["info"][a] = metin(*d.info, a);
      },
      simdi);
  if (!degisen) return common::Basarisiz{degisen.hata()};
  Degistirme c;
  for (json& is : *degisen) {
    json ozet = {{"id", is["id"]},         {"name", is.value("name", "")}, {"info", is["info"]},
                 {"pinned", is["pinned"]}, {"updated", is["updated"]},     {"surum", is["surum"]}};
    if (teslim_edildi(is)) ozet["teslimEdildi"] = is["teslimEdildi"];
    c.isler.push_back(std::move(ozet));
  }
  // Later notices overwrite earlier ones: an info change wins over a due date, which wins over
  // delivered, which wins over pinned.
  if (d.sabit) c.bildirim = *d.sabit ? "Sabitlendi; listenin en üstünde durur." : "Sabitleme kaldırıldı.";
  if (d.teslimEdildi)
    c.bildirim = *d.teslimEdildi ? "Teslim edildi olarak işaretlendi." : "Teslim edildi işareti kaldırıldı.";
  if (d.teslim) {
    auto t = teslim_tarihi(*d.teslim, bugun);
    c.bildirim =
        d.teslim->empty() ? "Teslim tarihi kaldırıldı." : "Teslim: " + (t ? tarih_etiketi(*t, bugun) : *d.teslim);
  }
  if (d.info) c.bildirim = "İş bilgileri kaydedildi.";
  return c;
}

}  // namespace kolvex::workspace
