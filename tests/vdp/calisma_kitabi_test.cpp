// Workbooks: the committed fixtures (made by dosyalar/uret.py) read as the import shows them, the
// display formatter's cases, and damaged or encrypted files refused with the message.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "ortak/gecici_klasor.h"
#include "vdp/ayrilmis_metin.h"
#include "vdp/calisma_kitabi.h"
#include "vdp/hucre_bicimi.h"
#include "vdp_oku.h"

namespace kolvex::vdp {
namespace {

// Reads a committed fixture under the source directory the build passes as KOLVEX_KAYNAK_DIZINI
// and returns its bytes as one string, the form readWorkbook and ayristir take.
std::string fikstur(const char* ad) {
  return deneme::dosya_oku(std::filesystem::path(KOLVEX_KAYNAK_DIZINI) / "tests/vdp/dosyalar" / ad);
}

TEST(HucreBicimi, DisplayedTexts) {
  struct Durum {
    double x;
    const char* bicim;
    const char* metin;
  } durumlar[] = {
      {8690504001470, "General", "8690504001470"},
      {1.5, "General", "1,5"},
      {1.0 / 3, "General", "0,3333333333"},
      {-2, "General", "-2"},
      {1234567.891, "#,##0.00", "1.234.567,89"},
      {1234567.891, "#,##0", "1.234.568"},
      {0.125, "0.00%", "12,50%"},
      {0.5, "0%", "50%"},
      {-3.25, "0.0;(0.0)", "(3,3)"},
      {0, "0.0;(0.0);\"sıfır\"", "sıfır"},
      {-7, "0", "-7"},
      {12345, "0.00E+00", "1,23E+04"},
      {5, "[Red]\"€ \"0.00", "€ 5,00"},
      {1500000, "#,##0,", "1.500"},
      {45351.5868055556, "dd.mm.yyyy hh:mm", "29.02.2024 14:05"},
      {60, "dd.mm.yyyy", "29.02.1900"},  // the 1900 system's day that never was
      {59, "dd.mm.yyyy", "28.02.1900"},
      {61, "d mmmm yyyy", "1 Mart 1900"},
      {45351, "dddd", "Perşembe"},
      {0.75, "h:mm AM/PM", "6:00 ÖS"},
      {1.25, "[h]:mm:ss", "30:00:00"},
      {0.000694444444, "mm:ss", "01:00"},
      {42, "@", "42"},
  };
  // The bool passed to yaz selects the date system: false is the 1900 system, where serial 60 is
  // 29.02.1900 and 61 is 1 March. The cases also show Turkish separators, a trailing "," dividing
  // by a thousand (1500000 → "1.500"), the second section printing negatives without their sign,
  // and percent multiplying by 100 (0.125 → "12,50%").
  for (const auto& d : durumlar) EXPECT_EQ(SayiBicimi(d.bicim).yaz(d.x, false), d.metin) << d.bicim;
  // With true, the 1904 system is used, where serial 0 is 1 January 1904.
  EXPECT_EQ(SayiBicimi("yyyy-mm-dd").yaz(0, true), "1904-01-01");
  // A text value goes to the fourth section, where @ stands for the text itself: "abc" → "<abc>".
  EXPECT_EQ(SayiBicimi("0;0;0;\"<\"@\">\"").yaz("abc"), "<abc>");
  EXPECT_EQ(yerlesik_bicim(14), "dd.mm.yyyy");
}

// Both fixtures hold the same sheet "Liste"; the rows where the writers differ are given.
void kitap_denetle(const char* ad, std::vector<std::string> ikinci, std::vector<std::string> ucuncu) {
  SCOPED_TRACE(ad);
  auto k = readWorkbook(fikstur(ad));
  ASSERT_TRUE(k) << k.hata();
  ASSERT_GE(k->sayfalar.size(), 2u);
  EXPECT_EQ(k->sayfalar[0].ad, "Liste");
  // The first sheet has one hidden row, which sayfa_tablosu skips and reports in the second note.
  EXPECT_EQ(k->sayfalar[0].gizli, 1u);
  // std::nullopt leaves the header decision to the guess; passing true forces it, as the grid test
  // further down does.
  auto st = sayfa_tablosu(k->sayfalar[0], std::nullopt);
  EXPECT_TRUE(st.baslik);
  EXPECT_EQ(st.notlar,
            (std::vector<std::string>{
                "İlk satırdaki “Müşteri listesi” tablo başlığı sayıldı ve alınmadı.",
                "Excel'de gizli ya da filtreyle saklanmış 1 satır atlandı; yalnız görünen satırlar alındı."}));
  EXPECT_EQ(st.tablo.columns, (std::vector<std::string>{"Ad", "Tarih", "Oran", "Kod", "Not"}));
  // The first data row is the same in both fixtures: a date with time, a percent, a long number
  // printed as plain digits, and a cell whose delimiter, line end and quotes come through
  // unchanged.
  const std::vector<std::string> ilk{"Ali", "29.02.2024 14:05", "12,50%", "8690504001470", "a;b\n\"c\""};
  EXPECT_EQ(st.tablo.rows, (std::vector<std::vector<std::string>>{ilk, ikinci, ucuncu}));
}

TEST(CalismaKitabi, XlsxFixture) {
  kitap_denetle("ornek.xlsx", {"Ali", "28 Şubat 1900", "100%", "1.234.567,89", "gizli değil"},
                {"Can", "1,5", "(0,5)", "12", "son"});
  // This workbook uses the 1904 date system; reading its serials on the 1900 base would shift the
  // date by about four years.
  auto k = readWorkbook(fikstur("tarih1904.xlsx"));
  ASSERT_TRUE(k) << k.hata();
  EXPECT_EQ(sayfa_tablosu(k->sayfalar[0], std::nullopt).tablo.rows[0][0], "2024-01-02");
}

TEST(CalismaKitabi, XlsFixture) {
  kitap_denetle("ornek.xls", {"Ali", "x", "1", "1.234.567,89", "gizli değil"}, {"Can", "1,5", "-12", "12", "son"});
  // Shared strings continued across records, wide characters split at the boundary.
  auto k = readWorkbook(fikstur("ornek.xls"));
  ASSERT_TRUE(k);
  // The second sheet holds 400 long text cells, and every 37th row is checked. The expected cell
  // is "ğ", the row index padded to three digits, then forty "ş": row 37 gives "ğ037şş…ş".
  const auto& uzun = k->sayfalar[1].hucreler;
  ASSERT_EQ(uzun.size(), 400u);
  for (std::size_t i = 0; i < uzun.size(); i += 37) {
    std::string n = std::to_string(i);
    std::string beklenen = "ğ" + std::string(3 - n.size(), '0') + n;
    for (int j = 0; j < 40; ++j) beklenen += "ş";
    EXPECT_EQ(uzun[i][0], beklenen);
  }
}

// Every displayed cell of the committed workbooks against LibreOffice's CSV export of the same
// file in the Turkish locale (dosyalar/libreoffice_csv.sh, one file a sheet). Hidden rows are in
// LibreOffice's export and not in ours; the other cells differ only where listed, for the reason
// given.
TEST(CalismaKitabi, DisplayedTextsAgreeWithLibreOffice) {
  constexpr const char* kBirlesik = "an empty cell of a merged range takes its top-left value";
  constexpr const char* kArtikYil = "the 1900 date system counts 29.02.1900, so day 59 is 28.02.1900";
  constexpr const char* kYuzde = "the percent sign stays where the format code puts it";
  struct Fark {
    const char *kitap, *sayfa, *hucre, *libreoffice, *bizim, *neden;
  } farklar[] = {
      {"ornek.xlsx", "Liste", "B1", "", "Müşteri listesi", kBirlesik},
      {"ornek.xlsx", "Liste", "C1", "", "Müşteri listesi", kBirlesik},
      {"ornek.xlsx", "Liste", "D1", "", "Müşteri listesi", kBirlesik},
      {"ornek.xlsx", "Liste", "E1", "", "Müşteri listesi", kBirlesik},
      {"ornek.xlsx", "Liste", "A4", "", "Ali", kBirlesik},
      {"ornek.xlsx", "Liste", "B4", "27 Şubat 1900", "28 Şubat 1900", kArtikYil},
      {"ornek.xlsx", "Liste", "C3", "%12,50", "12,50%", kYuzde},
      {"ornek.xlsx", "Liste", "C4", "%100", "100%", kYuzde},
      {"ornek.xls", "Liste", "B1", "", "Müşteri listesi", kBirlesik},
      {"ornek.xls", "Liste", "C1", "", "Müşteri listesi", kBirlesik},
      {"ornek.xls", "Liste", "D1", "", "Müşteri listesi", kBirlesik},
      {"ornek.xls", "Liste", "E1", "", "Müşteri listesi", kBirlesik},
      {"ornek.xls", "Liste", "A4", "", "Ali", kBirlesik},
      {"ornek.xls", "Liste", "C3", "%12,50", "12,50%", kYuzde},
  };
  // Row 5 of each "Liste" sheet is hidden, so it appears only in LibreOffice's CSV; these (book,
  // sheet, 1-based row) triples are skipped on that side so the two row counters stay aligned.
  const std::set<std::tuple<std::string, std::string, std::size_t>> gizli{{"ornek.xlsx", "Liste", 5},
                                                                          {"ornek.xls", "Liste", 5}};
  // Turns a 1-based row and a 0-based column into a cell name: (4, 1) → "B4". It uses a single
  // letter, so it names only columns A to Z.
  const auto ad = [](std::size_t satir, std::size_t sutun) {
    return std::string(1, static_cast<char>('A' + sutun)) + std::to_string(satir);
  };
  std::size_t uyan = 0;
  for (const char* kitap : {"ornek.xlsx", "ornek.xls", "tarih1904.xlsx"}) {
    auto k = readWorkbook(fikstur(kitap));
    ASSERT_TRUE(k) << kitap << ": " << k.hata();
    for (const auto& s : k->sayfalar) {
      SCOPED_TRACE(std::string(kitap) + " " + s.ad);
      // The LibreOffice export is one CSV per sheet named "book-sheet.csv", read with the same
      // ayristir using ',' and '"'.
      auto lo = ayristir(fikstur((std::string("libreoffice/") + kitap + "-" + s.ad + ".csv").c_str()), ',', '"');
      ASSERT_TRUE(lo) << lo.hata();
      // This sheet's listed differences, keyed by cell name. Each one is erased when met, so any
      // entry left at the end is a listed difference that never occurred.
      std::map<std::string, const Fark*> beklenen;
      for (const auto& f : farklar)
        if (f.kitap == std::string_view(kitap) && f.sayfa == s.ad) beklenen[f.hucre] = &f;
      std::size_t bizimSatir = 0;
      for (std::size_t r = 0; r < lo->size(); ++r) {
        if (gizli.count({kitap, s.ad, r + 1})) continue;
        ASSERT_LT(bizimSatir, s.hucreler.size()) << "row " << r + 1;
        const auto& bizim = s.hucreler[bizimSatir++];
        const auto& onlar = (*lo)[r];
        // The comparison runs to the wider of the two rows, and a cell missing on either side
        // counts as empty.
        for (std::size_t c = 0; c < std::max(bizim.size(), onlar.size()); ++c) {
          const std::string hucre = ad(r + 1, c);
          const std::string b = c < bizim.size() ? bizim[c] : "", o = c < onlar.size() ? onlar[c] : "";
          if (auto f = beklenen.find(hucre); f != beklenen.end()) {
            EXPECT_EQ(o, f->second->libreoffice) << hucre;
            EXPECT_EQ(b, f->second->bizim) << hucre << ": " << f->second->neden;
            beklenen.erase(f);
          } else {
            EXPECT_EQ(b, o) << hucre;
            // Only non-empty agreeing cells are counted, so the final bound cannot be met by
            // sheets that agree only because they are empty.
            uyan += !b.empty();
          }
        }
      }
      // Every one of our rows must have been paired, so we have no rows beyond LibreOffice's apart
      // from the skipped hidden ones.
      EXPECT_EQ(bizimSatir, s.hucreler.size());
      for (const auto& [hucre, f] : beklenen) ADD_FAILURE() << "listed difference not met: " << hucre;
    }
  }
  EXPECT_GT(uyan, 400u);
}

TEST(CalismaKitabi, RefusedFiles) {
  const std::string mesaj = "Excel dosyası okunamadı. Dosya bozuk ya da şifreli olabilir.";
  std::string xlsx = fikstur("ornek.xlsx"), xls = fikstur("ornek.xls");
  struct Durum {
    const char* ad;
    std::string bayt;
  } durumlar[] = {
      {"encrypted", fikstur("sifreli.xlsx")},
      {"not a workbook", "Ad;Soyad\n"},
      {"cut zip", xlsx.substr(0, xlsx.size() / 2)},
      {"cut compound file", xls.substr(0, 1024)},
  };
  // Encrypted, non-workbook, half-cut zip and compound-file-cut-to-1024-byte inputs must all fail
  // with the same single message.
  for (const auto& d : durumlar) {
    auto k = readWorkbook(d.bayt);
    ASSERT_FALSE(k) << d.ad;
    EXPECT_EQ(k.hata(), mesaj) << d.ad;
  }
}

// A workbook of one sheet whose <sheetData> (and what follows it) is given, with two shared
// strings; "dd.mm.yyyy" is cell style 1.
std::string kucuk_kitap(const std::string& veri) {
  // The temporary folder lasts only for this call, so the zip is closed and read back into a
  // string before the function returns.
  deneme::GeciciKlasor k;
  const std::string yol = (k.yol() / "k.xlsx").string();
  zip_t* z = zip_open(yol.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  // zip_source_buffer with freep 0 neither copies nor frees the bytes, and libzip reads them at
  // zip_close. The strings must therefore stay alive and unmoved until then; the reserve for five
  // entries keeps push_back from reallocating and moving strings whose data pointers were already
  // handed over.
  std::vector<std::string> parcalar;
  auto ekle = [&](const char* ad, std::string icerik) {
    parcalar.push_back(std::move(icerik));
    zip_file_add(z, ad, zip_source_buffer(z, parcalar.back().data(), parcalar.back().size(), 0), 0);
  };
  parcalar.reserve(5);
  ekle("xl/workbook.xml",
       R"(<workbook xmlns:r="r"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)");
  ekle("xl/_rels/workbook.xml.rels",
       R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)");
  ekle("xl/styles.xml", R"(<styleSheet><numFmts><numFmt numFmtId="164" formatCode="dd.mm.yyyy"/></numFmts>)"
                        R"(<cellXfs><xf numFmtId="0"/><xf numFmtId="164"/></cellXfs></styleSheet>)");
  // The second shared string has rich runs "Ka" and "lem" around a phonetic hint "X"; the expected
  // "Kalem" shows the hint is left out.
  ekle("xl/sharedStrings.xml",
       R"(<sst><si><t>Ad &amp; Soyad</t></si><si><r><t>Ka</t></r><rPh><t>X</t></rPh><r><t>lem</t></r></si></sst>)");
  ekle("xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet>" + veri + "</worksheet>");
  zip_close(z);
  return deneme::dosya_oku(yol);
}

// The sheet reader over the ways writers spell cells: shared and inline strings (rich runs,
// phonetic hints, a run of one space), entities and character references, CDATA, namespace
// prefixes, line ends, rows and cells without addresses, self-closed cells, merged ranges.
TEST(CalismaKitabi, XlsxSheetSpellings) {
  struct Durum {
    const char* ad;
    std::string veri;
    Izgara beklenen;
  } durumlar[] = {
      {"shared strings and numbers",
       R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
       R"(<row r="2"><c r="A2"><v>1.5</v></c><c r="B2" s="1"><v>45351</v></c></row></sheetData>)",
       {{"Ad & Soyad", "Kalem"}, {"1,5", "29.02.2024"}}},
      {"inline rich text with a space run",
       R"(<sheetData><row><c t="inlineStr"><is><r><t>Ali</t></r><r><t xml:space="preserve"> </t></r>)"
       R"(<r><t>Veli</t></r></is></c><c t="str"><v>a&lt;b &#252;&#x15F; &amp;x</v></c></row></sheetData>)",
       {{"Ali Veli", "a<b üş &x"}}},
      {"prefixes, CDATA, comments and line ends",
       "<x:sheetData><!-- yorum --><x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>bir\r\niki</x:t>"
       "</x:is></x:c><x:c r=\"C1\" t=\"str\"><x:v><![CDATA[<&>]]></x:v></x:c></x:row></x:sheetData>",
       {{"bir\niki", "", "<&>"}}},
      {"self-closed cells, booleans, a merged range",
       R"(<sheetData><row r="1"><c r="A1" t="b"><v>1</v></c><c r="B1"/><c r="C1" t="b"><v>0</v></c></row>)"
       R"(<row r="2" hidden="1"><c r="A2"><v>7</v></c></row><row r="3"><c r="B3"><v>8</v></c></row>)"
       R"(</sheetData><mergeCells count="1"><mergeCell ref="B3:C3"/></mergeCells>)",
       {{"DOĞRU", "", "YANLIŞ"}, {"", "8", "8"}}},
  };
  for (const auto& d : durumlar) {
    auto k = readWorkbook(kucuk_kitap(d.veri));
    ASSERT_TRUE(k) << d.ad << ": " << k.hata();
    ASSERT_EQ(k->sayfalar.size(), 1u) << d.ad;
    // Row 2 of the last case is hidden, so it is absent from hucreler. The merged range B3:C3
    // copies 8 into C3, and cells without an r attribute take the next column in order.
    EXPECT_EQ(k->sayfalar[0].hucreler, d.beklenen) << d.ad;
  }
  // Each of these must be refused: a row numbered 0, a cell address with no row digits, XML cut
  // off mid-element, and an unclosed comment.
  for (const char* bozuk : {"<sheetData><row r=\"0\"/></sheetData>", "<sheetData><row><c r=\"A\"/></row></sheetData>",
                            "<sheetData><row><c r=\"A1\"><v>1</v", "<sheetData><!-- açık"}) {
    auto k = readWorkbook(kucuk_kitap(bozuk));
    EXPECT_FALSE(k) << bozuk;
  }
}

TEST(CalismaKitabi, TitleRuleAndHeaderGuessOnGrids) {
  Sayfa s;
  // The blank first row is passed over, and the next row starts with the number "12345", so no
  // header is taken: both rows become records with generated names, and a note says why.
  s.hucreler = {{"", ""}, {"12345", "x1"}, {"6", "x2"}};
  auto st = sayfa_tablosu(s, std::nullopt);
  EXPECT_FALSE(st.baslik);
  EXPECT_EQ(st.notlar, std::vector<std::string>{"İlk satır sayı; başlık değil, kayıt sayıldı."});
  EXPECT_EQ(st.tablo.columns, (std::vector<std::string>{"Sütun 1", "Sütun 2"}));
  EXPECT_EQ(st.tablo.rows.size(), 2u);
  // A one-value first line before data that is not a header stays.
  s.hucreler = {{"Ad", ""}, {"Ali", "123"}};
  // With the header forced on, the first row, which has one value, is kept as the header instead
  // of being dropped as a title, and no note is added.
  st = sayfa_tablosu(s, true);
  EXPECT_EQ(st.tablo.columns[0], "Ad");
  EXPECT_TRUE(st.notlar.empty());
}

// The fuzz target's seeds and the crashes it found, replayed.
TEST(CalismaKitabi, FuzzSeedsAndFindings) {
  // Runs the fuzz seeds and the saved crash inputs through fuzz::vdp_oku; the test fails only by
  // crashing or by running fewer than three files, and a missing folder is skipped.
  const std::filesystem::path kok = std::filesystem::path(KOLVEX_KAYNAK_DIZINI) / "fuzz";
  std::size_t sayi = 0;
  for (const char* klasor : {"korpus/vdp", "cokmeler/vdp"}) {
    if (!std::filesystem::exists(kok / klasor)) continue;
    for (const auto& e : std::filesystem::directory_iterator(kok / klasor)) {
      fuzz::vdp_oku(deneme::dosya_oku(e.path()));
      ++sayi;
    }
  }
  EXPECT_GE(sayi, 3u);
}

}  // namespace
}  // namespace kolvex::vdp
