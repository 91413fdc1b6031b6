// The first page's thumbnail kept with a job: made when a PDF is added, kept in the source record,
// listed without opening the PDF; none for a source previewed through a light copy.
#include <gtest/gtest.h>

#include "pdf/resim.h"
#include "workspace/ekleme.h"
#include "workspace/kucuk_resim.h"
#include "workspace/ortak.h"

namespace kolvex::workspace {
namespace {

using Tur = EklenecekDosya::Tur;

// A 200 × 100 pt page whose left half is red.
std::string yarisi_kirmizi() {
  deneme::PdfYapici p;
  p.nesne(1, "<< /Type /Catalog /Pages 2 0 R >>");
  p.nesne(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  p.nesne(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>");
  // The content stream fills the square from 0 to 100 pt with RGB 1 0 0. That is the left 100 pt
  // of the 200 pt wide MediaBox; the right half keeps the page's white.
  p.akis(4, "", "1 0 0 rg 0 0 100 100 re f");
  p.xref("/Root 1 0 R");
  return p.metin;
}

// Reads the four bytes at i as a big-endian unsigned 32-bit value, the byte order PNG uses for
// chunk lengths and IHDR sizes. For example, bytes 00 00 00 DC give 220. The caller must keep i +
// 4 within s.
std::uint32_t buyuk_endian(std::string_view s, std::size_t i) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(s[i + k]);
  return v;
}

// Decodes standard base64. It expects only alphabet characters, then optional '=' padding; the
// first '=' ends decoding. Four characters carry 24 bits, so they give three bytes.
std::string base64_coz(std::string_view s) {
  static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string c;
  std::uint32_t b = 0;
  int bit = 0;
  for (char ch : s) {
    if (ch == '=') break;
    b = b << 6 | static_cast<std::uint32_t>(abc.find(ch));
    // `bit` counts the bits still pending in b. Once it reaches 8, the top full byte is emitted
    // and only the low `bit` bits are kept for the next byte. Older bits pushed past bit 31 are no
    // longer needed.
    if ((bit += 6) >= 8) c += static_cast<char>((b >> (bit -= 8)) & 0xff);
  }
  return c;
}

// An RGB PNG read back with the engine's own inflate and predictor reversal.
struct Png {
  // Both stay 0 if no IHDR chunk is found.
  std::uint32_t gen = 0, yuk = 0;
  // Pixels are row-major, three bytes each. The string stays empty if inflate or predictor
  // reversal fails, and the size assertion in the test then stops it.
  std::string piksel;
};
// Each chunk is a 4-byte length n, a 4-byte type, n data bytes and a 4-byte CRC, which is why the
// walk steps 12 + n. IDAT data is joined before inflating because a PNG's zlib stream may be split
// over several IDAT chunks.
Png png_oku(std::string_view png) {
  Png r;
  EXPECT_EQ(png.substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8));
  std::string idat;
  for (std::size_t i = 8; i + 8 <= png.size();) {
    const std::uint32_t n = buyuk_endian(png, i);
    const std::string_view tur = png.substr(i + 4, 4);
    if (tur == "IHDR") {
      r.gen = buyuk_endian(png, i + 8);
      r.yuk = buyuk_endian(png, i + 12);
      // In IHDR, byte 16 is the bit depth and byte 17 the colour type; 8 and 2 mean 8-bit
      // truecolour RGB.
      EXPECT_EQ(png[i + 16], 8);
      EXPECT_EQ(png[i + 17], 2) << "RGB";
    }
    if (tur == "IDAT") idat += png.substr(i + 8, n);
    i += 12 + n;
  }
  auto ham = pdf::resim::zlib_ac(idat, 1 << 24);
  if (!ham) return r;
  auto p = pdf::resim::ongoruyu_geri_al(*ham, 15, 3, 8, r.gen, pdf::resim::Kati::Evet, r.yuk);
  if (p) r.piksel = std::move(*p);
  return r;
}

TEST(OnizlemeKopyasi, AgirKaynaklarSayfaBasinaUcMibdenBuyuk) {
  constexpr std::uint64_t MiB = 1048576;
  struct Durum {
    std::uint64_t boyut, sayfa;
    bool kopya;
  } durumlar[] = {
      {10 * MiB, 2, false}, {40 * MiB, 20, false}, {40 * MiB, 10, true}, {12 * MiB, 1, false}, {12 * MiB + 1, 0, true}};
  // The rows pin these cases. At 12 MiB or less no copy is needed, even for 10 MiB over 2 pages (5
  // MiB a page). Above that, 40 MiB over 10 pages (4 MiB a page) needs a copy, while over 20 pages
  // (2 MiB a page) it does not. A page count of 0 just above 12 MiB needs one.
  for (const auto& d : durumlar) EXPECT_EQ(needsPreviewProxy(d.boyut, d.sayfa), d.kopya) << d.boyut << " " << d.sayfa;
}

TEST_F(KutuphaneTesti, EklenenPdfinIlkSayfasiIsleSaklanir) {
  const auto yol = veri / "yari.pdf";
  deneme::dosya_yaz(yol, yarisi_kirmizi());
  // One file is added, so exactly one job must come back; if not, the messages are printed.
  auto sonuc = addFiles(k, {{Tur::Yol, "Yarı.pdf", yol, {}, {}}}, EklemeKipi::Ayri, {});
  ASSERT_EQ(sonuc.isler.size(), 1u) << testing::PrintToString(sonuc.iletiler);

  // Listed from the light records, without reading the PDF.
  auto liste = k.listJobs();
  ASSERT_TRUE(liste);
  ASSERT_EQ(liste->size(), 1u);
  const json& resimler = (*liste)[0]["source"]["thumbnails"];
  ASSERT_EQ(resimler.size(), 1u);
  // The listed value must equal the one returned when the job was made.
  EXPECT_EQ(resimler, sonuc.isler[0]["source"]["thumbnails"]);
  const std::string adres = resimler[0];
  const std::string onek = "data:image/png;base64,";
  ASSERT_TRUE(adres.starts_with(onek));

  const Png png = png_oku(base64_coz(std::string_view(adres).substr(onek.size())));
  // The longer 200 pt side becomes 220 px, a scale of 1.1, so the 100 pt side gives 110 px.
  EXPECT_EQ(png.gen, 220u) << "the longer side at 220 pixels";
  EXPECT_EQ(png.yuk, 110u);
  // 220 × 110 × 3 = 72,600 bytes. This is checked before `renk` indexes the buffer, so a short
  // decode stops the test instead of reading past the end.
  ASSERT_EQ(png.piksel.size(), std::size_t{220} * 110 * 3);
  auto renk = [&](std::uint32_t x, std::uint32_t y) {
    // The row-major offset is (y × width + x) × 3. For (50, 55) that is (55 × 220 + 50) × 3 =
    // 36,450.
    const auto* s = reinterpret_cast<const unsigned char*>(png.piksel.data()) + (y * png.gen + x) * 3;
    return std::array<int, 3>{s[0], s[1], s[2]};
  };
  // Pixel 50 lies near 45 pt, inside the red 0–100 pt half. Pixel 170 lies near 155 pt, in the
  // white half.
  EXPECT_EQ(renk(50, 55), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(renk(170, 55), (std::array<int, 3>{255, 255, 255}));
}

}  // namespace
}  // namespace kolvex::workspace
