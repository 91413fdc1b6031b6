// The skeleton writer and the filler as the benchmark runs them, on files:
//   iskelet_olc iskelet KAYNAK ISKELET          the skeleton of KAYNAK (placeholders from 64 KiB)
//   iskelet_olc doldur BILESIK KAYNAK CIKTI     BILESIK filled from KAYNAK into CIKTI
// The output goes straight to the file, without the flush to disk a saved export gets, like the
// peers it is compared with.
#include <cstdio>
#include <string>
#include <vector>

#include "common/dosya.h"
#include "pdf/doldur.h"
#include "pdf/iskelet.h"

namespace {

using namespace kolvex;

int hata(const std::string& metin) {
  std::fprintf(stderr, "%s\n", metin.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (!((a.size() == 3 && a[0] == "iskelet") || (a.size() == 4 && a[0] == "doldur")))
    return hata("kullanım: iskelet_olc iskelet KAYNAK ISKELET | doldur BILESIK KAYNAK CIKTI");
  auto cikti = common::Dosya::ac(a.back(), common::Dosya::Kip::YazSifirdan);
  if (!cikti) return hata(a.back() + ": " + cikti.hata().message());
  pdf::DosyayaYazici yazici(*cikti);

  if (a[0] == "iskelet") {
    auto k = pdf::Kaynak::dosyadan(a[1]);
    if (!k) return hata(k.hata().ileti);
    auto ist = pdf::iskelet_yaz(*k, {}, yazici);
    if (!ist) return hata(ist.hata().ileti);
    std::printf("%llu nesne, %llu yer tutucu\n", static_cast<unsigned long long>(ist->nesne),
                static_cast<unsigned long long>(ist->yerTutucu));
    return 0;
  }
  auto bilesik = pdf::Kaynak::dosyadan(a[1]);
  if (!bilesik) return hata(bilesik.hata().ileti);
  std::vector<pdf::Kaynak> kaynaklar;
  auto k = pdf::Kaynak::dosyadan(a[2]);
  if (!k) return hata(k.hata().ileti);
  kaynaklar.push_back(std::move(*k));
  auto rapor = pdf::doldur_ayarla(*bilesik, kaynaklar, yazici, {});
  if (!rapor) return hata("doldurulamadı");
  std::printf("%llu nesne, %llu yer tutucu dolduruldu\n", static_cast<unsigned long long>(rapor->nesne),
              static_cast<unsigned long long>(rapor->doldurulan));
  return 0;
}
