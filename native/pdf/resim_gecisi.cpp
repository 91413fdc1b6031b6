// The image pass: the filling thread reads each job's data (every reader stays on it) and hands
// it through a bounded channel to 1 … 4 workers, which decode, resample and encode in memory.
// One budget of working memory is shared by all jobs in flight; the producer waits for room
// before it reads the next job's data. Results are applied in object order once every worker is
// done, so the output does not depend on how many workers ran or which finished first.
#include "pdf/resim_gecisi.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "common/dosya.h"
#include "common/ileti.h"
#include "pdf/doygun.h"
#include "pdf/sinirlar.h"
#include "pdf/yazim.h"

namespace kolvex::pdf {

namespace {

// Holes take the component count, then the row width in pixels. It is written only for
// PNG-predicted data, so the reader undoes prediction with the same columns the encoder used.
constexpr const char* kOngoruAyari = "<< /Predictor 15 /Colors {} /BitsPerComponent 8 /Columns {} >>";

// One stream with a requested job. Its index in isler_ is the job's sira; maskeSirasi and
// resimSirasi are indexes into isler_, linking an image and its mask both ways.
struct IsKaydi {
  Nesne nesne;
  IsTuru is;
  std::optional<Isaret> isaret;
  std::optional<std::uint32_t> maske;      // /SMask, when it is a reference
  std::optional<std::size_t> maskeSirasi;  // an image's paired mask
  std::optional<std::size_t> resimSirasi;  // a paired mask's image
  std::optional<std::string> neden;        // not eligible: no work, counted under this reason
};

// A job in the channel: the index into isler_, the raw stream bytes read by the producer, and the
// budget actually reserved, which the worker gives back after the job.
struct Gorev {
  std::size_t sira = 0;
  std::string veri;
  std::uint64_t bellek = 0;
};

// A channel of at most `kapasite` jobs between the producer and the workers.
class Kanal {
 public:
  explicit Kanal(std::size_t kapasite) : kapasite_(kapasite) {}
  // Blocks while the queue is full; with the capacity set to the worker count in uret, the
  // producer runs at most that many jobs ahead of the workers.
  void gonder(Gorev g) {
    std::unique_lock k(kilit_);
    yer_.wait(k, [&] { return kuyruk_.size() < kapasite_; });
    kuyruk_.push_back(std::move(g));
    var_.notify_one();
  }
  // Returns none only when the channel is closed and empty, so jobs sent before kapat are still
  // handed out and workers stop only after draining them.
  std::optional<Gorev> al() {
    std::unique_lock k(kilit_);
    var_.wait(k, [&] { return !kuyruk_.empty() || kapali_; });
    if (kuyruk_.empty()) return std::nullopt;
    Gorev g = std::move(kuyruk_.front());
    kuyruk_.pop_front();
    yer_.notify_one();
    return g;
  }
  // notify_all wakes every idle worker so each can see the closed flag and leave its loop.
  void kapat() {
    std::lock_guard k(kilit_);
    kapali_ = true;
    var_.notify_all();
  }

 private:
  const std::size_t kapasite_;
  std::mutex kilit_;
  std::condition_variable var_, yer_;
  std::deque<Gorev> kuyruk_;
  bool kapali_ = false;
};

// Working memory shared by the jobs in flight. A job larger than the whole budget waits until it
// runs alone.
class Butce {
 public:
  explicit Butce(std::uint64_t toplam) : toplam_(toplam), bos_(toplam) {}
  // The request is clamped to the total, so an oversized job waits until bos_ equals toplam_, that
  // is until nothing else is in flight. Example: total 100, request 150 reserves 100. The returned
  // amount is what must be given to birak.
  std::uint64_t ayir(std::uint64_t n) {
    n = std::min(n, toplam_);
    std::unique_lock k(kilit_);
    cv_.wait(k, [&] { return bos_ >= n; });
    bos_ -= n;
    return n;
  }
  void birak(std::uint64_t n) {
    std::lock_guard k(kilit_);
    // notify_all, because waiters need different amounts and the freed room may suit any of them.
    bos_ += n;
    cv_.notify_all();
  }

 private:
  const std::uint64_t toplam_;
  std::mutex kilit_;
  std::condition_variable cv_;
  std::uint64_t bos_;
};

// What one job may hold at its peak besides its input: decoded samples (an inflate may run to
// twice their number), the resampled ones, the row cache and the encodings.
std::uint64_t bellek_tahmini(const IsTuru& is, std::uint64_t girdi) {
  // A recompression may hold up to three times its inflate cap (inflated data, predicted copy,
  // encoding) plus its input.
  if (const auto* s = std::get_if<SikistirIsi>(&is)) return doygun_carp(s->sinir, 3) + girdi;
  const auto& k = std::get<resim::KucultIsi>(is);
  const auto c = static_cast<std::uint64_t>(k.bilesen);
  const std::uint64_t n = doygun_carp(doygun_carp(k.genislik, k.yukseklik), c);
  const std::uint64_t yeni = doygun_carp(doygun_carp(k.yeniGenislik, k.yeniYukseklik), c);
  const std::uint64_t satir = doygun_carp(k.yeniGenislik, c) * 4;
  // Source rows per output row, times four, plus six. Example: 1000 rows down to 250 gives 1000 ×
  // 4 / 250 + 6 = 22.
  const std::uint64_t dokunus = k.yeniYukseklik ? k.yukseklik * 4 / k.yeniYukseklik + 6 : 0;
  return girdi + doygun_carp(n, 3) + doygun_carp(yeni, 3) + doygun_carp(satir, dokunus);
}

// Inflates one byte past sinir so an over-long stream is seen (size > sinir) and refused. PNG
// prediction is tried first and kept if shorter than the original; otherwise plain Flate is kept
// only when shorter.
std::optional<SikistirSonucu> sikistir(std::string_view veri, const SikistirIsi& is) {
  auto acik = resim::zlib_ac(veri, is.sinir + 1);
  if (!acik || acik->size() > is.sinir) return std::nullopt;
  const auto c = static_cast<std::uint64_t>(is.bilesen);
  if (is.ayarsiz && c > 0 && is.genislik > 0 && is.yukseklik > 0 &&
      acik->size() == doygun_carp(doygun_carp(c, is.genislik), is.yukseklik)) {
    // Rows are c × genislik bytes with c bytes per pixel, matching the DecodeParms written later.
    std::string p = resim::zlib_sikistir(resim::png_ongorucu(*acik, c * is.genislik, c));
    if (!p.empty() && p.size() < veri.size()) return SikistirSonucu{std::move(p), true};
  }
  std::string d = resim::zlib_sikistir(*acik);
  // An empty output is a compressor that failed: never shorter data.
  if (d.empty() || d.size() >= veri.size()) return std::nullopt;
  return SikistirSonucu{std::move(d), false};
}

class Gecis {
 public:
  Gecis(Kaynak& bilesik, std::span<Kaynak> kaynaklar, const GecisAyari& ayar, DoldurRaporu& rapor)
      : bilesik_(bilesik), kaynaklar_(kaynaklar), ayar_(ayar), rapor_(rapor) {}

  // The result vectors are sized before uret starts so workers write into fixed slots by index
  // with no reallocation. bozuldu_ is read only after every worker has been joined.
  common::Sonuc<std::map<std::uint32_t, Islenmis>, DolumHatasi> calis() {
    topla();
    sonuclar_.resize(isler_.size());
    girdiler_.resize(isler_.size());
    if (auto u = uret(); !u) return common::Basarisiz{std::move(u).hata()};
    if (bozuldu_) return common::Basarisiz{DolumHatasi(Uyusmazlik{"iş sonucu"})};
    return uygula();
  }

 private:
  // Memoises lookups in bilesik_, missing objects included as none. Pointers it returns stay valid
  // because std::map insertion moves no nodes.
  const Deger* bul(std::uint32_t no) {
    auto it = yuklenen_.find(no);
    if (it == yuklenen_.end()) {
      auto n = bilesik_.nesne(no);
      it = yuklenen_.emplace(no, n ? std::optional<Deger>(std::move(n->deger)) : std::nullopt).first;
    }
    return it->second ? &*it->second : nullptr;
  }

  void topla() {
    std::map<std::uint32_t, std::size_t> sira;
    // Counts every stream naming a mask by reference, even those with no job, so a mask used by
    // two images is caught.
    std::map<std::uint32_t, int> maskeSayaci;
    const DegerBul bulucu = [this](std::uint32_t no) { return bul(no); };
    for (const auto& [no, giris] : bilesik_.tablo()) {
      auto n = bilesik_.nesne(no);
      if (!n || !n->akis || !n->sozluk() || yapi_akisi_mi(*n)) continue;
      const Deger* m = al(*n->sozluk(), "SMask");
      std::optional<std::uint32_t> maske;
      if (m && m->ref()) maske = m->ref()->no;
      if (maske) ++maskeSayaci[*maske];
      auto is = is_turu(*n->sozluk(), bulucu);
      if (!is) continue;
      sira[no] = isler_.size();
      auto i = isaret(*n->sozluk());
      isler_.push_back(IsKaydi{std::move(*n), std::move(*is), i, maske, std::nullopt, std::nullopt, std::nullopt});
    }
    // Pairs a downsampling image only with a mask that is itself a downsampling job and not the
    // same stream.
    for (std::size_t i = 0; i < isler_.size(); ++i) {
      IsKaydi& k = isler_[i];
      if (!k.maske || !std::holds_alternative<resim::KucultIsi>(k.is)) continue;
      auto m = sira.find(*k.maske);
      if (m == sira.end() || m->second == i || !std::holds_alternative<resim::KucultIsi>(isler_[m->second].is))
        continue;
      k.maskeSirasi = m->second;
      isler_[m->second].resimSirasi = i;
    }
    for (IsKaydi& k : isler_) {
      const Sozluk& s = *k.nesne.sozluk();
      if (auto* si = std::get_if<SikistirIsi>(&k.is)) {
        sikistirmayi_daralt(s, *si, bulucu);
        continue;
      }
      const auto& is = std::get<resim::KucultIsi>(k.is);
      // A paired mask gets its reason from its image below: shared, or what maske_uygunsuzlugu
      // says.
      if (!k.resimSirasi) k.neden = uygunsuzluk(s, is, bulucu);
      if (!k.maskeSirasi) continue;
      IsKaydi& maske = isler_[*k.maskeSirasi];
      maske.neden = maskeSayaci[*k.maske] > 1
                        ? std::optional<std::string>("maske paylaşılıyor")
                        : maske_uygunsuzlugu(*maske.nesne.sozluk(), std::get<resim::KucultIsi>(maske.is), bulucu);
    }
  }

  // Neither an image nor its mask is read when either cannot be treated.
  bool calisir(std::size_t i) const {
    const IsKaydi& k = isler_[i];
    if (k.neden) return false;
    if (k.maskeSirasi) return !isler_[*k.maskeSirasi].neden;
    if (k.resimSirasi) return !isler_[*k.resimSirasi].neden;
    return true;
  }

  // Runs only on the producer thread. With an isaret the bytes come from the source file the
  // isaret names, at the place kaynak_akisi finds; otherwise from bilesik_ itself.
  common::Sonuc<std::string, DolumHatasi> oku(const IsKaydi& k) {
    const Sozluk& s = *k.nesne.sozluk();
    if (k.isaret) {
      auto yer = kaynak_akisi(bilesik_, kaynaklar_, k.nesne.no, s, *k.nesne.akis, k.isaret->kaynak, k.isaret->nesne);
      if (!yer) return common::Basarisiz{std::move(yer).hata()};
      auto v = kaynaklar_[static_cast<std::size_t>(k.isaret->kaynak)].ham_veri(*yer);
      if (!v) return common::Basarisiz{DolumHatasi(std::move(v).hata())};
      return std::move(*v);
    }
    auto v = bilesik_.ham_veri(*k.nesne.akis);
    if (!v) return common::Basarisiz{DolumHatasi(std::move(v).hata())};
    return std::move(*v);
  }

  // Results are stored under sonucKilidi_. An exception marks the pass broken and leaves the slot
  // empty. The budget is released either way, so the producer never waits for room that will not
  // come back.
  void isci(Kanal& kanal, Butce& butce) {
    while (auto g = kanal.al()) {
      try {
        IsSonucu s = isi_yap(g->veri, isler_[g->sira].is);
        std::lock_guard k(sonucKilidi_);
        girdiler_[g->sira] = g->veri.size();
        sonuclar_[g->sira] = std::move(s);
      } catch (...) {
        std::lock_guard k(sonucKilidi_);
        bozuldu_ = true;
      }
      butce.birak(g->bellek);
    }
  }

  // On a read error the reservation is returned and reading stops, but the channel is still closed
  // and workers joined, so jobs already sent finish before the error is returned.
  common::Sonuc<void, DolumHatasi> uret() {
    const unsigned n = isci_sayisi(ayar_.isciSayisi);
    Kanal kanal(n);
    Butce butce(sinir::kResimGecisiBellegi);
    std::vector<std::thread> isciler;
    // The lambdas capture kanal and butce by reference; both outlive the threads because every
    // thread is joined before uret returns.
    for (unsigned i = 0; i < n; ++i) isciler.emplace_back([&] { isci(kanal, butce); });
    common::Sonuc<void, DolumHatasi> sonuc;
    for (std::size_t i = 0; i < isler_.size() && sonuc; ++i) {
      if (!calisir(i)) continue;
      const IsKaydi& k = isler_[i];
      // The estimate uses the stream's stated length, since the data is not yet read.
      const std::uint64_t bellek = butce.ayir(bellek_tahmini(k.is, k.nesne.akis->uzunluk));
      auto veri = oku(k);
      if (!veri) {
        butce.birak(bellek);
        sonuc = common::Basarisiz{std::move(veri).hata()};
        break;
      }
      kanal.gonder(Gorev{i, std::move(*veri), bellek});
    }
    kanal.kapat();
    for (std::thread& t : isciler) t.join();
    return sonuc;
  }

  // uzunluk is taken before veri is moved. With a temporary folder the data goes to a file whose
  // number rises each call, so names do not repeat within a pass.
  common::Sonuc<void, DolumHatasi> sakla(std::uint32_t no, std::string veri, std::vector<std::string> atilan,
                                         std::vector<MetinOge> eklenen) {
    Islenmis is{std::string(), veri.size(), std::move(atilan), std::move(eklenen)};
    if (!ayar_.geciciKlasor) {
      is.veri = std::move(veri);
    } else {
      const auto yol = *ayar_.geciciKlasor / common::ileti("isle-{}.bin", ++dosyaSayaci_);
      auto d = common::Dosya::ac(yol, common::Dosya::Kip::YazSifirdan);
      if (!d) return common::Basarisiz{DolumHatasi(CiktiHatasi{d.hata()})};
      if (auto y = d->yaz(veri); !y) return common::Basarisiz{DolumHatasi(CiktiHatasi{y.hata()})};
      if (auto y = d->kapat(); !y) return common::Basarisiz{DolumHatasi(CiktiHatasi{y.hata()})};
      is.veri = yol;
    }
    islenmis_.insert_or_assign(no, std::move(is));
    return {};
  }

  // DecodeParms is always dropped and added back only for PNG output, so old predictor parameters
  // never describe the new data.
  common::Sonuc<void, DolumHatasi> kucult_yaz(const IsKaydi& k, resim::KucultSonucu sonuc) {
    const auto& is = std::get<resim::KucultIsi>(k.is);
    std::vector<MetinOge> eklenen = {{"Width", std::to_string(is.yeniGenislik)},
                                     {"Height", std::to_string(is.yeniYukseklik)},
                                     {"Filter", sonuc.jpeg ? "/DCTDecode" : "/FlateDecode"}};
    if (sonuc.png) eklenen.push_back({"DecodeParms", common::ileti(kOngoruAyari, is.bilesen, is.yeniGenislik)});
    return sakla(k.nesne.no, std::move(sonuc.veri), {"Width", "Height", "Filter", "DecodeParms"}, std::move(eklenen));
  }

  // Runs on the calling thread after every worker is joined, in index order, so islenmis_ and the
  // report do not depend on which worker finished first.
  common::Sonuc<std::map<std::uint32_t, Islenmis>, DolumHatasi> uygula() {
    for (std::size_t i = 0; i < isler_.size(); ++i) {
      IsKaydi& k = isler_[i];
      if (auto* s = std::get_if<SikistirIsi>(&k.is)) {
        auto* r = sonuclar_[i] ? &std::get<std::optional<SikistirSonucu>>(*sonuclar_[i]) : nullptr;
        if (!r || !*r) continue;
        ++rapor_.sikistirilan;
        // Never negative: sikistir returns data only when shorter than its input.
        rapor_.sikistirmaKazanc += girdiler_[i] - (*r)->veri.size();
        std::vector<MetinOge> eklenen;
        if ((*r)->png) eklenen.push_back({"DecodeParms", common::ileti(kOngoruAyari, s->bilesen, s->genislik)});
        // Without PNG nothing is dropped: the inflated bytes are recompressed as they were, so any
        // existing DecodeParms still describe them.
        auto y =
            sakla(k.nesne.no, std::move((*r)->veri),
                  (*r)->png ? std::vector<std::string>{"DecodeParms"} : std::vector<std::string>{}, std::move(eklenen));
        if (!y) return common::Basarisiz{std::move(y).hata()};
        continue;
      }
      if (k.resimSirasi) continue;  // applied with its image
      if (auto y = kucult_uygula(i); !y) return common::Basarisiz{std::move(y).hata()};
    }
    return std::move(islenmis_);
  }

  using KucultCiktisi = common::Sonuc<resim::KucultSonucu, std::string>;

  // Ineligibility and failures are counted in rapor_.atlanan; an image whose mask cannot be
  // treated is counted under the mask's reason. A pair that does not shrink overall is left
  // unchanged and not counted.
  common::Sonuc<void, DolumHatasi> kucult_uygula(std::size_t i) {
    const IsKaydi& k = isler_[i];
    auto say = [&](const std::string& neden) {
      ++rapor_.atlanan[neden];
      return common::Sonuc<void, DolumHatasi>{};
    };
    // Not eligible, the image or its mask: neither was read.
    if (k.neden) return say(*k.neden);
    if (k.maskeSirasi && isler_[*k.maskeSirasi].neden) return say(*isler_[*k.maskeSirasi].neden);
    // The slot is filled: neither the image nor its mask had a reason, so the job ran, and no
    // worker threw or calis would have failed.
    auto resim = std::move(std::get<KucultCiktisi>(*sonuclar_[i]));
    if (!resim) return say(resim.hata());
    std::uint64_t eski = girdiler_[i], yeni = resim->veri.size();
    std::optional<KucultCiktisi> maske;
    if (k.maskeSirasi) {
      maske = std::move(std::get<KucultCiktisi>(*sonuclar_[*k.maskeSirasi]));
      if (!*maske) return say(maske->hata());
      eski += girdiler_[*k.maskeSirasi];
      yeni += (*maske)->veri.size();
    }
    // Judged on the pair's total. Example: image 800 to 300 and mask 100 to 150 give 900 against
    // 450, so both are written though the mask grew.
    if (yeni >= eski) return {};
    ++rapor_.kucultulen;
    rapor_.kucultKazanc += eski - yeni;
    if (auto y = kucult_yaz(k, std::move(*resim)); !y) return y;
    if (maske) return kucult_yaz(isler_[*k.maskeSirasi], std::move(**maske));
    return {};
  }

  Kaynak& bilesik_;
  std::span<Kaynak> kaynaklar_;
  const GecisAyari& ayar_;
  DoldurRaporu& rapor_;
  std::vector<IsKaydi> isler_;
  std::map<std::uint32_t, std::optional<Deger>> yuklenen_;
  // Guards sonuclar_, girdiler_ and bozuldu_ while workers run.
  std::mutex sonucKilidi_;
  std::vector<std::optional<IsSonucu>> sonuclar_;
  // Byte sizes of the data actually read, not the stated lengths.
  std::vector<std::uint64_t> girdiler_;
  bool bozuldu_ = false;
  std::map<std::uint32_t, Islenmis> islenmis_;
  unsigned dosyaSayaci_ = 0;
};

}  // namespace

IsSonucu isi_yap(std::string_view veri, const IsTuru& is) {
  if (const auto* k = std::get_if<resim::KucultIsi>(&is)) return resim::resim_isi_yap(veri, *k);
  return sikistir(veri, std::get<SikistirIsi>(is));
}

// Zero asks for the processors but one, leaving one for the producer. hardware_concurrency may
// report 0 or 1, giving 1. Example: 8 processors give 7, clamped to 4.
unsigned isci_sayisi(unsigned istenen) {
  if (istenen == 0) {
    const unsigned cekirdek = std::thread::hardware_concurrency();
    istenen = cekirdek > 1 ? cekirdek - 1 : 1;
  }
  return std::clamp(istenen, 1u, 4u);
}

common::Sonuc<std::map<std::uint32_t, Islenmis>, DolumHatasi> isle_on_gecis(Kaynak& bilesik,
                                                                            std::span<Kaynak> kaynaklar,
                                                                            const GecisAyari& gecis,
                                                                            DoldurRaporu& rapor) {
  return Gecis(bilesik, kaynaklar, gecis, rapor).calis();
}

}  // namespace kolvex::pdf
