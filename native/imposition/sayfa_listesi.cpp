#include "imposition/sayfa_listesi.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sayi.h"
#include "imposition/ayar.h"
#include "imposition/duzen.h"

namespace kolvex::imposition {

namespace {

// Where a new position comes from: an old position, or nothing for a new blank. A copy takes its
// original's override and rotation but not its quantity.
struct Kaynak {
  int eski = -1;
  bool kopya = false;
};

json liste(const json& ayarlar) {
  auto it = ayarlar.find("order");
  return it != ayarlar.end() && it->is_array() ? *it : json::array();
}

// The position a key of a per-position map names ("page:{N}" or "{N}" after `onek`), if it is one.
std::optional<int> konum_oku(const std::string& anahtar, std::string_view onek) {
  if (!anahtar.starts_with(onek) || anahtar.size() == onek.size()) return std::nullopt;
  std::string_view sayi = std::string_view(anahtar).substr(onek.size());
  if (!std::all_of(sayi.begin(), sayi.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoi(std::string(sayi));
}

YamaSonucu yeniden_diz(const json& ayarlar, const std::vector<Kaynak>& yeni,
                       std::vector<std::string> bildirimler = {}) {
  json sira = liste(ayarlar);
  json a = ayarlar;
  json yeniSira = json::array();
  for (const auto& k : yeni) yeniSira.push_back(k.eski >= 0 ? sira[k.eski] : json(nullptr));
  a["order"] = yeniSira;

  auto tasi = [&](const char* anahtar, std::string_view onek, bool kopyaya) {
    auto it = ayarlar.find(anahtar);
    if (it == ayarlar.end() || !it->is_object()) return;
    json cikti = json::object();
    for (auto e = it->begin(); e != it->end(); ++e)
      if (!konum_oku(e.key(), onek)) cikti[e.key()] = e.value();  // keys of other kinds stay
    for (std::size_t p = 0; p < yeni.size(); ++p) {
      if (yeni[p].eski < 0 || (yeni[p].kopya && !kopyaya)) continue;
      auto e = it->find(std::string(onek) + std::to_string(yeni[p].eski));
      if (e != it->end()) cikti[std::string(onek) + std::to_string(p)] = *e;
    }
    a[anahtar] = cikti;
  };
  tasi("rotations", "page:", true);
  tasi("quantities", "", false);
  tasi("copyOverrides", "", true);
  if (a.contains("frontPage") && a["frontPage"].is_number())
    a["frontPage"] = std::clamp<double>(a["frontPage"].get<double>(), 1, std::max<double>(1, yeniSira.size()));
  return {std::move(a), true, std::move(bildirimler)};
}

std::vector<Kaynak> ayni(int n) {
  std::vector<Kaynak> k(n);
  for (int i = 0; i < n; ++i) k[i].eski = i;
  return k;
}

int boy(const json& ayarlar) { return static_cast<int>(liste(ayarlar).size()); }

// The positions that show a quantity box: card fronts in card mode, else every position but those
// of the fixed front and back pages.
std::vector<int> adet_girdileri(const Ayar& a) {
  const int n = static_cast<int>(a.order.size());
  const bool kart = kartli(a);
  const SabitYuzler sy = sabit_yuzler(a);
  std::vector<int> g;
  for (int i = 0; i < n; i += kart ? 2 : 1) {
    bool sabit =
        a.order[i] != 0 && ((sy.on >= 0 && a.order[i] == sy.onSayfa) || (sy.arka >= 0 && a.order[i] == sy.arkaSayfa));
    if (!sabit) g.push_back(i);
  }
  return g;
}

// The quantity `deger` (floored) given to the entries `hedef`: below 1 they print none, refused
// when no other entry would print; 1 is stored as no key; the rest capped.
YamaSonucu adetleri_yaz(const json& ayarlar, const Ayar& a, const std::vector<int>& hedef, double deger,
                        common::Birim birim) {
  const double q = std::floor(deger);
  json adetler =
      ayarlar.contains("quantities") && ayarlar["quantities"].is_object() ? ayarlar["quantities"] : json::object();
  if (q < 1) {
    bool baskasiBasilir = false;
    for (int i : adet_girdileri(a))
      if (std::find(hedef.begin(), hedef.end(), i) == hedef.end() && adet(a, i) > 0) baskasiBasilir = true;
    if (!baskasiBasilir) return {ayarlar, false, {kHepsiSifir}};
  }
  for (int i : hedef) {
    if (q == 1) {
      adetler.erase(std::to_string(i));
    } else {
      adetler[std::to_string(i)] = q < 1 ? 0 : static_cast<int>(std::min<double>(q, kEnCokAdet));
    }
  }
  json yama = {{"quantities", std::move(adetler)}};
  // One design on a repeating sheet would print a whole sheet of it; asking for a count means
  // the sheets should fill with copies instead.
  const int n = static_cast<int>(a.order.size());
  if (q > 1 && a.mode == Kip::multi && a.pattern == Montaj::repeat && (n == 1 || (kartli(a) && n <= 2)))
    yama["pattern"] = "unique";
  return applySettingsPatch(ayarlar, yama, birim);
}

// Sizes are kept to three decimals; two that differ by less than this are the same.
constexpr double kAyniOlcu = 0.01;

bool olcusu(const SayfaGeometrisi& g, double w, double h) {
  return std::abs(g.width - w) < kAyniOlcu && std::abs(g.height - h) < kAyniOlcu;
}

// What deleting `silinen` from `once` (leaving `sonra`) changes besides the list: a fixed front or
// back page no longer in the list is switched off; when the deleted pages took the last ones of
// the current art size with them and the pages left share one size, trim and art size become it
// (a job whose odd-sized cover was deleted is laid out at the size of its inner pages).
json silinenlerin_ardindan(const Ayar& once, const Ayar& sonra, const std::set<int>& silinen) {
  json yama = json::object();
  auto listede = [&](int sayfa) {
    return std::find(sonra.order.begin(), sonra.order.end(), sayfa) != sonra.order.end();
  };
  if (once.fixedFront >= 1 && !listede(once.fixedFront)) yama["fixedFront"] = 0;
  if (once.fixedBack >= 1 && !listede(once.fixedBack)) yama["fixedBack"] = 0;

  const double w = once.artGen(), h = once.artYuk();
  bool silinendeVardi = false;
  for (int i : silinen)
    if (auto g = pageGeometry(once, i); g && !g->bos && olcusu(*g, w, h)) silinendeVardi = true;
  if (!silinendeVardi) return yama;
  std::optional<SayfaGeometrisi> ortak;
  for (int i = 0; i < static_cast<int>(sonra.order.size()); ++i) {
    auto g = pageGeometry(sonra, i);
    if (!g || g->bos) continue;
    if (olcusu(*g, w, h)) return yama;  // a page of the art size is left
    if (!ortak)
      ortak = g;
    else if (!olcusu(*g, ortak->width, ortak->height))
      return yama;
  }
  if (ortak) yama.update({{"w", ortak->width}, {"h", ortak->height}, {"artW", ortak->width}, {"artH", ortak->height}});
  return yama;
}

}  // namespace

bool kart_duzeni(const json& ayarlar) { return kartli(ayar_oku(ayarlar)); }

YamaSonucu sayfa_tasi(const json& ayarlar, int nereden, int nereye) {
  int n = boy(ayarlar);
  if (nereden < 0 || nereden >= n || nereye < 0 || nereye >= n || nereden == nereye) return {ayarlar, false, {}};
  auto k = ayni(n);
  Kaynak tasinan = k[nereden];
  k.erase(k.begin() + nereden);
  k.insert(k.begin() + nereye, tasinan);
  return yeniden_diz(ayarlar, k);
}

YamaSonucu kart_tasi(const json& ayarlar, int nereden, int nereye) {
  int n = boy(ayarlar), kartlar = (n + 1) / 2;
  if (nereden < 0 || nereden >= kartlar || nereye < 0 || nereye >= kartlar || nereden == nereye)
    return {ayarlar, false, {}};
  auto k = ayni(n);
  if (n % 2) k.push_back({});  // a lone last page gets a blank back while it travels
  std::vector<Kaynak> kart(k.begin() + 2 * nereden, k.begin() + 2 * nereden + 2);
  k.erase(k.begin() + 2 * nereden, k.begin() + 2 * nereden + 2);
  k.insert(k.begin() + 2 * nereye, kart.begin(), kart.end());
  // Trailing blanks (the padding, or a blank back that ended up last) are removed.
  const json sira = liste(ayarlar);
  auto bos = [&](const Kaynak& x) { return x.eski < 0 || sira[x.eski].is_null(); };
  while (k.size() > 1 && bos(k.back())) k.pop_back();
  return yeniden_diz(ayarlar, k);
}

YamaSonucu bos_sayfa_ekle(const json& ayarlar, int konum, bool alta) {
  int n = boy(ayarlar);
  if (konum < 0 || konum >= n) return {ayarlar, false, {}};
  auto k = ayni(n);
  if (kart_duzeni(ayarlar)) {
    int bas = konum / 2 * 2;
    int yer = alta ? std::min(n, bas + 2) : bas;
    if (alta && n % 2 && yer == n) k.push_back({}), ++yer;  // close the lone last card first
    k.insert(k.begin() + yer, 2, Kaynak{});
  } else {
    k.insert(k.begin() + konum + (alta ? 1 : 0), Kaynak{});
  }
  return yeniden_diz(ayarlar, k);
}

YamaSonucu sayfa_cogalt(const json& ayarlar, int konum) {
  int n = boy(ayarlar);
  if (konum < 0 || konum >= n) return {ayarlar, false, {}};
  auto k = ayni(n);
  k.insert(k.begin() + konum + 1, Kaynak{konum, true});
  std::string no = std::to_string(konum + 1), sonraki = std::to_string(konum + 2);
  return yeniden_diz(ayarlar, k,
                     {"Sayfa " + no + " çoğaltıldı; kopya hemen altında (sayfa " + sonraki +
                      "). Ebadını sağdan ayrı ayarlayabilirsin."});
}

YamaSonucu kart_cogalt(const json& ayarlar, int kart) {
  int n = boy(ayarlar);
  if (kart < 0 || 2 * kart >= n) return {ayarlar, false, {}};
  auto k = ayni(n);
  if (n % 2) k.push_back({});
  Kaynak on{2 * kart, true}, arka{k[2 * kart + 1].eski, k[2 * kart + 1].eski >= 0};
  k.insert(k.begin() + 2 * kart + 2, {on, arka});
  while (k.back().eski < 0) k.pop_back();  // the padding of a lone last card, if it ended last
  return yeniden_diz(ayarlar, k,
                     {"Kart " + std::to_string(kart + 1) + " (ön + arka) çoğaltıldı; kopya hemen altında."});
}

YamaSonucu sayfalari_sil(const json& ayarlar, const std::set<int>& konumlar) {
  int n = boy(ayarlar);
  std::vector<Kaynak> k;
  for (int i = 0; i < n; ++i)
    if (!konumlar.count(i)) k.push_back({i, false});
  if (k.empty() || static_cast<int>(k.size()) == n) return {ayarlar, false, {}};
  YamaSonucu s = yeniden_diz(ayarlar, k);
  json yama = silinenlerin_ardindan(ayar_oku(ayarlar), ayar_oku(s.ayarlar), konumlar);
  return yama.empty() ? s : applySettingsPatch(s.ayarlar, yama);
}

YamaSonucu kartlari_sil(const json& ayarlar, const std::set<int>& kartlar) {
  std::set<int> konumlar;
  for (int c : kartlar) konumlar.insert(2 * c), konumlar.insert(2 * c + 1);
  return sayfalari_sil(ayarlar, konumlar);
}

YamaSonucu sayfa_ekle(const json& ayarlar, int ilk, int adet) {
  if (ilk < 1 || adet < 1) return {ayarlar, false, {}};
  int n = boy(ayarlar);
  json a = ayarlar;
  json sira = liste(ayarlar);
  if (kart_duzeni(ayarlar) && n % 2) sira.push_back(nullptr);
  for (int i = 0; i < adet; ++i) sira.push_back(ilk + i);
  a["order"] = sira;
  return {std::move(a), true, {}};
}

YamaSonucu adet_ayarla(const json& ayarlar, int konum, double deger, common::Birim birim) {
  const Ayar a = ayar_oku(ayarlar);
  const auto girdiler = adet_girdileri(a);
  if (!std::isfinite(deger) || std::find(girdiler.begin(), girdiler.end(), konum) == girdiler.end())
    return {ayarlar, false, {}};
  return adetleri_yaz(ayarlar, a, {konum}, deger, birim);
}

YamaSonucu hepsine(const json& ayarlar, std::string_view metin, common::Birim birim) {
  std::string sayi;
  for (char c : metin)
    if (c != '.') sayi += c == ',' ? '.' : c;
  double deger = 0;
  if (!common::sayi_oku(sayi, deger)) return {ayarlar, false, {}};
  const Ayar a = ayar_oku(ayarlar);
  return adetleri_yaz(ayarlar, a, adet_girdileri(a), deger, birim);
}

YamaSonucu adedi_listeye_ac(const json& ayarlar) {
  auto acilan = expandQuantities(ayar_oku(ayarlar));
  if (!acilan) return {ayarlar, false, {}};
  std::vector<Kaynak> k;
  for (int eski : *acilan) k.push_back({eski, true});      // every copy keeps its page's rotation and override
  while (k.size() > 1 && k.back().eski < 0) k.pop_back();  // a lone last card's blank partner
  if (static_cast<int>(k.size()) > kAcilacakEnCok) return {ayarlar, false, {}};
  auto sonuc = yeniden_diz(
      ayarlar, k,
      {common::tr_tamsayi(static_cast<long long>(k.size())) + " sayfa listeye açıldı. Shift ile aralık seç."});
  sonuc.ayarlar["quantities"] = json::object();
  return sonuc;
}

}  // namespace kolvex::imposition
