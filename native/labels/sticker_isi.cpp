/*
 * Computes a label job's sticker cut lines and their nesting on sheets. StickerMotoru::hesapla
 * opens the job's PDF, takes the pages named in the order, renders each at a pixel size from
 * uzun_kenar and queues traceSticker on a worker pool, collecting results oldest first. It then
 * builds a DizimGirdisi from the traced pages and runs nestStickers. Four caches (natural page
 * sizes, rendered pixels budgeted by bytes, traces, nestings) are keyed by strings that begin with
 * the job id, so a repeated call skips finished work and birak drops one job's entries. Counters
 * guarded by sayacKilidi_ record only work that actually ran.
 */
#include "labels/sticker_isi.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <future>
#include <set>
#include <system_error>

#include "common/ileti.h"
#include "common/sayi.h"
#include "imposition/ayar_tablosu.h"
#include "labels/sticker.h"

namespace kolvex::labels {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// PDF points per millimetre, 72 / 25.4 ≈ 2.835: a 595.3-point page side is 210 mm.
constexpr double kMmNokta = 72 / 25.4;
// How many entries each cache keeps (the pixels by bytes).
constexpr std::uint64_t kDogalOlcuSiniri = 2000, kIzSiniri = 600, kDizimSiniri = 12;
// Byte budget of the rendered-pixel cache, 96 MiB.
constexpr std::uint64_t kPikselButcesi = std::uint64_t{96} << 20;
constexpr std::size_t kTabakaSiniri = 200;

// Six fixed decimals give cache keys that match for equal doubles; non-finite values all become
// "-".
std::string sayi6(double x) {
  if (!std::isfinite(x)) return "-";
  char b[64];
  std::snprintf(b, sizeof b, "%.6f", x);
  return b;
}

// Changes when the job's PDF is written again (pages added or re-sized).
std::string kaynak_anahtari(const fs::path& yol) {
  // Size and write time together form the key, so a rewrite of the PDF that changes either gives
  // new keys for every cache entry built on it; a failed query puts 0 in both parts.
  std::error_code h;
  const auto boyut = fs::file_size(yol, h);
  const auto zaman = fs::last_write_time(yol, h).time_since_epoch().count();
  return common::ileti("{}:{}", h ? 0 : boyut, h ? 0 : zaman);
}

// The long side of the picture a page is traced from, pixels.
int uzun_kenar(const std::optional<Olcu>& enBuyuk, const Olcu& dogal, const json& kaynakKaydi) {
  // a is the long side in mm (maximum size if set, else the page's own); r is pixels per mm,
  // 300/(a+7) held within 12…40. For a = 50: r = 12, ceil(12)·100 = 1200; a = 1: r = 37.5, 0.75
  // rounds up to 100 and is raised to 400; a = 100 gives 2400, cut to 2000.
  const double a = enBuyuk ? std::max(enBuyuk->w, enBuyuk->h) : std::max(dogal.w, dogal.h);
  const double r = std::max(12.0, std::min(40.0, 300 / (a + 7)));
  double L = std::clamp(std::ceil(a * r * 2 / 100) * 100, 400.0, 2000.0);
  // With the image's pixel size on record, L never exceeds its longer side, though not below 100:
  // an 800×600 image lowers 1200 to 800.
  if (kaynakKaydi.is_object() && kaynakKaydi.contains("px") && kaynakKaydi["px"].is_array() &&
      kaynakKaydi["px"].size() == 2) {
    const double px = std::max(kaynakKaydi["px"][0].get<double>(), kaynakKaydi["px"][1].get<double>());
    L = std::min(L, std::max(100.0, px));
  }
  return static_cast<int>(L);
}

// Every contour setting is part of the key, so changing any one of them retraces the page.
std::string kontur_anahtari(const KonturAyarlari& k) {
  return common::ileti("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", kaynak_adi(k.kaynak), sayi6(k.saydamlikEsigi),
                       sayi6(k.beyazEsigi), sayi6(k.kenarPayi), sayi6(k.yumusatma), k.icBosluklariDoldur, k.tekParca,
                       sayi6(k.enKucukParcaMm2), sayi6(k.enKucukDelikMm2), sayi6(k.sadelestirme), sayi6(k.pikselMm));
}

// Joins the raster key (job, file, page, L) with the natural size, contour settings, maximum size,
// tasma and beyaz; a page whose key is found in the trace cache needs neither rendering nor
// tracing.
std::string iz_anahtari(const std::string& raster, int L, const Olcu& dogal, const StickerIstegi& r) {
  return common::ileti("{}|{}|{}|{}|{}|{}|{}|{}", raster, L, sayi6(dogal.w), sayi6(dogal.h), kontur_anahtari(r.kontur),
                       r.enBuyuk ? sayi6(r.enBuyuk->w) + "x" + sayi6(r.enBuyuk->h) : std::string("-"), sayi6(r.tasma),
                       r.beyaz ? sayi6(*r.beyaz) : std::string("-"));
}

// The distinct page numbers of the order that the document has, in order.
std::vector<int> sayfa_numaralari(const json& ayarlar, int sayfaSayisi) {
  std::vector<int> r;
  std::set<int> gorulen;
  const json sira = ayarlar.value("order", json::array());
  for (const json& n : sira) {
    if (!n.is_number()) continue;
    const double d = n.get<double>();
    // Only whole numbers within 1…sayfaSayisi pass, and a repeat keeps its first place: [3, 1, 3,
    // 9, 2.5] on a four-page document gives [3, 1].
    if (!(d >= 1 && d <= sayfaSayisi) || std::floor(d) != d) continue;
    if (gorulen.insert(static_cast<int>(d)).second) r.push_back(static_cast<int>(d));
  }
  return r;
}

// JSON has no NaN or infinity, so such distances are written as null.
json sonlu_ya_da_bos(double x) { return std::isfinite(x) ? json(x) : json(nullptr); }

std::string sayfa_adi(const json& ayarlar, int sayfa) {
  const json k = ayarlar.value("stickerKaynaklar", json::object());
  const std::string anahtar = std::to_string(sayfa);
  if (k.is_object() && k.contains(anahtar) && k[anahtar].is_object() && k[anahtar].contains("ad") &&
      k[anahtar]["ad"].is_string())
    return k[anahtar]["ad"];
  // A page without a stored name is shown as "Sayfa N".
  return common::ileti("Sayfa {}", sayfa);
}

std::string mm(double x) { return common::tr_sayi(x, 1, 0, false); }

std::string birlestir(const std::vector<std::string>& v, const char* ara) {
  std::string r;
  for (const auto& x : v) r += (r.empty() ? "" : ara) + x;
  return r;
}

// The pixel size of the page's image as its source record keeps it, when it does.
std::optional<std::pair<double, double>> piksel_olcusu(const json& ayarlar, int sayfa) {
  const json k = ayarlar.value("stickerKaynaklar", json::object());
  const std::string anahtar = std::to_string(sayfa);
  if (!k.is_object() || !k.contains(anahtar) || !k[anahtar].is_object()) return std::nullopt;
  const json px = k[anahtar].value("px", json());
  if (!px.is_array() || px.size() != 2 || !px[0].is_number() || !px[1].is_number()) return std::nullopt;
  return std::pair(px[0].get<double>(), px[1].get<double>());
}

// The notes after tracing: pages that gave no cut line with their reason, images of low
// resolution at their size, and white margins large against the sticker.
std::vector<std::string> iz_uyarilari(const json& ayarlar, const std::vector<StickerSayfasi>& sayfalar) {
  constexpr int kDpiSiniri = 150;
  std::vector<std::string> ince, bos, dusuk, beyaz;
  const double kenar = sticker_normalle(ayarlar.value("sticker", json::object()))["beyazKenar"];
  for (const StickerSayfasi& s : sayfalar) {
    const std::string ad = sayfa_adi(ayarlar, s.sayfa);
    // An empty trace gets no resolution or margin note; "ince" gives a note of its own per page,
    // "olcu" gives none here, and any other reason goes into the transparent-or-white list.
    if (s.iz.bos) {
      if (s.iz.bosNedeni == "ince")
        ince.push_back(ad +
                       ": bu ölçüde kesilecek şekil bulunamadı (çizgiler çok ince olabilir; ölçüyü büyüt ya da "
                       "beyaz kenar ver)");
      else if (s.iz.bosNedeni != "olcu")
        bos.push_back(ad);
      continue;
    }
    const std::string olcu = mm(s.iz.kutu.w) + "×" + mm(s.iz.kutu.h) + " mm";
    if (auto px = piksel_olcusu(ayarlar, s.sayfa); px && s.iz.resimMm.w > 0 && s.iz.resimMm.h > 0) {
      // Pixels over printed inches, taking the lower axis: 600 px across 50.8 mm is 300 dpi,
      // across 127 mm 120 dpi, which is listed.
      const double dpi = std::min(px->first / (s.iz.resimMm.w / 25.4), px->second / (s.iz.resimMm.h / 25.4));
      if (dpi < kDpiSiniri) dusuk.push_back(common::ileti("{} {}'de {} dpi", ad, olcu, std::lround(dpi)));
    }
    // Notes a white margin above 20% of the box's shorter side, three pages at most: a 2 mm margin
    // on an 8×20 mm box exceeds 1.6.
    if (kenar > 0.2 * std::min(s.iz.kutu.w, s.iz.kutu.h) && beyaz.size() < 3)
      beyaz.push_back(ad + ": Beyaz kenar " + mm(kenar) + " mm, " + olcu + " sticker için büyük: resim küçük kalır.");
  }
  std::vector<std::string> r;
  if (!ince.empty()) r.push_back("Bıçak izi bulunamadı: " + birlestir(ince, " · "));
  if (!bos.empty())
    r.push_back("Bıçak izi bulunamadı: " + birlestir(bos, ", ") +
                " (resim tamamen saydam ya da beyaz). Gelişmiş'ten eşiği değiştir.");
  if (!dusuk.empty())
    r.push_back(common::ileti("Düşük çözünürlük ({} dpi altı): ", kDpiSiniri) + birlestir(dusuk, ", ") +
                ". Baskıda bulanık çıkabilir.");
  if (!beyaz.empty()) r.push_back(birlestir(beyaz, " · "));
  return r;
}

}  // namespace

// At least one worker, so the throttle at 2 × isci_ and the nesting's thread count are never zero.
StickerMotoru::StickerMotoru(std::size_t isciSayisi)
    : isci_(std::max<std::size_t>(1, isciSayisi)),
      havuz_(0, isci_),
      dogalOlculer_(kDogalOlcuSiniri),
      pikseller_(kPikselButcesi),
      izler_(kIzSiniri),
      dizimler_(kDizimSiniri) {}

StickerSayaclari StickerMotoru::sayaclar() const {
  std::lock_guard k(sayacKilidi_);
  return sayac_;
}

void StickerMotoru::birak(const std::string& id) {
  // The "|" after the id stops job "a1" from removing the entries of job "a12".
  auto onun = [&](const std::string& a) { return a.starts_with(id + "|"); };
  dogalOlculer_.cikar_eger(onun);
  pikseller_.cikar_eger(onun);
  izler_.cikar_eger(onun);
  dizimler_.cikar_eger(onun);
}

common::Sonuc<StickerHesabi> StickerMotoru::hesapla(const StickerIsi& is, const StickerIlerlemesi& ilerleme,
                                                    const std::atomic<bool>* iptal) {
  auto bildir = [&](double oran, const std::string& metin) {
    if (ilerleme) ilerleme(oran, metin);
  };
  auto iptal_mi = [&] { return iptal && iptal->load(); };
  const json sticker = sticker_normalle(is.ayarlar.value("sticker", json::object()));
  std::optional<Olcu> enBuyuk;
  if (!sticker["enBuyuk"].is_null()) enBuyuk = Olcu{sticker["enBuyuk"]["w"], sticker["enBuyuk"]["h"]};
  // Checked before the document is opened, so an impossible margin setting fails without any
  // rendering.
  if (auto sorun = whiteMarginFit(enBuyuk, sticker["beyazKenar"], sticker["bicakIceri"]))
    return common::Basarisiz{sorun->metin};

  auto belge = render::Belge::dosyadan(is.kaynak);
  if (!belge) return common::Basarisiz{belge.hata()};
  const std::vector<int> numaralar = sayfa_numaralari(is.ayarlar, belge->sayfa_sayisi());
  if (numaralar.empty()) return common::Basarisiz{std::string("Dizilecek resim yok.")};
  // Every cache key of this call starts with this prefix, which birak matches and a rewritten file
  // changes.
  const std::string onek = is.id + "|" + kaynak_anahtari(is.kaynak) + "|";
  const json kaynaklar = is.ayarlar.value("stickerKaynaklar", json::object());

  StickerHesabi h;
  h.yasaklar = is.yasaklar;
  h.sayfalar.resize(numaralar.size());
  std::deque<std::pair<std::size_t, std::future<common::Sonuc<StickerIzi>>>> bekleyen;
  std::size_t izlenen = 0;
  const std::size_t toplam = numaralar.size();
  // Waits on the oldest task; its result goes to the page index queued with it, and a copy of the
  // whole page (sayfa, pixel size, trace) is cached, so a later hit restores every field at once.
  auto teslim_al = [&]() -> common::Sonuc<bool> {
    auto [i, gelecek] = std::move(bekleyen.front());
    bekleyen.pop_front();
    auto iz = gelecek.get();
    if (!iz) return common::Basarisiz{iz.hata()};
    h.sayfalar[i].iz = std::move(*iz);
    izler_.koy(h.sayfalar[i].izAnahtari, std::make_shared<const StickerSayfasi>(h.sayfalar[i]), 1);
    {
      std::lock_guard k(sayacKilidi_);
      ++sayac_.iz;
    }
    ++izlenen;
    // izlenen also counts cache hits, so the fraction reaches 1 after all pages are through.
    bildir(static_cast<double>(izlenen) / toplam,
           common::ileti("Bıçak izleri çıkarılıyor ({} / {})…", izlenen, toplam));
    return true;
  };

  bildir(0, common::ileti("Resimler hazırlanıyor (0 / {})…", toplam));
  for (std::size_t i = 0; i < numaralar.size(); ++i) {
    // Cancelling stops queueing only; tasks already queued are still collected below before the
    // cancel is reported.
    if (iptal_mi()) break;
    const int n = numaralar[i];
    const std::string sayfaOneki = onek + std::to_string(n);
    auto nokta = dogalOlculer_.al(sayfaOneki);
    if (!nokta) {
      // Order numbers start at 1, page indexes at 0; the size comes in points and is converted on
      // the next line.
      auto boyut = belge->sayfa_boyutu(n - 1);
      if (!boyut) return common::Basarisiz{boyut.hata()};
      nokta = std::make_shared<const std::pair<double, double>>(*boyut);
      dogalOlculer_.koy(sayfaOneki, nokta, 1);
    }
    const Olcu dogal{nokta->first / kMmNokta, nokta->second / kMmNokta};
    const int L =
        uzun_kenar(enBuyuk, dogal, kaynaklar.is_object() ? kaynaklar.value(std::to_string(n), json()) : json());
    // The render cache key includes L, so one page drawn at two resolutions gives two entries.
    const std::string raster = common::ileti("{}|{}", sayfaOneki, L);
    // The request is built without an image; the worker fills in the pixels.
    StickerIstegi istek = sticker_istegi(sticker, {}, dogal);
    StickerSayfasi& s = h.sayfalar[i];
    s.sayfa = n;
    s.izAnahtari = iz_anahtari(raster, L, dogal, istek);
    // A trace hit copies the stored page whole and queues no render or task.
    if (auto onceki = izler_.al(s.izAnahtari)) {
      s = *onceki;
      ++izlenen;
      continue;
    }
    auto resim = pikseller_.al(raster);
    if (!resim) {
      const double enUzun = std::max(nokta->first, nokta->second);
      // Scale L over the longer side in points makes the longer pixel side about L: a
      // 595×842-point page at L 1200 scales by about 1.425 to roughly 848×1200. The transparent
      // ground keeps an alpha channel, and the check below requires four channels and a non-empty
      // image.
      auto cizilen = belge->ciz(n - 1, {.olcek = L / enUzun, .zemin = render::Zemin::Saydam});
      if (!cizilen || cizilen->kanal != 4 || cizilen->genislik < 1 || cizilen->yukseklik < 1)
        return common::Basarisiz{std::string("Resim çizilemedi (tuval açılamadı).")};
      resim = std::make_shared<const render::Goruntu>(std::move(*cizilen));
      // Cost is the pixel buffer's size, counted against the 96 MiB budget.
      pikseller_.koy(raster, resim, resim->piksel.size());
      std::lock_guard k(sayacKilidi_);
      ++sayac_.cizim;
    }
    bildir(-1, common::ileti("Resimler hazırlanıyor ({} / {})…", i + 1, toplam));
    s.pikselW = resim->genislik;
    s.pikselH = resim->yukseklik;
    // The task holds its own shared_ptr to the image, so the pixels stay alive while it runs even
    // if the cache evicts them; istek is taken by value and the lambda is mutable so it can set
    // the image.
    bekleyen.emplace_back(i, havuz_.gonder([resim, istek]() mutable {
      istek.resim = Resim{resim->piksel, resim->genislik, resim->yukseklik};
      return traceSticker(istek);
    }));
    // Once 2 × isci_ tasks are pending, the oldest are collected before another page is rendered,
    // which bounds how many rendered images pending tasks hold.
    while (bekleyen.size() >= 2 * isci_)
      if (auto t = teslim_al(); !t) return common::Basarisiz{t.hata()};
  }
  while (!bekleyen.empty())
    if (auto t = teslim_al(); !t) return common::Basarisiz{t.hata()};
  if (iptal_mi()) return common::Basarisiz{std::string(kStickerIptal)};
  // The first page with a size error fails the whole calculation.
  for (const StickerSayfasi& s : h.sayfalar)
    if (!s.iz.olcuHatasi.empty()) return common::Basarisiz{s.iz.olcuHatasi};
  h.uyarilar = iz_uyarilari(is.ayarlar, h.sayfalar);

  h.girdi = dizim_girdisi(is.ayarlar, h.sayfalar, h.yasaklar);
  json anahtar = json::array();
  for (const DizimOgesi& o : h.girdi.ogeler) {
    // Each item of the input was made from one of these pages with oge_kimligi, so the search
    // always finds it.
    const StickerSayfasi& s = *std::find_if(h.sayfalar.begin(), h.sayfalar.end(),
                                            [&](const StickerSayfasi& x) { return oge_kimligi(x.sayfa) == o.id; });
    anahtar.push_back(
        {o.id, s.izAnahtari, o.adet ? json(*o.adet) : json(nullptr), o.sabitAci ? json(*o.sabitAci) : json(nullptr)});
  }
  // Only the top margin enters the key, because dizim_girdisi sets all four margins to the same
  // value; forbidden boxes pass through sayi6 so that float noise does not change the key.
  json tabaka = {h.girdi.tabaka.w, h.girdi.tabaka.h, h.girdi.tabaka.kenarBosluklari.ust};
  for (const Kutu& k : h.girdi.tabaka.yasakAlanlar) tabaka.push_back({sayi6(k.x), sayi6(k.y), sayi6(k.w), sayi6(k.h)});
  const std::string dizimAnahtari = is.id + "|" +
                                    json{anahtar,          tabaka,
                                         h.girdi.aralik,   static_cast<int>(h.girdi.donmeKipi),
                                         h.girdi.aciAdimi, h.girdi.tabakayiDoldur}
                                        .dump();
  // A nesting hit shares the cached Dizim and runs no nesting.
  if (auto onceki = dizimler_.al(dizimAnahtari)) {
    h.dizim = onceki;
    return h;
  }
  bildir(-1, "Tabakaya diziliyor…");
  // Nesting gets the same worker count and the cancel flag; its fraction is shown as a whole
  // percent.
  auto dizim = nestStickers(
      h.girdi,
      [&](double oran) {
        bildir(oran, common::ileti("Tabakaya diziliyor (%{})…", static_cast<int>(std::round(oran * 100))));
      },
      isci_, iptal);
  if (!dizim) return common::Basarisiz{dizim.hata()};
  h.dizim = std::make_shared<const Dizim>(std::move(*dizim));
  dizimler_.koy(dizimAnahtari, h.dizim, 1);
  std::lock_guard k(sayacKilidi_);
  ++sayac_.dizim;
  return h;
}

DizimGirdisi dizim_girdisi(const json& ayarlar, const std::vector<StickerSayfasi>& sayfalar,
                           const std::vector<YasakAlan>& yasaklar) {
  const json s = sticker_normalle(ayarlar.value("sticker", json::object()));
  const json ogeler = sticker_ogeleri_normalle(ayarlar.value("stickerOgeler", json::object()));
  DizimGirdisi g;
  g.tabakayiDoldur = s["tabakayiDoldur"];
  for (const StickerSayfasi& sayfa : sayfalar) {
    if (sayfa.iz.bos) continue;
    DizimOgesi o;
    o.id = oge_kimligi(sayfa.sayfa);
    o.yollar = sayfa.iz.yollar;
    const json kayit = ogeler.value(std::to_string(sayfa.sayfa), json::object());
    // Without a stored count, a job that fills the sheet gives the page 1 copy, otherwise adet
    // stays empty; a count of 0 leaves the page out.
    if (kayit.contains("adet"))
      o.adet = kayit["adet"].get<double>();
    else if (g.tabakayiDoldur)
      o.adet = 1;
    if (o.adet && *o.adet == 0) continue;
    if (kayit.contains("aci")) o.sabitAci = kayit["aci"].get<double>();
    g.ogeler.push_back(std::move(o));
  }
  const double kenar = s["kenarBoslugu"];
  g.tabaka.w = imposition::ayar_sayisi(ayarlar, "sw");
  g.tabaka.h = imposition::ayar_sayisi(ayarlar, "sh");
  g.tabaka.kenarBosluklari = {kenar, kenar, kenar, kenar};
  for (const YasakAlan& y : yasaklar)
    if (y.kutu.w > 0 && y.kutu.h > 0) g.tabaka.yasakAlanlar.push_back(y.kutu);
  g.aralik = s["aralik"];
  const std::string kip = s["donmeKipi"];
  // Any value other than "yok" or "dik" means free rotation.
  g.donmeKipi = kip == "yok" ? DonmeKipi::yok : kip == "dik" ? DonmeKipi::dik : DonmeKipi::serbest;
  g.aciAdimi = s["aciAdimi"];
  g.tabakaSayisiSiniri = kTabakaSiniri;
  return g;
}

// Needs h.dizim set, as both successful returns of hesapla leave it.
json hesap_json(const StickerHesabi& h) {
  json izler = json::object();
  for (const StickerSayfasi& s : h.sayfalar) izler[std::to_string(s.sayfa)] = iz_json(s.iz);
  json yasak = json::array();
  for (const YasakAlan& y : h.yasaklar)
    yasak.push_back({{"ad", y.ad}, {"x", y.kutu.x}, {"y", y.kutu.y}, {"w", y.kutu.w}, {"h", y.kutu.h}});
  json yerlesimler = json::array(), tabakalar = json::array(), sigmayanlar = json::array();
  const Dizim& d = *h.dizim;
  for (const Yerlesim& y : d.sonuc.yerlesimler)
    yerlesimler.push_back(
        {{"id", y.id}, {"tabaka", y.tabaka}, {"x", y.x}, {"y", y.y}, {"donme", y.donme}, {"olcek", y.olcek}});
  for (const TabakaOzeti& t : d.sonuc.tabakalar)
    tabakalar.push_back({{"no", t.no}, {"adet", t.adet}, {"doluluk", t.doluluk}});
  for (const Sigmayan& s : d.sonuc.sigmayanlar)
    sigmayanlar.push_back({{"id", s.id}, {"adet", s.adet ? json(*s.adet) : json("doldur")}, {"neden", s.neden}});
  return {{"izler", izler},
          {"yasakAlanlar", yasak},
          {"tabaka", {{"w", h.girdi.tabaka.w}, {"h", h.girdi.tabaka.h}}},
          {"sonuc",
           {{"yerlesimler", yerlesimler},
            {"tabakalar", tabakalar},
            {"sigmayanlar", sigmayanlar},
            {"hucre", d.sonuc.hucre},
            {"sureMs", d.sonuc.sureMs}}},
          {"denetim",
           {{"enKisaAralik", sonlu_ya_da_bos(d.denetim.enKisaAralik)},
            {"enYakinYasak", sonlu_ya_da_bos(d.denetim.enYakinYasak)},
            {"ihlaller", d.denetim.ihlaller}}},
          {"uyarilar", h.uyarilar}};
}

// Page 3 gives "s3"; nesting items and the map from izler use the same ids.
std::string oge_kimligi(int sayfa) { return "s" + std::to_string(sayfa); }

// The pointers point into sayfalar and stay valid only while this StickerHesabi and its vector are
// unchanged; empty traces are left out.
std::map<std::string, const StickerIzi*> StickerHesabi::izler() const {
  std::map<std::string, const StickerIzi*> r;
  for (const StickerSayfasi& s : sayfalar)
    if (!s.iz.bos) r[oge_kimligi(s.sayfa)] = &s.iz;
  return r;
}

}  // namespace kolvex::labels
