// The label benchmark's tool: writes a PPM picture as a TIFF of a given compression, adds image
// files to a new label job's PDF through the same batch the command runs (its workers as the
// machine gives them), and checks that every JPEG's data stands in that PDF unchanged.
//   etiket_olc tiff girdi.ppm cikti.tif none|lzw|deflate|packbits|jpeg
//   etiket_olc ekle cikti.pdf dosya...
//   etiket_olc jpeg-ayni belge.pdf dosya.jpg...
#include <tiffio.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/ozet.h"
#include "ortak/resim.h"
#include "pdf/kaynak.h"
#include "store/kaynak_depo.h"
#include "workspace/ekleme.h"
#include "workspace/etiket_ekleme.h"

using namespace kolvex;
namespace fs = std::filesystem;

namespace {

int tiff_yaz(const char* girdi, const char* cikti, std::string_view sikistirma) {
  static const std::map<std::string_view, int> kSikistirma = {{"none", COMPRESSION_NONE},
                                                              {"lzw", COMPRESSION_LZW},
                                                              {"deflate", COMPRESSION_ADOBE_DEFLATE},
                                                              {"packbits", COMPRESSION_PACKBITS},
                                                              {"jpeg", COMPRESSION_JPEG}};
  auto tur = kSikistirma.find(sikistirma);
  auto r = deneme::pnm_oku(girdi);
  if (tur == kSikistirma.end() || !r || r->bilesen != 3) return 1;
  TIFF* t = TIFFOpen(cikti, "w");
  if (!t) return 1;
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, r->genislik);
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, r->yukseklik);
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_COMPRESSION, tur->second);
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 16);
  TIFFSetField(t, TIFFTAG_XRESOLUTION, 300.0f);
  TIFFSetField(t, TIFFTAG_YRESOLUTION, 300.0f);
  TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  const std::size_t satir = static_cast<std::size_t>(r->genislik) * 3;
  bool tamam = true;
  for (int y = 0; y < r->yukseklik && tamam; ++y)
    tamam = TIFFWriteScanline(t, r->piksel.data() + satir * static_cast<std::size_t>(y), static_cast<std::uint32_t>(y),
                              0) == 1;
  TIFFClose(t);
  return tamam ? 0 : 1;
}

// The batch into a store of its own, as a new label job's first files; the PDF is moved out.
int ekle(const fs::path& cikti, const std::vector<fs::path>& yollar) {
  const fs::path depo = fs::temp_directory_path() / ("kolvex-etiket-olc-" + std::to_string(getpid()));
  fs::create_directories(depo);
  std::vector<workspace::EtiketDosyasi> dosyalar;
  for (const fs::path& y : yollar) dosyalar.push_back({y.filename().string(), y, {}});
  auto s = workspace::addFilesToPdf(depo, "olcum", false, dosyalar, {}, workspace::etiket_iscileri(dosyalar));
  int sonuc = 1;
  if (!s) {
    std::fprintf(stderr, "%s\n", s.hata().c_str());
  } else {
    for (const std::string& h : s->hatalar) std::fprintf(stderr, "%s\n", h.c_str());
    auto yol = store::kaynak_yolu(depo, "olcum");
    if (yol && s->adet > 0) {
      fs::rename(*yol, cikti);
      std::printf("%d\n", s->adet);
      sonuc = 0;
    }
  }
  fs::remove_all(depo);
  return sonuc;
}

// The digests of the DCT streams of `belge` against those of the files, as two sorted lists.
int jpeg_ayni(const fs::path& belge, const std::vector<fs::path>& jpegler) {
  auto k = pdf::Kaynak::dosyadan(belge);
  if (!k) return 1;
  std::vector<std::string> pdfte, dosyada;
  for (const auto& [no, giris] : k->tablo()) {
    auto n = k->nesne(no);
    if (!n || !n->akis || !n->sozluk()) continue;
    const pdf::Deger* suzgec = pdf::al(*n->sozluk(), "Filter");
    if (!suzgec || !suzgec->ad() || *suzgec->ad() != "DCTDecode") continue;
    auto veri = k->ham_veri(*n->akis);
    if (!veri) return 1;
    pdfte.push_back(common::sha256_onaltilik(*veri));
  }
  for (const fs::path& y : jpegler) {
    auto b = workspace::butun_dosya(y);
    if (!b) return 1;
    dosyada.push_back(common::sha256_onaltilik(*b));
  }
  std::sort(pdfte.begin(), pdfte.end());
  std::sort(dosyada.begin(), dosyada.end());
  if (pdfte != dosyada) {
    std::fprintf(stderr, "PDF'teki %zu JPEG dosyalardaki %zu JPEG ile bayt bayt aynı değil\n", pdfte.size(),
                 dosyada.size());
    return 1;
  }
  std::printf("%zu\n", pdfte.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string is = argc > 1 ? argv[1] : "";
  if (is == "tiff" && argc == 5) return tiff_yaz(argv[2], argv[3], argv[4]);
  if ((is == "ekle" || is == "jpeg-ayni") && argc >= 4) {
    std::vector<fs::path> dosyalar(argv + 3, argv + argc);
    return is == "ekle" ? ekle(argv[2], dosyalar) : jpeg_ayni(argv[2], dosyalar);
  }
  std::fprintf(stderr,
               "kullanım: etiket_olc tiff girdi.ppm cikti.tif none|lzw|deflate|packbits|jpeg\n"
               "          etiket_olc ekle cikti.pdf dosya...\n"
               "          etiket_olc jpeg-ayni belge.pdf dosya.jpg...\n");
  return 2;
}
