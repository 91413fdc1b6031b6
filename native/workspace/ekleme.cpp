/*
 * Adds files to the library as jobs. addFiles reports unsupported files and deletes uploads among
 * them. When several files come without a chosen mode, it asks instead of working. Otherwise it
 * turns images into stored PDFs one at a time with Ekleme::resimden, then either merges all
 * remaining files into one job or makes each its own. Ekleme keeps a single progress record that
 * every step updates and bildir hands to the listener. It also gathers per-file notes, which
 * follow that file's own result. depodakinden turns a stored PDF into a job and removes the stored
 * PDF if any later step fails.
 */
#include "workspace/ekleme.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "common/dosya.h"
#include "common/sayi.h"
#include "imposition/ayarlar.h"
#include "labels/resim_pdfi.h"
#include "labels/tiff.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"
#include "workspace/birlestirme.h"
#include "workspace/is_akisi.h"
#include "workspace/kayit.h"
#include "workspace/kucuk_resim.h"
#include "workspace/pdf_okuma.h"

namespace kolvex::workspace {

using nlohmann::json;

namespace {

std::string kucuk_ascii(std::string_view s) {
  std::string k(s);
  // The cast to unsigned char keeps bytes above 127 valid arguments to std::tolower.
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

bool biter(std::string_view ad, std::initializer_list<std::string_view> ekler) {
  // Case is ignored, so "Etiket.PNG" matches ".png".
  std::string k = kucuk_ascii(ad);
  return std::any_of(ekler.begin(), ekler.end(), [&](std::string_view e) { return std::string_view(k).ends_with(e); });
}

// Busy texts of a large file show whole megabytes.
constexpr std::uint64_t kBuyukDosya = std::uint64_t{64} << 20;
std::string mb(std::uint64_t bayt) {
  // Bytes are divided by 1048576 and rounded, so 100663296 bytes shows as 96.
  return common::tr_tamsayi(static_cast<long long>(common::js_yuvarla(static_cast<double>(bayt) / 1048576)));
}

// The PDF of an image file: PNG and JPEG by the one-page converter, TIFF one page per image with
// each image's conversion note given as "{ad}: {note}".
common::Sonuc<std::string> resim_pdfi(const std::string& ad, std::string_view bayt, std::vector<std::string>& notlar) {
  auto r = labels::resimPdfiHazirla(ad, bayt);
  if (!r) return common::Basarisiz{r.hata()};
  // PNG and JPEG come back as a PDF already; any other kind goes to the TIFF converter.
  if (r->tur == labels::ResimPdfi::Tur::Pdf) return std::move(r->pdf);
  auto t = labels::tiffToPdf(bayt, ad);
  if (!t) return common::Basarisiz{t.hata()};
  for (const labels::TiffSayfasi& s : t->sayfalar) {
    // Images converted without a note add nothing.
    if (!s.donusum.empty()) notlar.push_back(ad + ": " + s.donusum);
  }
  return std::move(t->pdf);
}

// "etiket.png" → "etiket.pdf": the name with ".pdf" in place of its extension.
std::string pdf_uzantili(std::string_view ad) {
  auto nokta = ad.rfind('.');
  // A dot at position 0 counts as no extension: ".png" gives ".png.pdf", "a.b.png" gives "a.b.pdf"
  // and "etiket" gives "etiket.pdf".
  return std::string(ad.substr(0, nokta == std::string_view::npos || nokta == 0 ? ad.size() : nokta)) + ".pdf";
}

// One file of the add with its size, known before any work starts.
struct Is {
  // Points into a vector of the caller, either dosyalar or addFiles' pdfler, which must stay in
  // place while this is used.
  const EklenecekDosya* dosya;
  std::uint64_t boyut = 0;
};

class Ekleme {
 public:
  Ekleme(Kutuphane& k, const EklemeDinleyici& dinleyici, std::size_t adet, std::uint64_t toplam)
      : k_(k), dinleyici_(dinleyici) {
    durum_.adet = adet;
    durum_.toplamBayt = toplam;
  }

  // The files merged in order into one new job named `ad`; a failure adds the one message.
  void birlestir(const std::vector<Is>& isler, const std::string& ad, EklemeSonucu& sonuc) {
    auto yeni = birlesik_is(isler, ad);
    if (yeni) {
      sonuc.isler.push_back(std::move(*yeni));
    } else {
      sonuc.iletiler.push_back("Birleştirme yapılamadı: " + yeni.hata());
    }
  }

  // An image made a PDF of one page per image, stored under a new id as if it had been uploaded
  // so; the file it came from leaves the store. A failure gives "{ad}: {why}".
  common::Sonuc<EklenecekDosya> resimden(const EklenecekDosya& d, std::uint64_t boyut, std::size_t resimAdedi,
                                         std::vector<std::string>& notlar) {
    durum_.ad = d.ad;
    bildir("okunuyor", common::tr_tamsayi(static_cast<long long>(resimAdedi)) + " resim okunuyor…");
    // A path is read whole from disk; a stored upload is read from offset 0 for boyut bytes.
    auto bayt = d.tur == EklenecekDosya::Tur::Yol ? butun_dosya(d.yol) : store::oku(k_.depo(), d.kimlik, 0, boyut);
    // The upload is deleted right after reading, so a failed conversion still removes it.
    if (d.tur == EklenecekDosya::Tur::Depoda) (void)store::sil(k_.depo(), d.kimlik);
    if (!bayt) return common::Basarisiz{d.ad + ": " + bayt.hata()};
    auto pdf = resim_pdfi(d.ad, *bayt, notlar);
    if (!pdf) return common::Basarisiz{d.ad + ": " + pdf.hata()};
    EklenecekDosya yeni{EklenecekDosya::Tur::Depoda, pdf_uzantili(d.ad), {}, yeni_kimlik(), "application/pdf"};
    // The whole PDF is one piece, which also carries its size as the total and the free space for
    // the store's check.
    auto yazildi = store::parca_yaz(k_.depo(), yeni.kimlik, 0, *pdf, pdf->size(), store::bos_alan(k_.depo()));
    // Completion is tried only after a successful write. On any failure the partial entry is
    // canceled, and the message comes from whichever step failed.
    auto bitti = yazildi ? store::bitir(k_.depo(), yeni.kimlik, pdf->size()) : common::Sonuc<void>{};
    if (!yazildi || !bitti) {
      (void)store::iptal(k_.depo(), yeni.kimlik);
      return common::Basarisiz{d.ad + ": " + (yazildi ? bitti.hata() : yazildi.hata())};
    }
    return yeni;
  }

  // One file into a new job; a failure adds its message.
  void ekle(std::size_t sira, const Is& is, EklemeSonucu& sonuc) {
    const EklenecekDosya& d = *is.dosya;
    durum_.ad = d.ad;
    durum_.sira = sira;
    std::uint64_t onceki = durum_.bitenBayt;
    auto yeni = d.tur == EklenecekDosya::Tur::Is ? kopyadan(d, is.boyut) : dosyadan(d, is.boyut);
    // Whatever the steps reported, the count ends exactly at this file's end, even on failure.
    durum_.bitenBayt = onceki + is.boyut;
    if (yeni) {
      sonuc.isler.push_back(std::move(*yeni));
    } else {
      sonuc.iletiler.push_back(yeni.hata());
    }
    // Notes follow the file's own job or message, then are cleared for the next file.
    for (std::string& n : notlar_) sonuc.iletiler.push_back(std::move(n));
    notlar_.clear();
  }

 private:
  void bildir(std::string asama, std::string metin) {
    durum_.asama = std::move(asama);
    durum_.metin = std::move(metin);
    if (dinleyici_) dinleyici_(durum_);
  }

  // A chosen or uploaded file: stored (when it is not yet), read, made a job.
  common::Sonuc<json> dosyadan(const EklenecekDosya& d, std::uint64_t boyut) {
    // An upload keeps its id; a file from disk gets a fresh one.
    std::string id = d.tur == EklenecekDosya::Tur::Depoda ? d.kimlik : yeni_kimlik();
    if (d.tur == EklenecekDosya::Tur::Yol) {
      std::uint64_t bas = durum_.bitenBayt;
      auto kaydediliyor = [&](std::uint64_t biten) {
        durum_.bitenBayt = bas + biten;
        // Above 64 MiB the text shows megabytes. A 200 MiB file halfway shows "… kaydediliyor: 100
        // / 200 MB…".
        bildir("kaydediliyor", boyut > kBuyukDosya ? d.ad + " kaydediliyor: " + mb(biten) + " / " + mb(boyut) + " MB…"
                                                   : d.ad + " okunuyor…");
      };
      kaydediliyor(0);
      auto alindi = store::dosyadan_al(k_.depo(), id, d.yol, kaydediliyor);
      if (!alindi) return common::Basarisiz{d.ad + ": " + alindi.hata()};
    }
    return depodakinden(id, d.ad);
  }

  // The stored PDF `id` read into its source record and made a new job named `ad`; a failure
  // ("{ad}: …", or the reader's sentence, which names the file) removes the stored PDF.
  common::Sonuc<json> depodakinden(const std::string& id, const std::string& ad) {
    bildir("okunuyor", ad + " okunuyor…");
    // The lambda is called at once, so every failure below passes through the single removal after
    // it.
    auto sonuc = [&]() -> common::Sonuc<json> {
      auto yol = store::kaynak_yolu(k_.depo(), id);
      if (!yol) return common::Basarisiz{ad + ": " + yol.hata()};
      bool sifreli = false;
      auto kaynak = kaynak_kaydi_oku(*yol, ad, &sifreli);
      if (!kaynak) return common::Basarisiz{kaynak.hata()};
      // An encrypted PDF is still added, but with a note.
      if (sifreli) notlar_.push_back(ad + ": " + store::kSifreliIsNotu);
      (*kaynak)["thumbnails"] = eklemeKucukResmi(*yol, (*kaynak)["pageCount"].get<std::uint64_t>());
      auto is = yeni_is_kaydet(k_, id, ad, *kaynak);
      if (!is) return common::Basarisiz{ad + ": " + is.hata()};
      return is;
    }();
    if (!sonuc) (void)store::sil(k_.depo(), id);
    return sonuc;
  }

  // The files' PDFs merged into a new stored PDF, made a job.
  common::Sonuc<json> birlesik_is(const std::vector<Is>& isler, const std::string& ad) {
    std::vector<BirlestirilecekPdf> pdfler;
    for (const Is& is : isler) {
      const EklenecekDosya& d = *is.dosya;
      // Files from disk are merged from where they lie, stored ones from their store path.
      if (d.tur == EklenecekDosya::Tur::Yol) {
        pdfler.push_back({d.ad, d.yol, is.boyut});
        continue;
      }
      auto yol = store::kaynak_yolu(k_.depo(), d.kimlik);
      if (!yol) return common::Basarisiz{d.ad + ": " + yol.hata()};
      pdfler.push_back({d.ad, *yol, is.boyut});
    }
    std::string id = yeni_kimlik();
    auto boyut = pdfleri_birlestir(k_.depo(), id, pdfler, [&](std::size_t i, std::uint64_t biten) {
      durum_.bitenBayt = biten;
      // The index equal to the number of files marks the final write.
      if (i == pdfler.size()) {
        bildir("birlestiriliyor", ad + " diske yazılıyor…");
        return;
      }
      durum_.ad = pdfler[i].ad;
      // The position shown is 1-based.
      durum_.sira = i + 1;
      bildir("birlestiriliyor", common::tr_tamsayi(static_cast<long long>(i + 1)) + " / " +
                                    common::tr_tamsayi(static_cast<long long>(pdfler.size())) + ": " + pdfler[i].ad +
                                    " birleştiriliyor…");
    });
    if (!boyut) return common::Basarisiz{boyut.hata()};
    durum_.ad = ad;
    // If making the job fails, depodakinden removes the merged PDF.
    return depodakinden(id, ad);
  }

  // A stored job's PDF copied under a new id, made a new job named after its file.
  common::Sonuc<json> kopyadan(const EklenecekDosya& d, std::uint64_t boyut) {
    bildir("kopyalaniyor", d.ad + " kopyalanıyor…");
    auto eski = k_.isi_oku(d.kimlik);
    if (!eski) return common::Basarisiz{d.ad + ": " + eski.hata()};
    json kaynak = (*eski)["source"];
    // The new job takes the old source record and its name, falling back to the file's name.
    std::string ad = kaynak.value("name", d.ad);
    std::string id = yeni_kimlik();
    auto kopya = store::kopyala(k_.depo(), d.kimlik, id, store::bos_alan(k_.depo()));
    if (!kopya) return common::Basarisiz{ad + ": " + kopya.hata()};
    auto yeniBoyut = store::boyut(k_.depo(), id);
    // A failed size lookup or an absent entry counts as a failed copy and removes the new id.
    if (!yeniBoyut || !*yeniBoyut) {
      (void)store::sil(k_.depo(), id);
      return common::Basarisiz{ad + ": İşin PDF'i diske kopyalanamadı."};
    }
    auto is = yeni_is_kaydet(k_, id, ad, kaynak);
    if (!is) {
      (void)store::sil(k_.depo(), id);
      return common::Basarisiz{ad + ": " + is.hata()};
    }
    return is;
  }

  Kutuphane& k_;
  // Held by reference, so the caller's listener must outlive the Ekleme.
  const EklemeDinleyici& dinleyici_;
  std::vector<std::string> notlar_;  // the current file's notes, given with its result
  EklemeIlerlemesi durum_;
};

std::uint64_t dosya_boyutu(Kutuphane& k, const EklenecekDosya& d) {
  if (d.tur == EklenecekDosya::Tur::Yol) {
    std::error_code hata;
    auto b = std::filesystem::file_size(d.yol, hata);
    // A size that cannot be found gives 0, so that file adds nothing to the progress total.
    return hata ? 0 : b;
  }
  auto b = store::boyut(k.depo(), d.kimlik);
  return b && *b ? **b : 0;
}

}  // namespace

DosyaTuru dosya_turu(std::string_view ad, std::string_view mime) {
  // Either the extension or the MIME type is enough; PDF is checked before images.
  if (biter(ad, {".pdf"}) || mime == "application/pdf") return {DosyaTuru::Tur::Pdf, {}};
  if (biter(ad, {".png", ".jpg", ".jpeg", ".jfif", ".tif", ".tiff"}) || mime == "image/png" || mime == "image/jpeg" ||
      mime == "image/tiff")
    return {DosyaTuru::Tur::Resim, {}};
  std::string a(ad);
  // Known but unsupported image kinds get a hint to resave; anything else gets the general list.
  if (biter(ad, {".webp", ".gif", ".bmp", ".heic", ".heif", ".avif", ".svg"}) || mime.starts_with("image/"))
    return {DosyaTuru::Tur::Desteksiz,
            a + ": bu resim türü eklenemez; PNG, JPEG ya da TIFF olarak kaydedip yeniden ekle."};
  return {DosyaTuru::Tur::Desteksiz, a + ": PDF, PNG, JPEG ya da TIFF seç."};
}

common::Sonuc<std::string> butun_dosya(const std::filesystem::path& yol) {
  auto okuma_hatasi = [](const std::error_code& h) { return common::Basarisiz{"dosya okunamadı: " + h.message()}; };
  auto d = common::Dosya::ac(yol, common::Dosya::Kip::Oku);
  if (!d) return okuma_hatasi(d.hata());
  auto boyut = d->boyut();
  if (!boyut) return okuma_hatasi(boyut.hata());
  std::string bayt(*boyut, '\0');
  auto okunan = d->oku(0, bayt.data(), bayt.size());
  if (!okunan) return okuma_hatasi(okunan.hata());
  // The buffer is sized to the file and trimmed to what was actually read.
  bayt.resize(*okunan);
  return bayt;
}

std::string yeni_kimlik() {
  std::array<unsigned char, 16> b{};
  std::size_t alinan = 0;
  // getrandom may fill fewer bytes or fail, so it is called again until all 16 bytes are random.
  while (alinan < b.size()) {
    ssize_t n = getrandom(b.data() + alinan, b.size() - alinan, 0);
    if (n > 0) alinan += static_cast<std::size_t>(n);
  }
  // Sets the UUID version nibble to 4 and the variant bits to 10.
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
  static const char* rakam = "0123456789abcdef";
  std::string s;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // The hyphens give the 8-4-4-4-12 form.
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += rakam[b[i] >> 4];
    s += rakam[b[i] & 15];
  }
  return s;
}

common::Sonuc<json> yeni_is_kaydet(Kutuphane& k, const std::string& id, const std::string& ad, const json& kaynak) {
  // One timestamp serves both as the creation time and as the save time.
  std::int64_t simdi = simdi_ms();
  json is = {{"id", id},
             {"name", ad},
             {"created", simdi},
             {"source", kaynak},
             {"config", imposition::kaynaktan_ayarlar(kaynak)}};
  return k.saveNewJob(is, simdi);
}

EklemeSonucu addFiles(Kutuphane& k, const std::vector<EklenecekDosya>& dosyalar, EklemeKipi kip,
                      const EklemeDinleyici& dinleyici, std::string_view birlesikAd) {
  EklemeSonucu sonuc;
  std::vector<Is> isler;
  for (const EklenecekDosya& d : dosyalar) {
    // Stored jobs skip the type check.
    if (d.tur != EklenecekDosya::Tur::Is) {
      DosyaTuru t = dosya_turu(d.ad, d.mime);
      if (t.tur == DosyaTuru::Tur::Desteksiz) {
        sonuc.iletiler.push_back(t.ileti);
        // A rejected upload is deleted here, since nothing else will use it.
        if (d.tur == EklenecekDosya::Tur::Depoda) (void)store::sil(k.depo(), d.kimlik);
        continue;
      }
    }
    isler.push_back({&d, dosya_boyutu(k, d)});
  }
  if (isler.empty()) return sonuc;
  // Nothing has been converted or stored yet, so the caller can ask and then call again with a
  // mode.
  if (isler.size() > 1 && kip == EklemeKipi::Sorulmadi) {
    sonuc.soru = true;
    return sonuc;
  }
  std::uint64_t toplam = 0;
  for (const Is& i : isler) toplam += i.boyut;
  Ekleme ekleme(k, dinleyici, isler.size(), toplam);
  // Images first become PDFs, one after the other, and are then added like dropped PDFs.
  auto resim_mi = [](const Is& i) {
    return i.dosya->tur != EklenecekDosya::Tur::Is &&
           dosya_turu(i.dosya->ad, i.dosya->mime).tur == DosyaTuru::Tur::Resim;
  };
  // The image count is shown in each conversion's busy text.
  std::size_t resimAdedi = static_cast<std::size_t>(std::count_if(isler.begin(), isler.end(), resim_mi));
  std::vector<EklenecekDosya> pdfler;
  // The reserve keeps the addresses taken from pdfler.back() valid while more PDFs are pushed.
  pdfler.reserve(resimAdedi);
  std::vector<Is> kalan;
  for (Is& i : isler) {
    if (resim_mi(i)) {
      auto pdf = ekleme.resimden(*i.dosya, i.boyut, resimAdedi, sonuc.iletiler);
      if (!pdf) {
        sonuc.iletiler.push_back(pdf.hata());
        continue;
      }
      pdfler.push_back(std::move(*pdf));
      // The entry now points at the stored PDF, with its stored size.
      i = {&pdfler.back(), dosya_boyutu(k, pdfler.back())};
    }
    // Failed conversions are dropped; the rest keep their order.
    kalan.push_back(i);
  }
  isler = std::move(kalan);
  if (isler.empty()) return sonuc;
  if (kip == EklemeKipi::Birlestir) {
    ekleme.birlestir(isler, pdf_adi(birlesikAd.empty() ? std::string(kBirlesikVarsayilan) : std::string(birlesikAd)),
                     sonuc);
    // Uploads were only the merge's inputs.
    for (const Is& i : isler) {
      // Every upload, converted images included, is deleted after the merge, whether it succeeded
      // or not.
      if (i.dosya->tur == EklenecekDosya::Tur::Depoda) (void)store::sil(k.depo(), i.dosya->kimlik);
    }
    return sonuc;
  }
  // Positions given to ekle are 1-based.
  for (std::size_t i = 0; i < isler.size(); ++i) ekleme.ekle(i + 1, isler[i], sonuc);
  return sonuc;
}

}  // namespace kolvex::workspace
