/*
 * Runs the layout commands. Each one is a single step with no kept state: it reads the settings
 * its argument struct points at, calls the imposition, labels or common length functions, and
 * builds a JSON reply. The settings-edit commands share yama_cevabi, which applies one DuzenIslemi
 * and returns the new settings, a changed flag and notices. duzen_kur validates the settings and
 * builds the face list, putting a fallback preview in place when the layout fails. The info
 * commands add hints, suggestions and patches on top. kaynak_kaydi is the one command here that
 * reaches the application's store.
 */
#include "app/komutlar_duzen.h"

#include <cmath>

#include "app/komutlar_isaret.h"
#include "app/uygulama.h"
#include "app/yuz_basligi.h"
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
#include "imposition/yama.h"
#include "labels/etiket_dizimi.h"
#include "pdf/kaynak.h"
#include "store/kaynak_depo.h"
#include "store/pdf_iletisi.h"

namespace kolvex::app {

using nlohmann::json;

namespace {

// A function-local static gives one empty object that lives for the whole program, so the
// references that ya_da_bos hands out never dangle.
const json& bos_nesne() {
  static const json bos = json::object();
  return bos;
}
const json& ya_da_bos(const json* j) { return j ? *j : bos_nesne(); }

// The optional `tercihler` and `kaynak` become empty objects when absent, so islemi_uygula always
// receives objects.
json yama_cevabi(const IstekIslemi& a) {
  imposition::YamaSonucu s = islemi_uygula(*a.ayarlar, a.islem, {ya_da_bos(a.tercihler), ya_da_bos(a.kaynak), a.birim});
  return json{{"ayarlar", std::move(s.ayarlar)}, {"degisti", s.degisti}, {"bildirimler", std::move(s.bildirimler)}};
}

// yuzToplami counts every face, while yuzler holds only the part picked by yuzBaslangic and
// yuzSayisi, so the totals stay right when only part of the list is sent.
void yuzleri_yaz(json& cevap, const imposition::YuzListesi& y, const DuzenKurArg& a) {
  cevap["yuzToplami"] = y.yuzler.size();
  cevap["tabakaSayisi"] = y.tabaka_sayisi();
  cevap["yuzBaslangic"] = a.yuzBaslangic;
  cevap["yuzler"] = imposition::yuzler_json(y, a.yuzBaslangic, a.yuzSayisi);
}

// No diagnosis becomes JSON null, so the `tani` key is always present.
json tani_json(const std::optional<imposition::Tani>& t) {
  if (!t) return nullptr;
  return {{"tur", t->tur}, {"x", t->x}, {"y", t->y}, {"ileti", t->ileti}};
}

}  // namespace

// A missing `birim` gives nullopt; a present but unknown name throws ArgumanHatasi rather than
// falling back to mm.
std::optional<common::Birim> birim_secimli(const Argumanlar& a) {
  auto ad = a.metin_secimli("birim");
  if (!ad) return std::nullopt;
  auto b = common::birim_oku(*ad);
  if (!b) throw ArgumanHatasi("field `birim`: expected \"mm\", \"cm\" or \"in\"");
  return *b;
}

// For example, no `birim` gives mm, "cm" gives cm, and "pt" throws from birim_secimli.
common::Birim birim_oku(const Argumanlar& a) { return birim_secimli(a).value_or(common::Birim::mm); }

DuzenKurArg DuzenKurArg::oku(const Argumanlar& a) {
  // yuzSayisi defaults to SIZE_MAX, and yazilanSutun stays nullopt (with yazilanSayi 0) unless a
  // `yazilan` object is sent.
  DuzenKurArg s{&a.nesne("ayarlar"),
                a.u64("kusak"),
                birim_oku(a),
                a.u64_secimli("yuzBaslangic").value_or(0),
                a.u64_secimli("yuzSayisi").value_or(SIZE_MAX),
                std::nullopt,
                0};
  s.basliklar = a.mantik_secimli("basliklar").value_or(false);
  if (const json* y = a.nesne_secimli("yazilan")) {
    Argumanlar yazilan(*y);
    // Only a `tur` of exactly "cols" gives true; any other string gives false. `sayi` is required
    // once `yazilan` is present.
    s.yazilanSutun = yazilan.metin("tur") == "cols";
    s.yazilanSayi = static_cast<int>(yazilan.u32("sayi"));
  }
  return s;
}

KomutSonucu duzen_secenekleri(Uygulama&) { return Yanit{imposition::secenek_etiketleri()}; }

KomutSonucu birim_tablosu(Uygulama&) {
  json tablo = json::array();
  for (const auto& b : common::unitTable())
    tablo.push_back(
        {{"anahtar", b.anahtar}, {"kisa", b.kisa}, {"uzun", b.uzun}, {"mmBasina", b.mmBasina}, {"ondalik", b.ondalik}});
  return Yanit{tablo};
}

KomutSonucu kaynak_kaydi(Uygulama& u, const KaynakKaydiArg& a) {
  auto veri = u.veri();
  if (!veri) return common::Basarisiz{veri.hata()};
  auto klasor = store::klasor(*veri);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  auto yol = store::kaynak_yolu(*klasor, a.kimlik);
  if (!yol) return common::Basarisiz{yol.hata()};
  // Opens the stored PDF by its id and derives the source record; errors from both steps are
  // turned into messages by store::hata_iletisi.
  auto k = pdf::Kaynak::dosyadan(*yol);
  if (!k) return common::Basarisiz{store::hata_iletisi(k.hata())};
  auto kayit = imposition::kaynak_kaydi(*k, a.ad);
  if (!kayit) return common::Basarisiz{store::hata_iletisi(kayit.hata())};
  return Yanit{*kayit};
}

KomutSonucu ayarlari_ac(Uygulama&, const AcArg& a) {
  json ayarlar;
  // Saved settings are reopened against the source; without them, fresh settings are built from
  // the source and the page geometries are attached. Both paths report geometriGuncel.
  if (a.saklanan) {
    ayarlar = imposition::kayitli_ayarlari_ac(*a.kaynak, *a.saklanan);
  } else {
    ayarlar = imposition::kaynaktan_ayarlar(*a.kaynak);
    imposition::sayfa_geometrilerini_ekle(ayarlar, *a.kaynak);
  }
  return Yanit{json{{"ayarlar", ayarlar}, {"geometriGuncel", imposition::geometri_guncel(*a.kaynak)}}};
}

KomutSonucu etiket_isi_ayarlari(Uygulama&, const TercihArg& a) {
  return Yanit{json{{"ayarlar", imposition::etiket_isi_ayarlari(ya_da_bos(a.saklanan))}}};
}

KomutSonucu ayar_dogrula(Uygulama&, const AyarArg& a) {
  return Yanit{json{{"iletiler", imposition::validateSettings(*a.ayarlar, a.birim)}}};
}

KomutSonucu ayar_degistir(Uygulama&, const IslemArg<IslemTuru::yama>& a) { return Yanit{yama_cevabi(a)}; }

KomutSonucu duzen_turu_sec(Uygulama&, const IslemArg<IslemTuru::kip>& a) { return Yanit{yama_cevabi(a)}; }

KomutSonucu is_tipi_kartlari(Uygulama&, const AyarArg& a) {
  // Only an `etiketIsi` exactly equal to true picks the label cards; a missing or non-boolean
  // value counts as not a label job.
  const bool etiket = a.ayarlar->value("etiketIsi", json(false)) == json(true);
  json cevap = etiket ? labels::etiket_dizimi_kartlari() : imposition::is_tipi_kartlari(*a.ayarlar);
  cevap["goster"] = etiket ? labels::etiket_dizimi_sorulur(*a.ayarlar) : imposition::is_tipi_sorulur(*a.ayarlar);
  return Yanit{cevap};
}

KomutSonucu is_tipi_sec(Uygulama&, const IslemArg<IslemTuru::is_tipi>& a) { return Yanit{yama_cevabi(a)}; }

KomutSonucu sayfa_listesi_duzenle(Uygulama&, const IslemArg<IslemTuru::sayfa_listesi>& a) {
  json cevap = yama_cevabi(a);
  // kartDuzeni is computed from the patched settings in the reply, not from the ones in the
  // request.
  cevap["kartDuzeni"] = imposition::kart_duzeni(cevap["ayarlar"]);
  return Yanit{cevap};
}

KomutSonucu is_yonu(Uygulama&, const IslemArg<IslemTuru::is_yonu>& a) { return Yanit{yama_cevabi(a)}; }

KomutSonucu duzen_kur(Uygulama&, const DuzenKurArg& a) {
  // `kusak` is echoed unchanged in every reply, whether it is an error or not.
  json cevap = {{"kusak", a.kusak}};
  // When validation fails, only the first message is sent as `hata`, with an empty face list so
  // the face fields still exist.
  if (auto m = imposition::validateSettings(*a.ayarlar, a.birim); !m.empty()) {
    cevap["hata"] = m.front();
    yuzleri_yaz(cevap, imposition::YuzListesi{}, a);
    return Yanit{cevap};
  }
  const imposition::Ayar ay = imposition::ayar_oku(*a.ayarlar);
  // karisik is decided before the layout is built, because it also picks the fallback preview when
  // the layout fails.
  const bool karisik = imposition::isMixedSize(ay);
  cevap["karisik"] = karisik;
  auto y = imposition::duzen_kur(ay, a.birim);
  std::optional<imposition::YazilanSayi> yazilan;
  if (a.yazilanSutun) yazilan = imposition::YazilanSayi{*a.yazilanSutun, a.yazilanSayi};
  // Suggestions and the spacing hint come only in multi mode; fitSuggestions gets either the
  // layout or its error text, never both.
  if (ay.mode == imposition::Kip::multi) {
    json oneriler = json::array();
    for (const auto& o : imposition::fitSuggestions(ay, y ? &*y : nullptr, y ? std::string() : y.hata(), yazilan))
      oneriler.push_back(
          {{"kisa", o.kisa}, {"uzun", o.uzun}, {"baslik", o.baslik}, {"yama", o.yama}, {"etkin", o.etkin}});
    cevap["oneriler"] = oneriler;
    cevap["aralikIpucu"] = imposition::aralik_ipucu(ay, a.birim);
  }
  // The mark hints are merged on both paths, with a null layout pointer when the layout failed.
  cevap.update(isaret_ipuclari(*a.ayarlar, y ? &*y : nullptr, a.birim));
  if (!y) {
    // The preview shows the same settings unique (a mixed-size job: one empty sheet) meanwhile.
    cevap["hata"] = y.hata();
    imposition::YuzListesi yedek;
    // For a mixed-size job the fallback is one empty face sized to the sheet (ay.sw by ay.sh).
    if (karisik) {
      yedek.yuz_ekle(0, false, ay.sw, ay.sh);
      yedek.yuzu_kapat();
      cevap["uyari"] =
          "Yanlış montaj basılmaması için önizleme ve PDF çıkışı durduruldu. Düzeni veya tabaka ölçüsünü düzelt.";
    } else {
      // Otherwise the same settings are laid out again with the unique pattern; if that retry also
      // fails, yedek stays empty and no faces are sent.
      imposition::Ayar benzersiz = ay;
      benzersiz.pattern = imposition::Montaj::unique;
      if (auto z = imposition::duzen_kur(benzersiz, a.birim)) yedek = std::move(*z);
      cevap["uyari"] =
          "Bu yüzden ekranda geçici olarak “Benzersiz · Satır yönünde” yerleşim gösteriliyor. Hücre listesini "
          "düzeltince "
          "kendi düzenine döner.";
    }
    yuzleri_yaz(cevap, yedek, a);
    return Yanit{cevap};
  }
  yuzleri_yaz(cevap, *y, a);
  if (a.basliklar) cevap["kisaBasliklar"] = kisa_basliklar(ay, *y);
  // Counts, fit, diagnosis and the output block are computed only when a layout exists.
  imposition::Adetler adet = imposition::adetler(ay, *y);
  cevap["adet"] = {{"istenen", adet.istenen}, {"basilan", adet.basilan}, {"ozet", imposition::adet_ozeti(adet)}};
  cevap["sigiyor"] = imposition::sigiyor(ay, *y);
  auto tani = imposition::fitDiagnosis(ay, *y, a.birim);
  cevap["tani"] = tani_json(tani);
  if (auto engel = imposition::cikti_engeli(ay, *y)) cevap["ciktiEngeli"] = *engel;
  // Quick fixes are offered only when there is a diagnosis and the job is not mixed-size.
  if (tani && !karisik) {
    imposition::Duzeltmeler duz = imposition::quickFixes(ay, *y, a.birim);
    json adaylar = json::array();
    for (const auto& q : duz.adaylar)
      adaylar.push_back({{"etiket", q.etiket}, {"ayrinti", q.ayrinti}, {"yama", q.yama}, {"azalir", q.azalir}});
    cevap["duzeltmeler"] = {{"baslik", duz.baslik}, {"adaylar", adaylar}};
  }
  // The booklet hint and the binding summary are added only in booklet modes.
  if (imposition::kitapcik_kipi(ay.mode)) {
    cevap["kitapcikIpucu"] = imposition::kitapcik_ipucu(ay);
    cevap["ciltOzeti"] = imposition::cilt_ozeti(ay);
  }
  return Yanit{cevap};
}

KomutSonucu duzen_bilgisi(Uygulama&, const BilgiArg& a) {
  // This validation call passes no unit, and a failure returns only `hata`, with none of the other
  // keys.
  if (auto m = imposition::validateSettings(*a.ayarlar); !m.empty()) return Yanit{json{{"hata", m.front()}}};
  const imposition::Ayar ay = imposition::ayar_oku(*a.ayarlar);
  imposition::HucreOlcusu o = imposition::cellSize(ay);
  // The lambda gives the column, row and cell counts at rotation r; the reply carries both 0 and
  // 90.
  auto izgara = [&](int r) {
    imposition::IzgaraSayisi s = imposition::gridCount(ay, r);
    return json{{"cols", s.cols}, {"rows", s.rows}, {"cells", s.cells}};
  };
  json cevap = {
      {"hucre",
       {{"w", o.w}, {"h", o.h}, {"cols", o.cols}, {"rows", o.rows}, {"blockW", o.blockW}, {"blockH", o.blockH}}},
      {"izgara", {{"0", izgara(0)}, {"90", izgara(90)}}},
      {"karisik", imposition::isMixedSize(ay)},
      {"sabitYuzIpucu", imposition::sabit_yuz_ipucu(ay)},
      {"ipuclari", imposition::cok_ipuclari(ay)}};
  // A bestFit failure is sent inline as `hata` under enIyi instead of failing the command.
  auto en = imposition::bestFit(ay);
  cevap["enIyi"] =
      en ? json{{"cols", en->cols}, {"rows", en->rows}, {"rotation", en->rotation}} : json{{"hata", en.hata()}};
  auto enCok = imposition::mostCommonSize(ay);
  cevap["enCokGorulen"] = enCok ? json{{"width", enCok->first}, {"height", enCok->second}} : json(nullptr);
  auto genis = imposition::expandQuantities(ay);
  cevap["genislemeBoyu"] = genis ? json(genis->size()) : json(nullptr);
  imposition::SabitYuzSecenekleri sabit = imposition::sabit_yuz_secenekleri(ay);
  json secenekler = json::array();
  for (const auto& [deger, etiket] : sabit.secenekler) secenekler.push_back({{"deger", deger}, {"etiket", etiket}});
  cevap["sabitYuzSecenekleri"] = {{"kutu", sabit.kutu}, {"secenekler", secenekler}};
  // The per-position block is added only when `konum` is given and lies inside `order`; otherwise
  // the key is left out without an error.
  if (a.konum && *a.konum < ay.order.size()) {
    int k = static_cast<int>(*a.konum);
    auto g = imposition::pageGeometry(ay, k);
    cevap["konum"] = {{"sayfaGeometrisi", g ? imposition::geometri_json(*g) : json(nullptr)},
                      {"sayfaBasinaKopya", imposition::copiesPerSheet(ay)[k]},
                      {"adet", imposition::adet(ay, k)}};
  }
  return Yanit{cevap};
}

KomutSonucu bolme_bilgisi(Uygulama&, const BolmeArg& a) {
  // A layout failure comes back as `hata` inside a successful reply.
  auto y = imposition::layoutFaces(*a.ayarlar, a.birim);
  if (!y) return Yanit{json{{"hata", y.hata()}}};
  imposition::Bolunme b = imposition::disa_aktarim_bolunmesi(*a.ayarlar, *y);
  std::size_t formalar = imposition::forma_gruplari(*y).size();
  json cevap = {{"tur", b.tur},
                {"dosyaSayisi", b.parcalar.size()},
                {"formaSayisi", formalar},
                {"tabakaSayisi", y->tabaka_sayisi()}};
  // A forma split gets a note built from the forma count; any other split gets a hint built from
  // the file count and the job name. formaIpucu is added when there is more than one forma.
  cevap["ipucu"] =
      b.tur == "forma" ? imposition::forma_bolme_notu(formalar) : imposition::bolme_ipucu(b.parcalar.size(), a.ad);
  if (formalar > 1) cevap["formaIpucu"] = imposition::forma_ipucu(formalar, a.ad);
  return Yanit{cevap};
}

KomutSonucu kayma_hesapla(Uygulama&, const KaymaArg& a) {
  // `mikron` wins over `gramaj` and is divided by 1000 (100 gives 0.1). Without it, the thickness
  // comes from the grammage (default 80) and the paper kind (default "1. hamur").
  double yaprak = a.mikron ? *a.mikron / 1000 : imposition::yaprak_kalinligi(a.gramaj.value_or(80), a.kagit);
  imposition::KaymaHesabi k =
      imposition::kayma_hesapla(imposition::kayma_sayfa_sayisi(imposition::ayar_oku(*a.ayarlar)), yaprak, a.birim);
  return Yanit{json{{"tabaka", k.tabaka},
                    {"yaprak", k.yaprak},
                    {"tabakaBasina", k.tabakaBasina},
                    {"toplam", k.toplam},
                    {"satir", k.satir}}};
}

KomutSonucu sirt_cizgileri(Uygulama&, const SirtArg& a) {
  json spine = ya_da_bos(a.spine);
  if (a.capa) {
    // Only "left", "right" or "center" is accepted; anything else throws before the spine changes.
    // The move comes first so that the hints and lines reflect the new anchor.
    if (*a.capa != "left" && *a.capa != "right" && *a.capa != "center")
      throw ArgumanHatasi("field `capa`: expected an anchor");
    spine = imposition::sirt_konumu_degistir(spine, a.kapakEni, *a.capa);
  }
  json cevap = {{"spine", spine}, {"ipuclari", imposition::sirt_ipuclari(spine, a.kapakEni, a.birim)}};
  auto cizgiler = imposition::sirt_cizgileri(spine, a.kapakEni);
  // A failure to compute the lines sets `hata`, while the spine and hints are still sent.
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
  // One box patch is built for each crop option value that secenek_etiketleri lists under "crop".
  for (const auto& k : imposition::secenek_etiketleri()["crop"]) {
    const std::string ad = k["deger"].get<std::string>();
    kutular[ad] = imposition::kutu_yamasi(kaynak, ad);
  }
  cevap["kutuYamalari"] = kutular;
  auto medya = imposition::medya_ipucu(s, kaynak, a.birim);
  cevap["medya"] = medya ? json{{"ipucu", medya->ipucu}, {"yama", medya->yama}} : json(nullptr);

  imposition::KaynakTasmasi t = imposition::kaynak_tasmasi(kaynak, a.birim);
  cevap["kaynakTasmasi"] = {{"acYamasi", t.acYamasi}, {"kapatYamasi", t.kapatYamasi}, {"ipuclari", t.ipuclari}};
  json oto = nullptr;
  if (auto o = imposition::oto_tasma(s, kaynak, a.birim)) {
    json secenekler = json::array();
    for (const auto& c : o->secenekler)
      secenekler.push_back({{"deger", c.deger}, {"etiket", c.etiket}, {"baslik", c.baslik}, {"yama", c.yama}});
    oto = {{"baslik", o->baslik}, {"secili", o->secili}, {"secenekler", secenekler}, {"ipucu", o->ipucu}};
  }
  cevap["otoTasma"] = oto;
  json oneri = nullptr;
  if (auto o = imposition::etiket_tasma_onerisi(s, kaynak, a.birim)) {
    oneri = {{"baslik", o->baslik}, {"metin", o->metin}, {"secenekler", json::array()}};
    for (const auto& c : o->secenekler) oneri["secenekler"].push_back({{"etiket", c.etiket}, {"yama", c.yama}});
  }
  cevap["etiketTasmasi"] = oneri;

  json sirt = imposition::sirt_ayarlari(s.value("spine", json()));
  // A missing frontWidth copies backWidth. If backWidth is absent too, non-const operator[]
  // inserts it as null, so both keys end up null.
  if (!sirt.contains("frontWidth")) sirt["frontWidth"] = sirt["backWidth"];
  // The cover width is the settings' `w` only when it is a number; otherwise 0.
  const double kapakEni = s.value("w", json(0)).is_number() ? s["w"].get<double>() : 0;
  cevap["sirt"] = {{"ayarlar", sirt},
                   {"ipuclari", imposition::sirt_ipuclari(s.value("spine", json()), kapakEni, a.birim)},
                   {"ozet", imposition::sirt_ozeti(s)}};
  if (auto c = imposition::sirt_cizgileri(s.value("spine", json()), kapakEni); !c) cevap["sirt"]["hata"] = c.hata();

  // What reads the typed settings needs settings the engine accepts (those at an editor's cursor are).
  if (!imposition::validateSettings(s, a.birim).empty()) return Yanit{cevap};
  // The parts below need parsed settings; when validation fails, the reply above goes back without
  // the kesim, kenardanKes and sayfa keys.
  const imposition::Ayar ay = imposition::ayar_oku(s);
  json kesim = nullptr;
  if (auto k = imposition::kesim_karsilastirmasi(ay, kaynak, a.birim)) {
    kesim = {{"pdfEbadi", k->pdfEbadi}, {"fark", k->fark}};
    if (k->esitle) kesim["esitle"] = {{"etiket", k->esitleEtiketi}, {"yama", *k->esitle}};
  }
  cevap["kesim"] = kesim;
  auto kes = imposition::kenardan_kes_yamasi(ay);
  cevap["kenardanKes"] =
      kes ? json{{"etiket", imposition::kenardan_kes_etiketi(a.birim)}, {"yama", *kes}} : json(nullptr);

  // A missing or out-of-range `konum` becomes -1. In the reply, `konum` is null whenever no size
  // was found for it.
  const int konum = a.konum && *a.konum < ay.order.size() ? static_cast<int>(*a.konum) : -1;
  auto ebat = imposition::sayfa_ebadi(ay, konum);
  json sayfa = {{"kendiliginden", imposition::sayfa_ebadi_kendiliginden(ay)},
                {"konum", ebat ? json(konum) : json(nullptr)},
                {"ipucu", imposition::sayfa_ebadi_ipucu(ebat ? konum : -1)}};
  if (ebat)
    sayfa["ebat"] = {{"width", ebat->width}, {"height", ebat->height}, {"bleed", ebat->bleed}, {"fit", ebat->fit}};
  // The return-to-PDF-size patch is looked up only when a page size exists.
  if (auto don = ebat ? imposition::pdf_olcusune_don(s, kaynak, konum, a.birim) : std::nullopt)
    sayfa["don"] = {{"etiket", don->etiket}, {"yama", don->yama}};
  cevap["sayfa"] = sayfa;
  return Yanit{cevap};
}

KomutSonucu sayfa_ebadi_yamasi(Uygulama&, const SayfaEbadiArg& a) {
  if (auto m = imposition::validateSettings(*a.ayarlar); !m.empty()) return common::Basarisiz{m.front()};
  // `konum` is checked against the length of `order` before it is narrowed to int; a missing
  // `order` counts as empty, so any position throws.
  if (a.konum >= a.ayarlar->value("order", json::array()).size())
    throw ArgumanHatasi("field `konum`: no such page position");
  auto y = imposition::sayfa_ebadi_yamasi(*a.ayarlar, static_cast<int>(a.konum), *a.degisen);
  if (!y) return common::Basarisiz{y.hata()};
  return Yanit{json{{"yama", *y}}};
}

KomutSonucu uzunluk_bicimle(Uygulama&, const BicimleArg& a) {
  json sonuclar = json::array();
  // Each value gets four renderings: plain, labelled, as a display-unit number, and as input text.
  // One request can carry many values.
  for (double v : a.degerler)
    sonuclar.push_back({{"metin", common::formatLength(v, a.birim, a.ince)},
                        {"etiketli", common::uzunluk_yazisi(v, a.birim, a.ince)},
                        {"kutu", common::toDisplayUnit(v, a.birim)},
                        {"kutuMetni", common::girdi_metni(v, a.birim)}});
  return Yanit{json{{"sonuclar", sonuclar}, {"birim", common::birim_bilgisi(a.birim).kisa}}};
}

KomutSonucu uzunluk_oku(Uygulama&, const UzunlukOkuArg& a) {
  auto mm = common::parseLength(a.metin, a.birim, a.mevcut);
  // Text that cannot be parsed gives `mm` as null rather than an error.
  return Yanit{json{{"mm", mm ? json(*mm) : json(nullptr)}}};
}

KomutSonucu uzunluk_siniri(Uygulama&, const SinirArg& a) {
  common::GirdiSiniri s = common::girdi_siniri(a.enAz, a.enCok, a.adim, a.birim);
  return Yanit{json{{"enAz", s.enAz}, {"enCok", s.enCok}, {"adim", s.adim}}};
}

KomutSonucu uzunluk_adimi(Uygulama&, const AdimArg& a) {
  // Only the sign of `yon` counts: any negative value gives -1, and zero or positive gives +1 (for
  // example, -0.5 gives -1 and 0 gives +1).
  int yon = a.yon < 0 ? -1 : 1;
  return Yanit{json{{"deger", common::ok_adimi(a.mevcut, a.yazilan, yon, a.kaba, {a.enAz, a.enCok, a.adim})}}};
}

}  // namespace kolvex::app
