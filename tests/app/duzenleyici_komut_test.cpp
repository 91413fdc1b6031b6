// The job editor's commands through the real program: edits stored with their undo history as
// they come, undo across a restart, and a job saved meanwhile by another window.
#include <gtest/gtest.h>

#include "ortak/gecici_klasor.h"
#include "ortak/pdf_yapici.h"
#include "ortak/program.h"

namespace kolvex::deneme {
namespace {

using nlohmann::json;

constexpr const char* kId = "1b4e28ba-2fa1-11d2-883f-0016d3cca427";

json gecmis(const json& durum) { return durum["gecmis"]; }
json adim(int imlec, int uzunluk) { return {{"imlec", imlec}, {"uzunluk", uzunluk}}; }

class Duzenleyici : public ProgramTesti {
 protected:
  json komut(const Program& p, std::string_view ad, const json& arguman) {
    auto c = p.komut(ad, arguman);
    EXPECT_EQ(c.durum, 200) << ad << ": " << c.govde;
    return c.json();
  }
  json duzenle(const Program& p, const json& islem, const json& ek = json::object()) {
    json arguman = {{"id", kId}, {"islem", islem}};
    arguman.update(ek);
    return komut(p, "duzenle", arguman);
  }
  // A job of two pages, "Kartvizit.pdf", under kId.
  void is_ekle(const Program& p) {
    std::string pdf = saglam_belge(2);
    p.ham_komut("kaynak_yaz", pdf, std::string("x-kimlik: ") + kId + "\r\nx-konum: 0\r\n");
    komut(p, "kaynak_bitir", {{"kimlik", kId}, {"boyut", pdf.size()}});
    komut(p, "is_ekle", {{"dosyalar", {{{"yuklenen", kId}, {"ad", "Kartvizit.pdf"}}}}});
  }
  json kayitli_is(const Program& p) { return komut(p, "isleri_listele", nullptr)["isler"][0]; }
};

TEST_F(Duzenleyici, DuzenleGeriAlVeYenidenBaslatma) {
  {
    Program p = baslat();
    is_ekle(p);

    json acik = komut(p, "duzenleyici_ac", {{"id", kId}});
    EXPECT_EQ(gecmis(acik), adim(0, 1));
    EXPECT_EQ(acik["ayarlar"]["pageGeometries"].size(), 2u);
    const json surum = acik["surum"];

    // Typing 4, then 45 within a second, in the gap box: one step, stored at once.
    json kutu = {{"kutu", "gx"}, {"odak", 3}, {"zaman", 1000}};
    duzenle(p, {{"tur", "yama"}, {"yama", {{"gx", 4}}}}, {{"kutu", kutu}});
    kutu["zaman"] = 1600;
    json yazildi = duzenle(p, {{"tur", "yama"}, {"yama", {{"gx", 45}}}}, {{"kutu", kutu}});
    EXPECT_EQ(gecmis(yazildi), adim(1, 2));
    EXPECT_EQ(yazildi["degisti"], true);
    EXPECT_GT(yazildi["surum"], surum);
    EXPECT_EQ(kayitli_is(p)["config"]["gx"], 45);
    EXPECT_FALSE(kayitli_is(p)["config"].contains("pageGeometries"));

    json cok = duzenle(p, {{"tur", "kip"}, {"kip", "multi"}});
    EXPECT_EQ(cok["ayarlar"]["mode"], "multi");
    EXPECT_EQ(gecmis(cok), adim(2, 3));

    // A refused change: its message in the request's unit, nothing recorded.
    json red = duzenle(p, {{"tur", "yama"}, {"yama", {{"sw", 0}}}}, {{"birim", "in"}});
    EXPECT_EQ(red["degisti"], false);
    EXPECT_EQ(red["bildirimler"], (json{"Tabaka ve sayfa ölçüleri 0–78,74 inç arasında olmalı."}));
    EXPECT_EQ(gecmis(red), adim(2, 3));
    EXPECT_EQ(duzenle(p, {{"tur", "hepsine"}, {"metin", "0"}})["bildirimler"],
              (json{"En az bir sayfa basılmalı; hepsinin adedi 0 olamaz."}));

    json geri = komut(p, "geri_al", {{"id", kId}});
    EXPECT_EQ(gecmis(geri), adim(1, 3));
    EXPECT_EQ(geri["ayarlar"]["mode"], "none");
    EXPECT_EQ(kayitli_is(p)["config"]["mode"], "none") << "the settings at the cursor are the job's";
    EXPECT_EQ(p.komut("duzenle", {{"id", kId}, {"islem", {{"tur", "cevir"}}}}).durum, 400);
  }

  // After a restart the stored history comes back with its redo.
  Program p = baslat();
  EXPECT_EQ(gecmis(komut(p, "duzenleyici_ac", {{"id", kId}})), adim(1, 3));
  json ileri = komut(p, "yinele", {{"id", kId}});
  EXPECT_EQ(ileri["ayarlar"]["mode"], "multi");
  EXPECT_EQ(gecmis(komut(p, "yinele", {{"id", kId}})), adim(2, 3)) << "nothing further to redo";

  // Another window renames the job: its settings are the editor's, so editing goes on.
  json is = kayitli_is(p);
  is["name"] = "Kartvizit 2.pdf";
  ASSERT_TRUE(komut(p, "is_kaydini_kaydet", {{"is", is}, {"surum", is["surum"]}}).contains("surum"));
  json devam = duzenle(p, {{"tur", "yama"}, {"yama", {{"gy", 2}}}});
  EXPECT_EQ(gecmis(devam), adim(3, 4));
  EXPECT_FALSE(devam.contains("cakisma"));
  EXPECT_EQ(kayitli_is(p)["name"], "Kartvizit 2.pdf");

  // Another window stores other settings: the editor's edit is refused and nothing changes.
  is = kayitli_is(p);
  is["config"]["cols"] = 3;
  ASSERT_TRUE(komut(p, "is_kaydini_kaydet", {{"is", is}, {"surum", is["surum"]}}).contains("surum"));
  json cakisti = duzenle(p, {{"tur", "yama"}, {"yama", {{"gy", 7}}}});
  EXPECT_EQ(
      cakisti["cakisma"]["ileti"],
      "“Kartvizit 2.pdf” başka bir Kolvex penceresinde daha yeni kaydedilmiş; bu penceredeki değişiklik kaydedilmedi. "
      "Kayıtlı hâlini açabilir ya da bu penceredekini yine de kaydedebilirsin.");
  EXPECT_EQ(cakisti["degisti"], false);
  EXPECT_EQ(gecmis(cakisti), adim(3, 4));
  EXPECT_EQ(kayitli_is(p)["config"]["cols"], 3);
  EXPECT_EQ(kayitli_is(p)["config"]["gy"], 2);

  // Closed and opened again, the editor continues from the stored settings.
  EXPECT_EQ(p.komut("duzenleyici_kapat", {{"id", kId}, {"unut", true}}).govde, "null");
  json yeniden = komut(p, "duzenleyici_ac", {{"id", kId}});
  EXPECT_EQ(gecmis(yeniden), adim(4, 5));
  EXPECT_EQ(yeniden["ayarlar"]["cols"], 3);
}

TEST_F(Duzenleyici, TemizAyarTekAdimdaGeriAlinir) {
  Program p = baslat();
  is_ekle(p);
  const json ilk = komut(p, "duzenleyici_ac", {{"id", kId}})["ayarlar"];
  duzenle(p, {{"tur", "kip"}, {"kip", "multi"}});
  duzenle(p, {{"tur", "yama"}, {"yama", {{"gx", 4}, {"order", {2, 1}}, {"sablonAdi", "Kartvizit"}}}});

  json temiz = duzenle(p, {{"tur", "temiz"}});
  EXPECT_EQ(temiz["bildirimler"],
            (json{"Temiz ayara dönüldü: iş yeni eklenmiş gibi montajsız. Sayfalar ve değişken veri yerinde; Geri al "
                  "ile eski düzen gelir."}));
  EXPECT_EQ(gecmis(temiz), adim(3, 4));
  EXPECT_EQ(temiz["ayarlar"]["mode"], ilk["mode"]);
  EXPECT_EQ(temiz["ayarlar"]["gx"], ilk["gx"]);
  EXPECT_EQ(temiz["ayarlar"]["order"], json({2, 1}));
  EXPECT_FALSE(temiz["ayarlar"].contains("sablonAdi"));
  EXPECT_EQ(kayitli_is(p)["config"]["mode"], ilk["mode"]);

  json geri = komut(p, "geri_al", {{"id", kId}});
  EXPECT_EQ(geri["ayarlar"]["mode"], "multi");
  EXPECT_EQ(geri["ayarlar"]["sablonAdi"], "Kartvizit");
}

}  // namespace
}  // namespace kolvex::deneme
