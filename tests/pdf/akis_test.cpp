/*
 * Tests Kaynak's stream decoding on documents built with PdfYapici. Most cases put a stream as
 * object 4 of a one-page document, load it from memory, decode it, and compare either the text or
 * the error message. Covered are filter names and arrays, cut and broken Flate data, PNG predictor
 * row types, delivery in pieces with an early stop, reading /Filter and /DecodeParms, and counting
 * a colour space's components.
 */
#include "pdf/akis.h"

#include <gtest/gtest.h>

#include "ortak/pdf_yapici.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {
namespace {

using deneme::sikistir;

// A sound document whose object 4 is a stream with the given entries and data.
Kaynak akisli_belge(const std::string& sozluk, const std::string& veri) {
  // No page names object 4; it is only an entry in the table written next, which lists objects 1
  // to 4.
  deneme::PdfYapici y = deneme::basit_belge(1);
  y.akis(4, sozluk, veri);
  y.xref("/Root 1 0 R");
  // Loading is expected to succeed; the result is dereferenced without a check.
  return std::move(*Kaynak::bellekten(y.metin));
}

// Decoded text or "hata: " plus the message, so successes and failures compare as plain strings in
// one table.
std::string coz(const std::string& sozluk, const std::string& veri) {
  Kaynak k = akisli_belge(sozluk, veri);
  auto n = k.nesne(4);
  if (!n) return "nesne: " + n.hata().ileti;
  auto c = k.akis_coz(*n->sozluk(), *n->akis);
  return c ? *c : "hata: " + c.hata().ileti;
}

// Rows of a PNG-predicted image with `tur` as every row's filter type.
std::string satirlar(unsigned char tur, std::initializer_list<std::string> s) {
  std::string m;
  // Each row is prefixed with its type byte: tur 2 and "ab" give "\x02ab".
  for (const std::string& r : s) m += static_cast<char>(tur) + r;
  return m;
}

// The cases include the /Fl abbreviation, a doubly compressed stream, and a Flate stream cut at 60
// bytes that must keep its decoded prefix. Empty or non-Flate data must fail, and LZW is rejected
// even as a second filter.
TEST(AkisCoz, Suzgecler) {
  const std::string metin = "Merhaba, baskı dünyası";
  const std::string z = sikistir(metin);
  struct {
    const char* ad;
    std::string sozluk;
    std::string veri;
    std::string beklenen;
  } durumlar[] = {
      {"süzgeçsiz", "", metin, metin},
      {"Flate", "/Filter /FlateDecode", z, metin},
      {"kısaltma", "/Filter /Fl", z, metin},
      {"dizi içinde", "/Filter [/FlateDecode]", z, metin},
      {"iki kez", "/Filter [/FlateDecode /FlateDecode]", sikistir(z), metin},
      {"yarıda kesik", "/Filter /FlateDecode", sikistir(std::string(100000, 'a')).substr(0, 60), std::string()},
      {"çöp", "/Filter /FlateDecode", "bu flate değil", "hata: Flate çözülemedi"},
      {"boş", "/Filter /FlateDecode", "", "hata: Flate çözülemedi"},
      {"LZW", "/Filter /LZWDecode", "x", "hata: desteklenmeyen süzgeç LZWDecode"},
      {"ikincisi LZW", "/Filter [/FlateDecode /LZWDecode]", z, "hata: desteklenmeyen süzgeç LZWDecode"},
      {"ad değil", "/Filter 5", z, "hata: akış süzgeci"},
      {"dizide sayı", "/Filter [/FlateDecode 5]", z, "hata: akış süzgeci"},
      {"TIFF", "/Filter /FlateDecode /DecodeParms << /Predictor 2 >>", z, "hata: TIFF öngörücüsü desteklenmiyor"},
      {"öngörücü 1", "/Filter /FlateDecode /DecodeParms << /Predictor 1 >>", z, metin},
  };
  for (const auto& d : durumlar) {
    std::string c = coz(d.sozluk, d.veri);
    // The cut case's exact length depends on zlib, so only a non-empty run of 'a' is required.
    if (std::string(d.ad) == "yarıda kesik") {
      EXPECT_GT(c.size(), 0u) << "what was decoded before the cut is kept";
      EXPECT_EQ(c, std::string(c.size(), 'a'));
      continue;
    }
    EXPECT_EQ(c, d.beklenen) << d.ad;
  }
}

// Row two decodes as 1,1,1,1,1 plus the row above, 1,2,3,4,5, giving 2,3,4,5,6. The two-byte row
// after it is incomplete and is dropped, so 10 bytes remain.
TEST(AkisCoz, PngOngorucu) {
  // Five bytes per row, one per pixel: type 2 (up) rows add the row above.
  const std::string ham =
      satirlar(2, {std::string("\x01\x02\x03\x04\x05", 5), std::string("\x01\x01\x01\x01\x01", 5)}) +
      std::string("\x02\x09", 2);  // an incomplete last row
  EXPECT_EQ(coz("/Filter /FlateDecode /DecodeParms << /Predictor 12 /Columns 5 >>", sikistir(ham)),
            std::string("\x01\x02\x03\x04\x05\x02\x03\x04\x05\x06", 10));
  // The data here is not compressed, and the predictor still applies from the first dictionary of
  // the array.
  EXPECT_EQ(coz("/DecodeParms [<< /Predictor 12 /Columns 5 >>]", ham).size(), 10u)
      << "a parameter array counts with its first dictionary; a predictor applies without filters";
  // Type byte 5 is outside PNG's row types 0 to 4, so decoding fails.
  EXPECT_EQ(coz("/DecodeParms << /Predictor 12 /Columns 2 >>", std::string("\x05\x01\x02", 3)),
            "hata: PNG öngörücü türü");
}

TEST(AkisCoz, PngSatirTurleri) {
  // Two rows of 4 bytes, 2 bytes per pixel; the first row is type 0 (kept as it is).
  const std::string ilk("\x0a\x14\x1e\x28", 4);
  struct {
    unsigned char tur;
    std::string satir;
    std::string beklenen;
  } durumlar[] = {
      {0, std::string("\x01\x02\x03\x04", 4), std::string("\x01\x02\x03\x04", 4)},
      {1, std::string("\x01\x02\x03\x04", 4), std::string("\x01\x02\x04\x06", 4)},
      {2, std::string("\x01\x02\x03\x04", 4), std::string("\x0b\x16\x21\x2c", 4)},
      // average: (left + up) / 2, left of the first pixel is 0
      {3, std::string("\x01\x02\x03\x04", 4), std::string("\x06\x0c\x15\x1e", 4)},
      // Paeth: a=left b=up c=up-left
      {4, std::string("\x01\x02\x03\x04", 4), std::string("\x0b\x16\x21\x2c", 4)},
      {4, std::string("\x1e\x00\x00\x00", 4), std::string("\x28\x14\x28\x28", 4)},
      {2, std::string("\xff\xff\xff\xff", 4), std::string("\x09\x13\x1d\x27", 4)},
  };
  for (const auto& d : durumlar) {
    // The input is a type 0 first row of 0a 14 1e 28 followed by the case's row. substr(4) keeps
    // only the decoded second row.
    auto r = png_geri(std::string(1, '\0') + ilk + static_cast<char>(d.tur) + d.satir, 2, 4);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->substr(4), d.beklenen) << "tür " << int(d.tur);
  }
}

TEST(AkisCoz, ParcaParcaVeErkenDurma) {
  // 3 MiB of one byte, so decoding must deliver many pieces.
  const std::string metin(3 * 1024 * 1024, 'k');
  Kaynak k = akisli_belge("/Filter /FlateDecode", sikistir(metin));
  auto n = k.nesne(4);
  ASSERT_TRUE(n);
  std::size_t parca = 0, toplam = 0, enBuyuk = 0;
  auto c = k.akis_coz(*n->sozluk(), *n->akis, [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
    ++parca;
    toplam += p.size();
    enBuyuk = std::max(enBuyuk, p.size());
    return Devam::Evet;
  });
  ASSERT_TRUE(c);
  EXPECT_EQ(toplam, metin.size());
  EXPECT_LE(enBuyuk, 32768u) << "decoded data arrives in bounded pieces";
  std::size_t alinan = 0;
  ASSERT_TRUE(k.akis_coz(*n->sozluk(), *n->akis, [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
    alinan += p.size();
    // Returning Dur after the first piece stops decoding with success after exactly one 32768-byte
    // piece.
    return Devam::Dur;
  }));
  EXPECT_EQ(alinan, 32768u);
}

TEST(AkisCoz, SuzgecVeAyarOkuma) {
  // Parses the text as a value and moves out its dictionary.
  auto sozluk = [](const char* m) { return std::move(*govde_ayristir(m)->sozluk()); };
  EXPECT_EQ(suzgecler(sozluk("<< >>")), std::vector<std::string>{});
  EXPECT_EQ(suzgecler(sozluk("<< /Filter /DCTDecode >>")), std::vector<std::string>{"DCTDecode"});
  EXPECT_EQ(suzgecler(sozluk("<< /Filter [/A /B] >>")), (std::vector<std::string>{"A", "B"}));
  // An array item that is not a name, or an indirect reference as /Filter, gives nullopt.
  EXPECT_EQ(suzgecler(sozluk("<< /Filter [/A 1] >>")), std::nullopt);
  EXPECT_EQ(suzgecler(sozluk("<< /Filter 3 0 R >>")), std::nullopt);
  EXPECT_NE(cozme_ayari(sozluk("<< /DecodeParms << /K 1 >> >>")), nullptr);
  // Of a /DecodeParms array only the first element counts: a dictionary first gives it, while null
  // first gives nullptr.
  EXPECT_NE(cozme_ayari(sozluk("<< /DecodeParms [<< /K 1 >> null] >>")), nullptr);
  EXPECT_EQ(cozme_ayari(sozluk("<< /DecodeParms [null << /K 1 >>] >>")), nullptr);
}

TEST(AkisCoz, BilesenSayisi) {
  std::map<std::uint32_t, Deger> nesneler;
  nesneler[12] = *govde_ayristir("<< /N 4 /Length 100 >>");
  nesneler[13] = *govde_ayristir("[/a /b /c]");
  nesneler[14] = *govde_ayristir("/DeviceRGB");
  nesneler[15] = *govde_ayristir("15 0 R");
  nesneler[16] = *govde_ayristir("<< /N 7 >>");
  // References in the colour spaces resolve by number through this map. Numbers with no entry,
  // such as 99, give nullptr.
  DegerBul bul = [&](std::uint32_t no) -> const Deger* {
    auto i = nesneler.find(no);
    return i == nesneler.end() ? nullptr : &i->second;
  };
  struct {
    const char* renk;
    std::optional<int> beklenen;
  } durumlar[] = {
      {"/DeviceGray", 1},
      {"/G", 1},
      {"/CalRGB", 3},
      {"/DeviceCMYK", 4},
      {"/Lab", 3},
      {"[/CalRGB << >>]", 3},
      {"[/Separation /Altın /DeviceCMYK 5 0 R]", 1},
      {"[/DeviceN [/a /b] /DeviceCMYK 5 0 R]", 2},
      {"[/DeviceN 13 0 R /DeviceCMYK 5 0 R]", 3},
      {"[/DeviceN [] /DeviceCMYK 5 0 R]", std::nullopt},
      {"[/ICCBased 12 0 R]", 4},
      {"[/ICCBased 16 0 R]", std::nullopt},
      {"[/ICCBased 99 0 R]", std::nullopt},
      {"[/Indexed /DeviceRGB 255 (x)]", std::nullopt},
      {"/Pattern", std::nullopt},
      {"14 0 R", 3},
      {"15 0 R", std::nullopt},  // a reference to itself ends at the depth limit
  };
  for (const auto& d : durumlar) EXPECT_EQ(bilesen_sayisi(*govde_ayristir(d.renk), bul), d.beklenen) << d.renk;
}

}  // namespace
}  // namespace kolvex::pdf
