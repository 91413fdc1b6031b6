/*
 * Writes a PDF in one pass into a string, each page drawing one image XObject with an optional
 * soft mask. Dosya appends objects, records each one's byte offset, and writes the xref table and
 * trailer at the end. gorsel_pdf_yaz fixes object numbers up front, so the page tree can list its
 * kids before they are written.
 */
#include "labels/gorsel_pdf.h"

#include <cstdio>
#include <random>

#include "pdf/resim.h"

namespace kolvex::labels {

namespace {

// Object numbers start at 1, and the xref lists every number up to the highest started, so each
// must be started once. bitir must be the last call, because it moves the text out.
class Dosya {
 public:
  // `boyut`: about what the file will hold, so that the images are copied into it only once.
  explicit Dosya(std::size_t boyut) { cikti_.reserve(boyut); }
  // Starts object `no`; its offset is where the output stands.
  void nesne(std::uint32_t no) {
    // ofsetler_[no − 1] holds object no's offset, and the vector grows to the highest number seen.
    if (ofsetler_.size() < no) ofsetler_.resize(no);
    ofsetler_[no - 1] = cikti_.size();
    cikti_ += std::to_string(no) + " 0 obj\n";
  }
  void yaz(std::string_view s) { cikti_ += s; }
  void akis(std::uint32_t no, std::string_view sozluk, std::string_view veri) {
    nesne(no);
    yaz("<<" + std::string(sozluk) + " /Length " + std::to_string(veri.size()) + ">>\nstream\n");
    yaz(veri);
    yaz("\nendstream\nendobj\n");
  }
  std::string bitir(std::uint32_t kok, std::uint32_t bilgi) {
    std::size_t xref = cikti_.size();
    // Entry 0 is the head of the free list; each following line is exactly 20 bytes, with the
    // offset padded to 10 digits by %010zu.
    cikti_ += "xref\n0 " + std::to_string(ofsetler_.size() + 1) + "\n0000000000 65535 f \n";
    char satir[24];
    for (std::size_t o : ofsetler_) {
      std::snprintf(satir, sizeof satir, "%010zu 00000 n \n", o);
      cikti_ += satir;
    }
    // Size counts the objects plus the free entry 0.
    cikti_ += "trailer\n<</Size " + std::to_string(ofsetler_.size() + 1) + " /Root " + std::to_string(kok) +
              " 0 R /Info " + std::to_string(bilgi) + " 0 R>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return std::move(cikti_);
  }

 private:
  std::string cikti_ = "%PDF-1.5\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> ofsetler_;
};

std::string gorsel_sozlugu(const Gorsel& g) {
  // ekler is appended after a space only when it is non-empty.
  return "/Type /XObject /Subtype /Image /Width " + std::to_string(g.genislik) + " /Height " +
         std::to_string(g.yukseklik) + " /ColorSpace " + g.renkUzayi + " /BitsPerComponent " + std::to_string(g.bit) +
         " /Filter " + g.filtre + (g.ekler.empty() ? "" : " " + g.ekler);
}

// A resource name as the program's other image names are made: "Resim-" and a random number.
std::string kaynak_adi() {
  // One generator per thread, seeded once; names use numbers below 100000000.
  static thread_local std::mt19937 zar{std::random_device{}()};
  return "Resim-" + std::to_string(zar() % 100000000);
}

}  // namespace

Gorsel flate_gorseli(std::string_view piksel, std::uint32_t genislik, std::uint32_t yukseklik, int bilesen) {
  Gorsel g;
  g.genislik = genislik;
  g.yukseklik = yukseklik;
  // The component count picks the colour space: 4 is CMYK, 3 is RGB, any other is Gray.
  g.renkUzayi = bilesen == 4 ? "/DeviceCMYK" : bilesen == 3 ? "/DeviceRGB" : "/DeviceGray";
  g.filtre = "/FlateDecode";
  // Bytes per row, in 64 bits so that width times components cannot overflow; 1000 RGB pixels give
  // 3000.
  std::uint64_t satir = std::uint64_t{genislik} * bilesen;
  g.veri = pdf::resim::zlib_sikistir(pdf::resim::png_ongorucu(piksel, satir, bilesen));
  // Predictor 15 marks the rows as PNG-predicted, as png_ongorucu produced them. Colors and
  // Columns must equal what it was given.
  g.ekler = "/DecodeParms <</Predictor 15 /Colors " + std::to_string(bilesen) + " /Columns " +
            std::to_string(genislik) + ">>";
  return g;
}

pdf::Matris yon_matrisi(int yon, double W, double H) {
  // The matrix maps the unit square point (x, y) to (a·x + c·y + e, b·x + d·y + f). Example: case
  // 6 sends (0,0) to (0, H), (1,0) to (0, 0) and (0,1) to (W, H).
  switch (yon) {
    case 2: return {-W, 0, 0, H, W, 0};
    case 3: return {-W, 0, 0, -H, W, H};
    case 4: return {W, 0, 0, -H, 0, H};
    case 5: return {0, -H, -W, 0, W, H};
    case 6: return {0, -H, W, 0, 0, H};
    case 7: return {0, H, W, 0, 0, 0};
    case 8: return {0, H, -W, 0, W, 0};
    default: return {W, 0, 0, H, 0, 0};
  }
}

std::string gorsel_pdf_yaz(std::string_view baslik, const std::vector<GorselSayfa>& sayfalar) {
  // Each page's objects and the whole file's take well under these many bytes besides the images.
  constexpr std::size_t kSayfaBasi = 1024, kDosyaBasi = 1024;
  // Capacity guess: a fixed overhead plus the image streams, with the title counted four times for
  // its encoding.
  std::size_t boyut = kDosyaBasi + 4 * baslik.size();
  for (const GorselSayfa& s : sayfalar)
    boyut += kSayfaBasi + s.resim.veri.size() + (s.maske ? s.maske->veri.size() : 0);
  Dosya d(boyut);
  // Fixed numbers: 1 is the catalog, 2 the page tree and 3 the Info. Page i uses 4 + 4i for the
  // page, +1 for content, +2 for the image and +3 for the mask, so page 1 is 8, 9, 10 and 11.
  const std::uint32_t kok = 1, agac = 2, bilgi = 3;
  std::string kidler;
  for (std::size_t i = 0; i < sayfalar.size(); ++i) kidler += std::to_string(4 + 4 * i) + " 0 R ";
  d.nesne(kok);
  d.yaz("<</Type /Catalog /Pages 2 0 R>>\nendobj\n");
  d.nesne(agac);
  d.yaz("<</Type /Pages /Kids [" + kidler + "] /Count " + std::to_string(sayfalar.size()) + ">>\nendobj\n");
  d.nesne(bilgi);
  d.yaz("<</Title " + pdf::metin_dizesi(baslik) + " /Producer (Kolvex) /Creator (Kolvex)>>\nendobj\n");
  for (std::size_t i = 0; i < sayfalar.size(); ++i) {
    const GorselSayfa& s = sayfalar[i];
    auto no = static_cast<std::uint32_t>(4 + 4 * i);
    std::string ad = kaynak_adi();
    pdf::Matris m = yon_matrisi(s.yon, s.genislikPt, s.yukseklikPt);
    d.nesne(no);
    d.yaz("<</Type /Page /Parent 2 0 R /MediaBox [0 0 " + pdf::sayi_metni(s.genislikPt) + " " +
          pdf::sayi_metni(s.yukseklikPt) + "] /Resources <</XObject <<" + pdf::ad_metni(ad) + " " +
          std::to_string(no + 2) + " 0 R>>>> /Contents " + std::to_string(no + 1) + " 0 R>>\nendobj\n");
    // The content sets the orientation matrix and paints the image by its resource name, between q
    // and Q.
    std::string icerik = "q " + pdf::sayi_metni(m.a) + " " + pdf::sayi_metni(m.b) + " " + pdf::sayi_metni(m.c) + " " +
                         pdf::sayi_metni(m.d) + " " + pdf::sayi_metni(m.e) + " " + pdf::sayi_metni(m.f) + " cm " +
                         pdf::ad_metni(ad) + " Do Q";
    d.akis(no + 1, "", icerik);
    std::string sozluk = gorsel_sozlugu(s.resim);
    if (s.maske) sozluk += " /SMask " + std::to_string(no + 3) + " 0 R";
    d.akis(no + 2, sozluk, s.resim.veri);
    if (s.maske) {
      d.akis(no + 3, gorsel_sozlugu(*s.maske), s.maske->veri);
    } else {
      // Without a mask the fourth number still becomes a null object, so numbering stays uniform
      // and the xref has no gap.
      d.nesne(no + 3);
      d.yaz("null\nendobj\n");
    }
  }
  return d.bitir(kok, bilgi);
}

}  // namespace kolvex::labels
