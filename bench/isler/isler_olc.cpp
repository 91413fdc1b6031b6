// The job library's side of the benchmark:
//   isler_olc uret KLASOR N     N stored jobs of 8 pages each in the data folder KLASOR
//   isler_olc ekle KLASOR PDF   PDF added as a job, as a file chosen with the picker is added
//   isler_olc birlestir KLASOR PDF…   the PDFs merged into one job, as picked files are merged
//   isler_olc liste KLASOR      the jobs list's queries over the stored jobs: one line per case,
//                               "case<TAB>median ms<TAB>median processor ms" of 9 runs
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "imposition/ayarlar.h"
#include "store/kaynak_depo.h"
#include "workspace/ekleme.h"
#include "workspace/is_akisi.h"
#include "workspace/is_listesi.h"
#include "workspace/kayit.h"
#include "workspace/kutuphane.h"

namespace {

using namespace kolvex;
using nlohmann::json;

int uret(const std::filesystem::path& klasor, int adet) {
  workspace::Kutuphane k(klasor);
  std::string pdf = workspace::bos_pdf();
  json geometriler = json::array();
  for (int i = 0; i < 8; ++i) geometriler.push_back({{"width", 210}, {"height", 297}, {"bleed", 3}, {"bos", false}});
  json kaynak = {{"name", "is.pdf"},
                 {"pageCount", 8},
                 {"pageGeometries", geometriler},
                 {"geometriSurumu", 3},
                 {"detectedBleed", 3},
                 {"firstPageMm", {{"width", 210}, {"height", 297}}},
                 {"boxesMm", {{"media", {{"width", 216}, {"height", 303}}}}}};
  std::int64_t simdi = workspace::simdi_ms();
  for (int i = 0; i < adet; ++i) {
    std::string id = workspace::yeni_kimlik();
    if (!store::parca_yaz(k.depo(), id, 0, pdf, std::nullopt, std::nullopt) || !store::bitir(k.depo(), id, pdf.size()))
      return 1;
    kaynak["name"] = "İş " + std::to_string(i + 1) + ".pdf";
    json is = {{"id", id},
               {"name", kaynak["name"]},
               {"created", simdi - (adet - i) * 60000LL},
               {"source", kaynak},
               {"config", imposition::kaynaktan_ayarlar(kaynak)},
               {"info",
                {{"customer", "Müşteri " + std::to_string(i % 40)},
                 {"teslim", std::to_string(i % 28 + 1) + "." + std::to_string(i % 12 + 1)}}},
               {"pinned", i % 50 == 0}};
    auto s = k.saveNewJob(is, is["created"].get<std::int64_t>());
    if (!s) {
      std::fprintf(stderr, "%s\n", s.hata().c_str());
      return 1;
    }
  }
  return 0;
}

int ekle(const std::filesystem::path& klasor, const std::filesystem::path& pdf) {
  workspace::Kutuphane k(klasor);
  workspace::EklenecekDosya d{workspace::EklenecekDosya::Tur::Yol, pdf.filename().string(), pdf, {}, {}};
  auto sonuc = workspace::addFiles(k, {d}, workspace::EklemeKipi::Ayri, {});
  for (const auto& ileti : sonuc.iletiler) std::fprintf(stderr, "%s\n", ileti.c_str());
  return sonuc.isler.size() == 1 ? 0 : 1;
}

int birlestir(const std::filesystem::path& klasor, char** pdfler, int adet) {
  workspace::Kutuphane k(klasor);
  std::vector<workspace::EklenecekDosya> dosyalar;
  for (int i = 0; i < adet; ++i) {
    std::filesystem::path pdf = pdfler[i];
    dosyalar.push_back({workspace::EklenecekDosya::Tur::Yol, pdf.filename().string(), pdf, {}, {}});
  }
  auto sonuc = workspace::addFiles(k, dosyalar, workspace::EklemeKipi::Birlestir, {});
  for (const auto& ileti : sonuc.iletiler) std::fprintf(stderr, "%s\n", ileti.c_str());
  return sonuc.isler.size() == 1 ? 0 : 1;
}

double islemci_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int liste(const std::filesystem::path& klasor) {
  workspace::Kutuphane k(klasor);
  using workspace::Sira;
  using workspace::Suzgec;
  struct Durum {
    const char* ad;
    workspace::ListeSorgusu sorgu;
  };
  // The first query also writes the rows of jobs stored before the list kept them; it is not timed.
  if (!workspace::isleri_sorgula(k, {})) return 1;
  for (const Durum& d : std::vector<Durum>{
           {"every job, last edited first", {"", Suzgec::tum, Sira::duzenleme, 0}},
           {"every job by name", {"", Suzgec::tum, Sira::ad, 0}},
           {"every job by due date", {"", Suzgec::tum, Sira::teslim, 0}},
           {"filter \"Bu hafta\"", {"", Suzgec::hafta, Sira::duzenleme, 0}},
           {"search \"müşteri 1\"", {"müşteri 1", Suzgec::tum, Sira::duzenleme, 0}},
           {"search \"İŞ 99\"", {"İŞ 99", Suzgec::tum, Sira::duzenleme, 0}},
           {"search a job number", {"2026-0042", Suzgec::tum, Sira::duzenleme, 0}},
       }) {
    // Wall and processor time of the query's thread: on a busy machine the second shows the
    // query's own cost.
    std::vector<double> sureler, islemci;
    for (int i = 0; i < 9; ++i) {
      auto bas = std::chrono::steady_clock::now();
      double ibas = islemci_ms();
      auto l = workspace::isleri_sorgula(k, d.sorgu);
      if (!l) return 1;
      std::string yanit = l->dump();  // the answer as the bridge sends it
      islemci.push_back(islemci_ms() - ibas);
      sureler.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count());
    }
    std::sort(sureler.begin(), sureler.end());
    std::sort(islemci.begin(), islemci.end());
    std::printf("%s\t%.1f\t%.1f\n", d.ad, sureler[sureler.size() / 2], islemci[islemci.size() / 2]);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "uret") return uret(argv[2], std::atoi(argv[3]));
  if (argc == 4 && std::string(argv[1]) == "ekle") return ekle(argv[2], argv[3]);
  if (argc == 3 && std::string(argv[1]) == "liste") return liste(argv[2]);
  if (argc >= 4 && std::string(argv[1]) == "birlestir") return birlestir(argv[2], argv + 3, argc - 3);
  std::fprintf(stderr,
               "kullanım: isler_olc uret KLASÖR SAYI | ekle KLASÖR PDF | birlestir KLASÖR PDF… | liste KLASÖR\n");
  return 2;
}
