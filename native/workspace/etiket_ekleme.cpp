/*
 * Builds a label job's PDF from a batch of files through one Birlestirici. addFilesToPdf totals
 * the input sizes, puts the job's stored pages first when `mevcut`, and then walks the files in
 * order while labels::toplu_donustur hands back image conversions by batch index. Before each
 * conversion is used, the non-image files ahead of it are added, so pages land in file order.
 * EtiketEkleme appends every PDF or image and records names, per-page source records and error
 * lines in one EtiketEklemeSonucu. A store write error stops the walk and fails the call.
 */
#include "workspace/etiket_ekleme.h"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "common/sayi.h"
#include "labels/sticker.h"
#include "labels/tiff.h"
#include "labels/toplu.h"
#include "pdf/kaynak.h"
#include "store/kaynak_depo.h"
#include "workspace/birlestirme.h"
#include "workspace/ekleme.h"
#include "workspace/pdf_okuma.h"

namespace kolvex::workspace {

using nlohmann::json;

namespace {

constexpr const char* kResimOkunamadi = "resim okunamadı";
constexpr const char* kUretici = "<< /Producer (Kolvex) /Creator (Kolvex) >>";

std::string sayi_yazisi(std::size_t n) { return common::tr_tamsayi(static_cast<long long>(n)); }

// With one file the text has no counter; otherwise, for example, biten 2 and toplam 5 give
// "Dosyalar okunuyor (2 / 5)…".
std::string ilerleme_metni(std::size_t biten, std::size_t toplam) {
  if (toplam == 1) return "Dosya okunuyor…";
  return "Dosyalar okunuyor (" + sayi_yazisi(biten) + " / " + sayi_yazisi(toplam) + ")…";
}

class EtiketEkleme {
 public:
  EtiketEkleme(Birlestirici& b, EtiketEklemeSonucu& s) : b_(b), s_(s) {}

  // The pages of one PDF (its bytes, or the file at `yol`); a failure gives its line.
  void pdf_ekle(const std::string& ad, common::Sonuc<pdf::Kaynak, pdf::Hata> k,
                const std::function<void(int ilkSayfa, std::size_t adet)>& kaydet = nullptr) {
    if (!k) return hata(adli_pdf_iletisi(k.hata(), ad));
    auto sayfalar = k->sayfalar();
    if (!sayfalar) return hata(adli_pdf_iletisi(sayfalar.hata(), ad));
    if (sayfalar->empty()) return hata(adli_pdf_iletisi(pdf::Hata::bozuk("sayfa yok"), ad));
    // The file's first page number is taken before ekle grows the count: with 3 pages already
    // merged, this file starts at page 4, and kaydet uses that number to key source records.
    const int ilk = static_cast<int>(b_.sayfa_sayisi()) + 1;
    auto eklendi = b_.ekle(*k, *sayfalar, ad);
    if (!eklendi) {
      // A store write failure is not a per-file line. It stays on the Birlestirici, and
      // addFilesToPdf returns it as the whole call's failure.
      if (b_.yazma_hatasi()) return;
      return hata(eklendi.hata());
    }
    // Runs only after a successful merge, so source records and names never describe pages that
    // were not added.
    if (kaydet) kaydet(ilk, sayfalar->size());
    s_.eklenen.push_back(ad);
  }

  // A PNG or JPEG converted (on a worker or here).
  void resim_ekle(const std::string& ad, labels::ResimPdfi r) {
    // The lambda reads only the size fields of `r`, which stay valid after its pdf bytes were
    // moved into the source.
    pdf_ekle(ad, pdf::Kaynak::bellekten(std::move(r.pdf)), [&](int ilk, std::size_t) {
      s_.kaynaklar[std::to_string(ilk)] = labels::resim_kaynagi(ad, r.genislik, r.yukseklik, r.dpiTahmini);
    });
  }

  // A TIFF: every full image a page, named "{ad} (k)" when there are several; conversion notes
  // join the problems.
  void tiff_ekle(const EtiketDosyasi& d) {
    auto bayt = butun_dosya(d.yol);
    if (!bayt) return hata(d.ad + ": " + bayt.hata());
    auto t = labels::tiffToPdf(*bayt, d.ad);
    if (!t) return hata(d.ad + ": " + t.hata());
    const auto& sayfalar = t->sayfalar;
    pdf_ekle(d.ad, pdf::Kaynak::bellekten(std::move(t->pdf)), [&](int ilk, std::size_t adet) {
      // Bounded by both the merged page count and the TIFF's page list, so neither index can run
      // past its end.
      for (std::size_t i = 0; i < adet && i < sayfalar.size(); ++i) {
        const labels::TiffSayfasi& p = sayfalar[i];
        // A TIFF of three images "scan.tif" gives "scan.tif (1)" to "scan.tif (3)"; a single image
        // keeps the bare name.
        std::string ad = sayfalar.size() > 1 ? d.ad + " (" + std::to_string(i + 1) + ")" : d.ad;
        s_.kaynaklar[std::to_string(ilk + static_cast<int>(i))] =
            labels::resim_kaynagi(ad, p.genislik, p.yukseklik, p.dpiTahmini);
      }
      // These notes are added only when the pages merged, because this runs inside kaydet.
      for (const labels::TiffSayfasi& p : sayfalar) {
        if (!p.donusum.empty()) s_.hatalar.push_back(d.ad + ": " + p.donusum);
      }
    });
  }

  void donusumu_ekle(const EtiketDosyasi& d, common::Sonuc<labels::ResimPdfi> r) {
    // An empty error text becomes kResimOkunamadi, so the line never ends in a bare colon.
    if (!r) return hata(d.ad + ": " + (r.hata().empty() ? std::string(kResimOkunamadi) : r.hata()));
    // For a TIFF the conversion result is dropped: the file is read again and converted by
    // tiffToPdf, which gives the per-page sizes.
    if (r->tur == labels::ResimPdfi::Tur::Tiff) return tiff_ekle(d);
    resim_ekle(d.ad, std::move(*r));
  }

  void hata(std::string satir) { s_.hatalar.push_back(std::move(satir)); }

 private:
  Birlestirici& b_;
  EtiketEklemeSonucu& s_;
};

// Physical memory in decimal gigabytes (1e9 bytes). It is 0 when either sysconf query fails.
double bellek_gb() {
  long sayfa = sysconf(_SC_PAGESIZE), adet = sysconf(_SC_PHYS_PAGES);
  return sayfa > 0 && adet > 0 ? static_cast<double>(sayfa) * static_cast<double>(adet) / 1e9 : 0;
}

}  // namespace

std::string etiket_isi_adi(const std::vector<std::string>& eklenen) {
  if (eklenen.empty()) return kYeniEtiketIsi;
  std::string ad = eklenen.front();
  auto nokta = ad.rfind('.');
  // `nokta > 0` keeps a name like ".png" whole, and an extension longer than five characters
  // stays, so "a.backup" keeps its dot.
  if (nokta != std::string::npos && nokta > 0 && ad.size() - nokta - 1 <= 5) ad.resize(nokta);
  // For example, "etiket.png" plus two more files gives "etiket ve 2 resim".
  if (eklenen.size() > 1) ad += " ve " + sayi_yazisi(eklenen.size() - 1) + " resim";
  return ad;
}

std::size_t etiket_iscileri(const std::vector<EtiketDosyasi>& dosyalar) {
  std::size_t resim =
      static_cast<std::size_t>(std::count_if(dosyalar.begin(), dosyalar.end(), [](const EtiketDosyasi& d) {
        return dosya_turu(d.ad, d.mime).tur == DosyaTuru::Tur::Resim;
      }));
  return labels::isci_sayisi(resim, std::thread::hardware_concurrency(), bellek_gb());
}

common::Sonuc<EtiketEklemeSonucu> addFilesToPdf(const std::filesystem::path& depo, std::string_view kimlik, bool mevcut,
                                                const std::vector<EtiketDosyasi>& dosyalar,
                                                const EtiketDinleyici& dinleyici, std::size_t isci) {
  // Sizes that cannot be read count as zero. The total, plus the old PDF's length, is what the
  // Birlestirici reports progress against.
  std::uint64_t toplam = 0;
  for (const EtiketDosyasi& d : dosyalar) {
    std::error_code h;
    auto b = std::filesystem::file_size(d.yol, h);
    if (!h) toplam += b;
  }
  std::optional<pdf::Kaynak> eski;
  std::vector<pdf::Sayfa> eskiSayfalar;
  if (mevcut) {
    auto yol = store::kaynak_yolu(depo, kimlik);
    if (!yol) return common::Basarisiz{yol.hata()};
    auto k = pdf::Kaynak::dosyadan(*yol);
    if (!k) return common::Basarisiz{adli_pdf_iletisi(k.hata(), "")};
    auto s = k->sayfalar();
    if (!s) return common::Basarisiz{adli_pdf_iletisi(s.hata(), "")};
    toplam += k->uzunluk();
    eski = std::move(*k);
    eskiSayfalar = std::move(*s);
  }

  EtiketEklemeSonucu sonuc;
  // The output version is the larger of "1.7" and the old document's version, compared as strings.
  Birlestirici b(depo, kimlik, toplam, eski ? std::max<std::string>("1.7", eski->surum()) : "1.7");
  if (eski && !eskiSayfalar.empty()) {
    // The job's own pages first, with its document information.
    auto e = b.ekle(*eski, eskiSayfalar, "", nullptr, true);
    if (!e) return common::Basarisiz{e.hata()};
  }
  // `onceki` counts only the job's own pages, so the empty-result check and the returned range
  // measure new pages alone.
  const std::size_t onceki = b.sayfa_sayisi();
  EtiketEkleme ekleme(b, sonuc);
  const std::size_t n = dosyalar.size();
  if (dinleyici) dinleyici(0, n, ilerleme_metni(0, n));

  // Images go to the batch; the files between them are handled here as their turn comes.
  std::vector<labels::TopluDosya> resimler;
  std::vector<std::size_t> resimSirasi;
  for (std::size_t i = 0; i < n; ++i) {
    if (dosya_turu(dosyalar[i].ad, dosyalar[i].mime).tur != DosyaTuru::Tur::Resim) continue;
    const std::filesystem::path* yol = &dosyalar[i].yol;
    // The reader captures a pointer into `dosyalar`, which outlives the batch. Only images are
    // read ahead; other files are read in turn.
    resimler.push_back({dosyalar[i].ad, [yol] { return butun_dosya(*yol); }});
    resimSirasi.push_back(i);
  }
  std::size_t sira = 0;
  auto bitti = [&] {
    ++sira;
    if (dinleyici) dinleyici(sira, n, ilerleme_metni(sira, n));
  };
  // Adds the files from `sira` up to, but not including, `son`. Files that are neither PDFs nor
  // images give their type's message. It stops once a write has failed.
  auto digerleri = [&](std::size_t son) {
    for (; sira < son && !b.yazma_hatasi();) {
      const EtiketDosyasi& d = dosyalar[sira];
      DosyaTuru t = dosya_turu(d.ad, d.mime);
      if (t.tur == DosyaTuru::Tur::Pdf)
        ekleme.pdf_ekle(d.ad, pdf::Kaynak::dosyadan(d.yol));
      else
        ekleme.hata(t.ileti);
      bitti();
    }
  };
  // `i` is the batch index, and resimSirasi maps it to the file index. After digerleri, `sira` is
  // exactly that image's file index unless a write failed.
  labels::toplu_donustur(resimler, isci, [&](std::size_t i, common::Sonuc<labels::ResimPdfi> r) {
    digerleri(resimSirasi[i]);
    if (b.yazma_hatasi()) return;
    ekleme.donusumu_ekle(dosyalar[sira], std::move(r));
    bitti();
  });
  // The files after the last image, or every file when there are no images.
  digerleri(n);
  if (b.yazma_hatasi()) return common::Basarisiz{*b.yazma_hatasi()};

  if (b.sayfa_sayisi() == onceki) return sonuc;  // nothing came: the job's PDF stays as it was
  if (dinleyici) dinleyici(n, n, "PDF hazırlanıyor…");
  // A new document, or the empty one of a new label job, is the program's product.
  auto yazildi = b.bitir(onceki ? std::string_view() : std::string_view(kUretici));
  if (!yazildi) return common::Basarisiz{yazildi.hata()};
  // The first new page is 1-based, right after the job's own pages.
  sonuc.ilk = static_cast<int>(onceki) + 1;
  sonuc.adet = static_cast<int>(b.sayfa_sayisi() - onceki);
  return sonuc;
}

}  // namespace kolvex::workspace
