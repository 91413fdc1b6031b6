/*
 * Builds and repairs the job's layout settings JSON. Fresh defaults come from the settings key
 * table, and the page size, page order and bleed are laid on top of them. A job can start from a
 * source record, from the label-job preferences, or from a stored record reopened over fresh
 * defaults. `kayitli_ayarlari_ac` keeps a fixed order: source defaults, then the stored keys, then
 * the pattern repair, then the page geometries. Mode and pattern names map to the enums through
 * the table's choice lists. The Turkish choice labels for the panels are built once and kept in a
 * static table.
 */
#include "imposition/ayarlar.h"

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "common/sayi.h"
#include "imposition/ayar_tablosu.h"
#include "imposition/isaretler/kunye.h"
#include "imposition/tercihler.h"

namespace kolvex::imposition {

namespace {

// A key counts only when it is present and numeric; a missing key, null, or a string such as "210"
// all give `yoksa`.
double sayi_ya_da(const json& j, const char* ad, double yoksa) {
  auto it = j.find(ad);
  return it != j.end() && it->is_number() ? it->get<double>() : yoksa;
}

}  // namespace

// Dereferences the table's "mode" row, so that row must exist; a name outside its choice list
// gives nullopt, and a known one casts the row's integer value to Kip.
std::optional<Kip> kip_oku(std::string_view ad) {
  auto d = secim_degeri(*ayar_anahtari("mode"), ad);
  return d ? std::optional(static_cast<Kip>(*d)) : std::nullopt;
}
// The reverse lookup: the enum's integer value is matched against the same "mode" choice list to
// get its stored name.
std::string_view kip_adi(Kip k) { return secim_adi(*ayar_anahtari("mode"), static_cast<int>(k)); }
// An unknown pattern name gives nullopt; `montaji_duzelt` relies on this to reset bad patterns.
std::optional<Montaj> montaj_oku(std::string_view ad) {
  auto d = secim_degeri(*ayar_anahtari("pattern"), ad);
  return d ? std::optional(static_cast<Montaj>(*d)) : std::nullopt;
}
std::string_view montaj_adi(Montaj m) { return secim_adi(*ayar_anahtari("pattern"), static_cast<int>(m)); }

// The slug starts disabled, with the default template, at x 5 and y 0, size 8, unrotated, on all
// faces. Every info field is present as an empty string, so each field can be read without a
// presence test.
json varsayilan_kunye() {
  json bilgi = json::object();
  for (const char* k :
       {"name", "customer", "reference", "notes", "firma", "telefon", "web", "isNo", "kagit", "makine", "teslim"})
    bilgi[k] = "";
  return {{"enabled", false}, {"template", kVarsayilanKunyeKalibi},
          {"x", 5},           {"y", 0},
          {"size", 8},        {"rotation", 0},
          {"faces", "all"},   {"info", bilgi}};
}

// Variable data starts disabled, with empty columns and rows, numbering null, no fields, one copy
// and "sheet" order.
json varsayilan_vdp() {
  return {{"enabled", false},
          {"data", {{"columns", json::array()}, {"rows", json::array()}, {"numbering", nullptr}}},
          {"fields", json::array()},
          {"copies", 1},
          {"order", "sheet"}};
}

// Only rows flagged `yeniIste` are written. Each row's default is a variant, and the visitor
// dispatches on its held type. A function pointer is called to build the value, a double is stored
// as an integer when whole, a monostate writes no key, and any other type is stored as it is.
json defaultSettings(int sayfaSayisi, double w, double h) {
  json ayarlar = json::object();
  for (const auto& r : ayar_anahtarlari()) {
    if (!r.yeniIste) continue;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // The builder function runs on every call, so each new record gets its own freshly built
          // value for this key.
          if constexpr (std::is_same_v<T, json (*)()>)
            ayarlar[r.ad] = v();
          else if constexpr (std::is_same_v<T, double>)  // whole numbers stored as such, as the page writes them
            ayarlar[r.ad] = v == std::trunc(v) ? json(static_cast<std::int64_t>(v)) : json(v);
          else if constexpr (!std::is_same_v<T, std::monostate>)
            ayarlar[r.ad] = v;
        },
        r.varsayilan);
  }
  // The page size seeds both pairs, so "sw"/"w" and "sh"/"h" start equal.
  for (const char* k : {"sw", "w"}) ayarlar[k] = w;
  for (const char* k : {"sh", "h"}) ayarlar[k] = h;
  // `operator[]` creates "order" as null when the table set none, and `push_back` turns null into
  // an array. Three pages give [1,2,3], or are appended after any array the table seeded. With
  // zero pages the loop adds nothing, so "order" keeps the table default or stays null.
  json& sira = ayarlar["order"];
  for (int i = 1; i <= sayfaSayisi; ++i) sira.push_back(i);
  return ayarlar;
}

json kaynaktan_ayarlar(const json& kaynak) {
  // When "boxesMm" is missing or not an object, `kutular` is null, so the next test falls back to
  // "firstPageMm".
  const json& kutular = kaynak.contains("boxesMm") && kaynak["boxesMm"].is_object() ? kaynak["boxesMm"] : json();
  const json& boyut =
      kutular.is_object() && kutular.contains("media") ? kutular["media"] : kaynak.value("firstPageMm", json::object());
  // Size precedence is boxesMm.media, then firstPageMm, then 210 × 297 when neither holds numbers.
  // It is rounded to 3 decimals; for example 210.0004 becomes 210.
  double w = common::ondalik_yuvarla(sayi_ya_da(boyut, "width", 210), 3);
  double h = common::ondalik_yuvarla(sayi_ya_da(boyut, "height", 297), 3);
  // A fractional page count truncates (12.9 gives 12); a missing one gives 0 pages and an empty
  // order.
  json ayarlar = defaultSettings(static_cast<int>(sayi_ya_da(kaynak, "pageCount", 0)), w, h);
  double tasma = sayi_ya_da(kaynak, "detectedBleed", 0);
  ayarlar["bleed"] = tasma;
  // "autoBleed" is on only when a positive bleed was detected; a missing "detectedBleed" gives
  // bleed 0 and autoBleed false.
  ayarlar["autoBleed"] = tasma > 0;
  return ayarlar;
}

json etiket_isi_ayarlari(const json& tercihler) {
  json t = readPreferences(tercihler);
  // Takes its size from the normalized preferences' "cokTabaka" width and height, with zero pages.
  json ayarlar = defaultSettings(0, t["cokTabaka"]["w"].get<double>(), t["cokTabaka"]["h"].get<double>());
  ayarlar["etiketIsi"] = true;
  return ayarlar;
}

void montaji_duzelt(json& ayarlar) {
  auto it = ayarlar.find("pattern");
  // Only an existing "pattern" key is touched, so an absent key stays absent. A non-string value
  // such as 5, or a name outside the pattern list, is replaced by "unique".
  if (it != ayarlar.end() && !(it->is_string() && montaj_oku(it->get<std::string>()))) *it = "unique";
}

// The stored keys overwrite the source defaults at top level only, so a stored nested object
// replaces the default one whole rather than merging with it. A stored value that is not an object
// is ignored.
json kayitli_ayarlari_ac(const json& kaynak, const json& saklanan) {
  json ayarlar = kaynaktan_ayarlar(kaynak);
  if (saklanan.is_object())
    for (auto it = saklanan.begin(); it != saklanan.end(); ++it) ayarlar[it.key()] = it.value();
  montaji_duzelt(ayarlar);
  // Runs last, so any "pageGeometries" in the stored record is replaced by the source's geometries
  // with the overrides applied.
  sayfa_geometrilerini_ekle(ayarlar, kaynak);
  return ayarlar;
}

// Override keys are 1-based page numbers as strings. For example, {"2": {"bleed": 3}} sets the
// bleed of geometry index 1. Only width, height, bleed and fit are copied from an override, and a
// source without "pageGeometries" yields an empty array.
void sayfa_geometrilerini_ekle(json& ayarlar, const json& kaynak) {
  json geometriler = kaynak.value("pageGeometries", json::array());
  const json& ustune = ayarlar.contains("pageOverrides") && ayarlar["pageOverrides"].is_object()
                           ? ayarlar["pageOverrides"]
                           : json::object();
  for (std::size_t i = 0; i < geometriler.size(); ++i) {
    auto it = ustune.find(std::to_string(i + 1));
    // An override is skipped when its page has no entry, the entry is not an object, or the source
    // geometry at that index is not an object.
    if (it == ustune.end() || !it->is_object() || !geometriler[i].is_object()) continue;
    for (const char* k : {"width", "height", "bleed", "fit"})
      if (it->contains(k)) geometriler[i][k] = (*it)[k];
  }
  ayarlar["pageGeometries"] = std::move(geometriler);
}

const json& secenek_etiketleri() {
  // Built on the first call and reused for the life of the program. Each entry holds "deger" (the
  // stored value) and "etiket" (its label); some entries also carry "kisa" or "aciklama".
  static const json tablo = [] {
    json t = {
        {"mode", json::array({{{"deger", "none"}, {"etiket", "Sayfa düzenlemesi yok"}, {"kisa", "Yok"}},
                              {{"deger", "single"}, {"etiket", "Sayfada tek"}, {"kisa", "Tek"}},
                              {{"deger", "multi"}, {"etiket", "Sayfada çok"}, {"kisa", "Çok"}},
                              {{"deger", "booklet"}, {"etiket", "Kitapçık"}, {"kisa", "Kitapçık"}},
                              {{"deger", "crossfold"}, {"etiket", "Fransız katlaması"}, {"kisa", "Fransız"}}})},
        {"pattern", json::array({{{"deger", "unique"}, {"etiket", "Benzersiz"}},
                                 {{"deger", "repeat"}, {"etiket", "Tekrar"}},
                                 {{"deger", "columns"}, {"etiket", "Sütuna göre tekrarla"}},
                                 {{"deger", "rows"}, {"etiket", "Satıra göre tekrarla"}},
                                 {{"deger", "mixed"}, {"etiket", "Karma tekrar"}},
                                 {{"deger", "cut"}, {"etiket", "Kes ve yığ"}},
                                 {{"deger", "cut-column"}, {"etiket", "Sütuna göre kes ve yığ"}},
                                 {{"deger", "cut-row"}, {"etiket", "Satıra göre kes ve yığ"}}})},
        {"position", json::array({{{"deger", "top-left"}, {"etiket", "Sol üst"}},
                                  {{"deger", "top"}, {"etiket", "Üst orta"}},
                                  {{"deger", "top-right"}, {"etiket", "Sağ üst"}},
                                  {{"deger", "left"}, {"etiket", "Sol orta"}},
                                  {{"deger", "center"}, {"etiket", "Ortalı"}},
                                  {{"deger", "right"}, {"etiket", "Sağ orta"}},
                                  {{"deger", "bottom-left"}, {"etiket", "Sol alt"}},
                                  {{"deger", "bottom"}, {"etiket", "Alt orta"}},
                                  {{"deger", "bottom-right"}, {"etiket", "Sağ alt"}}})},
        {"crop", json::array({{{"deger", "trim"}, {"etiket", "Kesim kutusu · TrimBox"}},
                              {{"deger", "crop"}, {"etiket", "Kırpma kutusu · CropBox"}},
                              {{"deger", "media"}, {"etiket", "Belge formatı · MediaBox"}},
                              {{"deger", "bleed"}, {"etiket", "Taşma kutusu · BleedBox"}},
                              {{"deger", "art"}, {"etiket", "Resim kutusu · ArtBox"}},
                              {{"deger", "custom"}, {"etiket", "Elle kırp"}}})},
        {"backFlip", json::array({{{"deger", "horizontal"}, {"etiket", "Açık · sol kenardan çevrilir"}},
                                  {{"deger", "vertical"}, {"etiket", "Açık · üst kenardan çevrilir"}}})},
        {"binding", json::array({{{"deger", "left"}, {"etiket", "Soldan cilt"}},
                                 {{"deger", "right"}, {"etiket", "Sağdan cilt"}}})},
        {"scale", json::array({{{"deger", "off"}, {"etiket", "Ölçekleme yok · %100"}},
                               {{"deger", "fit"}, {"etiket", "Sığdır · oran korunur"}},
                               {{"deger", "fill"}, {"etiket", "Doldur · taşan kırpılır"}},
                               {{"deger", "manual"}, {"etiket", "Elle · yüzde"}}})},
        {"contentRotation", json::array({{{"deger", 0}, {"etiket", "0°"}},
                                         {{"deger", 90}, {"etiket", "90°"}},
                                         {{"deger", 180}, {"etiket", "180°"}},
                                         {{"deger", 270}, {"etiket", "270°"}}})},
        {"mirror", json::array({{{"deger", "none"}, {"etiket", "Yok"}},
                                {{"deger", "horizontal"}, {"etiket", "Yatay"}},
                                {{"deger", "vertical"}, {"etiket", "Dikey"}}})},
        {"spineAnchor", json::array({{{"deger", "center"}, {"etiket", "Ortalı"}},
                                     {{"deger", "left"}, {"etiket", "Soldan · arka kapak eni"}},
                                     {{"deger", "right"}, {"etiket", "Sağdan · ön kapak eni"}}})},
        {"spineColor", json::array({{{"deger", "red"}, {"etiket", "Kırmızı · M %100 + Y %100"}},
                                    {{"deger", "black"}, {"etiket", "Siyah · K %100"}}})},
        {"hingeColor", json::array({{{"deger", "cyan"}, {"etiket", "Mavi · C %100"}},
                                    {{"deger", "magenta"}, {"etiket", "Magenta · M %100"}},
                                    {{"deger", "black"}, {"etiket", "Siyah · K %100"}}})},
        {"spineEdges", json::array({{{"deger", "both"}, {"etiket", "Üst ve alt"}},
                                    {{"deger", "top"}, {"etiket", "Yalnız üst"}},
                                    {{"deger", "bottom"}, {"etiket", "Yalnız alt"}}})},
        {"signature", json::array({{{"deger", 0}, {"etiket", "Tüm sayfalar"}},
                                   {{"deger", 4}, {"etiket", "4 sayfa"}},
                                   {{"deger", 8}, {"etiket", "8 sayfa"}},
                                   {{"deger", 16}, {"etiket", "16 sayfa"}},
                                   {{"deger", 32}, {"etiket", "32 sayfa"}}})},
        // Marks: brochure folds, the slug's turn and faces, the CMYK strip's edge.
        {"brosurTur",
         json::array(
             {{{"deger", "ikili"}, {"etiket", "İkili (4 sayfa)"}, {"aciklama", "Ortadan bir katlama."}},
              {{"deger", "sargi"},
               {"etiket", "Üçlü sargı (6 sayfa)"},
               {"aciklama", "Mektup katlama: bir panel içe katlanır, o panel kısa."}},
              {{"deger", "z"}, {"etiket", "Z katlama (6 sayfa)"}, {"aciklama", "Akordeon: üç eşit panel, zikzak."}},
              {{"deger", "kapi"},
               {"etiket", "Kapı (6 sayfa)"},
               {"aciklama", "İki kanat ortada buluşur; kanatlar kısa."}},
              {{"deger", "akordeon4"},
               {"etiket", "Dörtlü akordeon (8 sayfa)"},
               {"aciklama", "Dört eşit panel, zikzak."}},
              {{"deger", "pencere"},
               {"etiket", "Kapalı kapı (8 sayfa)"},
               {"aciklama", "Kanat · orta · orta · kanat; kanatlar kısa."}}})},
        {"brosurYon", json::array({{{"deger", "dikey"}, {"etiket", "Paneller yan yana (dikey katlama)"}},
                                   {{"deger", "yatay"}, {"etiket", "Paneller alt alta"}}})},
        {"slugRotation", json::array({{{"deger", 0}, {"etiket", "Yatay"}},
                                      {{"deger", 90}, {"etiket", "Saat yönü 90°"}},
                                      {{"deger", 180}, {"etiket", "Ters"}},
                                      {{"deger", 270}, {"etiket", "Saat tersi 90°"}}})},
        {"slugFaces", json::array({{{"deger", "all"}, {"etiket", "Ön ve arka"}},
                                   {{"deger", "front"}, {"etiket", "Yalnız ön yüz"}},
                                   {{"deger", "back"}, {"etiket", "Yalnız arka yüz"}}})},
        {"stripLength",
         json::array({{{"deger", "long"}, {"etiket", "Uzun kenar"}}, {{"deger", "short"}, {"etiket", "Kısa kenar"}}})},
    };
    // The slug's placeholders: the key in braces and the hint of its insert button.
    json& anahtarlar = t["kunyeAnahtari"] = json::array();
    // Each slug key becomes a placeholder wrapped in braces, so a key named X is offered as "{X}"
    // with its hint as the label.
    for (const auto& k : kKunyeAnahtarlari)
      anahtarlar.push_back({{"deger", "{" + std::string(k.ad) + "}"}, {"etiket", std::string(k.ipucu)}});
    return t;
  }();
  return tablo;
}

}  // namespace kolvex::imposition
