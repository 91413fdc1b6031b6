#include "app/komutlar_duzen.h"

#include <cmath>

#include "app/komutlar_isaret.h"
#include "app/yuz_basligi.h"
#include "app/uygulama.h"
#include "imposition/ayar.h"
#include "imposition/ayarlar.h"
#include "imposition/bolme.h"
#include "imposition/dogrulama.h"
#include "imposition/duzen.h"
#include "imposition/ipuclari.h"
#include "imposition/kaynak_geometrisi.h"
#include "imposition/kaynak_kutusu.h"
#include "imposition/kitapcik.h"
#include "imposition/sayfa_ebadi.h"
#include "imposition/sayfa_listesi.h"
#include "imposition/sigdirma.h"
#include "imposition/sirt.h"
#include "imposition/tani.h"
#include "imposition/tasma_secimi.h"
#include "imposition/tercihler.h"
#include "imposition/yama.h"
#include "pdf/kaynak.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"

namespace kolvex::kopru {

using nlohmann::json;
namespace d = kolvex::dizgi;

namespace {

const json& bos_nesne() {
  static const json bos = json::object();
  return bos;
}
const json& ya_da_bos(const json* j) { return j ? *j : bos_nesne(); }

json yama_cevabi(const IstekIslemi& a) {
  d::YamaSonucu s = islemi_uygula(*a.ayarlar, a.islem, {ya_da_bos(a.tercihler), ya_da_bos(a.kaynak), a.birim});
  return json{{"ayarlar", std::move(s.ayarlar)}, {"degisti", s.degisti}, {"bildirimler", std::move(s.bildirimler)}};
}

void yuzleri_yaz(json& cevap, const d::YuzListesi& y, const DuzenKurArg& a) {
  cevap["yuzToplami"] = y.yuzler.size();
  cevap["tabakaSayisi"] = y.tabaka_sayisi();
  cevap["yuzBaslangic"] = a.yuzBaslangic;
  cevap["yuzler"] = d::yuzler_json(y, a.yuzBaslangic, a.yuzSayisi);
}

json tani_json(const std::optional<d::Tani>& t) {
  if (!t) return nullptr;
  return {{"tur", t->tur}, {"x", t->x}, {"y", t->y}, {"ileti", t->ileti}};
}

}  // namespace

std::optional<Birim> birim_secimli(const Argumanlar& a) {
  auto ad = a.metin_secimli("birim");
  if (!ad) return std::nullopt;
  auto b = kolvex::birim_oku(*ad);
  if (!b) throw ArgumanHatasi("field `birim`: expected \"mm\", \"cm\" or \"in\"");
  return *b;
}

Birim birim_oku(const Argumanlar& a) { return birim_secimli(a).value_or(Birim::mm); }

DuzenKurArg DuzenKurArg::oku(const Argumanlar& a) {
  DuzenKurArg s{&a.nesne("ayarlar"), a.u64("kusak"), birim_oku(a), a.u64_secimli("yuzBaslangic").value_or(0),
                a.u64_secimli("yuzSayisi").value_or(SIZE_MAX), std::nullopt, 0};
  s.basliklar = a.mantik_secimli("basliklar").value_or(false);
  if (const json* y = a.nesne_secimli("yazilan")) {
    Argumanlar yazilan(*y);
    s.yazilanSutun = yazilan.metin("tur") == "cols";
    s.yazilanSayi = static_cast<int>(yazilan.u32("sayi"));
  }
  return s;
}

KomutSonucu duzen_secenekleri(Uygulama&) { return Yanit{d::secenek_etiketleri()}; }

KomutSonucu birim_tablosu(Uygulama&) {
  json tablo = json::array();
  for (const auto& b : unitTable())
    tablo.push_back({{"anahtar", b.anahtar}, {"kisa", b.kisa}, {"uzun", b.uzun}, {"mmBasina", b.mmBasina}, {"ondalik", b.ondalik}});
  return Yanit{tablo};
}

KomutSonucu kaynak_kaydi(Uygulama& u, const KaynakKaydiArg& a) {
  auto veri = u.veri();
  if (!veri) return Basarisiz{veri.hata()};
  auto klasor = depo::klasor(*veri);
  if (!klasor) return Basarisiz{klasor.hata()};
  auto yol = depo::kaynak_yolu(*klasor, a.kimlik);
  if (!yol) return Basarisiz{yol.hata()};
  auto k = pdf::Kaynak::dosyadan(*yol);
  if (!k) return Basarisiz{hata_iletisi(k.hata())};
  auto kayit = d::kaynak_kaydi(*k, a.ad);
  if (!kayit) return Basarisiz{hata_iletisi(kayit.hata())};
  return Yanit{*kayit};
}

KomutSonucu ayarlari_ac(Uygulama&, const AcArg& a) {
  json ayarlar;
  if (a.saklanan) {
    ayarlar = d::kayitli_ayarlari_ac(*a.kaynak, *a.saklanan);
  } else {
    ayarlar = d::kaynaktan_ayarlar(*a.kaynak);
    d::sayfa_geometrilerini_ekle(ayarlar, *a.kaynak);
  }
  return Yanit{json{{"ayarlar", ayarlar}, {"geometriGuncel", d::geometri_guncel(*a.kaynak)}}};
}

KomutSonucu etiket_isi_ayarlari(Uygulama&, const TercihArg& a) {
  return Yanit{json{{"ayarlar", d::etiket_isi_ayarlari(ya_da_bos(a.saklanan))}}};
}

KomutSonucu tercihleri_oku(Uygulama&, const TercihArg& a) { return Yanit{d::readPreferences(ya_da_bos(a.saklanan))}; }

KomutSonucu ayar_dogrula(Uygulama&, const AyarArg& a) {
  return Yanit{json{{"iletiler", d::validateSettings(*a.ayarlar, a.birim)}}};
}

KomutSonucu ayar_degistir(Uygulama&, const IslemArg<IslemTuru::yama>& a) { return Yanit{yama_cevabi(a)}; }

KomutSonucu duzen_turu_sec(Uygulama&, const IslemArg<IslemTuru::kip>& a) { return Yanit{yama_cevabi(a)}; }

KomutSonucu is_tipi_kartlari(Uygulama&, const AyarArg& a) {
  json cevap = d::is_tipi_kartlari(*a.ayarlar);
  cevap["goster"] = d::is_tipi_sorulur(*a.ayarlar);
  return Yanit{cevap};
}

KomutSonucu is_tipi_sec(Uygulama&, const IslemArg<IslemTuru::is_tipi>& a) { return Yanit{yama_cevabi(a)}; }

KomutSonucu sayfa_listesi_duzenle(Uygulama&, const IslemArg<IslemTuru::sayfa_listesi>& a) {
  json cevap = yama_cevabi(a);
  cevap["kartDuzeni"] = d::kart_duzeni(cevap["ayarlar"]);
  return Yanit{cevap};
}

KomutSonucu is_yonu(Uygulama&, const IslemArg<IslemTuru::is_yonu>& a) { return Yanit{yama_cevabi(a)}; }

KomutSonucu duzen_kur(Uygulama&, const DuzenKurArg& a) {
  json cevap = {{"kusak", a.kusak}};
  if (auto m = d::validateSettings(*a.ayarlar, a.birim); !m.empty()) {
    cevap["hata"] = m.front();
    yuzleri_yaz(cevap, d::YuzListesi{}, a);
    return Yanit{cevap};
  }
  const d::Ayar ay = d::ayar_oku(*a.ayarlar);
  const bool karisik = d::isMixedSize(ay);
  cevap["karisik"] = karisik;
  auto y = d::duzen_kur(ay, a.birim);
  std::optional<d::YazilanSayi> yazilan;
  if (a.yazilanSutun) yazilan = d::YazilanSayi{*a.yazilanSutun, a.yazilanSayi};
  if (ay.mode == d::Kip::cok) {
    json oneriler = json::array();
    for (const auto& o : d::fitSuggestions(ay, y ? &*y : nullptr, y ? std::string() : y.hata(), yazilan))
      oneriler.push_back({{"kisa", o.kisa}, {"uzun", o.uzun}, {"baslik", o.baslik}, {"yama", o.yama}, {"etkin", o.etkin}});
    cevap["oneriler"] = oneriler;
    cevap["aralikIpucu"] = d::aralik_ipucu(ay, a.birim);
  }
  cevap.update(isaret_ipuclari(*a.ayarlar, y ? &*y : nullptr, a.birim));
  if (!y) {
    // The preview shows the same settings unique (a mixed-size job: one empty sheet) meanwhile.
    cevap["hata"] = y.hata();
    d::YuzListesi yedek;
    if (karisik) {
      yedek.yuz_ekle(0, false, ay.sw, ay.sh);
      yedek.yuzu_kapat();
      cevap["uyari"] = "Yanlış montaj basılmaması için önizleme ve PDF çıkışı durduruldu. Düzeni veya tabaka ölçüsünü düzelt.";
    } else {
      d::Ayar benzersiz = ay;
      benzersiz.pattern = d::Montaj::benzersiz;
      if (auto z = d::duzen_kur(benzersiz, a.birim)) yedek = std::move(*z);
      cevap["uyari"] =
          "Bu yüzden ekranda geçici olarak “Benzersiz · Satır yönünde” yerleşim gösteriliyor. Hücre listesini düzeltince "
          "kendi düzenine döner.";
    }
    yuzleri_yaz(cevap, yedek, a);
    return Yanit{cevap};
  }
  yuzleri_yaz(cevap, *y, a);
  if (a.basliklar) cevap["kisaBasliklar"] = onizleme::kisa_basliklar(ay, *y);
  d::Adetler adet = d::adetler(ay, *y);
  cevap["adet"] = {{"istenen", adet.istenen}, {"basilan", adet.basilan}, {"ozet", d::adet_ozeti(adet)}};
  cevap["sigiyor"] = d::sigiyor(ay, *y);
  auto tani = d::fitDiagnosis(ay, *y, a.birim);
  cevap["tani"] = tani_json(tani);
  if (auto engel = d::cikti_engeli(ay, *y)) cevap["ciktiEngeli"] = *engel;
  if (tani && !karisik) {
    d::Duzeltmeler duz = d::quickFixes(ay, *y, a.birim);
    json adaylar = json::array();
    for (const auto& q : duz.adaylar)
      adaylar.push_back({{"etiket", q.etiket}, {"ayrinti", q.ayrinti}, {"yama", q.yama}, {"azalir", q.azalir}});
    cevap["duzeltmeler"] = {{"baslik", duz.baslik}, {"adaylar", adaylar}};
  }
  if (d::kitapcik_kipi(ay.mode)) {
    cevap["kitapcikIpucu"] = d::kitapcik_ipucu(ay);
    cevap["ciltOzeti"] = d::cilt_ozeti(ay);
  }
  return Yanit{cevap};
}

KomutSonucu duzen_bilgisi(Uygulama&, const BilgiArg& a) {
  if (auto m = d::validateSettings(*a.ayarlar); !m.empty()) return Yanit{json{{"hata", m.front()}}};
  const d::Ayar ay = d::ayar_oku(*a.ayarlar);
  d::HucreOlcusu o = d::cellSize(ay);
  auto izgara = [&](int r) {
    d::IzgaraSayisi s = d::gridCount(ay, r);
    return json{{"cols", s.cols}, {"rows", s.rows}, {"cells", s.cells}};
  };
  json cevap = {{"hucre", {{"w", o.w}, {"h", o.h}, {"cols", o.cols}, {"rows", o.rows}, {"blockW", o.blockW}, {"blockH", o.blockH}}},
                {"izgara", {{"0", izgara(0)}, {"90", izgara(90)}}},
                {"karisik", d::isMixedSize(ay)},
                {"sabitYuzIpucu", d::sabit_yuz_ipucu(ay)},
                {"ipuclari", d::cok_ipuclari(ay)}};
  auto en = d::bestFit(ay);
  cevap["enIyi"] = en ? json{{"cols", en->cols}, {"rows", en->rows}, {"rotation", en->rotation}} : json{{"hata", en.hata()}};
  auto enCok = d::mostCommonSize(ay);
  cevap["enCokGorulen"] = enCok ? json{{"width", enCok->first}, {"height", enCok->second}} : json(nullptr);
  auto genis = d::expandQuantities(ay);
  cevap["genislemeBoyu"] = genis ? json(genis->size()) : json(nullptr);
  d::SabitYuzSecenekleri sabit = d::sabit_yuz_secenekleri(ay);
  json secenekler = json::array();
  for (const auto& [deger, etiket] : sabit.secenekler) secenekler.push_back({{"deger", deger}, {"etiket", etiket}});
  cevap["sabitYuzSecenekleri"] = {{"kutu", sabit.kutu}, {"secenekler", secenekler}};
  if (a.konum && *a.konum < ay.order.size()) {
    int k = static_cast<int>(*a.konum);
    auto g = d::pageGeometry(ay, k);
    cevap["konum"] = {{"sayfaGeometrisi", g ? d::geometri_json(*g) : json(nullptr)},
                      {"sayfaBasinaKopya", d::copiesPerSheet(ay)[k]},
                      {"adet", d::adet(ay, k)}};
  }
  return Yanit{cevap};
}

KomutSonucu bolme_bilgisi(Uygulama&, const BolmeArg& a) {
  auto y = d::layoutFaces(*a.ayarlar, a.birim);
  if (!y) return Yanit{json{{"hata", y.hata()}}};
  d::Bolunme b = d::disa_aktarim_bolunmesi(*a.ayarlar, *y);
  std::size_t formalar = d::forma_gruplari(*y).size();
  json cevap = {{"tur", b.tur}, {"dosyaSayisi", b.parcalar.size()}, {"formaSayisi", formalar}, {"tabakaSayisi", y->tabaka_sayisi()}};
  cevap["ipucu"] = b.tur == "forma" ? d::forma_bolme_notu(formalar) : d::bolme_ipucu(b.parcalar.size(), a.ad);
  if (formalar > 1) cevap["formaIpucu"] = d::forma_ipucu(formalar, a.ad);
  return Yanit{cevap};
}

KomutSonucu kayma_hesapla(Uygulama&, const KaymaArg& a) {
  double yaprak = a.mikron ? *a.mikron / 1000 : d::yaprak_kalinligi(a.gramaj.value_or(80), a.kagit);
  d::KaymaHesabi k = d::kayma_hesapla(d::kayma_sayfa_sayisi(d::ayar_oku(*a.ayarlar)), yaprak, a.birim);
  return Yanit{json{{"tabaka", k.tabaka}, {"yaprak", k.yaprak}, {"tabakaBasina", k.tabakaBasina}, {"toplam", k.toplam}, {"satir", k.satir}}};
}

KomutSonucu sirt_cizgileri(Uygulama&, const SirtArg& a) {
  json spine = ya_da_bos(a.spine);
  if (a.capa) {
    if (*a.capa != "left" && *a.capa != "right" && *a.capa != "center") throw ArgumanHatasi("field `capa`: expected an anchor");
    spine = d::sirt_konumu_degistir(spine, a.kapakEni, *a.capa);
  }
  json cevap = {{"spine", spine}, {"ipuclari", d::sirt_ipuclari(spine, a.kapakEni, a.birim)}};
  auto cizgiler = d::sirt_cizgileri(spine, a.kapakEni);
  if (!cizgiler) {
    cevap["hata"] = cizgiler.hata();
  } else {
    json liste = json::array();
    for (const auto& c : *cizgiler) liste.push_back({{"x", c.x}, {"tur", c.tur}});
    cevap["cizgiler"] = liste;
  }
  return Yanit{cevap};
}

KomutSonucu sayfa_ayar_bilgisi(Uygulama&, const SayfaAyarArg& a) {
  const json& s = *a.ayarlar;
  const json& kaynak = ya_da_bos(a.kaynak);
  json cevap = json::object();

  json kutular = json::object();
  for (const auto& k : d::secenek_etiketleri()["crop"]) {
    const std::string ad = k["deger"].get<std::string>();
    kutular[ad] = d::kutu_yamasi(kaynak, ad);
  }
  cevap["kutuYamalari"] = kutular;
  auto medya = d::medya_ipucu(s, kaynak, a.birim);
  cevap["medya"] = medya ? json{{"ipucu", medya->ipucu}, {"yama", medya->yama}} : json(nullptr);

  d::KaynakTasmasi t = d::kaynak_tasmasi(kaynak, a.birim);
  cevap["kaynakTasmasi"] = {{"acYamasi", t.acYamasi}, {"kapatYamasi", t.kapatYamasi}, {"ipuclari", t.ipuclari}};
  json oto = nullptr;
  if (auto o = d::oto_tasma(s, kaynak, a.birim)) {
    json secenekler = json::array();
    for (const auto& c : o->secenekler)
      secenekler.push_back({{"deger", c.deger}, {"etiket", c.etiket}, {"baslik", c.baslik}, {"yama", c.yama}});
    oto = {{"baslik", o->baslik}, {"secili", o->secili}, {"secenekler", secenekler}, {"ipucu", o->ipucu}};
  }
  cevap["otoTasma"] = oto;

  json sirt = d::sirt_ayarlari(s.value("spine", json()));
  if (!sirt.contains("frontWidth")) sirt["frontWidth"] = sirt["backWidth"];
  const double kapakEni = s.value("w", json(0)).is_number() ? s["w"].get<double>() : 0;
  cevap["sirt"] = {{"ayarlar", sirt}, {"ipuclari", d::sirt_ipuclari(s.value("spine", json()), kapakEni, a.birim)},
                   {"ozet", d::sirt_ozeti(s)}};
  if (auto c = d::sirt_cizgileri(s.value("spine", json()), kapakEni); !c) cevap["sirt"]["hata"] = c.hata();

  // What reads the typed settings needs settings the engine accepts (those at an editor's cursor are).
  if (!d::validateSettings(s, a.birim).empty()) return Yanit{cevap};
  const d::Ayar ay = d::ayar_oku(s);
  json kesim = nullptr;
  if (auto k = d::kesim_karsilastirmasi(ay, kaynak, a.birim)) {
    kesim = {{"pdfEbadi", k->pdfEbadi}, {"fark", k->fark}};
    if (k->esitle) kesim["esitle"] = {{"etiket", k->esitleEtiketi}, {"yama", *k->esitle}};
  }
  cevap["kesim"] = kesim;
  auto kes = d::kenardan_kes_yamasi(ay);
  cevap["kenardanKes"] = kes ? json{{"etiket", d::kenardan_kes_etiketi(a.birim)}, {"yama", *kes}} : json(nullptr);

  const int konum = a.konum && *a.konum < ay.order.size() ? static_cast<int>(*a.konum) : -1;
  auto ebat = d::sayfa_ebadi(ay, konum);
  json sayfa = {{"kendiliginden", d::sayfa_ebadi_kendiliginden(ay)},
                {"konum", ebat ? json(konum) : json(nullptr)},
                {"ipucu", d::sayfa_ebadi_ipucu(ebat ? konum : -1)}};
  if (ebat)
    sayfa["ebat"] = {{"width", ebat->width}, {"height", ebat->height}, {"bleed", ebat->bleed}, {"fit", ebat->fit}};
  if (auto don = ebat ? d::pdf_olcusune_don(s, kaynak, konum, a.birim) : std::nullopt)
    sayfa["don"] = {{"etiket", don->etiket}, {"yama", don->yama}};
  cevap["sayfa"] = sayfa;
  return Yanit{cevap};
}

KomutSonucu sayfa_ebadi_yamasi(Uygulama&, const SayfaEbadiArg& a) {
  if (auto m = d::validateSettings(*a.ayarlar); !m.empty()) return Basarisiz{m.front()};
  if (a.konum >= a.ayarlar->value("order", json::array()).size()) throw ArgumanHatasi("field `konum`: no such page position");
  auto y = d::sayfa_ebadi_yamasi(*a.ayarlar, static_cast<int>(a.konum), *a.degisen);
  if (!y) return Basarisiz{y.hata()};
  return Yanit{json{{"yama", *y}}};
}

KomutSonucu uzunluk_bicimle(Uygulama&, const BicimleArg& a) {
  json sonuclar = json::array();
  for (double v : a.degerler)
    sonuclar.push_back({{"metin", formatLength(v, a.birim, a.ince)},
                        {"etiketli", uzunluk_yazisi(v, a.birim, a.ince)},
                        {"kutu", toDisplayUnit(v, a.birim)},
                        {"kutuMetni", girdi_metni(v, a.birim)}});
  return Yanit{json{{"sonuclar", sonuclar}, {"birim", birim_bilgisi(a.birim).kisa}}};
}

KomutSonucu uzunluk_oku(Uygulama&, const UzunlukOkuArg& a) {
  auto mm = parseLength(a.metin, a.birim, a.mevcut);
  return Yanit{json{{"mm", mm ? json(*mm) : json(nullptr)}}};
}

KomutSonucu uzunluk_siniri(Uygulama&, const SinirArg& a) {
  GirdiSiniri s = girdi_siniri(a.enAz, a.enCok, a.adim, a.birim);
  return Yanit{json{{"enAz", s.enAz}, {"enCok", s.enCok}, {"adim", s.adim}}};
}

KomutSonucu uzunluk_adimi(Uygulama&, const AdimArg& a) {
  int yon = a.yon < 0 ? -1 : 1;
  return Yanit{json{{"deger", ok_adimi(a.mevcut, a.yazilan, yon, a.kaba, {a.enAz, a.enCok, a.adim})}}};
}

}  // namespace kolvex::kopru
