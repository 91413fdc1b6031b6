// The page sections of the settings panel: the placed box, the trim against the PDF, bleed from
// the source and generated, one page's own size, the spine summary.
#include <gtest/gtest.h>

#include "imposition/ayar.h"
#include "imposition/kaynak_kutusu.h"
#include "imposition/sayfa_ebadi.h"
#include "imposition/sirt.h"
#include "imposition/tasma_secimi.h"
#include "imposition/yama.h"
#include "ortak.h"

namespace kolvex::imposition {
namespace {

using deneme::ile;
using deneme::is_ayarlari;
using nlohmann::json;

// A4 trim with 3 mm of media around it; the BleedBox 2 mm out; detected bleed 2.
json a4_kaynagi() {
  // Here crop and art equal the media box (216 × 303), so choosing "crop" or "media" matches the
  // document format and gives no hint below. Only trim (3 mm in per side) and bleed (1 mm in per
  // side) differ from it.
  return {{"boxesMm",
           {{"trim", {{"width", 210}, {"height", 297}}},
            {"crop", {{"width", 216}, {"height", 303}}},
            {"media", {{"width", 216}, {"height", 303}}},
            {"bleed", {{"width", 214}, {"height", 301}}},
            {"art", {{"width", 216}, {"height", 303}}}}},
          {"firstPageMm", {{"width", 210}, {"height", 297}}},
          {"detectedBleed", 2}};
}

// kutu_yamasi copies the chosen box's size into both w/h and artW/artH. For "custom", or when the
// record has no boxes, the patch holds only the crop key.
TEST(KaynakKutusu, KutuSecimiVeBelgeFormati) {
  const json k = a4_kaynagi();
  EXPECT_EQ(kutu_yamasi(k, "bleed"), (json{{"crop", "bleed"}, {"w", 214}, {"h", 301}, {"artW", 214}, {"artH", 301}}));
  EXPECT_EQ(kutu_yamasi(k, "custom"), (json{{"crop", "custom"}}));
  EXPECT_EQ(kutu_yamasi(json::object(), "trim"), (json{{"crop", "trim"}})) << "no box record: only the box";

  struct Durum {
    json ayar;
    const char* ipucu;  // nullptr: no hint
  } durumlar[] = {
      {{{"crop", "media"}}, nullptr},
      {{{"crop", "crop"}}, nullptr},
      {{{"crop", "trim"}},
       "Bu PDF’in belge formatı 216 × 303 mm, seçili kutu ise 210 × 297 mm. Belgeye hazır konulmuş kros ve kesim "
       "işaretleri bu farkın içindedir; şu an kırpılıyor."},
      {{{"crop", "bleed"}},
       "Bu PDF’in belge formatı 216 × 303 mm, seçili kutu ise 214 × 301 mm. Belgeye hazır konulmuş kros ve kesim "
       "işaretleri bu farkın içindedir; şu an kırpılıyor."},
      {{{"crop", "custom"}, {"cropLeft", 0.5}, {"cropRight", 0.5}}, nullptr},
      {{{"crop", "custom"}, {"cropTop", 1}, {"cropBottom", 0.5}},
       "Bu PDF’in belge formatı 216 × 303 mm, seçili kutu ise 216 × 301,5 mm. Belgeye hazır konulmuş kros ve kesim "
       "işaretleri bu farkın içindedir; şu an kırpılıyor."},
  };
  // A hint is expected only when the chosen box is smaller than the 216 × 303 document format. Top
  // 1 + bottom 0.5 gives 303 − 1.5 = 301.5 and a hint, while the left/right 0.5 case is expected
  // to give none.
  for (const auto& d : durumlar) {
    auto m = medya_ipucu(d.ayar, k, common::Birim::mm);
    if (!d.ipucu) {
      EXPECT_FALSE(m) << d.ayar;
      continue;
    }
    ASSERT_TRUE(m) << d.ayar;
    EXPECT_EQ(m->ipucu, d.ipucu);
    // Whichever box triggered the hint, its patch is the same: switch to the media box and turn
    // off bleed, auto bleed and marks.
    EXPECT_EQ(m->yama, (json{{"crop", "media"}, {"bleed", 0}, {"autoBleed", false}, {"marks", false}}));
  }
}

// The job's trim is compared with the source trim of 210 × 297. 210.008 still counts as equal. 204
// is 6 mm narrower, reported as 3 mm per side inward. 216 × 301 is reported as 3 and 2 mm out per
// side.
TEST(KaynakKutusu, KesimPdfIleKarsilastirilir) {
  struct Durum {
    double w, h;
    const char* fark;
  } durumlar[] = {
      {210, 297, "Girilen ölçü PDF ile aynı."},
      {210.008, 297, "Girilen ölçü PDF ile aynı."},
      {204, 297, "Her kenardan: sağ/sol 3 mm içeride · üst/alt değişmedi"},
      {216, 301, "Her kenardan: sağ/sol 3 mm dışarıda · üst/alt 2 mm dışarıda"},
  };
  for (const auto& d : durumlar) {
    json s = is_ayarlari(2, 210, 297, {{"w", d.w}, {"h", d.h}});
    auto k = kesim_karsilastirmasi(ayar_oku(s), a4_kaynagi(), common::Birim::mm);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->pdfEbadi, "PDF orijinal ebadı: 210 × 297 mm");
    EXPECT_EQ(k->fark, d.fark) << d.w;
    // The "equalize" patch is offered exactly when there is a difference, which is when the
    // message starts with "Her".
    EXPECT_EQ(k->esitle.has_value(), std::string(d.fark).starts_with("Her"));
  }
  // The PDF's trim is the first page that prints, turned with the page.
  json s = is_ayarlari(2, 210, 297, {{"w", 300}, {"order", {2, 1}}});
  // Page 1 is blank, and page 2 (geometry index 1) is set to landscape below, so the first
  // printing page is the 297 × 210 one. With an empty source record, the comparison falls back to
  // that geometry.
  s["pageGeometries"][0]["bos"] = true;
  s["pageGeometries"][1] = {{"width", 297}, {"height", 210}, {"bleed", 0}, {"bos", false}};
  auto k = kesim_karsilastirmasi(ayar_oku(s), json::object(), common::Birim::cm);
  ASSERT_TRUE(k);
  // In cm, sizes print with a decimal comma: 297 mm becomes "29,7" and 210 mm becomes "21".
  EXPECT_EQ(k->pdfEbadi, "PDF orijinal ebadı: 29,7 × 21 cm");
  EXPECT_EQ(k->esitleEtiketi, "PDF ebadına eşitle (29,7 × 21)");
  EXPECT_EQ(*k->esitle, (json{{"w", 297}, {"h", 210}, {"artW", 297}, {"artH", 210}}));
}

TEST(KaynakKutusu, HerKenardanKes) {
  // At 216 × 303 the patch cuts 3 mm per side, to 210 × 297. It keeps the art at 216 × 303 and
  // switches marks on.
  auto y = kenardan_kes_yamasi(ayar_oku(is_ayarlari(1, 216, 303)));
  ASSERT_TRUE(y);
  EXPECT_EQ(*y, (json{{"w", 210}, {"h", 297}, {"artW", 216}, {"artH", 303}, {"marks", true}}));
  // Applied, the art stays even with scaling on.
  auto r = applySettingsPatch(is_ayarlari(1, 216, 303, {{"scale", "fit"}}), *y);
  EXPECT_EQ(r.ayarlar["artW"], 216);
  // A 6 mm wide page gives no patch, since cutting 3 mm from each side leaves nothing.
  EXPECT_FALSE(kenardan_kes_yamasi(ayar_oku(is_ayarlari(1, 6, 50))));
  // The same 3 mm per side in inches: 3 / 25.4 ≈ 0.118, printed with a decimal comma.
  EXPECT_EQ(kenardan_kes_etiketi(common::Birim::inc), "Her kenardan 0,118 inç kes");
}

TEST(Tasma, KaynaktanAlinanTasma) {
  auto t = kaynak_tasmasi(a4_kaynagi(), common::Birim::mm);
  // With a detected bleed of 2, turning bleed on takes that value and marks it automatic.
  EXPECT_EQ(t.acYamasi, (json{{"bleed", 2}, {"autoBleed", true}}));
  EXPECT_EQ(t.ipuclari[0], "PDF’den okunan taşma: 2 mm. Kesim: 210 × 297 mm.");
  auto yok = kaynak_tasmasi(json::object(), common::Birim::mm);
  // The off patch only zeroes the bleed and does not touch autoBleed.
  EXPECT_EQ(yok.acYamasi, (json{{"bleed", 3}, {"autoBleed", false}})) << "nothing detected: 3 mm, not from the source";
  EXPECT_EQ(yok.kapatYamasi, (json{{"bleed", 0}}));
}

TEST(Tasma, OtomatikTasmaTeklifi) {
  const json bos = {{"detectedBleed", 0}};
  const json iki = {{"detectedBleed", 2}};
  // No offer is expected when the wanted bleed is already covered by the detected one. Here 2
  // wanted against 2 detected, or 0 wanted against 2 detected, both give nothing.
  EXPECT_FALSE(oto_tasma({{"mode", "none"}, {"bleed", 3}}, bos, common::Birim::mm)) << "never in mode none";
  EXPECT_FALSE(oto_tasma({{"mode", "multi"}, {"bleed", 2}}, iki, common::Birim::mm))
      << "the source has the bleed wanted";
  EXPECT_FALSE(oto_tasma({{"mode", "multi"}, {"bleed", 0}}, iki, common::Birim::mm)) << "0 wants the default 2 mm";

  struct Durum {
    json ayar;
    // A reference to the locals bos and iki, which outlive the array, so each case can share one
    // source record.
    const json& kaynak;
    const char* baslik;
    const char* ipucu;
  } durumlar[] = {
      {{{"mode", "multi"}, {"bleed", 3}},
       iki,
       "PDF’te 2 mm taşma var — eksiğini üret",
       "Taşmasız dosyaya kenarlar aynalanarak taşma eklenir; kesimden sonra görünmez."},
      {{{"mode", "multi"}, {"bleed", 0}},
       bos,
       "Taşma yok — otomatik üret",
       "Taşmasız dosyaya kenarlar aynalanarak taşma eklenir; kesimden sonra görünmez."},
      {{{"mode", "single"}, {"bleed", 2.5}, {"otoTasma", "uzat"}},
       iki,
       "PDF’te 2 mm taşma var — eksiğini üret",
       "Taşmasız dosyaya kenarlar uzatılarak 2,5 mm taşma eklenir; kesimden sonra görünmez. Kesim çizgisi aynalanmaz."},
      {{{"mode", "multi"}, {"bleed", 0}, {"otoTasma", "aynala"}},
       iki,
       "PDF’te 2 mm taşma var — eksiğini üret",
       "Taşma 0: üretilecek bir şey yok. Taşma kutusuna 2 mm gibi bir değer yaz."},
  };
  for (const auto& d : durumlar) {
    auto o = oto_tasma(d.ayar, d.kaynak, common::Birim::mm);
    ASSERT_TRUE(o) << d.ayar;
    EXPECT_EQ(o->baslik, d.baslik);
    EXPECT_EQ(o->ipucu, d.ipucu);
  }
  // Choosing a way of generating sets a bleed when there is none; "Kapalı" touches no bleed.
  auto o = oto_tasma({{"mode", "multi"}, {"bleed", 0}}, bos, common::Birim::mm);
  // Index 0 is the mirroring choice: with bleed 0 it also sets a bleed of 2. Index 2 ("kapali")
  // carries only the choice.
  EXPECT_EQ(o->secenekler[0].yama, (json{{"otoTasma", "aynala"}, {"bleed", 2}}));
  EXPECT_EQ(o->secenekler[2].yama, (json{{"otoTasma", "kapali"}}));
  // Index 1 ("uzat") with a bleed already set (3) adds no bleed key.
  EXPECT_EQ(oto_tasma({{"mode", "multi"}, {"bleed", 3}}, bos, common::Birim::mm)->secenekler[1].yama,
            (json{{"otoTasma", "uzat"}}));
}

// Three A4 pages placed at their 216 × 303 media size in a "multi" job of one size.
json medyali_is(const json& yama = json::object()) {
  // Three 210 × 297 pages are placed at 216 × 303 with bleed 1, three across a 700 × 500 sheet.
  // Each page's trim therefore differs from the job size.
  return is_ayarlari(3, 210, 297,
                     ile({{"mode", "multi"},
                          {"w", 216},
                          {"h", 303},
                          {"artW", 216},
                          {"artH", 303},
                          {"bleed", 1},
                          {"sw", 700},
                          {"sh", 500},
                          {"cols", 3},
                          {"rows", 1}},
                         yama));
}

TEST(SayfaEbadi, IlkDuzenlemeOburSayfalariSabitler) {
  json s = medyali_is();
  Ayar a = ayar_oku(s);
  // All pages share one placed size here, so the first per-page edit must pin every page.
  ASSERT_FALSE(sayfa_ebadi_kendiliginden(a));
  auto e = sayfa_ebadi(a, 1);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->width, 216) << "placed at the job's size, not the page's trim";

  auto y = sayfa_ebadi_yamasi(s, 1, {{"width", 100}});
  ASSERT_TRUE(y) << y.hata();
  const json sabit = {{"width", 216}, {"height", 303}, {"bleed", 1}};
  // Keys are list positions as strings, and every page not edited is pinned at the job's size and
  // bleed, not its own trim.
  EXPECT_EQ((*y)["copyOverrides"],
            (json{{"0", sabit}, {"1", {{"width", 100}, {"height", 303}, {"bleed", 1}}}, {"2", sabit}}));
  EXPECT_FALSE(y->contains("ownSizes"));

  // Now of mixed sizes: the next edit pins nothing and starts from the page's own size.
  json sonra = applySettingsPatch(s, *y).ayarlar;
  ASSERT_TRUE(sayfa_ebadi_kendiliginden(ayar_oku(sonra)));
  // Outer size is kept: 216 + 2 × 1 = 218 before, and 212 + 2 × 3 = 218 after, so the height goes
  // 303 → 299 the same way.
  auto ikinci = sayfa_ebadi_yamasi(sonra, 2, {{"bleed", 3}});
  ASSERT_TRUE(ikinci);
  EXPECT_EQ((*ikinci)["copyOverrides"]["2"], (json{{"width", 212}, {"height", 299}, {"bleed", 3}}))
      << "a larger bleed comes out of the page: the outer size stays";
  // Page 1's earlier override survives a later edit to another page.
  EXPECT_EQ((*ikinci)["copyOverrides"]["1"]["width"], 100);
}

TEST(SayfaEbadi, SinirlarVeKendiEbadiKapali) {
  json s = medyali_is();
  // A bleed of 120 on a 216 mm wide page cannot fit, so the patch fails with this message.
  auto fazla = sayfa_ebadi_yamasi(s, 0, {{"bleed", 120}});
  ASSERT_FALSE(fazla);
  EXPECT_EQ(fazla.hata(), "Taşma bu sayfanın ebadından büyük olamaz; taşmayı küçült.");
  // Position 1 of this order is empty, so there is no page to size there.
  json bosSayfa = medyali_is({{"order", {1, nullptr, 3}}});
  EXPECT_FALSE(sayfa_ebadi_yamasi(bosSayfa, 1, {{"width", 100}}));

  // "Her sayfa kendi ebadında" off would ignore the edit: it is switched on, the others pinned.
  auto y = sayfa_ebadi_yamasi(medyali_is({{"ownSizes", false}}), 0, {{"fit", true}});
  ASSERT_TRUE(y);
  EXPECT_EQ((*y)["ownSizes"], true);
  EXPECT_EQ((*y)["copyOverrides"]["0"]["fit"], true);
  // Turning ownSizes on also pins the two pages that were not edited.
  EXPECT_EQ((*y)["copyOverrides"].size(), 3u);

  // Mode "none" keeps every page at its own size: nothing to pin.
  auto yok = sayfa_ebadi_yamasi(is_ayarlari(3, 210, 297, {{"w", 216}}), 2, {{"height", 200}});
  ASSERT_TRUE(yok);
  EXPECT_EQ((*yok)["copyOverrides"], (json{{"2", {{"width", 210}, {"height", 200}, {"bleed", 0}}}}));
}

TEST(SayfaEbadi, PdfOlcusuneDon) {
  json kaynak = {{"pageGeometries", json::array({{{"width", 210}, {"height", 297}, {"bleed", 2}, {"bos", false}},
                                                 {{"width", 210}, {"height", 297}, {"bleed", 2}, {"bos", false}}})}};
  json s = is_ayarlari(2, 210, 297,
                       {{"copyOverrides", {{"1", {{"width", 100}}}}}, {"pageOverrides", {{"2", {{"width", 150}}}}}});
  s["pageGeometries"][1]["width"] = 150;
  // Page index 0 still matches its source geometry and has no override keyed by it, so nothing is
  // offered.
  EXPECT_FALSE(pdf_olcusune_don(s, kaynak, 0, common::Birim::mm)) << "nothing to undo on the first page";
  auto p = pdf_olcusune_don(s, kaynak, 1, common::Birim::mm);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->etiket, "PDF’teki ölçüye dön (210 × 297 mm, taşma 2 mm)");
  // Reverting clears both override maps entirely, not only one key, and resets the page's geometry
  // width from 150 to the source's 210. The label takes its bleed of 2 from the source geometry.
  EXPECT_EQ(p->yama["copyOverrides"], json::object());
  EXPECT_EQ(p->yama["pageOverrides"], json::object());
  EXPECT_EQ(p->yama["pageGeometries"][1]["width"], 210);
  // An index of -1 asks the user to pick a page. A real index is shown one-based, so index 1 reads
  // "Sayfa 2".
  EXPECT_EQ(sayfa_ebadi_ipucu(-1), "Ebadını ayarlamak için soldaki listeden ya da tabakadan bir sayfa seç.");
  EXPECT_TRUE(sayfa_ebadi_ipucu(1).starts_with("Sayfa 2: bu ölçüler yalnız bu sayfaya uygulanır."));
}

TEST(Sirt, Ozet) {
  // Width 12.5 prints with a decimal comma, and an absent width shows 12 mm. In mode none, or with
  // no spine key in mode multi, the summary is empty.
  EXPECT_EQ(sirt_ozeti({{"mode", "single"}, {"spine", {{"enabled", true}, {"width", 12.5}}}}), "12,5 mm");
  EXPECT_EQ(sirt_ozeti({{"mode", "single"}, {"spine", {{"enabled", true}}}}), "12 mm");
  EXPECT_EQ(sirt_ozeti({{"mode", "none"}, {"spine", {{"enabled", true}}}}), "");
  EXPECT_EQ(sirt_ozeti({{"mode", "multi"}}), "");
}

}  // namespace
}  // namespace kolvex::imposition
