// kolvex                 the desktop window
// kolvex --sunucu        the same program without a window; prints the address to open
//   --port N             listen on port N (default: any free port)
//   --veri FOLDER        data folder instead of the per-user one
//   --deneme-diyalog F   tests only: dialogs take their answers from the JSON file F
//   --deneme-gunluk F    tests only: one line per request and dialog is appended to F
// kolvex pdf-bilgi FILE  what the PDF engine reads from FILE, as JSON
// kolvex disa-aktar --ayar SETTINGS.json --kaynak SOURCE.pdf --hedef TARGET.pdf   the export, without a window
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/baslangic.h"
#include "app/disa_aktar.h"
#include "app/diyalog_betigi.h"
#include "app/kabuk.h"
#include "app/pdf_bilgi.h"
#include "app/sunucu.h"
#include "app/uygulama.h"
#include "app/veri_klasoru.h"

namespace {

using namespace kolvex::app;

struct Secenekler {
  bool sunucu = false;
  int port = 0;
  std::optional<std::filesystem::path> veri;
  std::optional<std::filesystem::path> denemeDiyalog;
  std::optional<std::filesystem::path> denemeGunluk;
};

std::optional<Secenekler> secenekleri_oku(const std::vector<std::string_view>& a) {
  Secenekler s;
  for (std::size_t i = 0; i < a.size(); ++i) {
    bool degerVar = i + 1 < a.size();
    if (a[i] == "--sunucu") {
      s.sunucu = true;
    } else if (a[i] == "--port" && degerVar) {
      s.port = std::atoi(std::string(a[++i]).c_str());
      if (s.port <= 0 || s.port > 65535) return std::nullopt;
    } else if (a[i] == "--veri" && degerVar) {
      s.veri = std::filesystem::absolute(a[++i]);
    } else if (a[i] == "--deneme-diyalog" && degerVar) {
      s.denemeDiyalog = std::filesystem::absolute(a[++i]);
    } else if (a[i] == "--deneme-gunluk" && degerVar) {
      s.denemeGunluk = std::filesystem::absolute(a[++i]);
    } else {
      return std::nullopt;
    }
  }
  return s;
}

// SIGINT and SIGTERM, blocked in the calling thread and so in every thread started after it: the
// headless server calls this before any worker pool exists, so that only `sinyalde_durdur` takes
// them and the process ends through its ordinary way out.
sigset_t durdurma_sinyallerini_engelle() {
  sigset_t kume;
  sigemptyset(&kume);
  sigaddset(&kume, SIGINT);
  sigaddset(&kume, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &kume, nullptr);
  return kume;
}

// Stops the server on the first of them; one that comes before the server listens waits for it.
void sinyalde_durdur(Sunucu& sunucu, sigset_t kume) {
  std::thread([kume, &sunucu] {
    int sinyal = 0;
    sigwait(&kume, &sinyal);
    while (!sunucu.dinliyor()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    sunucu.durdur();
  }).detach();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> argumanlar(argv + 1, argv + argc);
  if (!argumanlar.empty() && argumanlar[0] == "pdf-bilgi") return pdf_bilgi({argumanlar.begin() + 1, argumanlar.end()});
  if (!argumanlar.empty() && argumanlar[0] == "disa-aktar")
    return disa_aktar({argumanlar.begin() + 1, argumanlar.end()});
  auto secenek = secenekleri_oku(argumanlar);
  if (!secenek) {
    std::cerr << "Kullanım: kolvex [--sunucu] [--port N] [--veri KLASÖR]\n";
    return 2;
  }

  std::optional<sigset_t> durdurma;
  if (secenek->sunucu) durdurma = durdurma_sinyallerini_engelle();
  Uygulama uygulama;
  uygulama.veriKlasoru = secenek->veri;
  std::mutex gunlukKilidi;
  std::ofstream gunluk;
  if (secenek->denemeGunluk) {
    gunluk.open(*secenek->denemeGunluk, std::ios::app);
    uygulama.denemeGunlugu = [&](const std::string& satir) {
      std::lock_guard k(gunlukKilidi);
      gunluk << satir << '\n' << std::flush;
    };
  }
  DiyalogYok diyalogYok;
  std::optional<DiyalogBetigi> betik;
  if (secenek->denemeDiyalog) betik.emplace(*secenek->denemeDiyalog, uygulama.denemeGunlugu);
  uygulama.diyaloglar = betik ? static_cast<Diyaloglar*>(&*betik) : &diyalogYok;

  std::string anahtar = yeni_anahtar();
  Sunucu sunucu(uygulama, anahtar);
  if (durdurma) sinyalde_durdur(sunucu, *durdurma);
  auto port = sunucu.baglan(secenek->port);
  if (!port) {
    std::cerr << "Kolvex could not start: " << port.hata() << '\n';
    return 1;
  }
  acilis_temizligi(uygulama);

  if (secenek->sunucu) {
    std::cout << sunucu.adres() << "#anahtar=" << anahtar << std::endl;
    sunucu.hizmet_et();
    return 0;
  }
  auto giris = kabuk();
  auto pencere = giris ? (*giris)->masaustu_calistir(uygulama, sunucu, anahtar)
                       : kolvex::common::Sonuc<void>(kolvex::common::Basarisiz{giris.hata()});
  if (!pencere) {
    std::cerr << "Kolvex could not start: " << pencere.hata() << '\n';
    return 1;
  }
  return 0;
}
