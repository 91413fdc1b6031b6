/*
 * Holds the table of settings keys and the lookups over it. Each row is built either by hand or by
 * a shorthand, and pairs stored choice spellings with enum numbers from the option lists here.
 * Keys whose rule does not fit a row's plain fields get a check function of their own. That
 * function reads the whole record and returns a message, or an empty view when the record passes.
 * The readers at the end find a row by name with a linear scan and turn a record value, or the
 * row's default, into a number.
 */
#include "imposition/ayar_tablosu.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "imposition/dogrulama.h"

namespace kolvex::imposition {

namespace {

constexpr Secenek kKipler[] = {{"none", 0}, {"single", 1}, {"multi", 2}, {"booklet", 3}, {"crossfold", 4}};
constexpr Secenek kMontajlar[] = {{"unique", 0}, {"repeat", 1}, {"rows", 2},       {"columns", 3},
                                  {"mixed", 4},  {"cut", 5},    {"cut-column", 6}, {"cut-row", 7}};
// The numbers follow the order of `Konum`, which `konum_x` and `konum_y` rely on: "bottom-right"
// is 8, giving x = 8 % 3 * 0.5 = 1 and y = 8 / 3 * 0.5 = 1, all of the free space.
constexpr Secenek kKonumlar[] = {{"top-left", 0},    {"top", 1},    {"top-right", 2},
                                 {"left", 3},        {"center", 4}, {"right", 5},
                                 {"bottom-left", 6}, {"bottom", 7}, {"bottom-right", 8}};
constexpr Secenek kAynalar[] = {{"none", 0}, {"horizontal", 1}, {"vertical", 2}};
constexpr Secenek kCevirmeler[] = {{"horizontal", 0}, {"vertical", 1}};
constexpr Secenek kCiltler[] = {{"left", 0}, {"right", 1}};
constexpr Secenek kKarmaDizilisler[] = {{"rows", 0}, {"columns", 1}};
constexpr Secenek kKarmaHizalar[] = {{"center", 0}, {"start", 1}};
constexpr Secenek kKirpmalar[] = {{"trim", 0}, {"crop", 1}, {"media", 2}, {"bleed", 3}, {"art", 4}, {"custom", 5}};
constexpr Secenek kOtoTasmalar[] = {{"aynala", 0}, {"uzat", 1}, {"kapali", 2}};
// "stretch" is an alias that reads as 2, the same as "fill". Because `secim_adi` returns the first
// spelling listed, writing 2 back gives "fill", so the alias must stay after it.
constexpr Secenek kOlcekler[] = {{"off", 0}, {"fit", 1}, {"fill", 2}, {"manual", 3}, {"stretch", 2}};
constexpr Secenek kSeritKenarlari[] = {{"top", 0}, {"bottom", 1}, {"left", 2}, {"right", 3}};
constexpr Secenek kSeritBoylari[] = {{"long", 0}, {"short", 1}};
constexpr Secenek kSeritHizalari[] = {{"start", 0}, {"center", 1}, {"end", 2}};
// The signature sizes `forma` accepts, compared as doubles; 0 is among them.
constexpr double kFormalar[] = {0, 4, 8, 16, 32};

constexpr std::string_view kBoslukIletisi = "Boşluk ve taşma ölçüleri geçersiz.";
// The two "{}" are filled with the upper bound and the display unit of rows marked `uzunluk`.
constexpr std::string_view kOlcuIletisi = "Tabaka ve sayfa ölçüleri 0–{} {} arasında olmalı.";
constexpr std::string_view kSiraIletisi = "İşte en az bir sayfa bulunmalı.";

// Present: there and not null.
const json* var(const json& j, const char* ad) {
  auto it = j.find(ad);
  return it == j.end() || it->is_null() ? nullptr : &*it;
}
// Takes a null pointer and gives false, and also refuses non-numbers, NaN and infinities. `deger`
// has no such guard, so call it only after `sonlu` passed.
bool sonlu(const json* d) { return d && d->is_number() && std::isfinite(d->get<double>()); }
double deger(const json* d) { return d->get<double>(); }
// The key must have a row in the table, because the row that is looked up is dereferenced without
// a check. A missing value or a non-string is refused.
bool secimde(const char* anahtar, const json* d) {
  return d && d->is_string() && secim_degeri(*ayar_anahtari(anahtar), d->get_ref<const std::string&>());
}

// A missing list passes. Otherwise every entry must be an object, and the first entry that fails
// returns the message.
std::string_view goz_isaretleri(const json& j) {
  constexpr std::string_view ileti = "Eye mark görseli veya ölçüsü geçersiz.";
  const json* liste = var(j, "eyeMarks");
  if (!liste) return {};
  if (!liste->is_array()) return ileti;
  auto adres = [](const json& m, const char* ad, std::string_view onek) {
    const json* d = var(m, ad);
    return d && d->is_string() && d->get_ref<const std::string&>().starts_with(onek);
  };
  for (const auto& m : *liste) {
    if (!m.is_object()) return ileti;
    // One image is enough, and it may be either a PNG or a PDF data URL. Only the prefix is
    // checked, not the payload.
    if (!adres(m, "png", "data:image/png;base64,") && !adres(m, "pdf", "data:application/pdf;base64,")) return ileti;
    const json *x = var(m, "x"), *y = var(m, "y"), *w = var(m, "width"), *h = var(m, "height");
    if (!sonlu(x) || !sonlu(y) || !sonlu(w) || !sonlu(h)) return ileti;
    // The position may be 0, but the size must be strictly positive.
    if (deger(x) < 0 || deger(y) < 0 || deger(w) <= 0 || deger(h) <= 0) return ileti;
  }
  return {};
}

// Checked only when "strip" is the boolean true. A non-boolean value is treated as off, not
// refused.
std::string_view serit(const json& j) {
  const json* acik = var(j, "strip");
  if (!acik || !(acik->is_boolean() && acik->get<bool>())) return {};
  const json* uzunluk = var(j, "stripLength");
  const json* hiza = var(j, "stripAlign");
  const json* pay = var(j, "stripMargin");
  // The edge must be present, while length and align may be missing but must be valid spellings
  // when there. The margin must be at least 0, and X and Y may have any finite value.
  bool gecerli = secimde("stripEdge", var(j, "stripEdge")) && (!uzunluk || secimde("stripLength", uzunluk)) &&
                 (!hiza || secimde("stripAlign", hiza)) && sonlu(pay) && deger(pay) >= 0 && sonlu(var(j, "stripX")) &&
                 sonlu(var(j, "stripY"));
  return gecerli ? std::string_view() : "CMYK şeridi konumu geçersiz.";
}

// A whole quarter turn of either sign: `fmod(-180, 90)` is -0, which equals 0 and passes, while 45
// or 90.5 leave a remainder and fail.
bool ceyrek(const json& d) {
  return d.is_number() && std::isfinite(d.get<double>()) && std::fmod(d.get<double>(), 90) == 0;
}
std::string_view donusler(const json& j) {
  const json* d = var(j, "rotations");
  // Iterating a JSON object visits its values, so only the angles are checked and the key
  // spellings are not. An empty object passes.
  if (d && (!d->is_object() || !std::all_of(d->begin(), d->end(), ceyrek)))
    return "Sayfa ve hücre dönüşleri 90°’nin katı olmalı.";
  return {};
}

std::string_view forma(const json& j) {
  const json* d = var(j, "signature");
  // Unlike most checks, a missing or non-numeric signature fails here. 16 passes and 12 does not.
  if (sonlu(d) && std::find(std::begin(kFormalar), std::end(kFormalar), deger(d)) != std::end(kFormalar)) return {};
  return "Geçersiz forma boyutu.";
}

// Walks `kesim.otomatik.kose`. If any level is missing or is not an object, there is nothing to
// check and the record passes.
std::string_view kose(const json& j) {
  const json* kesim = var(j, "kesim");
  const json* oto = kesim && kesim->is_object() ? var(*kesim, "otomatik") : nullptr;
  const json* k = oto && oto->is_object() ? var(*oto, "kose") : nullptr;
  if (k && !(sonlu(k) && deger(k) >= 0 && deger(k) <= 50)) return "Bıçak izinin köşe yuvarlaklığı 0–50 mm olmalı.";
  return {};
}

std::string_view icerik_payi(const json& j) {
  const json* ic = var(j, "contentInset");
  // A missing inset counts as 0, but a present value that is not a finite number becomes NaN and
  // is refused.
  const double pay = ic ? (sonlu(ic) ? deger(ic) : NAN) : 0;
  if (!std::isfinite(pay) || pay < 0) return "İçerik kenar boşluğu eksi olamaz.";
  // The effective page side is the art size when it is finite and nonzero, otherwise the trim
  // size, otherwise 0.
  auto etkin = [&](const char* art, const char* kesim) {
    const json* a = var(j, art);
    if (sonlu(a) && deger(a) != 0) return deger(a);
    const json* k = var(j, kesim);
    return sonlu(k) ? deger(k) : 0.0;
  };
  // The inset on both sides must leave some content. For example, w = 100, h = 60 and no art size:
  // an inset of 30 gives 60 >= 60 and is refused, while 29 passes.
  if (2 * pay >= std::min(etkin("artW", "w"), etkin("artH", "h")))
    return "İçerik kenar boşluğu sayfanın yarısından küçük olmalı.";
  return {};
}

std::string_view bolme(const json& j) {
  const json* d = var(j, "splitEvery");
  // Passes when missing, when 0, or when a whole number of at least 1. Values such as 0.5, 2.5, -1
  // or a string are refused.
  if (!d || (sonlu(d) && deger(d) == 0) || (sonlu(d) && deger(d) >= 1 && std::floor(deger(d)) == deger(d))) return {};
  return "Bölme aralığı en az 1 tabaka olmalı.";
}

// Default makers for the `json (*)()` alternative of `Varsayilan`, so each call returns a new
// empty value.
json bos_nesne() { return json::object(); }
json bos_liste() { return json::array(); }

// Shorthands for the rows below.
constexpr AyarAnahtari bosluk(std::string_view ad, Erisim alan, Bulunma b = Bulunma::zorunlu) {
  return {.ad = ad,
          .tur = Tur::sayi,
          .varsayilan = 0.0,
          .alan = alan,
          .bulunma = b,
          .enAz = b == Bulunma::zorunlu ? 0 : -std::numeric_limits<double>::infinity(),
          .enCok = b == Bulunma::zorunlu ? 2000 : std::numeric_limits<double>::infinity(),
          .ileti = kBoslukIletisi};
}
// Sheet and page sizes are required and must be above 0, since 0 itself is refused. Art sizes are
// optional and may be 0, which `artGen` and `artYuk` read as "use the page size".
constexpr AyarAnahtari olcu(std::string_view ad, Erisim alan, bool sanat) {
  return {.ad = ad,
          .tur = Tur::sayi,
          .varsayilan = 0.0,
          .alan = alan,
          .bulunma = sanat ? Bulunma::istege : Bulunma::zorunlu,
          .enAz = 0,
          .enCok = 2000,
          .enAzHaric = !sanat,
          .uzunluk = true,
          .ileti = kOlcuIletisi};
}
// A choice that may be missing; when present it must be one of the listed spellings.
constexpr AyarAnahtari secim(std::string_view ad, std::span<const Secenek> s, std::string_view v, Erisim alan,
                             std::string_view ileti, bool yeniIste = true) {
  return {.ad = ad,
          .tur = Tur::secim,
          .varsayilan = v,
          .yeniIste = yeniIste,
          .secenekler = s,
          .alan = alan,
          .bulunma = Bulunma::istege,
          .ileti = ileti};
}
// Leaves `bulunma` as `serbest`, so the generic check does not look at these keys.
constexpr AyarAnahtari mantik(std::string_view ad, bool v, Erisim alan = {}, bool yeniIste = true) {
  return {.ad = ad, .tur = Tur::mantik, .varsayilan = v, .yeniIste = yeniIste, .alan = alan};
}
constexpr AyarAnahtari sayi(std::string_view ad, double v, Erisim alan = {}) {
  return {.ad = ad, .tur = Tur::sayi, .varsayilan = v, .alan = alan};
}
// The row's own check stands in for range and presence. No field is given, so the typed view does
// not get this key through `alan`.
constexpr AyarAnahtari kendi(std::string_view ad, Tur tur, std::string_view (*denetim)(const json&),
                             Varsayilan v = {}) {
  return {.ad = ad, .tur = tur, .varsayilan = v, .denetim = denetim};
}

// The checked rows come first and in the order of the checks, because the messages come out in
// that order. The rows after the divider are only read or written. A row without `alan` reaches no
// field of `Ayar` through the table. `fixedFront` and `fixedBack` must be whole numbers of at
// least 0 when present. `rows` and `cols` share one 1–100 message.
constexpr auto kSatirlar = std::to_array<AyarAnahtari>({
    kendi("eyeMarks", Tur::liste, goz_isaretleri),
    kendi("strip", Tur::mantik, serit, false),
    {.ad = "fixedFront",
     .tur = Tur::tamsayi,
     .varsayilan = 0.0,
     .yeniIste = false,
     .alan = erisim<&Ayar::fixedFront>(),
     .bulunma = Bulunma::istege,
     .enAz = 0,
     .ileti = "Sabit ön yüz sayfası geçersiz: tam sayı olmalı (0 = kapalı)."},
    {.ad = "fixedBack",
     .tur = Tur::tamsayi,
     .varsayilan = 0.0,
     .yeniIste = false,
     .alan = erisim<&Ayar::fixedBack>(),
     .bulunma = Bulunma::istege,
     .enAz = 0,
     .ileti = "Sabit arka yüz sayfası geçersiz: tam sayı olmalı (0 = kapalı)."},
    {.ad = "mode",
     .tur = Tur::secim,
     .varsayilan = "none",
     .secenekler = kKipler,
     .alan = erisim<&Ayar::mode>(),
     .bulunma = Bulunma::zorunlu,
     .ileti = "Geçersiz düzen türü."},
    {.ad = "pattern",
     .tur = Tur::secim,
     .varsayilan = "unique",
     .secenekler = kMontajlar,
     .alan = erisim<&Ayar::pattern>(),
     .bulunma = Bulunma::zorunlu,
     .ileti = "Geçersiz montaj türü."},
    secim("position", kKonumlar, "center", erisim<&Ayar::position>(), "Geçersiz yerleşim konumu."),
    secim("contentPosition", kKonumlar, "center", erisim<&Ayar::contentPosition>(), "Geçersiz içerik konumu."),
    secim("mirror", kAynalar, "none", erisim<&Ayar::mirror>(), "Geçersiz ters çevirme ayarı."),
    secim("backFlip", kCevirmeler, "horizontal", erisim<&Ayar::backFlip>(), "Geçersiz arka yüz çevirme yönü."),
    secim("binding", kCiltler, "left", erisim<&Ayar::binding>(), "Geçersiz cilt yönü."),
    secim("mixedFlow", kKarmaDizilisler, "rows", erisim<&Ayar::mixedFlow>(), "Geçersiz karışık ebat dizilişi.", false),
    secim("mixedAlign", kKarmaHizalar, "center", erisim<&Ayar::mixedAlign>(), "Geçersiz karışık ebat hizalaması.",
          false),
    {.ad = "rotation",
     .tur = Tur::tamsayi,
     .varsayilan = 0.0,
     .alan = erisim<&Ayar::rotation>(),
     .bulunma = Bulunma::istege,
     .kat = 90,
     .ileti = "Dönüş 90°’nin katı olmalı."},
    {.ad = "contentRotation",
     .tur = Tur::tamsayi,
     .varsayilan = 0.0,
     .alan = erisim<&Ayar::contentRotation>(),
     .bulunma = Bulunma::istege,
     .kat = 90,
     .ileti = "İçerik dönüşü 90°’nin katı olmalı."},
    kendi("rotations", Tur::nesne, donusler, bos_nesne),
    bosluk("gx", erisim<&Ayar::gx>()),
    bosluk("gy", erisim<&Ayar::gy>()),
    bosluk("bleed", erisim<&Ayar::bleed>()),
    bosluk("margin", erisim<&Ayar::margin>()),
    {.ad = "markLength",
     .tur = Tur::sayi,
     .varsayilan = 3.0,
     .alan = erisim<&Ayar::markLength>(),
     .bulunma = Bulunma::zorunlu,
     .enAz = 0,
     .enCok = 2000,
     .ileti = kBoslukIletisi},
    {.ad = "markOffset",
     .tur = Tur::sayi,
     .varsayilan = 1.0,
     .alan = erisim<&Ayar::markOffset>(),
     .bulunma = Bulunma::zorunlu,
     .enAz = 0,
     .enCok = 2000,
     .ileti = kBoslukIletisi},
    bosluk("cropLeft", erisim<&Ayar::cropLeft>()),
    bosluk("cropRight", erisim<&Ayar::cropRight>()),
    bosluk("cropTop", erisim<&Ayar::cropTop>()),
    bosluk("cropBottom", erisim<&Ayar::cropBottom>()),
    bosluk("creep", erisim<&Ayar::creep>()),
    bosluk("offsetX", erisim<&Ayar::offsetX>(), Bulunma::istege),
    bosluk("offsetY", erisim<&Ayar::offsetY>(), Bulunma::istege),
    bosluk("backOffsetX", erisim<&Ayar::backOffsetX>(), Bulunma::istege),
    bosluk("backOffsetY", erisim<&Ayar::backOffsetY>(), Bulunma::istege),
    bosluk("contentX", erisim<&Ayar::contentX>(), Bulunma::istege),
    bosluk("contentY", erisim<&Ayar::contentY>(), Bulunma::istege),
    {.ad = "signature", .tur = Tur::tamsayi, .varsayilan = 0.0, .alan = erisim<&Ayar::signature>(), .denetim = forma},
    {.ad = "crop",
     .tur = Tur::secim,
     .varsayilan = "media",
     .secenekler = kKirpmalar,
     .alan = erisim<&Ayar::crop>(),
     .bulunma = Bulunma::zorunlu,
     .ileti = "Geçersiz kırpma kutusu."},
    secim("otoTasma", kOtoTasmalar, "kapali", erisim<&Ayar::otoTasma>(), "Otomatik taşma ayarı geçersiz.", false),
    {.ad = "etiketIsi", .tur = Tur::mantik, .bulunma = Bulunma::istege, .ileti = "Etiket işi ayarı geçersiz."},
    kendi("kesim", Tur::nesne, kose),
    {.ad = "scalePercent",
     .tur = Tur::sayi,
     .varsayilan = 100.0,
     .alan = erisim<&Ayar::scalePercent>(),
     .bulunma = Bulunma::zorunlu,
     .enAz = 0,
     .enCok = kEnBuyukOlcek,
     .enAzHaric = true,
     .ileti = "Ölçek sıfırdan büyük olmalı.",
     .ustIleti = "Ölçek en çok %{} olabilir."},
    secim("scale", kOlcekler, "off", erisim<&Ayar::scale>(), "Geçersiz ölçekleme türü."),
    olcu("sw", erisim<&Ayar::sw>(), false),
    olcu("sh", erisim<&Ayar::sh>(), false),
    olcu("w", erisim<&Ayar::w>(), false),
    olcu("h", erisim<&Ayar::h>(), false),
    olcu("artW", erisim<&Ayar::artW>(), true),
    olcu("artH", erisim<&Ayar::artH>(), true),
    {.ad = "rows",
     .tur = Tur::tamsayi,
     .varsayilan = 1.0,
     .alan = erisim<&Ayar::rows>(),
     .bulunma = Bulunma::zorunlu,
     .enAz = 1,
     .enCok = 100,
     .ileti = "Satır ve sütun sayısı 1–100 arasında olmalı."},
    {.ad = "cols",
     .tur = Tur::tamsayi,
     .varsayilan = 1.0,
     .alan = erisim<&Ayar::cols>(),
     .bulunma = Bulunma::zorunlu,
     .enAz = 1,
     .enCok = 100,
     .ileti = "Satır ve sütun sayısı 1–100 arasında olmalı."},
    {.ad = "contentInset",
     .tur = Tur::sayi,
     .varsayilan = 0.0,
     .alan = erisim<&Ayar::contentInset>(),
     .denetim = icerik_payi},
    kendi("splitEvery", Tur::sayi, bolme),
    {.ad = "order", .tur = Tur::liste, .varsayilan = bos_liste, .bulunma = Bulunma::zorunlu, .ileti = kSiraIletisi},

    // Read or written, not checked.
    mantik("sourceSize", true, erisim<&Ayar::sourceSize>()),
    mantik("trimSlots", false, erisim<&Ayar::trimSlots>(), false),
    mantik("alternateRows", false, erisim<&Ayar::alternateRows>()),
    mantik("alternateColumns", false, erisim<&Ayar::alternateColumns>()),
    mantik("mixedLimit", false, erisim<&Ayar::mixedLimit>(), false),
    mantik("kalipYeri", true, erisim<&Ayar::kalipYeri>(), false),
    mantik("ownSizes", true, erisim<&Ayar::ownSizes>(), false),
    mantik("autoRotate", false, erisim<&Ayar::autoRotate>()),
    mantik("duplex", false, erisim<&Ayar::duplex>()),
    mantik("mirrorBackPosition", true, erisim<&Ayar::mirrorBackPosition>()),
    mantik("autoBleed", false),
    mantik("marks", false, erisim<&Ayar::marks>()),
    mantik("innerMarks", true),
    mantik("pageNumbers", false),
    mantik("splitSignatures", false, {}, false),
    {.ad = "stripEdge", .tur = Tur::secim, .varsayilan = "bottom", .secenekler = kSeritKenarlari},
    {.ad = "stripLength", .tur = Tur::secim, .varsayilan = "long", .yeniIste = false, .secenekler = kSeritBoylari},
    {.ad = "stripAlign", .tur = Tur::secim, .varsayilan = "center", .yeniIste = false, .secenekler = kSeritHizalari},
    sayi("stripMargin", 5),
    sayi("stripX", 0),
    sayi("stripY", 0),
    {.ad = "slug", .tur = Tur::nesne, .varsayilan = varsayilan_kunye},
    {.ad = "quantities", .tur = Tur::nesne, .varsayilan = bos_nesne},
    sayi("copies", 1),
    {.ad = "vdp", .tur = Tur::nesne, .varsayilan = varsayilan_vdp},
    sayi("frontPage", 1),
    {.ad = "customFront", .tur = Tur::metin, .varsayilan = "1,2"},
    {.ad = "customBack", .tur = Tur::metin, .varsayilan = "4,3"},
    {.ad = "paper", .tur = Tur::metin, .varsayilan = "Standart"},
    sayi("weight", 300),
    {.ad = "color", .tur = Tur::metin, .varsayilan = "color"},
    {.ad = "kalipGozu", .tur = Tur::nesne},
    {.ad = "copyOverrides", .tur = Tur::nesne},
    {.ad = "pageOverrides", .tur = Tur::nesne},
    {.ad = "pageGeometries", .tur = Tur::liste},
    {.ad = "stickerKaynaklar", .tur = Tur::nesne, .yeniIste = false},
    {.ad = "stickerOgeler", .tur = Tur::nesne, .yeniIste = false},
    {.ad = "sticker", .tur = Tur::nesne, .yeniIste = false},
});

}  // namespace

// A view over the static table, so it stays valid for the whole run.
std::span<const AyarAnahtari> ayar_anahtarlari() { return kSatirlar; }

// Exact-name linear scan that returns the first match, or nullptr for an unknown key. `secimde`,
// `ayar_sayisi` and `ayar_secimi` dereference the result without checking.
const AyarAnahtari* ayar_anahtari(std::string_view ad) {
  for (const auto& r : kSatirlar)
    if (r.ad == ad) return &r;
  return nullptr;
}

// Returns nullopt for an unknown spelling, and for every spelling of a row with no options.
std::optional<int> secim_degeri(const AyarAnahtari& r, std::string_view ad) {
  for (const auto& s : r.secenekler)
    if (s.ad == ad) return s.deger;
  return std::nullopt;
}

// Range, `kat` and whole-number rules are not applied here; those belong to the check. For
// example, a "rows" value of 2.5 reads as 2.5, and a "rows" value of "3" as a string reads as the
// default 1.
std::optional<double> okunan_deger(const AyarAnahtari& r, const json& j) {
  auto it = j.find(r.ad);
  bool var = it != j.end();
  switch (r.tur) {
    case Tur::sayi:
    case Tur::tamsayi:
      if (var && it->is_number()) return it->get<double>();
      if (auto* v = std::get_if<double>(&r.varsayilan)) return *v;
      break;
    case Tur::mantik:
      if (var && it->is_boolean()) return it->get<bool>() ? 1 : 0;
      if (auto* v = std::get_if<bool>(&r.varsayilan)) return *v ? 1 : 0;
      break;
    case Tur::secim:
      if (var && it->is_string())
        if (auto d = secim_degeri(r, it->get_ref<const std::string&>())) return *d;
      // An unknown spelling falls back to the default. For example, "scale": "zoom" reads as
      // "off", which is 0, while "stretch" reads as 2. If the default itself is not among the
      // options, the result is nullopt.
      if (auto* v = std::get_if<std::string_view>(&r.varsayilan)) return secim_degeri(r, *v);
      break;
    // Text, object and list rows fall through. So do rows whose default is not of the expected
    // alternative, and all of them give nullopt.
    default: break;
  }
  return std::nullopt;
}

double ayar_sayisi(const json& ayarlar, std::string_view ad) {
  // The name must have a row. A row that yields no value reads as 0.
  return okunan_deger(*ayar_anahtari(ad), ayarlar).value_or(0);
}

std::string_view ayar_secimi(const json& ayarlar, std::string_view ad) {
  const AyarAnahtari& r = *ayar_anahtari(ad);
  auto d = okunan_deger(r, ayarlar);
  // Goes through `secim_adi`, so an alias comes back as its first spelling, for example "stretch"
  // as "fill". A row with no value gives an empty view.
  return d ? secim_adi(r, static_cast<int>(*d)) : std::string_view();
}

std::string_view secim_adi(const AyarAnahtari& r, int deger) {
  // Linear scan; an enum value with no spelling, or a row with no options, gives an empty view.
  for (const auto& s : r.secenekler)
    if (s.deger == deger) return s.ad;
  return {};
}

}  // namespace kolvex::imposition
