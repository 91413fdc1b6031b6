/*
 * Adds files to an open job in one batch. The list comes from the files the page gave or from a
 * native picker. Uploaded files are resolved to their stored paths, the pages are appended to the
 * job's PDF with progress sent at a limited rate, the job record is refreshed, and the open editor
 * receives the change as one edit. The two exported commands differ only in the picker's title.
 */
#include "app/komutlar_sayfa_ekle.h"

#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "app/duzenleyiciler.h"
#include "imposition/ayarlar.h"
#include "labels/sticker.h"
#include "store/kaynak_depo.h"
#include "workspace/etiket_ekleme.h"
#include "workspace/kayit.h"
#include "workspace/sayfa_ekleme.h"

namespace kolvex::app {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Progress is said at most this often, besides the first and the last.
constexpr auto kIlerlemeAraligi = std::chrono::milliseconds(120);

// The files to add: those the page gave, or those chosen in the picker titled `baslik` (none when
// nothing was chosen). An uploaded file is named here by its store key, its path found later.
struct Eklenecekler {
  std::vector<workspace::EtiketDosyasi> dosyalar;
  std::vector<std::pair<std::size_t, std::string>> yuklenen;  // index in `dosyalar`, store key
};

common::Sonuc<Eklenecekler> eklenecekler(Uygulama& u, const DosyaEklemeArg& a, const std::string& baslik) {
  Eklenecekler e;
  if (a.dosyalar) {
    for (const EklenecekArg& d : *a.dosyalar) {
      if (d.tur == EklenecekArg::Tur::Yuklenen) {
        if (!store::gecerli_kimlik(d.deger)) return common::Basarisiz{store::kGecersizKimlik};
        // The upload's index is recorded before its entry is pushed, so it equals the position the
        // entry takes. Its path stays empty until the store is reached inside kutuphanede.
        e.yuklenen.emplace_back(e.dosyalar.size(), d.deger);
        e.dosyalar.push_back({d.ad, {}, d.mime});
        continue;
      }
      auto yol = secilen_yol(u, d.deger);
      if (!yol) return common::Basarisiz{yol.hata()};
      // Picker tokens become paths here. An invalid store key or token fails the whole batch
      // before anything is added.
      e.dosyalar.push_back({yol->filename().string(), *yol, {}});
    }
    return e;
  }
  auto yollar =
      u.diyaloglar->dosyalari_ac(baslik, DosyaSuzgeci{"PDF ve resimler", {"pdf", "png", "jpg", "jpeg", "tif", "tiff"}});
  if (!yollar) return common::Basarisiz{"Dosya seçilemiyor: " + yollar.hata()};
  for (const fs::path& yol : *yollar) e.dosyalar.push_back({yol.filename().string(), yol, {}});
  return e;
}

KomutSonucu dosyalari_ekle(Uygulama& u, const DosyaEklemeArg& a, const std::string& baslik) {
  if (!store::gecerli_kimlik(a.id)) return common::Basarisiz{store::kGecersizKimlik};
  auto secilen = eklenecekler(u, a, baslik);
  if (!secilen) return common::Basarisiz{secilen.hata()};
  std::vector<workspace::EtiketDosyasi>& dosyalar = secilen->dosyalar;
  // With no files, the answer is null, not an error, and the library is never opened.
  if (dosyalar.empty()) return Yanit{nullptr};

  return kutuphanede(u, [&](workspace::Kutuphane& k) -> KomutSonucu {
    // The uploaded files are read from the store and leave it whatever the outcome.
    struct Temizlik {
      workspace::Kutuphane& k;
      const Eklenecekler& e;
      // This destructor runs on every return from the lambda, so uploads are deleted after a
      // success, a failure or a path that was not found. Errors from the delete are ignored.
      ~Temizlik() {
        for (const auto& [sira, anahtar] : e.yuklenen) (void)store::sil(k.depo(), anahtar);
      }
    } temizlik{k, *secilen};
    for (const auto& [sira, anahtar] : secilen->yuklenen) {
      auto yol = store::kaynak_yolu(k.depo(), anahtar);
      if (!yol) return common::Basarisiz{yol.hata()};
      dosyalar[sira].yol = *yol;
    }
    auto is = k.isi_oku(a.id);
    if (!is) return common::Basarisiz{is.hata()};
    // Whether the job already has pages decides the flag given to addFilesToPdf. It also decides
    // whether the editor takes fresh settings from the PDF or gets an added page range.
    const bool bos = (*is)["source"].value("pageCount", 0) == 0;
    auto son = std::chrono::steady_clock::time_point{};
    auto dinleyici = [&](std::size_t biten, std::size_t toplam, const std::string& metin) {
      auto simdi = std::chrono::steady_clock::now();
      // Reports in between that come less than 120 ms after the last one are dropped. The first
      // (biten 0) and the last (biten equal to toplam) always go out. For example, with 3 files: 0
      // at 0 ms is sent, 1 at 50 ms is dropped, 2 at 130 ms is sent, and 3 is sent.
      if (biten != 0 && biten < toplam && simdi - son < kIlerlemeAraligi) return;
      son = simdi;
      u.olaylar.yayinla("etiket_ekleme", {{"id", a.id}, {"biten", biten}, {"toplam", toplam}, {"metin", metin}});
    };
    auto s = workspace::addFilesToPdf(k.depo(), a.id, !bos, dosyalar, dinleyici, workspace::etiket_iscileri(dosyalar));
    if (!s) return common::Basarisiz{s.hata()};
    json cevap = {{"eklenen", s->eklenen}, {"hatalar", s->hatalar}};
    // When no file gave a page, a list of errors is a normal answer with no job or state. No
    // errors at all means nothing was readable, which is a failure.
    if (s->adet == 0) {
      if (s->hatalar.empty()) return common::Basarisiz{std::string("Dosya okunamadı.")};
      return Yanit{cevap};
    }
    auto kayit = workspace::kaynagi_yenile(k, a.id, bos);
    if (!kayit) return common::Basarisiz{kayit.hata()};
    // An empty job still under the default name is renamed after the added files and saved against
    // its current surum. It is then read again so that the answer carries the stored record.
    if (bos && kayit->value("name", std::string()) == workspace::kYeniEtiketIsi) {
      (*kayit)["name"] = workspace::etiket_isi_adi(s->eklenen);
      auto y = k.saveJobRecordOnly(*kayit, workspace::simdi_ms(), kayit->value("surum", std::int64_t{0}));
      if (!y) return common::Basarisiz{y.hata()};
      kayit = k.isi_oku(a.id);
      if (!kayit) return common::Basarisiz{kayit.hata()};
    }
    const json kaynaklar = s->kaynaklar;
    auto durum = u.duzenleyiciler->degistir(
        k, a.id,
        [&](const json& ayarlar, const IslemOrtami& o) {
          imposition::YamaSonucu r;
          if (bos) {
            // The empty job takes the settings of its new PDF and stays what it was.
            r.ayarlar = imposition::kaynaktan_ayarlar(o.kaynak);
            // kaynaktan_ayarlar builds settings from scratch, so the etiketIsi flag is carried
            // over from the old settings.
            if (ayarlar.value("etiketIsi", false)) r.ayarlar["etiketIsi"] = true;
            r.degisti = true;
          } else {
            DuzenIslemi ekle;
            ekle.tur = IslemTuru::sayfa_listesi;
            ekle.ad = "ekle";
            ekle.ilk = s->ilk;
            ekle.adet = s->adet;
            // Otherwise the new pages go in as an "ekle" page-list operation of s->adet pages
            // starting at s->ilk.
            r = islemi_uygula(ayarlar, ekle, o);
          }
          // Sticker sources are merged into the settings only when the edit actually changed them.
          if (r.degisti)
            r.ayarlar["stickerKaynaklar"] =
                labels::kaynaklari_birlestir(ayarlar.value("stickerKaynaklar", json::object()), kaynaklar);
          return r;
        },
        a.birim);
    if (!durum) return common::Basarisiz{durum.hata()};
    cevap["is"] = std::move(*kayit);
    cevap["durum"] = std::move(*durum);
    return Yanit{cevap};
  });
}

}  // namespace

DosyaEklemeArg DosyaEklemeArg::oku(const Argumanlar& a) {
  DosyaEklemeArg s{a.metin("id"), birim_secimli(a), std::nullopt};
  if (const json* d = a.deger_secimli("dosyalar")) {
    s.dosyalar = eklenecekler_oku(*d);
    // Stored jobs are refused while the arguments are read, so dosyalari_ekle only ever sees
    // uploads and picker tokens.
    for (const EklenecekArg& e : *s.dosyalar)
      if (e.tur == EklenecekArg::Tur::Is) throw ArgumanHatasi("field `dosyalar`: expected files, not jobs");
  }
  return s;
}

KomutSonucu pdf_sayfalari_ekle(Uygulama& u, const DosyaEklemeArg& a) {
  return dosyalari_ekle(u, a, "PDF sayfaları ekle");
}

KomutSonucu etiket_dosyalari_ekle(Uygulama& u, const DosyaEklemeArg& a) {
  return dosyalari_ekle(u, a, "Dosya ekle (PDF / resim)");
}

}  // namespace kolvex::app
