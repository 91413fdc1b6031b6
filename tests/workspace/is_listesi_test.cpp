// The jobs list: due dates and their badges, the layout summary, and the list query over a real
// library (search, filters with their counts, sorts, changes of several jobs).
#include <gtest/gtest.h>

#include <ctime>

#include "common/turkce.h"
#include "workspace/duzen_ozeti.h"
#include "workspace/is_listesi.h"
#include "workspace/is_no.h"
#include "workspace/ortak.h"
#include "workspace/tarihler.h"

namespace kolvex::workspace {
namespace {

// Local time of a day and clock, in milliseconds.
std::int64_t yerel(int y, int a, int g, int saat = 12, int dakika = 0) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = a - 1;
  t.tm_mday = g;
  t.tm_hour = saat;
  t.tm_min = dakika;
  t.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
}

// teslim_tarihi reads a due day from text, with 20 September 2025 as the reference day. A day and
// month without a year take the year that puts the date no more than 182 days back. So "5.3" gives
// 2026, because 5 March 2025 is 199 days back, while "1.4" stays in 2025. A two-digit year such as
// 26 becomes 2026. Impossible days such as 30 February, or 29 February 2027, give no date.
TEST(TeslimTarihi, MetindenOkunur) {
  const Gun eylul20{2025, 9, 20};
  struct Durum {
    const char* metin;
    std::optional<Gun> beklenen;
  };
  for (const Durum& d : std::vector<Durum>{
           {"2026-03-05", Gun{2026, 3, 5}},
           {" 2026-3-5T10:00 ", Gun{2026, 3, 5}},
           {"2026-03-05 öğlen", Gun{2026, 3, 5}},
           {"2026-02-30", std::nullopt},
           {"5.3", Gun{2026, 3, 5}},  // 5 March 2025 lies more than 182 days back
           {"25.9", Gun{2025, 9, 25}},
           {"1.4", Gun{2025, 4, 1}},  // 172 days back: still this year
           {"31.2", std::nullopt},
           {"05/03/26", Gun{2026, 3, 5}},
           {"5-3-2027.", Gun{2027, 3, 5}},
           {"5.3.2026 sabah", Gun{2026, 3, 5}},
           {"5.3/2026", std::nullopt},
           {"5.3.202", std::nullopt},
           {"5.3x", std::nullopt},
           {"29.2.2028", Gun{2028, 2, 29}},
           {"29.2.2027", std::nullopt},
           {"cuma", std::nullopt},
           {"", std::nullopt},
       }) {
    // Streaming the input makes a failing row name itself among the many cases.
    EXPECT_EQ(teslim_tarihi(d.metin, eylul20), d.beklenen) << d.metin;
  }
}

TEST(TeslimTarihi, RozetlerVeYazilar) {
  // With "today" fixed at 4 March 2026, "2.3" is two days late and "5.3" is tomorrow. A date in a
  // later year also shows its year.
  const Gun bugun{2026, 3, 4};  // a Wednesday
  struct Durum {
    const char* teslim;
    bool edildi;
    Rozet beklenen;
  };
  // Empty text has kind "yok". Text that reads as no valid date, including the impossible "31.2",
  // is shown as written with kind "metin". A delivered job always says so, and its second text
  // keeps the date, or the raw text when there is no date.
  for (const Durum& d : std::vector<Durum>{
           {"", false, {"Tarih yok", "", "yok"}},
           {"haftaya", false, {"haftaya", "", "metin"}},
           {"31.2", false, {"31.2", "", "metin"}},
           {"2.3", false, {"2 gün gecikti", "Pzt 2 Mar", "gecikti"}},
           {"4.3", false, {"Bugün", "", "bugun"}},
           {"5.3", false, {"Yarın", "", "yarin"}},
           {"10.3.2026", false, {"Sal 10 Mar", "", "tarih"}},
           {"10.1.2027", false, {"Paz 10 Oca 2027", "", "tarih"}},
           {"2.3", true, {"Teslim edildi", "Pzt 2 Mar", "teslim"}},
           {"öğlene", true, {"Teslim edildi", "öğlene", "teslim"}},
       }) {
    Rozet r = teslim_rozeti(d.teslim, d.edildi, bugun);
    // Tying all three fields checks the whole badge in one comparison, so a mismatch prints every
    // field.
    EXPECT_EQ(std::tie(r.metin, r.ikinci, r.tur), std::tie(d.beklenen.metin, d.beklenen.ikinci, d.beklenen.tur))
        << d.teslim;
  }
  EXPECT_EQ(baslik_tarihi(bugun), "Çarşamba, 4 Mart");
  EXPECT_EQ(tarih_metni(Gun{2026, 3, 4}), "04.03.2026");
  // This is the moment "now" for the edit-time texts below: 15:00 on the same Wednesday.
  std::int64_t simdi = yerel(2026, 3, 4, 15, 0);
  // A same-day edit gives "Bugün" with the clock, and the previous calendar day gives "Dün". An
  // earlier day this year gives day, month and clock. A day in an earlier year gives the year
  // instead of the clock.
  EXPECT_EQ(duzenleme_zamani(yerel(2026, 3, 4, 9, 5), simdi), "Bugün 09:05");
  EXPECT_EQ(duzenleme_zamani(yerel(2026, 3, 3, 23, 59), simdi), "Dün 23:59");
  EXPECT_EQ(duzenleme_zamani(yerel(2026, 1, 15, 8, 0), simdi), "15 Oca 08:00");
  EXPECT_EQ(duzenleme_zamani(yerel(2025, 12, 31, 8, 0), simdi), "31 Ara 2025");
}

TEST(DuzenOzeti, TurVeOzet) {
  auto kagitlar = builtinPaperSizes();
  // This extra paper lets the 500×350 sheet below be named by it, which shows that paper matching
  // ignores orientation, as 450×320 matching SRA3 also does.
  kagitlar.push_back({"Kuşe 35×50", 350, 500, ""});
  struct Durum {
    json ayarlar;
    common::Birim birim;
    const char *tur, *kisa, *ozet;
  };
  // Mode picks the kind and short label, while an "isTipi" of sticker overrides a multi mode. The
  // summary joins either the grid (cols×rows) or a page or picture count from "order" with the
  // paper name. When no paper matches, the summary uses the size in the chosen unit with a decimal
  // comma, as in 33,0 × 48,0 cm. Duplex, variable data and spine add their own words. Note that
  // 320.004 still matches SRA3, and that crossfold adds no duplex word.
  for (const Durum& d : std::vector<Durum>{
           {{{"mode", "none"}, {"sw", 210}, {"sh", 297}, {"order", {1, 2}}},
            common::Birim::mm,
            "Düzen seçilmedi",
            "",
            "2 sayfa · A4"},
           {{{"mode", "multi"}, {"sw", 450}, {"sh", 320}, {"cols", 4}, {"rows", 2}, {"duplex", true}, {"order", {1}}},
            common::Birim::mm,
            "Sayfada çok",
            "Çok",
            "4×2 · SRA3 · ön/arka"},
           {{{"mode", "single"}, {"sw", 500}, {"sh", 350}, {"vdp", {{"enabled", true}}}},
            common::Birim::mm,
            "Sayfada tek",
            "Tek",
            "Kuşe 35×50 · değişken veri"},
           {{{"mode", "booklet"}, {"sw", 330}, {"sh", 480}, {"spine", {{"enabled", true}}}, {"order", {1, 2, 3, 4}}},
            common::Birim::cm,
            "Kitapçık",
            "Kitapçık",
            "4 sayfa · 33,0 × 48,0 cm · sırtlı"},
           {{{"mode", "crossfold"}, {"sw", 297}, {"sh", 420}, {"duplex", true}, {"order", {1, 2}}},
            common::Birim::mm,
            "Fransız katlaması",
            "Fransız",
            "2 sayfa · A3"},
           {{{"mode", "multi"}, {"isTipi", "sticker"}, {"sw", 320.004}, {"sh", 450}, {"order", {1, 2, 3}}},
            common::Birim::mm,
            "Sticker dizimi",
            "Sticker",
            "3 resim · SRA3"},
       }) {
    // The layout goes through duzen_bilgisi, its JSON form and back through bilgi_oku before it is
    // summarised, so the summary is checked on what a stored row would read back.
    DuzenOzeti o = duzen_ozeti(bilgi_oku(bilgi_json(duzen_bilgisi(d.ayarlar))), d.birim, kagitlar);
    EXPECT_EQ(o.tur, d.tur) << d.ayarlar;
    EXPECT_EQ(o.kisa, d.kisa) << d.ayarlar;
    EXPECT_EQ(o.ozet, d.ozet) << d.ayarlar;
  }
}

TEST(IsListesiAramasi, TurkceBicimVeIsNo) {
  // Both dotted and dotless I, and the other Turkish letters, fold to lower-case ASCII, so a
  // search typed either way matches.
  EXPECT_EQ(common::arama_bicimi("IŞIK İnşaat ÇAĞ"), "isik insaat cag");
  EXPECT_EQ(common::arama_bicimi("Ünlü Öğün"), "unlu ogun");
  // The sort key compares digit runs as numbers (9 before 10), ignores case, and follows the
  // Turkish alphabet: c before ç, and ı before i.
  EXPECT_LT(common::tr_sira_anahtari("Broşür 9"), common::tr_sira_anahtari("broşür 10"));
  EXPECT_LT(common::tr_sira_anahtari("cam"), common::tr_sira_anahtari("çay"));
  EXPECT_LT(common::tr_sira_anahtari("ıslak"), common::tr_sira_anahtari("incir"));
  struct Durum {
    const char* metin;
    std::optional<std::string> no;
  };
  // A job number is a four-digit year and a number, written with a dash, a slash or no separator.
  // "202600420003" yields 2026-0042. There is no result for a bare number, or when more digits run
  // on before the year or after the number.
  for (const Durum& d : std::vector<Durum>{{"2026-0007", "2026-0007"},
                                           {"20260007", "2026-0007"},
                                           {"iş 2026/12345", "2026-12345"},
                                           {"202600420003", "2026-0042"},
                                           {"0007", std::nullopt},
                                           {"12026-0007", std::nullopt},
                                           {"2026-0007123", std::nullopt}}) {
    EXPECT_EQ(okunan_is_no(d.metin), d.no) << d.metin;
  }
}

class IsListesiTesti : public KutuphaneTesti {
 protected:
  // Wednesday 4 March 2026, afternoon.
  std::int64_t simdi = yerel(2026, 3, 4, 15);

  // Extra fields overwrite top-level keys of the job made by is_koy. The record is then saved one
  // millisecond after creation, so the change times follow creation order until a later change.
  json is_ekle(const std::string& id, const std::string& ad, std::int64_t olusma, json ek = json::object()) {
    json is = is_koy(id, ad, olusma);
    for (auto it = ek.begin(); it != ek.end(); ++it) is[it.key()] = it.value();
    auto y = k.saveJobRecordOnly(is, olusma + 1, std::nullopt);
    EXPECT_TRUE(y) << (y ? "" : y.hata());
    return is;
  }
  // An "an" of zero stands for the fixture's simdi, so most calls need no time.
  std::vector<std::string> gosterilen(const std::string& arama, Suzgec f = Suzgec::tum,
                                      std::optional<Sira> sira = Sira::duzenleme, std::int64_t an = 0) {
    auto l = isleri_sorgula(k, {arama, f, sira, an ? an : simdi});
    EXPECT_TRUE(l) << (l ? "" : l.hata());
    // A failed query returns no ids, so the caller's comparison fails after the error has been
    // reported, rather than reading a missing value.
    return l ? satirlar((*l)["idler"]) : std::vector<std::string>{};
  }
  // This splits the newline-joined "idler" text into ids. For "a\nb" the first pass cuts at 1 to
  // give "a". The second finds no newline, so npos is clamped to 3 and the pass gives "b". Then
  // bas becomes 4 and the loop stops.
  static std::vector<std::string> satirlar(const json& metin) {
    std::vector<std::string> idler;
    std::string m = metin;
    // An empty text yields no ids rather than one empty id.
    for (std::size_t bas = 0; !m.empty() && bas <= m.size();) {
      std::size_t son = std::min(m.find('\n', bas), m.size());
      idler.push_back(m.substr(bas, son - bas));
      bas = son + 1;
    }
    return idler;
  }
  // Leaving the sort unset lets the stored list setting decide it, which SiraVeGorunumSaklanir
  // relies on.
  json sorgu(std::optional<Sira> sira = std::nullopt) { return *isleri_sorgula(k, {"", Suzgec::tum, sira, simdi}); }
};

TEST_F(IsListesiTesti, AramaSuzgecVeSira) {
  std::int64_t t = yerel(2026, 3, 1);
  auto bilgi = [](const char* musteri, const char* teslim) {
    return json{{"info", {{"customer", musteri}, {"reference", ""}, {"teslim", teslim}}}};
  };
  // The jobs are created a second apart from 1 March. In that order they get the numbers 2026-0001
  // to 2026-0006, so "a" holds 2026-0001 and "b" holds 2026-0002.
  is_ekle("a", "Işık broşürü.pdf", t, bilgi("Şahin Matbaa", "4.3"));      // today
  is_ekle("b", "Kartvizit 10.pdf", t + 1000, bilgi("İLKER Ltd", "2.3"));  // 2 days late
  is_ekle("c", "kartvizit 9.pdf", t + 2000, bilgi("", "8.3"));            // Sunday
  is_ekle("d", "Afiş 2026-0001 tekrar.pdf", t + 3000, bilgi("", "9.3"));  // next Monday
  is_ekle("e", "Çanta.pdf", t + 4000, bilgi("Öz", "1.3"));                // delivered
  is_ekle("f", "Zarf.pdf", t + 5000, bilgi("", "yarın öğlen"));
  // Marking "e" delivered at t+6000 makes it the latest-changed unpinned job.
  ASSERT_TRUE(k.kayitlari_degistir(
      {"e"}, [](json& is) { is["teslimEdildi"] = 1; }, t + 6000));
  // "f" is pinned with a change time earlier than its own save. Its first place in every sort
  // below therefore comes from the pin, not from recency.
  ASSERT_TRUE(k.kayitlari_degistir(
      {"f"}, [](json& is) { is["pinned"] = true; }, t + 500));

  using V = std::vector<std::string>;
  struct Durum {
    const char* arama;
    Suzgec f;
    Sira sira;
    V beklenen;
  };
  // A number-shaped search matches the job number rather than the name, while "0001" alone matches
  // as text in d's name and in a's number. With a whitespace-only search, "gec" keeps only "b",
  // because "e" is past due but delivered. The week runs from Wednesday to Sunday, so Monday's "d"
  // is left out. Sorting by name follows the Turkish order: Afiş, Çanta, Işık, then 9 before 10.
  // Sorting by due date puts the delivered job last.
  for (const Durum& d : std::vector<Durum>{
           {"", Suzgec::tum, Sira::duzenleme, {"f", "e", "d", "c", "b", "a"}},
           {"ışık", Suzgec::tum, Sira::duzenleme, {"a"}},
           {"ISIK", Suzgec::tum, Sira::duzenleme, {"a"}},
           {"şahin", Suzgec::tum, Sira::duzenleme, {"a"}},
           {"ilker", Suzgec::tum, Sira::duzenleme, {"b"}},
           {"2026-0001", Suzgec::tum, Sira::duzenleme, {"a"}},  // the number, not the name of d
           {"0001", Suzgec::tum, Sira::duzenleme, {"d", "a"}},
           {"20260002", Suzgec::tum, Sira::duzenleme, {"b"}},
           {"  ", Suzgec::gec, Sira::duzenleme, {"b"}},
           {"", Suzgec::bugun, Sira::duzenleme, {"a"}},
           {"", Suzgec::hafta, Sira::duzenleme, {"c", "a"}},
           {"", Suzgec::sabit, Sira::duzenleme, {"f"}},
           {"", Suzgec::tum, Sira::ad, {"f", "d", "e", "a", "c", "b"}},
           {"", Suzgec::tum, Sira::eklenme, {"f", "e", "d", "c", "b", "a"}},
           {"", Suzgec::tum, Sira::teslim, {"f", "b", "a", "c", "d", "e"}},
       }) {
    EXPECT_EQ(gosterilen(d.arama, d.f, d.sira), d.beklenen)
        << d.arama << " " << static_cast<int>(d.f) << static_cast<int>(d.sira);
  }
  // On a Sunday "Bu hafta" is today only.
  EXPECT_EQ(gosterilen("", Suzgec::hafta, Sira::duzenleme, yerel(2026, 3, 8, 10)), V{"c"});

  json l = sorgu();
  // Each count matches the length of the list that filter gave above.
  EXPECT_EQ(l["sayilar"], json::parse(R"({"bugun": 1, "gec": 1, "hafta": 2, "sabit": 1})"));
  EXPECT_EQ(l["toplam"], 6);
  EXPECT_EQ(l["baslikTarihi"], "Çarşamba, 4 Mart");
  // The due-date shortcuts are named by weekday and date. Index 2 is this Friday and index 3 is
  // the Monday after this week.
  EXPECT_EQ(l["tarihKisayollari"][2], json({{"ad", "Cuma · 6 Mar"}, {"tarih", "06.03.2026"}}));
  EXPECT_EQ(l["tarihKisayollari"][3], json({{"ad", "Gelecek pazartesi · 9 Mar"}, {"tarih", "09.03.2026"}}));
  // In the default change order f, e, d, c, b, a, index 4 is "b".
  const json& b = l["isler"][4];
  EXPECT_EQ(b["rozet"], json({{"metin", "2 gün gecikti"}, {"ikinci", "Pzt 2 Mar"}, {"tur", "gecikti"}}));
  // A job with no layout settings is flagged as unselected, with a page count of 2 and A4.
  EXPECT_EQ(b["duzen"],
            json({{"tur", "Düzen seçilmedi"}, {"kisa", ""}, {"ozet", "2 sayfa · A4"}, {"secilmedi", true}}));
  EXPECT_EQ(b["no"], "2026-0002");
  EXPECT_EQ(b["customer"], "İLKER Ltd");
  EXPECT_FALSE(b.contains("boyutYazisi"));  // a small PDF has no size chip
}

// A database whose rows were written before they kept the name's sort key gets the keys when it
// is opened, and sorts by name as a new one does.
TEST_F(IsListesiTesti, EskiVeritabanindaAdSirasiAnahtarlariDoldurulur) {
  std::int64_t t = yerel(2026, 3, 1);
  char id = 'a';
  // Each job is created one second after the previous one, because t grows before each call.
  for (const char* ad : {"çay.pdf", "Broşür 10.pdf", "cam.pdf", "Broşür 9.pdf", "Işık.pdf", "ince.pdf"})
    is_ekle(std::string(1, id++), ad, t += 1000);
  // Names in order: Broşür 9, Broşür 10, cam, çay, Işık, ince.
  const std::vector<std::string> sirali = {"d", "b", "c", "a", "e", "f"};
  ASSERT_EQ(gosterilen("", Suzgec::tum, Sira::ad), sirali);
  // Dropping the key column and setting user_version to 4 makes the file look like an older
  // database to the next open.
  ASSERT_TRUE(k.vt().islem(Veritabani::Tur::Yazma, [](sqlite3* db) {
    sql_calistir(db, "ALTER TABLE is_listesi DROP COLUMN sira_anahtari; PRAGMA user_version = 4");
  }));
  // A second library opened on the same files goes through opening again, which must refill the
  // dropped keys.
  Kutuphane eski(veri.yol());
  auto l = isleri_sorgula(eski, {"", Suzgec::tum, Sira::ad, simdi});
  ASSERT_TRUE(l) << l.hata();
  EXPECT_EQ(satirlar((*l)["idler"]), sirali);
}

TEST_F(IsListesiTesti, YalnizIstenenPencereYazilir) {
  std::int64_t t = yerel(2026, 3, 1);
  // Jobs "a" to "e" are created a second apart, each named "İş" followed by its index.
  for (int i = 0; i < 5; ++i)
    is_ekle(std::string(1, static_cast<char>('a' + i)), "İş " + std::to_string(i), t + i * 1000);
  ASSERT_TRUE(k.kayitlari_degistir(
      {"b"}, [](json& is) { is["pinned"] = true; }, t + 9000));
  ASSERT_TRUE(k.kayitlari_degistir(
      {"c"}, [](json& is) { is["teslimEdildi"] = 1; }, t + 500));
  // In adding order, newest first, pinned "b" leads and delivered "c" keeps its place, which gives
  // b, e, d, c, a.
  ListeSorgusu q{"", Suzgec::tum, Sira::eklenme, simdi};
  // The window starts at the second shown job and takes two, so it holds "e" and "d" ("İş 3").
  q.bas = 1;
  q.adet = 2;
  json l = *isleri_sorgula(k, q);
  EXPECT_EQ(satirlar(l["idler"]), (std::vector<std::string>{"b", "e", "d", "c", "a"}));
  EXPECT_EQ(l["bas"], 1);
  ASSERT_EQ(l["isler"].size(), 2u);
  EXPECT_EQ(l["isler"][0]["id"], "e");
  EXPECT_EQ(l["isler"][1]["name"], "İş 3");
  EXPECT_EQ(l["sabitler"], json::array({"b"}));
  EXPECT_EQ(l["teslimEdilenler"], json::array({"c"}));
  EXPECT_EQ(l["toplam"], 5);
  // A window past the end words nothing and still names every shown job.
  q.bas = 9;
  l = *isleri_sorgula(k, q);
  EXPECT_EQ(l["isler"].size(), 0u);
  EXPECT_EQ(satirlar(l["idler"]).size(), 5u);
}

// By default the list sorts by change time and shows as a list.
TEST_F(IsListesiTesti, SiraVeGorunumSaklanir) {
  is_ekle("a", "A.pdf", yerel(2026, 3, 1));
  EXPECT_EQ(sorgu()["sira"], "duzenleme");
  EXPECT_EQ(sorgu()["gorunum"], "liste");
  // The three values are the sort, the view, and whether the hint is closed.
  ASSERT_TRUE(liste_ayarini_yaz(k, "ad", "kart", true));
  json l = sorgu();
  EXPECT_EQ(l["sira"], "ad");
  EXPECT_EQ(l["gorunum"], "kart");
  EXPECT_EQ(l["ipucuKapali"], true);
  // A sort given in a query is used for that query only, and the stored sort stays as it was.
  EXPECT_EQ(sorgu(Sira::teslim)["sira"], "teslim");  // a query's own sort is not stored
  EXPECT_EQ(sorgu()["sira"], "ad");
  // "boyut" is not an accepted sort name, so the setting is refused with this message.
  EXPECT_EQ(liste_ayarini_yaz(k, "boyut", std::nullopt, std::nullopt).hata(), "Geçersiz liste ayarı.");
  ASSERT_TRUE(k.deger_yaz(kSiraAnahtari, "eski"));  // an unknown stored value gives the default
  EXPECT_EQ(sorgu()["sira"], "duzenleme");
}

TEST_F(IsListesiTesti, BirdenFazlaIsDegisirVeSatirlarYenilenir) {
  json a = is_ekle("a", "A.pdf", yerel(2026, 3, 1));
  is_ekle("b", "B.pdf", yerel(2026, 3, 2));
  struct Durum {
    BilgiDegisikligi d;
    const char* bildirim;
  };
  // Each change is applied to "a", "b" and "yok". "yok" has no job, so two rows come back and the
  // unknown id is skipped without failing the call. A due day the code can read is shown as a
  // short weekday and date, and other text is shown as written.
  for (const Durum& d : std::vector<Durum>{
           {{.sabit = true}, "Sabitlendi; listenin en üstünde durur."},
           {{.teslimEdildi = true}, "Teslim edildi olarak işaretlendi."},
           {{.teslim = "6.3"}, "Teslim: Cum 6 Mar"},
           {{.teslim = "öğlen"}, "Teslim: öğlen"},
           {{.teslim = ""}, "Teslim tarihi kaldırıldı."},
           {{.teslimEdildi = false}, "Teslim edildi işareti kaldırıldı."},
       }) {
    auto c = isleri_degistir(k, {"a", "b", "yok"}, d.d, simdi);
    ASSERT_TRUE(c) << c.hata();
    EXPECT_EQ(c->bildirim, d.bildirim);
    EXPECT_EQ(c->isler.size(), 2u);
  }
  // At this point both jobs are still pinned, not delivered and without a due date. The edit sixty
  // seconds after 15:00 shows as "Bugün 15:01".
  auto c = isleri_degistir(k, {"a"},
                           {.ad = "Yeni ad.pdf",
                            .info = json{{"customer", "Çağ"},
                                         {"reference", "R-1"},
                                         {"notes", ""},
                                         {"kagit", ""},
                                         {"makine", ""},
                                         {"teslim", "9.3.2026"}}},
                           simdi + 60000);
  ASSERT_TRUE(c) << c.hata();
  EXPECT_EQ(c->bildirim, "İş bilgileri kaydedildi.");
  json l = sorgu();
  const json& ra = l["isler"][0];
  EXPECT_EQ(ra["id"], "a");  // pinned, and changed last
  EXPECT_EQ(ra["name"], "Yeni ad.pdf");
  EXPECT_EQ(ra["pinned"], true);
  EXPECT_EQ(ra["teslimEdildi"], false);
  EXPECT_EQ(ra["rozet"]["tur"], "tarih");
  EXPECT_EQ(ra["teslimTarihi"], "09.03.2026");
  EXPECT_EQ(ra["duzenleme"], "Bugün 15:01");
  // The search "cag" finds the new customer "Çağ" through Turkish folding.
  EXPECT_EQ(gosterilen("cag"), std::vector<std::string>{"a"});
  // The job's record read by its id alone carries the changes (the information dialog reads it so).
  auto kayit = k.readJobRecord(json{{"id", "a"}}, false);
  ASSERT_TRUE(kayit) << kayit.hata();
  EXPECT_EQ((*kayit)["name"], "Yeni ad.pdf");
  EXPECT_EQ((*kayit)["info"]["customer"], "Çağ");

  // A save of the editor keeps the row in step, and a removed job leaves the list.
  auto y = k.saveJobRecordOnly(json{{"id", "b"},
                                    {"name", "B.pdf"},
                                    {"config", {{"mode", "multi"}, {"cols", 3}, {"rows", 2}}},
                                    {"source", a["source"]}},
                               simdi + 120000, std::nullopt);
  ASSERT_TRUE(y) << y.hata();
  ASSERT_TRUE(k.removeJob("a"));
  l = sorgu();
  ASSERT_EQ(l["isler"].size(), 1u);
  EXPECT_EQ(l["isler"][0]["duzen"]["ozet"], "3×2 · A4");
}

}  // namespace
}  // namespace kolvex::workspace
