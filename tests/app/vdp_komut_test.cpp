// Variable data through the real program: data files read for the import dialog with its choices,
// an import into the open editor as one undo step, table edits, and one record's values.
#include <gtest/gtest.h>

#include <filesystem>

#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "ortak/program.h"

namespace kolvex::deneme {
namespace {

using nlohmann::json;

constexpr const char* kId = "6a1f7c2e-5b3d-4e8f-9a0b-1c2d3e4f5a6b";

// Reads a sample data file from the source tree's tests/vdp/dosyalar folder.
std::string fikstur(const char* ad) {
  return dosya_oku(std::filesystem::path(KOLVEX_KAYNAK_DIZINI) / "tests/vdp/dosyalar" / ad);
}

class VeriKomutlari : public ProgramTesti {
 protected:
  HttpCevap oku(const Program& p, std::string_view govde, const std::string& basliklar) {
    return p.ham_komut("veri_dosyasi_oku", govde, basliklar);
  }
  json basarili(const HttpCevap& c) {
    EXPECT_EQ(c.durum, 200) << c.govde;
    return c.json();
  }
  json komut(const Program& p, std::string_view ad, const json& arguman) { return basarili(p.komut(ad, arguman)); }
  // Wraps a table edit as a duzenle operation of type vdp_tablo on job kId, so each edit goes
  // through the editor like any other step.
  json tablo_islemi(const Program& p, const json& islem) {
    json i = islem;
    i["tur"] = "vdp_tablo";
    return komut(p, "duzenle", {{"id", kId}, {"islem", i}});
  }
  // Uploads a one-page PDF under kId, adds it as the job Kart.pdf and opens its editor. The
  // duzenle and veri_ice_aktar calls later in the test need these steps in this order.
  void is_ac(const Program& p) {
    std::string pdf = saglam_belge(1);
    p.ham_komut("kaynak_yaz", pdf, std::string("x-kimlik: ") + kId + "\r\nx-konum: 0\r\n");
    komut(p, "kaynak_bitir", {{"kimlik", kId}, {"boyut", pdf.size()}});
    komut(p, "is_ekle", {{"dosyalar", {{{"yuklenen", kId}, {"ad", "Kart.pdf"}}}}});
    komut(p, "duzenleyici_ac", {{"id", kId}});
  }
};

TEST_F(VeriKomutlari, TextWithTheDialogsChoicesAndGuesses) {
  Program p = baslat();
  // Semicolon-separated, with CRLF line ends, a quoted field that contains ';', and no newline
  // after the last row.
  const std::string noktali = "Ad;Soyad\r\nx1;y1\r\n\"x;2\";y2";
  // The first row is made of numbers, so by default it is taken as a record, not as a header.
  const std::string sayili = "12345;x1\n6;x2\n";
  const std::string turkce =
      "\xDE"
      "ehir;Kod\n\xDDzmir;35\n";  // Windows-1254
  // Without a qualifier the quotes stay in the text and the ';' inside splits the cell. With comma
  // chosen, each line is a single cell. Read as UTF-8, the Windows-1254 bytes turn into U+FFFD.
  struct Durum {
    const char* ad;
    std::string govde, basliklar;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    json beklenen;  // further keys of the answer
  } durumlar[] = {
      {"guessed ;",
       noktali,
       "x-ad: veri.csv\r\n",
       {"Ad", "Soyad"},
       {{"x1", "y1"}, {"x;2", "y2"}},
       {{"tur", "metin"},
        {"ayrac", "noktali_virgul"},
        {"nitelik", "cift"},
        {"kodlama", "utf8"},
        {"baslik", true},
        {"notlar", json::array()}}},
      {"no qualifier",
       noktali,
       "x-nitelik: yok\r\n",
       {"Ad", "Soyad"},
       {{"x1", "y1"}, {"\"x", "2\""}},
       {{"nitelik", "yok"}}},
      {"comma chosen", noktali, "x-ayrac: virgul\r\n", {"Ad;Soyad"}, {{"x1;y1"}, {"x;2;y2"}}, {{"ayrac", "virgul"}}},
      {"numbers are no header",
       sayili,
       "",
       {"Sütun 1", "Sütun 2"},
       {{"12345", "x1"}, {"6", "x2"}},
       {{"baslik", false}, {"notlar", {"İlk satır sayı; başlık değil, kayıt sayıldı."}}}},
      {"header chosen",
       sayili,
       "x-baslik: 1\r\n",
       {"12345", "x1"},
       {{"6", "x2"}},
       {{"baslik", true}, {"notlar", json::array()}}},
      {"Windows-1254 guessed", turkce, "", {"Şehir", "Kod"}, {{"İzmir", "35"}}, {{"kodlama", "windows-1254"}}},
      {"UTF-8 chosen",
       turkce,
       "x-kodlama: utf8\r\n",
       {"\uFFFDehir", "Kod"},
       {{"\uFFFDzmir", "35"}},
       {{"kodlama", "utf8"}}},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    json j = basarili(oku(p, d.govde, d.basliklar));
    EXPECT_EQ(j["columns"], json(d.columns));
    EXPECT_EQ(j["rows"], json(d.rows));
    // Only the keys listed in beklenen are compared, each on its own, and other keys of the answer
    // are ignored.
    for (auto it = d.beklenen.begin(); it != d.beklenen.end(); ++it) EXPECT_EQ(j[it.key()], it.value()) << it.key();
  }
}

TEST_F(VeriKomutlari, WorkbooksBySheetAndTheirFailures) {
  Program p = baslat();
  const std::string xlsx = fikstur("ornek.xlsx");
  // A workbook is recognised by the .xlsx name, and without x-sayfa its first sheet is read.
  json j = basarili(oku(p, xlsx, "x-ad: ornek.xlsx\r\n"));
  EXPECT_EQ(j["tur"], "kitap");
  EXPECT_EQ(j["sayfalar"], (json{"Liste", "İkinci"}));
  EXPECT_EQ(j["sayfa"], "Liste");
  EXPECT_EQ(j["columns"][0], "Ad");
  EXPECT_EQ(j["rows"][0][4], "a;b\n\"c\"") << "a cell with ; quotes and a line break stays one cell";
  // Two notes are expected, one for the title line and one for the hidden row, as the trailing
  // comment says.
  EXPECT_EQ(j["notlar"].size(), 2u) << j["notlar"];  // the title line and the hidden row

  // The sheet name arrives percent-encoded in its header and is decoded to "İkinci". x-baslik: 0
  // makes the first row a record, so the rows hold "Tek".
  j = basarili(oku(p, xlsx, "x-ad: ornek.xlsx\r\nx-sayfa: %C4%B0kinci\r\nx-baslik: 0\r\n"));
  EXPECT_EQ(j["sayfa"], "İkinci");
  EXPECT_EQ(j["rows"], (json{{"Tek"}}));

  EXPECT_EQ(hata(oku(p, fikstur("sifreli.xlsx"), "x-ad: sifreli.xlsx\r\n")),
            "Excel dosyası okunamadı. Dosya bozuk ya da şifreli olabilir.");
  // Text content under an .xlsx name gets the workbook error, not a text reading.
  EXPECT_EQ(hata(oku(p, "Ad;Soyad", "x-ad: bozuk.xlsx\r\n")),
            "Excel dosyası okunamadı. Dosya bozuk ya da şifreli olabilir.")
      << "a workbook by its name is never read as text";
}

TEST_F(VeriKomutlari, ImportAndTableEditsAreStepsOfTheEditor) {
  Program p = baslat();
  is_ac(p);
  // A serial number set before the import stays.
  json numara = {{"column", "No"}, {"start", 1},   {"step", 1},     {"pad", 3},
                 {"prefix", ""},   {"suffix", ""}, {"perCopies", 1}};
  // The editor's answer carries the current settings. Their vdp part gets a numbering and is sent
  // back as a patch, so the import below must keep it.
  json vdp = komut(p, "duzenleyici_ac", {{"id", kId}})["ayarlar"]["vdp"];
  vdp["data"]["numbering"] = numara;
  komut(p, "duzenle", {{"id", kId}, {"islem", {{"tur", "yama"}, {"yama", {{"vdp", vdp}}}}}});

  // The import sends the file as the raw body, with x-is naming the job and x-ad the file name.
  // The answer is the editor's new state.
  json d = basarili(p.ham_komut("veri_ice_aktar", "Ad;Şehir\nAli;İzmir\nCan;Van\n",
                                std::string("x-is: ") + kId + "\r\nx-ad: a.csv\r\n"));
  EXPECT_EQ(d["ayarlar"]["vdp"]["enabled"], true);
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["columns"], (json{"Ad", "Şehir"}));
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["rows"][1], (json{{"Ad", "Can"}, {"Şehir", "Van"}}));
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["numbering"], numara);
  // The history cursor right after the import is kept so the undo below can be compared with it.
  const int adim = d["gecmis"]["imlec"];

  // A header line with no records underneath is refused.
  EXPECT_EQ(hata(p.ham_komut("veri_ice_aktar", "Ad\n", std::string("x-is: ") + kId + "\r\n")),
            "Bu ayarlarla hiç kayıt okunamadı.");

  // Replace-all by Turkish lower case, reported, and undone in one step.
  d = tablo_islemi(p, {{"islem", "degistir"}, {"ad", "izmir"}, {"deger", "Ankara"}});
  EXPECT_EQ(d["bildirimler"], (json{"1 hücrede değiştirildi."}));
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["rows"][0]["Şehir"], "Ankara");
  EXPECT_EQ(tablo_islemi(p, {{"islem", "degistir"}, {"ad", "yok"}, {"deger", "x"}})["bildirimler"],
            (json{"Değiştirilecek bir şey bulunamadı."}));
  // One undo brings back "İzmir" and returns the cursor to its value after the import. The replace
  // was therefore one step, and the no-match replace added none.
  d = komut(p, "geri_al", {{"id", kId}});
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["rows"][0]["Şehir"], "İzmir");
  EXPECT_EQ(d["gecmis"]["imlec"], adim);

  // Column "şehir" matches "Şehir" regardless of case, and satir 1 is the second record.
  d = tablo_islemi(p, {{"islem", "hucre"}, {"satir", 1}, {"ad", "şehir"}, {"deger", "Muş"}});
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["rows"][1]["Şehir"], "Muş");
  // A new column named like an existing one gets the suffix " 2".
  d = tablo_islemi(p, {{"islem", "sutun_ekle"}, {"ad", "Ad"}});
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["columns"], (json{"Ad", "Şehir", "Ad 2"}));
  d = tablo_islemi(p, {{"islem", "satir_sil"}, {"satir", 0}});
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["rows"].size(), 1u);
  // An out-of-range row gives a notice instead of an error.
  EXPECT_EQ(tablo_islemi(p, {{"islem", "satir_sil"}, {"satir", 5}})["bildirimler"],
            (json{"Bu numarada bir kayıt yok."}));
  // Clearing empties the columns but keeps the numbering set before the import.
  d = tablo_islemi(p, {{"islem", "temizle"}});
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["columns"], json::array());
  EXPECT_EQ(d["ayarlar"]["vdp"]["data"]["numbering"], numara);
  // An import sent as a table edit, without a file body, is refused with 400.
  EXPECT_EQ(p.komut("duzenle", {{"id", kId}, {"islem", {{"tur", "vdp_tablo"}, {"islem", "ice_aktar"}}}}).durum, 400)
      << "an import comes with its file only";
}

TEST_F(VeriKomutlari, RecordValuesOfACopy) {
  Program p = baslat();
  json vdp = {
      {"copies", 7},
      {"data",
       {{"columns", {"Ad"}},
        {"rows", {{{"Ad", "a"}}, {{"Ad", "b"}}, {{"Ad", "c"}}}},
        {"numbering", {{"column", "No"}, {"start", 1}, {"step", 1}, {"pad", 4}, {"prefix", "A-"}, {"perCopies", 2}}}}},
      {"ozel", {{"sira", {{"ad", "Sıra"}}}, {"toplam", {{"ad", "Toplam"}}}}}};
  // The expected values follow from two copies per record: copy 6 is record 6 / 2 = 3, which wraps
  // over the three rows to "a". The number is 1 + 3 × 1 = 4, padded to "0004" with prefix "A-".
  // Sıra is 6 + 1 = 7 and Toplam is copies, 7.
  json d = komut(p, "kayit_degerleri", {{"vdp", vdp}, {"kopya", 6}});
  EXPECT_EQ(d["degerler"], (json{{{"ad", "Ad"}, {"metin", "a"}},
                                 {{"ad", "No"}, {"metin", "A-0004"}},
                                 {{"ad", "Sıra"}, {"metin", "7"}},
                                 {{"ad", "Toplam"}, {"metin", "7"}}}));
  // A negative copy index is refused with 400.
  EXPECT_EQ(p.komut("kayit_degerleri", {{"vdp", vdp}, {"kopya", -1}}).durum, 400);
}

}  // namespace
}  // namespace kolvex::deneme
