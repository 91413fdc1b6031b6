/*
 * Runs an export end to end. It lays out the faces, plans the output files (a proof, one file per
 * part, or a single file), chooses the output intent and whether PDF/X-4 is written, and asks the
 * target for a file or a folder. Parts are composed on a worker pool and written one by one as
 * they arrive. If the pool takes no worker or a worker dies, the remaining parts are composed on
 * the calling thread instead. Composing threads report progress only through the atomic counters
 * in ParcaDurumu. All writing, notes and size totals stay on the calling thread.
 */
#include "compose/disa_aktarim.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "common/is_havuzu.h"
#include "common/sayi.h"
#include "common/yerine_yaz.h"
#include "compose/parca_yazimi.h"
#include "imposition/bolme.h"
#include "imposition/duzen.h"
#include "store/pdf_iletisi.h"

namespace kolvex::compose {

namespace {

using Saat = std::chrono::steady_clock;
// This interval paces the progress reports and also how often the waiting loop wakes to check for
// dead workers.
constexpr auto kIlerlemeAraligi = std::chrono::milliseconds(120);

struct CiktiDosyasi {
  std::vector<std::size_t> yuzler;
  std::string ad;
};

// The job name without a final ".pdf" in any case.
std::string taban_ad(std::string ad) {
  // Example: "Is.PDF" → "Is"; names shorter than four characters are returned as they are.
  if (ad.size() >= 4) {
    std::string son = ad.substr(ad.size() - 4);
    std::transform(son.begin(), son.end(), son.begin(), [](unsigned char c) { return std::tolower(c); });
    if (son == ".pdf") ad.resize(ad.size() - 4);
  }
  return ad;
}

struct Plan {
  std::string tur;  // "prova", "forma", "bolum" or "" (one file)
  std::vector<CiktiDosyasi> dosyalar;
  int tabaka = 0;  // proof: sheets in it
};

Plan plan_kur(const DisaAktarimGirdisi& g, const imposition::YuzListesi& l, const std::string& ad) {
  Plan p;
  // A proof holds every face on sheets below the prova count, e.g. prova 2 → sheets 0 and 1. Its
  // sheet count is capped by the layout's real sheet count.
  if (g.prova > 0) {
    p.tur = "prova";
    CiktiDosyasi d{{}, ad + "_prova.pdf"};
    for (std::size_t i = 0; i < l.yuzler.size(); ++i)
      if (l.yuzler[i].sheet < g.prova) d.yuzler.push_back(i);
    p.tabaka = std::min(g.prova, l.tabaka_sayisi());
    p.dosyalar.push_back(std::move(d));
    return p;
  }
  json ayarlar = g.ayarlar;
  // splitEvery is floored and clamped at zero before the split rules see it.
  if (g.splitEvery) ayarlar["splitEvery"] = std::max(0.0, std::floor(*g.splitEvery));
  imposition::Bolunme b = imposition::disa_aktarim_bolunmesi(ayarlar, l);
  // No split kind, or fewer than two parts, gives one file holding every face.
  if (b.tur.empty() || b.parcalar.size() < 2) {
    CiktiDosyasi d{{}, ad + "_duzen.pdf"};
    for (std::size_t i = 0; i < l.yuzler.size(); ++i) d.yuzler.push_back(i);
    p.dosyalar.push_back(std::move(d));
    return p;
  }
  p.tur = b.tur;
  for (std::size_t i = 0; i < b.parcalar.size(); ++i)
    p.dosyalar.push_back({b.parcalar[i].yuzler, ad + "_" + b.tur + "-" + std::to_string(i + 1) + ".pdf"});
  return p;
}

// Any kind other than "forma" is labelled as bölüm.
std::string etiket(const std::string& tur, bool buyuk) {
  if (tur == "forma") return buyuk ? "Forma" : "forma";
  return buyuk ? "Bölüm" : "bölüm";
}

// One part's progress, written by the thread composing it.
struct ParcaDurumu {
  // These are atomic because composing threads write them while the calling thread reads them for
  // progress.
  std::atomic<std::size_t> biten{0}, toplam{0};
  std::atomic<bool> yaziliyor{false};
};

// The size report over the parts: what was written, what finishing and the filler's image pass
// saved.
struct Boyutlar {
  OptimizasyonRaporu r;
  std::string metin(std::size_t parca, std::uint64_t sonra) const {
    std::string m = parca > 1 ? "Dosyalar (" + std::to_string(parca) + " parça toplam): " : std::string("Dosya: ");
    // Before → after sizes are shown only when the saving is at least 1 KiB, e.g. "12 MB → 8 MB".
    m += r.kazanc >= 1024 ? boyut_metni(sonra + r.kazanc) + " → " + boyut_metni(sonra) : boyut_metni(sonra);
    std::vector<std::string> ogeler;
    if (r.kucultulen) ogeler.push_back(common::tr_tamsayi(r.kucultulen) + " resim 350 ppi'ye indirildi");
    if (r.ayniResim) ogeler.push_back(common::tr_tamsayi(r.ayniResim) + " aynı resim birleştirildi");
    if (r.kullanilmayanKaynak)
      ogeler.push_back(common::tr_tamsayi(r.kullanilmayanKaynak) + " kullanılmayan kaynak atıldı");
    if (!r.atlanan.empty()) {
      // Skipped images are summed over all reasons, and each reason is listed with its own count.
      std::uint64_t toplam = 0;
      std::string sebepler;
      for (const auto& [sebep, sayi] : r.atlanan) {
        toplam += sayi;
        sebepler += (sebepler.empty() ? "" : ", ") + sebep + " " + common::tr_tamsayi(sayi);
      }
      ogeler.push_back(common::tr_tamsayi(toplam) + " resim küçültülmedi: " + sebepler);
    }
    if (!ogeler.empty()) {
      m += " (";
      for (std::size_t i = 0; i < ogeler.size(); ++i) m += (i ? ", " : "") + ogeler[i];
      m += ")";
    }
    return m + ".";
  }
};

struct Bitmis {
  std::size_t no = 0;
  common::Sonuc<ParcaCiktisi, DizgiHatasi> sonuc;
};

}  // namespace

// One core is left for the caller (1 core still gives 1). The memory budget is half the available
// RAM, or a quarter of total RAM when available RAM is unknown, else 4096 MiB. Each worker is
// budgeted three times the source size plus 150 MiB. Example: 8 cores, 4000 MiB free, 50 MiB
// source, 5 parts → min(5, 7, floor(2000 / 300) = 6) = 5. A tight budget can give 0, which means
// composing serially.
unsigned isci_sayisi(std::size_t parca, std::uint64_t kaynakBayti, unsigned enCok) {
  unsigned cekirdek = std::max(1u, std::thread::hardware_concurrency());
  unsigned islemci = std::max(1u, cekirdek - 1);
  long sayfa = sysconf(_SC_PAGESIZE), bos = sysconf(_SC_AVPHYS_PAGES), toplam = sysconf(_SC_PHYS_PAGES);
  double B = 4096;  // MiB
  if (sayfa > 0 && bos > 0) {
    B = double(bos) * double(sayfa) / 2 / 1048576;
  } else if (sayfa > 0 && toplam > 0) {
    B = double(toplam) * double(sayfa) / 4 / 1048576;
  }
  const double S = double(kaynakBayti) / 1048576;
  double bellek = std::floor(B / (S * 3 + 150));
  double n = std::min({double(parca), double(islemci), bellek});
  if (enCok > 0) n = std::min(n, double(enCok));
  return static_cast<unsigned>(std::max(0.0, n));
}

std::string boyut_metni(std::uint64_t bayt) {
  const double mib = double(bayt) / 1048576;
  // Example: 512 bytes → 1 KB (never less); 1.5 MiB → one decimal in MB; 10 MiB and above → whole
  // MB.
  if (mib >= 10) return common::tr_sayi(common::js_yuvarla(mib), 0) + " MB";
  if (mib >= 1) return common::tr_sayi(mib, 1, 1) + " MB";
  return common::tr_sayi(std::max(1.0, common::js_yuvarla(double(bayt) / 1024)), 0) + " KB";
}

common::Sonuc<DisaAktarimSonucu, DizgiHatasi> disa_aktar(const DisaAktarimGirdisi& g, DisaHedef& hedef,
                                                         const DisaIlerleme& ilerleme) {
  auto liste = imposition::layoutFaces(g.ayarlar);
  if (!liste) return common::Basarisiz{DizgiHatasi{liste.hata(), std::nullopt}};
  const std::string ad = taban_ad(g.ad);
  const Plan plan = plan_kur(g, *liste, ad);
  DisaAktarimSonucu sonuc;
  Notlar notlar;

  // The output intent and the PDF/X decision.
  DizgiSecenekleri secenek;
  secenek.an = g.an;
  std::optional<CiktiAmaci> amac = g.profil;
  // When a chosen profile is missing, PDF/X-4 falls back to the built-in profile; otherwise the
  // file is written without an output intent.
  if (g.profilSecili && !g.profil)
    notlar.ekle(g.pdfx4 ? "Seçili renk profili bu bilgisayarda yok (Ayarlar → Renk profilleri); PDF/X-4 programın "
                          "profiliyle (ISO Coated v2, FOGRA39) kaydedildi."
                        : "Seçili renk profili bu bilgisayarda yok (Ayarlar → Renk profilleri); PDF çıktı amacı "
                          "olmadan kaydedildi.");
  if (!amac && g.pdfx4) {
    CiktiAmaci yerlesik{kYerlesikProfilAdi, std::string(yerlesik_profil())};
    // The built-in profile goes through the same CMYK check; if it fails, neither an intent nor
    // PDF/X is written.
    if (cmyk_profili(yerlesik)) {
      amac = std::move(yerlesik);
    } else {
      notlar.ekle("PDF/X-4 işaretleri yazılamadı: programın renk profili okunamadı. PDF yine kaydedildi.");
    }
  }
  secenek.ciktiAmaci = amac;
  // PDF/X-4 is written only with an intent, titled with the base name.
  if (g.pdfx4 && amac) secenek.pdfx = ad;

  // Where the files go.
  std::vector<fs::path> yollar;
  std::optional<fs::path> klasor;
  if (plan.dosyalar.size() == 1) {
    auto y = hedef.dosya(plan.dosyalar[0].ad);
    if (!y) return common::Basarisiz{DizgiHatasi{y.hata(), std::nullopt}};
    // An empty choice from the target ends the export with nothing saved and no error.
    if (!*y) return sonuc;
    yollar.push_back(**y);
  } else {
    auto k = hedef.klasor(ad);
    if (!k) return common::Basarisiz{DizgiHatasi{k.hata(), std::nullopt}};
    if (!*k) return sonuc;
    klasor = **k;
    for (const auto& d : plan.dosyalar) yollar.push_back(*klasor / d.ad);
  }

  const std::size_t n = plan.dosyalar.size();
  std::size_t toplamYuz = 0;
  for (const auto& d : plan.dosyalar) toplamYuz += d.yuzler.size();
  std::vector<ParcaDurumu> durum(n);
  std::vector<bool> kaydedildi(n, false);
  std::error_code boyHata;
  // When the size cannot be read, the error-code overload of file_size returns the largest value,
  // so isci_sayisi's memory budget comes to 0 and the parts are composed serially.
  const std::uint64_t kaynakBayti = fs::file_size(g.kaynak, boyHata);
  auto acilan = ParcaYazici::ac(g.kaynak, g.ayarlar, *liste, g.boyutKucult);
  if (!acilan) return common::Basarisiz{acilan.hata()};
  const ParcaYazici& yazici = *acilan;
  if (yazici.sifreli_kaynak()) notlar.ekle(store::kSifreliKaynakNotu);

  auto bestir = [&](std::size_t i) {
    DizgiSecenekleri s = secenek;
    // Each part gets its own copy of the options, with a progress callback that writes only that
    // part's counters.
    s.ilerleme = [&d = durum[i]](std::size_t biten, std::size_t toplam) {
      d.biten = biten;
      d.toplam = toplam;
    };
    return yazici.diz(plan.dosyalar[i].yuzler, s);
  };
  const std::string onek = plan.tur == "prova" ? "Prova · " : "";
  auto oran = [&] {
    std::size_t biten = 0;
    for (const auto& d : durum) biten += d.biten;
    return toplamYuz ? double(biten) / double(toplamYuz) : 1.0;
  };
  auto sira_metni = [&](std::size_t i) {
    std::string o = onek;
    if (n > 1) o = etiket(plan.tur, true) + " " + std::to_string(i + 1) + "/" + std::to_string(n) + " · ";
    if (durum[i].yaziliyor) return o + "PDF yazılıyor…";
    // Example: part 2 of 3 that has finished 3 of 10 sheets → "Bölüm 2/3 · Tabaka 4 / 10". The
    // total is the larger of the reported total and the part's face count.
    std::size_t t = std::max<std::size_t>(durum[i].toplam, plan.dosyalar[i].yuzler.size());
    return o + "Tabaka " + std::to_string(std::min(t, durum[i].biten + 1)) + " / " + std::to_string(t);
  };

  // Writes a finished part; the export stops at the first failure.
  std::uint64_t toplamBayt = 0;
  Boyutlar boyutlar;
  // Runs only on the calling thread, so the totals, notes and kaydedildi need no lock. The part's
  // counter is then set to complete so the overall ratio counts it in full.
  auto kaydet = [&](std::size_t i, ParcaCiktisi& c) -> common::Sonuc<void, DizgiHatasi> {
    durum[i].yaziliyor = true;
    for (auto& not_ : c.notlar.liste()) notlar.ekle(not_);
    auto y = yazici.yaz(c, yollar[i]);
    if (!y) return common::Basarisiz{y.hata()};
    kaydedildi[i] = true;
    toplamBayt += y->bayt;
    boyutlar.r.ekle(y->rapor);
    durum[i].biten = plan.dosyalar[i].yuzler.size();
    return {};
  };

  unsigned k = isci_sayisi(n, kaynakBayti, g.isciSiniri);
  bool havuzDustu = false;
  if (k >= 1) {
    std::mutex kilit;
    std::condition_variable uyan;
    std::deque<Bitmis> biten;
    std::atomic<bool> dur{false};
    std::size_t gelen = 0;
    {
      common::IsHavuzu havuz(0, k);
      std::vector<std::future<void>> isler;
      for (std::size_t i = 0; i < n; ++i) {
        isler.push_back(havuz.gonder([&, i] {
          // Once dur is set, tasks not yet started return without composing.
          if (dur) return;
          auto r = bestir(i);
          std::lock_guard kl(kilit);
          biten.push_back({i, std::move(r)});
          uyan.notify_one();
        }));
      }
      if (ilerleme && n > 1)
        ilerleme(0, std::to_string(n) + " " + etiket(plan.tur, false) + " " + std::to_string(k) +
                        " worker'da hazırlanıyor…");
      std::optional<DizgiHatasi> hata;
      std::size_t hazir = 0;
      auto son = Saat::now();
      while (gelen < n && !hata && !havuzDustu) {
        std::unique_lock kl(kilit);
        // The wait is bounded, so progress keeps updating and dead workers are noticed even when
        // no part finishes.
        uyan.wait_for(kl, kIlerlemeAraligi, [&] { return !biten.empty(); });
        if (biten.empty()) {
          // A thread that died leaves its future with the exception and no result.
          for (auto& f : isler)
            if (f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
              try {
                f.get();
              } catch (...) {
                havuzDustu = true;
              }
            }
        }
        while (!biten.empty() && !hata) {
          Bitmis b = std::move(biten.front());
          biten.pop_front();
          ++gelen;
          // The lock is released while writing so workers can keep queueing results.
          kl.unlock();
          if (!b.sonuc) {
            hata = b.sonuc.hata();
          } else {
            auto s = kaydet(b.no, *b.sonuc);
            if (!s) hata = s.hata();
            ++hazir;
          }
          kl.lock();
        }
        kl.unlock();
        if (ilerleme && Saat::now() - son >= kIlerlemeAraligi) {
          son = Saat::now();
          ilerleme(oran(), n > 1 ? etiket(plan.tur, true) + ": " + std::to_string(hazir) + " / " + std::to_string(n) +
                                       " hazır · " + std::to_string(k) + " worker"
                                 : sira_metni(0));
        }
      }
      // Remaining tasks are stopped, then every future is waited on, so no task outlives the
      // locals it captures.
      if (hata || havuzDustu) dur = true;
      for (auto& f : isler) {
        if (!f.valid()) continue;
        try {
          f.get();
        } catch (...) {
          havuzDustu = true;
        }
      }
      // The first failure is returned only after every worker has stopped.
      if (hata) return common::Basarisiz{*hata};
    }
  }
  if (k == 0 || havuzDustu) {
    // On the calling thread, part after part; parts already written are not written again.
    for (std::size_t i = 0; i < n; ++i) {
      // Parts not yet written, including results left in the queue when a worker died, are
      // composed again here.
      if (kaydedildi[i]) continue;
      if (ilerleme && n > 1)
        ilerleme(oran(),
                 etiket(plan.tur, true) + " " + std::to_string(i + 1) + " / " + std::to_string(n) + " hazırlanıyor…");
      auto son = Saat::now();
      DizgiSecenekleri s = secenek;
      s.ilerleme = [&, i](std::size_t biten, std::size_t toplam) {
        durum[i].biten = biten;
        durum[i].toplam = toplam;
        // Progress is reported on the first sheet, on the last sheet and at most once per interval
        // in between.
        if (ilerleme && (biten == 0 || biten == toplam || Saat::now() - son >= kIlerlemeAraligi)) {
          son = Saat::now();
          ilerleme(oran(), sira_metni(i));
        }
      };
      auto r = yazici.diz(plan.dosyalar[i].yuzler, s);
      if (!r) return common::Basarisiz{r.hata()};
      if (ilerleme) ilerleme(oran(), sira_metni(i));
      auto y = kaydet(i, *r);
      if (!y) return common::Basarisiz{y.hata()};
    }
  }

  // The message.
  sonuc.kaydedildi = true;
  sonuc.dosyalar = yollar;
  sonuc.bayt = toplamBayt;
  sonuc.notlar = notlar.liste();
  std::size_t yuzSayisi = toplamYuz;
  // The message states the face count: for a proof also the sheets it covers, for several parts
  // how many were saved and the folder.
  if (plan.tur == "prova") {
    sonuc.ileti =
        "Prova hazır: " + std::to_string(yuzSayisi) + " yüz (ilk " + std::to_string(plan.tabaka) + " tabaka).";
  } else if (n == 1) {
    sonuc.ileti = std::to_string(yuzSayisi) + " yüzlü PDF hazır.";
  } else {
    sonuc.ileti = std::to_string(n) + " " + etiket(plan.tur, false) + " kaydedildi";
    if (klasor) sonuc.ileti += " → " + klasor->string();
    sonuc.ileti += ".";
  }
  sonuc.rapor = boyutlar.metin(n, toplamBayt);
  // The size report is also kept on its own in the result.
  sonuc.ileti += " " + sonuc.rapor;
  // A final call with ratio 1 and empty text tells the caller that progress is done.
  if (ilerleme) ilerleme(1, "");
  return sonuc;
}

}  // namespace kolvex::compose
