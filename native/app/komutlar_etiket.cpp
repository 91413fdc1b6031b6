#include "app/komutlar_etiket.h"

#include <chrono>
#include <filesystem>

#include "app/duzenleyiciler.h"
#include "app/komutlar_duzen.h"
#include "app/onizleme_servisi.h"
#include "imposition/ayarlar.h"
#include "imposition/yama.h"
#include "labels/resim_olcusu_paneli.h"
#include "labels/resim_pdfi.h"
#include "labels/sticker.h"
#include "store/kaynak_depo.h"
#include "workspace/etiket_ekleme.h"
#include "workspace/kayit.h"
#include "workspace/resim_olcusu.h"
#include "workspace/sayfa_ekleme.h"

namespace kolvex::app {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Progress is said at most this often, besides the first and the last.
constexpr auto kIlerlemeAraligi = std::chrono::milliseconds(120);

}  // namespace

EtiketArg EtiketArg::oku(const Argumanlar& a) { return {a.metin("id"), birim_secimli(a)}; }

KomutSonucu etiket_dosyalari_ekle(Uygulama& u, const EtiketArg& a) {
  if (!store::gecerli_kimlik(a.id)) return common::Basarisiz{store::kGecersizKimlik};
  auto yollar = u.diyaloglar->dosyalari_ac(
      "Dosya ekle (PDF / resim)", DosyaSuzgeci{"PDF ve resimler", {"pdf", "png", "jpg", "jpeg", "tif", "tiff"}});
  if (!yollar) return common::Basarisiz{"Dosya seçilemiyor: " + yollar.hata()};
  if (yollar->empty()) return Yanit{nullptr};
  std::vector<workspace::EtiketDosyasi> dosyalar;
  for (const fs::path& yol : *yollar) dosyalar.push_back({yol.filename().string(), yol, {}});

  return kutuphanede(u, [&](workspace::Kutuphane& k) -> KomutSonucu {
    auto is = k.isi_oku(a.id);
    if (!is) return common::Basarisiz{is.hata()};
    const bool bos = (*is)["source"].value("pageCount", 0) == 0;
    auto son = std::chrono::steady_clock::time_point{};
    auto dinleyici = [&](std::size_t biten, std::size_t toplam, const std::string& metin) {
      auto simdi = std::chrono::steady_clock::now();
      if (biten != 0 && biten < toplam && simdi - son < kIlerlemeAraligi) return;
      son = simdi;
      u.olaylar.yayinla("etiket_ekleme", {{"id", a.id}, {"biten", biten}, {"toplam", toplam}, {"metin", metin}});
    };
    auto s = workspace::addFilesToPdf(k.depo(), a.id, !bos, dosyalar, dinleyici, workspace::etiket_iscileri(dosyalar));
    if (!s) return common::Basarisiz{s.hata()};
    json cevap = {{"eklenen", s->eklenen}, {"hatalar", s->hatalar}};
    if (s->adet == 0) {
      if (s->hatalar.empty()) return common::Basarisiz{std::string("Dosya okunamadı.")};
      return Yanit{cevap};
    }
    auto kayit = workspace::kaynagi_yenile(k, a.id, bos);
    if (!kayit) return common::Basarisiz{kayit.hata()};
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
            // The empty job takes the settings of its new PDF.
            r.ayarlar = imposition::kaynaktan_ayarlar(o.kaynak);
            r.ayarlar["etiketIsi"] = true;
            r.degisti = true;
          } else {
            DuzenIslemi ekle;
            ekle.tur = IslemTuru::sayfa_listesi;
            ekle.ad = "ekle";
            ekle.ilk = s->ilk;
            ekle.adet = s->adet;
            r = islemi_uygula(ayarlar, ekle, o);
          }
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

ResimOlcusuArg ResimOlcusuArg::oku(const Argumanlar& a) {
  std::vector<int> sayfalar;
  for (double n : a.sayilar("sayfalar")) sayfalar.push_back(static_cast<int>(n));
  return {a.metin("id"), std::move(sayfalar), a.metin("w"), a.metin("h"), birim_secimli(a)};
}

KomutSonucu resim_olcusu_paneli(Uygulama&, const AyarArg& a) {
  return Yanit{labels::resim_olcusu_paneli(*a.ayarlar, a.birim)};
}

KomutSonucu resim_olcusu_uygula(Uygulama& u, const ResimOlcusuArg& a) {
  if (!store::gecerli_kimlik(a.id)) return common::Basarisiz{store::kGecersizKimlik};
  const common::Birim birim = a.birim.value_or(common::Birim::mm);
  auto w = common::parseLength(a.w, birim), h = common::parseLength(a.h, birim);
  if (!w || !h) return common::Basarisiz{std::string(labels::kOlcuGecersiz)};
  return kutuphanede(u, [&](workspace::Kutuphane& k) -> KomutSonucu {
    auto adet = workspace::resizeImagePages(k.depo(), a.id, a.sayfalar, *w, *h);
    if (!adet) return common::Basarisiz{adet.hata()};
    auto kayit = workspace::kaynagi_yenile(k, a.id, true);
    if (!kayit) return common::Basarisiz{kayit.hata()};
    u.onizleme->birak(a.id);
    std::string ileti;
    auto durum = u.duzenleyiciler->degistir(
        k, a.id,
        [&](const json& ayarlar, const IslemOrtami& o) {
          auto yama = labels::resim_olcusu_yamasi(ayarlar, a.sayfalar, *w, *h);
          const bool duzenKaldi = !yama && ayarlar.value("mode", json("none")) != "none";
          ileti = labels::resim_olcusu_iletisi(*adet, *w, *h, duzenKaldi, o.birim);
          if (!yama) return imposition::YamaSonucu{ayarlar, false, {}};
          return imposition::applySettingsPatch(ayarlar, *yama, o.birim);
        },
        a.birim);
    if (!durum) return common::Basarisiz{durum.hata()};
    return Yanit{json{{"is", std::move(*kayit)}, {"durum", std::move(*durum)}, {"ileti", ileti}}};
  });
}

}  // namespace kolvex::app
