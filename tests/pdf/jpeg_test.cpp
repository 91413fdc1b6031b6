// The JPEG codec: our encoder's files read by an independent decoder (djpeg) and compared with an
// independent encoder's (cjpeg) at the same settings, the file's structure byte for byte where
// it is fixed, and the decoder's colour decisions and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ortak/arac.h"
#include "ortak/gecici_klasor.h"
#include "ortak/resim.h"
#include "pdf/resim.h"

namespace kolvex::pdf::resim {
namespace {

using deneme::Resim;

// The encoder's error text becomes a test failure. The empty result then fails the checks that
// follow instead of dereferencing a failed value.
std::string yaz(const Resim& r, double kalite, Adobe adobe = Adobe::Yok) {
  auto j = jpeg_yaz(r.piksel, static_cast<std::uint32_t>(r.genislik), static_cast<std::uint32_t>(r.yukseklik),
                    r.bilesen, kalite, adobe);
  EXPECT_TRUE(j) << j.hata();
  return j ? *j : std::string();
}

// Bytes are read as unsigned values, so 0xFF compares as 255 whatever the signedness of char.
std::uint8_t b(const std::string& s, std::size_t i) { return static_cast<std::uint8_t>(s[i]); }

// The markers of a file up to the entropy-coded data, each with its segment (length bytes on).
std::vector<std::pair<int, std::string>> isaretler(const std::string& j) {
  std::vector<std::pair<int, std::string>> v;
  // The scan starts after the two SOI bytes, and SOI itself is recorded with an empty segment.
  std::size_t i = 2;
  v.emplace_back(b(j, 1), "");
  // A segment's two length bytes count themselves, so a DQT with one table has length 2 + 65 = 67,
  // and the next marker is at i + 2 + 67.
  while (i + 4 <= j.size() && b(j, i) == 0xFF) {
    const int isaret = b(j, i + 1);
    const std::size_t uzunluk = b(j, i + 2) * 256u + b(j, i + 3);
    v.emplace_back(isaret, j.substr(i + 2, uzunluk));
    // SOS ends the walk, since entropy-coded data with no length follows it.
    if (isaret == 0xDA) break;
    i += 2 + uzunluk;
  }
  return v;
}

// Quantisation tables by number, in zig-zag order, from every DQT segment.
std::map<int, std::string> dqt(const std::string& j) {
  std::map<int, std::string> t;
  for (const auto& [isaret, govde] : isaretler(j)) {
    if (isaret != 0xDB) continue;
    // After the two length bytes, each 8-bit table takes 65 bytes: one byte whose low four bits
    // number the table, then its 64 values.
    for (std::size_t i = 2; i + 65 <= govde.size(); i += 65) t[b(govde, i) & 0x0F] = govde.substr(i + 1, 64);
  }
  return t;
}

// `r` encoded by cjpeg with the settings of our encoder: no subsampling, baseline tables.
std::string cjpeg(const deneme::GeciciKlasor& k, const Resim& r, int kalite, std::vector<std::string> ek = {}) {
  deneme::pnm_yaz(k / "girdi.pnm", r);
  // "-sample 1x1" turns off chroma subsampling and "-baseline" keeps 8-bit tables, which is what
  // `dqt` reads. The entries in `ek` go before the input path.
  std::vector<std::string> argumanlar = {"-quality", std::to_string(kalite), "-baseline", "-sample", "1x1"};
  argumanlar.insert(argumanlar.end(), ek.begin(), ek.end());
  argumanlar.push_back((k / "girdi.pnm").string());
  auto c = deneme::arac_ciktisi("cjpeg", argumanlar);
  EXPECT_TRUE(c) << "cjpeg";
  return c.value_or("");
}

// What djpeg makes of a file.
std::optional<Resim> djpeg(const deneme::GeciciKlasor& k, const std::string& jpeg) {
  deneme::dosya_yaz(k / "girdi.jpg", jpeg);
  // djpeg writes PNM to cikti.pnm. A failing run gives nullopt, and the file is read only after
  // success.
  if (!deneme::arac_ciktisi("djpeg", {"-pnm", "-outfile", (k / "cikti.pnm").string(), (k / "girdi.jpg").string()}))
    return std::nullopt;
  return deneme::pnm_oku(k / "cikti.pnm");
}

TEST(JpegYaz, NicemlemeTablolariCjpegIleAyni) {
  deneme::GeciciKlasor k;
  const Resim r = deneme::foto(16, 16, 3, 1);
  // 1 and 100 are the ends of the quality range, and 49 and 50 lie on either side of where the
  // scaling formula changes.
  for (int q : {1, 10, 49, 50, 75, 95, 100}) {
    EXPECT_EQ(dqt(yaz(r, q)), dqt(cjpeg(k, r, q))) << q;
  }
  EXPECT_EQ(nicemleme_tablosu(0, 95)[0], 2) << "16 × 10 + 50 = 210, / 100";
  // 94.5 rounds to 95, and a quality of 250 is treated as 100.
  EXPECT_EQ(dqt(yaz(r, 94.5)), dqt(yaz(r, 95))) << "halves round up";
  EXPECT_EQ(dqt(yaz(r, 250)), dqt(yaz(r, 100)));
}

TEST(JpegYaz, BirPikselGriDosya) {
  deneme::GeciciKlasor k;
  const std::string j = yaz(Resim{1, 1, 1, std::string(1, static_cast<char>(200))}, 95);
  std::vector<std::pair<int, std::size_t>> sira;
  for (const auto& [isaret, govde] : isaretler(j)) sira.emplace_back(isaret, govde.size());
  // Gray writes one quantisation table (2 + 65), SOF0 with one component (8 + 3), and one DC and
  // one AC Huffman table (1 + 16 + 12 = 29 and 1 + 16 + 162 = 179 after the length). SOS has one
  // component (6 + 2).
  const std::vector<std::pair<int, std::size_t>> beklenen = {
      {0xD8, 0}, {0xDB, 67}, {0xC0, 11}, {0xC4, 2 + 29 + 179}, {0xDA, 8}};
  EXPECT_EQ(sira, beklenen);
  EXPECT_EQ(j.substr(j.size() - 2), "\xFF\xD9");
  auto d = djpeg(k, j);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->piksel.size(), 1u);
  // The codec is lossy, so one step either way is allowed.
  EXPECT_NEAR(b(d->piksel, 0), 200, 1);
}

TEST(JpegYaz, AdobeIsareti) {
  struct Durum {
    int bilesen;
    Adobe adobe;
    int donusum;  // -1: no APP14
  } durumlar[] = {
      {3, Adobe::Var, 1}, {4, Adobe::Var, 0}, {3, Adobe::Yok, -1}, {4, Adobe::Yok, -1}, {1, Adobe::Var, -1}};
  for (const auto& d : durumlar) {
    // Element 1 is the first marker after SOI, where the APP14 segment has to be.
    const auto ilk = isaretler(yaz(deneme::foto(9, 9, d.bilesen, 2), 80, d.adobe))[1];
    if (d.donusum < 0) {
      EXPECT_NE(ilk.first, 0xEE) << d.bilesen;
      continue;
    }
    ASSERT_EQ(ilk.first, 0xEE) << d.bilesen;
    // The 14-byte segment holds length 0x000E, "Adobe", version 100, two zero flag words, then the
    // transform byte: 1 (YCbCr) for three components and 0 for four.
    EXPECT_EQ(ilk.second, std::string("\x00\x0E"
                                      "Adobe\x00\x64\x00\x00\x00\x00",
                                      13) +
                              char(d.donusum));
  }
}

TEST(JpegYaz, GecersizGirdi) {
  const std::string p(12, 'x');
  // The rows are: two components, zero width, zero height, a width above 65,535, and 11 bytes
  // where 2 × 2 × 3 = 12 are needed. All of them give the same message.
  struct Durum {
    std::string_view piksel;
    std::uint32_t w, h;
    int c;
  } durumlar[] = {{p, 2, 2, 2}, {p, 0, 1, 1}, {p, 1, 0, 1}, {p, 65536, 1, 1}, {std::string_view(p).substr(1), 2, 2, 3}};
  for (const auto& d : durumlar) {
    auto j = jpeg_yaz(d.piksel, d.w, d.h, d.c, 90, Adobe::Yok);
    ASSERT_FALSE(j) << d.w << "×" << d.h << "×" << d.c;
    EXPECT_EQ(j.hata(), "JPEG yazıcı: veri eksik.");
  }
  // 65,535 is the widest accepted, here a single gray row.
  EXPECT_TRUE(jpeg_yaz(std::string(65535, 'x'), 65535, 1, 1, 90, Adobe::Yok));
}

// Images of odd sizes (partial blocks at the right and bottom), noise that makes every byte value
// appear in the coded data (0xFF stuffing), text-like edges. Each file must read back in djpeg at
// least as well as cjpeg's at the same settings (its float DCT, as ours).
TEST(JpegYaz, DjpegOkurCjpegKadarIyi) {
  deneme::GeciciKlasor k;
  deneme::Zar zar(9);
  // The noise comes from a fixed seed, so every run encodes the same image.
  Resim gurultu{23, 17, 3, std::string(23 * 17 * 3, '\0')};
  for (char& c : gurultu.piksel) c = static_cast<char>(zar.sonraki());
  struct Durum {
    const char* ad;
    Resim r;
    int kalite;
    double enAz;  // dB
  } durumlar[] = {
      {"foto", deneme::foto(61, 37, 3, 3), 95, 38}, {"gri", deneme::foto(40, 9, 1, 4), 75, 35},
      {"yazi", deneme::yazi(90, 70, 3, 5), 90, 28}, {"gurultu", gurultu, 100, 45},
      {"dusuk", deneme::foto(64, 64, 3, 6), 5, 20},
  };
  for (const auto& d : durumlar) {
    auto bizim = djpeg(k, yaz(d.r, d.kalite));
    ASSERT_TRUE(bizim) << d.ad;
    auto onlarin = djpeg(k, cjpeg(k, d.r, d.kalite, {"-dct", "float"}));
    ASSERT_TRUE(onlarin) << d.ad;
    // `psnr` is measured in dB against the original. Our file may fall at most 0.05 dB below what
    // cjpeg's float DCT gives.
    const double ps = deneme::psnr(d.r.piksel, bizim->piksel);
    EXPECT_GE(ps, d.enAz) << d.ad;
    EXPECT_GE(ps, deneme::psnr(d.r.piksel, onlarin->piksel) - 0.05) << d.ad;
  }
}

// Patches an encoded file: component names in SOF0 and SOS, the APP14 transform, the precision
// or the size in SOF0.
void bilesen_adlari(std::string& j, const char* adlar) {
  for (const char isaret : {'\xC0', '\xDA'}) {
    const std::size_t p = j.find(std::string("\xFF") + isaret);
    // In SOF0 the first component id is 10 bytes after the marker (marker 2, length 2, precision
    // 1, height 2, width 2, count 1), and ids repeat every 3 bytes. In SOS it is 5 bytes after
    // (marker, length, count), every 2 bytes. Only the first occurrence of each marker is patched.
    const std::size_t bas = isaret == '\xC0' ? p + 10 : p + 5;
    const std::size_t adim = isaret == '\xC0' ? 3 : 2;
    for (int i = 0; i < 3; ++i) j[bas + adim * i] = adlar[i];
  }
}
// 15 = marker 2 + length 2 + "Adobe" 5 + version 2 + flags 4, which lands on the transform byte.
void adobe_donusumu(std::string& j, char d) { j[j.find("\xFF\xEE") + 15] = d; }

// The decoder's formulas, sample by sample: YCbCr → RGB, and YCCK → CMYK inverted as Adobe
// files store it.
char yuvarla(double v) {
  // Rounds to nearest in the current rounding mode, then clamps to 0..255 before narrowing.
  return static_cast<char>(static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0)));
}
std::string rgb(const std::string& ycc) {
  std::string s = ycc;
  for (std::size_t i = 0; i + 3 <= s.size(); i += 3) {
    const double y = b(ycc, i), cb = b(ycc, i + 1), cr = b(ycc, i + 2);
    // Each constant is a coefficient times the chroma offset 128, e.g. 1.402 × 128 = 179.456 and
    // 1.772 × 128 = 226.816.
    s[i] = yuvarla(y + 1.402 * cr - 179.456);
    s[i + 1] = yuvarla(y - 0.344 * cb - 0.714 * cr + 135.459);
    s[i + 2] = yuvarla(y + 1.772 * cb - 226.816);
  }
  return s;
}
std::string cmyk(const std::string& ycck) {
  std::string s = ycck;
  for (std::size_t i = 0; i + 4 <= s.size(); i += 4) {
    const double y = b(ycck, i), cb = b(ycck, i + 1), cr = b(ycck, i + 2);
    // Each value is 255 minus the matching RGB one, e.g. 255 + 179.456 = 434.456. The fourth byte,
    // K, stays as stored.
    s[i] = yuvarla(434.456 - y - 1.402 * cr);
    s[i + 1] = yuvarla(119.541 - y + 0.344 * cb + 0.714 * cr);
    s[i + 2] = yuvarla(481.816 - y - 1.772 * cb);
  }
  return s;
}

TEST(JpegCoz, RenkKararlari) {
  const Resim r3 = deneme::foto(20, 12, 3, 7), r4 = deneme::foto(20, 12, 4, 8);
  const std::string ycc = yaz(r3, 90), adobe3 = yaz(r3, 90, Adobe::Var);
  std::string rgbAdli = ycc, adobe3Sifir = adobe3;
  bilesen_adlari(rgbAdli, "RGB");
  adobe_donusumu(adobe3Sifir, 0);
  const std::string ycck = yaz(r4, 90), adobe4 = yaz(r4, 90, Adobe::Var);
  std::string adobe4Iki = adobe4;
  adobe_donusumu(adobe4Iki, 2);

  // With /ColorTransform 0, unnamed three-component data comes back as stored, which is the
  // baseline every row is compared with.
  auto ham = [](const std::string& j) { return jpeg_coz(j, 0)->piksel; };
  const std::string ham3 = ham(ycc), ham4 = ham(ycck);
  ASSERT_EQ(ham3.size(), 20u * 12 * 3);
  // The encoder stores three components as YCbCr, so converting the raw samples reproduces the
  // image.
  EXPECT_GE(deneme::psnr(rgb(ham3), r3.piksel), 35) << "the converted samples are the image";
  EXPECT_GE(deneme::psnr(ham4, r4.piksel), 35) << "four components are stored as given";

  struct Durum {
    const char* ad;
    const std::string& jpeg;
    std::int64_t renkDonusumu;
    std::string beklenen;
    bool adobe;
  } durumlar[] = {
      {"adsız, /ColorTransform yok", ycc, -1, rgb(ham3), false},
      {"adsız, /ColorTransform 0", ycc, 0, ham3, false},
      {"adsız, /ColorTransform 1", ycc, 1, rgb(ham3), false},
      {"R G B adlı", rgbAdli, -1, ham3, false},
      {"R G B adlı, /ColorTransform 0", rgbAdli, 0, ham3, false},
      {"Adobe 1, /ColorTransform 0", adobe3, 0, rgb(ham3), true},
      {"Adobe 0, /ColorTransform 1", adobe3Sifir, 1, ham3, true},
      {"dört, /ColorTransform yok", ycck, -1, ham4, false},
      {"dört, /ColorTransform 1", ycck, 1, cmyk(ham4), false},
      {"dört, Adobe 0, /ColorTransform 1", adobe4, 1, ham4, true},
      {"dört, Adobe 2, /ColorTransform 0", adobe4Iki, 0, cmyk(ham4), true},
  };
  // The rows set the rules. -1 means no /ColorTransform, and three unnamed components convert
  // unless it is 0. Components named R, G, B never convert. An Adobe marker's transform wins over
  // /ColorTransform in both directions. Four components become inverted CMYK only under
  // /ColorTransform 1 or Adobe transform 2. `adobe` reports whether the marker is present.
  for (const auto& d : durumlar) {
    auto j = jpeg_coz(d.jpeg, d.renkDonusumu);
    ASSERT_TRUE(j) << d.ad << ": " << j.hata();
    EXPECT_EQ(j->genislik, 20u);
    EXPECT_EQ(j->yukseklik, 12u);
    EXPECT_EQ(j->adobe, d.adobe) << d.ad;
    EXPECT_TRUE(j->piksel == d.beklenen) << d.ad;
  }
}

TEST(JpegCoz, Hatalar) {
  const std::string gri = yaz(deneme::foto(16, 16, 1, 9), 90);
  std::string onIkiBit = gri, devasa = yaz(deneme::foto(8, 8, 3, 9), 90);
  // The SOF0 precision byte sits 4 after the marker and is set to 12.
  onIkiBit[gri.find("\xFF\xC0") + 4] = 12;
  // Bytes 5 to 8 after the marker are height and width, and 0xFDFD is 65,021 each.
  for (int i = 5; i < 9; ++i) devasa[devasa.find("\xFF\xC0") + i] = '\xFD';  // 65021 × 65021
  struct Durum {
    const char* ad;
    std::string jpeg;
    std::string ileti;  // a prefix
  } durumlar[] = {
      {"boş", "", "JPEG okunamadı: "},
      {"JPEG değil", "GIF89a....", "JPEG okunamadı: Not a JPEG file"},
      {"başlıkta kesik", gri.substr(0, 100), "JPEG okunamadı: "},
      {"12 bit gri", onIkiBit, "16 bit"},
      {"65021 × 65021", devasa, "çok büyük"},
  };
  for (const auto& d : durumlar) {
    auto j = jpeg_coz(d.jpeg, -1);
    ASSERT_FALSE(j) << d.ad;
    EXPECT_TRUE(j.hata().starts_with(d.ileti)) << d.ad << ": " << j.hata();
  }
  // Data cut short in the scan is damage the library decodes past, as other readers do.
  auto kesik = jpeg_coz(gri.substr(0, gri.size() - 40), -1);
  // The 16 × 16 gray image still yields all 256 samples.
  ASSERT_TRUE(kesik) << kesik.hata();
  EXPECT_EQ(kesik->piksel.size(), 256u);
}

TEST(PngOngorucu, SatirBasinaTurSecimi) {
  // These are rows of 4 bytes at 1 byte per pixel: 5 5 5 5, 5 5 5 5, 0 0 0 0, and a leftover 1.
  // Sub turns the first row into 5 0 0 0, and Up turns the second into zeros.
  const std::string satirlar = std::string("\5\5\5\5\5\5\5\5", 8) + std::string(4, '\0') + "\1";
  EXPECT_EQ(png_ongorucu(satirlar, 4, 1), std::string("\1\5\0\0\0"
                                                      "\2\0\0\0\0"
                                                      "\0\0\0\0\0",
                                                      15))
      << "Sub, then Up under an equal row, then None for zeros; the incomplete row is dropped";
  // Zero-byte rows give no output.
  EXPECT_EQ(png_ongorucu("abc", 0, 1), "");

  deneme::Zar zar(3);
  for (std::uint64_t bpp : {1, 3, 4}) {
    const Resim r = deneme::foto(17, 11, static_cast<int>(bpp), 10, 10);
    const std::string suzulmus = png_ongorucu(r.piksel, 17 * bpp, bpp);
    // Each row gains one filter-type byte: 11 × (17 × bpp + 1).
    EXPECT_EQ(suzulmus.size(), 11 * (17 * bpp + 1));
    // 15 is the PNG predictor with a type byte per row. Strict mode with 11 rows requires every
    // row to be present.
    EXPECT_EQ(*ongoruyu_geri_al(suzulmus, 15, static_cast<std::int64_t>(bpp), 8, 17, Kati::Evet, 11), r.piksel) << bpp;
  }
}

TEST(PngOngorucu, GeriAlma) {
  const std::string tiff = "\1\2\3\1\1\1";  // 2 colours × 3 columns: each byte adds the one 2 before it
  const std::string png = std::string("\0ab\2\1\1\0cd", 9);
  struct Durum {
    const char* ad;
    std::string veri;
    std::int64_t ongoru, renk, bit, sutun;
    Kati kati;
    std::uint64_t satirlar;
    std::optional<std::string> beklenen;
  } durumlar[] = {
      {"öngörücü yok", "xyz", 1, 0, 0, 0, Kati::Evet, 9, "xyz"},
      {"TIFF", tiff, 2, 2, 8, 3, Kati::Hayir, 0, std::string("\1\2\4\3\5\4", 6)},
      {"TIFF, yarım satır", tiff.substr(1), 2, 2, 8, 3, Kati::Hayir, 0, std::nullopt},
      {"PNG, tam iki satır", png, 12, 1, 8, 2, Kati::Evet, 2, std::string("abbc", 4)},
      {"PNG, fazlası okunmaz", png, 12, 1, 8, 2, Kati::Evet, 1, std::string("ab", 2)},
      {"PNG, satır eksik", png, 12, 1, 8, 2, Kati::Evet, 4, std::nullopt},
      {"PNG, katı değil", png, 12, 1, 8, 2, Kati::Hayir, 9, std::string("abbccd", 6)},
      {"PNG, tür 5", std::string("\5ab", 3), 10, 1, 8, 2, Kati::Hayir, 0, std::nullopt},
      {"16 bit", png, 12, 1, 16, 1, Kati::Hayir, 0, std::nullopt},
      {"renk 0", png, 12, 0, 8, 2, Kati::Hayir, 0, std::nullopt},
      {"öngörücü 5", png, 5, 1, 8, 2, Kati::Hayir, 0, std::nullopt},
  };
  // For TIFF, 1 2 3 1 1 1 becomes 1, 2, 3 + 1 = 4, 1 + 2 = 3, 1 + 4 = 5, 1 + 3 = 4. For PNG rows
  // of 2, "\0ab" is None (ab), "\2\1\1" is Up (bc) and "\0cd" is None (cd). Strict mode returns
  // only the rows asked for and fails when more are asked than exist, while non-strict decodes
  // what is there.
  for (const auto& d : durumlar)
    EXPECT_EQ(ongoruyu_geri_al(d.veri, d.ongoru, d.renk, d.bit, d.sutun, d.kati, d.satirlar), d.beklenen) << d.ad;
}

TEST(Zlib, SikistirVeAc) {
  const std::string veri = deneme::foto(64, 64, 3, 11).piksel;
  const std::string z = zlib_sikistir(veri);
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(b(z, 0), 0x78) << "zlib header";
  // Decompression stops at the limit given. A stream cut in half or data that is not zlib gives
  // nullopt, and empty data round-trips to empty.
  EXPECT_EQ(zlib_ac(z, veri.size()), veri);
  EXPECT_EQ(zlib_ac(z, 100), veri.substr(0, 100)) << "stops at the limit";
  EXPECT_EQ(zlib_ac(z.substr(0, z.size() / 2), veri.size()), std::nullopt) << "cut";
  EXPECT_EQ(zlib_ac("not zlib", 100), std::nullopt);
  EXPECT_EQ(zlib_ac(zlib_sikistir(""), 10), "");
}

}  // namespace
}  // namespace kolvex::pdf::resim
