/*
 * Reads an edit request into a DuzenIslemi and applies it to a job's settings. DuzenIslemi::oku
 * chooses the kind from the "tur" name and reads only that kind's fields. Anything unknown or
 * malformed throws ArgumanHatasi. islemi_uygula later switches on the kind and passes the stored
 * fields to imposition, labels, vdp or workspace functions. Each result is a YamaSonucu with the
 * settings, whether they changed, and messages.
 */
#include "app/duzen_islemi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "imposition/ayar.h"
#include "imposition/ayarlar.h"
#include "imposition/dogrulama.h"
#include "imposition/sayfa_listesi.h"
#include "imposition/sigdirma.h"
#include "labels/etiket_dizimi.h"
#include "workspace/sablonlar.h"

namespace kolvex::app {

using nlohmann::json;

namespace {

// The names accepted in "tur"; the lookup in oku is a linear search.
constexpr std::array<std::pair<std::string_view, IslemTuru>, 10> kTurler = {{
    {"yama", IslemTuru::yama},
    {"kip", IslemTuru::kip},
    {"is_tipi", IslemTuru::is_tipi},
    {"is_yonu", IslemTuru::is_yonu},
    {"sayfa_listesi", IslemTuru::sayfa_listesi},
    {"adet", IslemTuru::adet},
    {"hepsine", IslemTuru::hepsine},
    {"adedi_ac", IslemTuru::adedi_ac},
    {"vdp_tablo", IslemTuru::vdp_tablo},
    {"temiz", IslemTuru::temiz},
}};

// The table edits the page sends; an import arrives with its file (`veri_ice_aktar`), never here.
constexpr std::array<std::pair<std::string_view, vdp::TabloIslemTuru>, 7> kTabloIslemleri = {{
    {"temizle", vdp::TabloIslemTuru::temizle},
    {"sutun_ekle", vdp::TabloIslemTuru::sutun_ekle},
    {"sutun_sil", vdp::TabloIslemTuru::sutun_sil},
    {"satir_ekle", vdp::TabloIslemTuru::satir_ekle},
    {"satir_sil", vdp::TabloIslemTuru::satir_sil},
    {"hucre", vdp::TabloIslemTuru::hucre},
    {"degistir", vdp::TabloIslemTuru::degistir},
}};

int tam(const Argumanlar& a, const char* ad) {
  auto v = a.sayi_secimli(ad);
  if (!v || std::floor(*v) != *v || std::fabs(*v) > 1e9)
    throw ArgumanHatasi(std::string("field `") + ad + "`: expected an integer");
  return static_cast<int>(*v);
}

// The "kart_" operations take the same fields as their page counterparts.
void sayfa_listesi_oku(const Argumanlar& a, DuzenIslemi& s) {
  s.ad = a.metin("islem");
  if (s.ad == "tasi" || s.ad == "kart_tasi") {
    s.nereden = tam(a, "nereden");
    s.nereye = tam(a, "nereye");
  } else if (s.ad == "bos_ekle") {
    s.konum = tam(a, "konum");
    s.alta = a.mantik_secimli("alta").value_or(false);
  } else if (s.ad == "cogalt" || s.ad == "kart_cogalt") {
    s.konum = tam(a, "konum");
  } else if (s.ad == "sil" || s.ad == "kart_sil") {
    // Each position is truncated to int; duplicates collapse in the set.
    for (double k : a.sayilar("konumlar")) s.konumlar.insert(static_cast<int>(k));
  } else if (s.ad == "ekle") {
    s.ilk = tam(a, "ilk");
    s.adet = tam(a, "adet");
  } else {
    // Unknown names are rejected here, which lets sayfa_listesi_uygula treat any other name as
    // "ekle".
    throw ArgumanHatasi("field `islem`: unknown operation");
  }
}

void tablo_islemi_oku(const Argumanlar& a, DuzenIslemi& s) {
  const std::string ad = a.metin("islem");
  auto it = std::find_if(kTabloIslemleri.begin(), kTabloIslemleri.end(), [&](const auto& t) { return t.first == ad; });
  if (it == kTabloIslemleri.end()) throw ArgumanHatasi("field `islem`: unknown table edit");
  vdp::TabloIslemi& t = s.tablo;
  t.tur = it->second;
  using enum vdp::TabloIslemTuru;
  if (t.tur == sutun_ekle || t.tur == sutun_sil || t.tur == hucre || t.tur == degistir) t.ad = a.metin("ad");
  if (t.tur == hucre || t.tur == degistir) t.deger = a.metin("deger");
  // Only the row edits and "hucre" read "satir".
  if (t.tur == satir_ekle || t.tur == satir_sil || t.tur == hucre) {
    int satir = tam(a, "satir");
    // Checked before the cast to size_t, where -1 would become a huge row.
    if (satir < 0) throw ArgumanHatasi("field `satir`: expected a row from 0");
    t.satir = static_cast<std::size_t>(satir);
  }
}

imposition::YamaSonucu sayfa_listesi_uygula(const json& s, const DuzenIslemi& i) {
  if (i.ad == "tasi") return imposition::sayfa_tasi(s, i.nereden, i.nereye);
  if (i.ad == "kart_tasi") return imposition::kart_tasi(s, i.nereden, i.nereye);
  if (i.ad == "bos_ekle") return imposition::bos_sayfa_ekle(s, i.konum, i.alta);
  if (i.ad == "cogalt") return imposition::sayfa_cogalt(s, i.konum);
  if (i.ad == "kart_cogalt") return imposition::kart_cogalt(s, i.konum);
  if (i.ad == "sil") return imposition::sayfalari_sil(s, i.konumlar);
  if (i.ad == "kart_sil") return imposition::kartlari_sil(s, i.konumlar);
  // Only "ekle" gets here, because oku rejected every other name.
  return imposition::sayfa_ekle(s, i.ilk, i.adet);
}

// "İşin yönü": rotation 0 or 90 with the grid that fits it; no direction turns the job a quarter.
imposition::YamaSonucu is_yonu_uygula(const json& ayarlar, std::optional<int> yon, common::Birim birim) {
  json yama;
  // Without a direction the job is turned a quarter. With one, the settings are validated first
  // and the first message is returned with the settings unchanged.
  if (!yon) {
    yama = imposition::cevir_yamasi(ayarlar);
  } else {
    if (auto m = imposition::validateSettings(ayarlar, birim); !m.empty()) return {ayarlar, false, {m.front()}};
    yama = imposition::yon_yamasi(imposition::ayar_oku(ayarlar), *yon);
  }
  return imposition::applySettingsPatch(ayarlar, yama, birim);
}

// "Temiz ayar": the job as newly added, one step that "Geri al" takes back.
imposition::YamaSonucu temiz_ayar(const json& ayarlar, const IslemOrtami& o) {
  json temiz = workspace::cleanSettings(ayarlar, o.kaynak);
  // If the clean settings do not validate, the original settings come back with the change flag
  // false.
  if (auto m = imposition::validateSettings(temiz, o.birim); !m.empty()) return {ayarlar, false, {m.front()}};
  return {std::move(temiz), true, {workspace::kTemizAyaraDonuldu}};
}

}  // namespace

DuzenIslemi DuzenIslemi::oku(const Argumanlar& a, IslemTuru tur) {
  DuzenIslemi s;
  s.tur = tur;
  switch (tur) {
    // The pointer refers to the object a.nesne returns, so it stays valid only while that object
    // does.
    case IslemTuru::yama: s.yama = &a.nesne("yama"); break;
    case IslemTuru::kip:
      s.ad = a.metin("kip");
      // The mode name must be one that kip_oku knows. "ek" is optional, and a null pointer later
      // becomes an empty object.
      if (!imposition::kip_oku(s.ad)) throw ArgumanHatasi("field `kip`: expected a layout mode");
      s.yama = a.nesne_secimli("ek");
      break;
    case IslemTuru::is_tipi: s.ad = a.metin("tip"); break;
    case IslemTuru::is_yonu:
      // "yon" is optional, but when present it must be exactly 0 or 90.
      if (auto y = a.sayi_secimli("yon")) {
        if (*y != 0 && *y != 90) throw ArgumanHatasi("field `yon`: expected 0 or 90");
        s.yon = static_cast<int>(*y);
      }
      break;
    case IslemTuru::sayfa_listesi: sayfa_listesi_oku(a, s); break;
    case IslemTuru::adet:
      s.konum = tam(a, "konum");
      // The position must be an integer, but the quantity may have a fraction.
      s.deger = a.sayi("deger");
      break;
    case IslemTuru::hepsine: s.ad = a.metin("metin"); break;
    case IslemTuru::adedi_ac:
    case IslemTuru::temiz: break;
    case IslemTuru::vdp_tablo: tablo_islemi_oku(a, s); break;
  }
  return s;
}

DuzenIslemi DuzenIslemi::oku(const Argumanlar& a) {
  const std::string tur = a.metin("tur");
  // Unknown names throw, so islemi_uygula never sees an unread kind.
  for (const auto& [ad, t] : kTurler)
    if (ad == tur) return oku(a, t);
  throw ArgumanHatasi("field `tur`: unknown edit");
}

imposition::YamaSonucu islemi_uygula(const json& ayarlar, const DuzenIslemi& i, const IslemOrtami& o) {
  switch (i.tur) {
    case IslemTuru::yama: return imposition::applySettingsPatch(ayarlar, *i.yama, o.birim);
    case IslemTuru::kip:
      return imposition::switchLayoutMode(ayarlar, i.ad, i.yama ? *i.yama : json::object(), o.tercihler, o.kaynak,
                                          o.birim);
    case IslemTuru::is_tipi:
      // The label layout handles the job type only when "etiketIsi" is true; a missing key counts
      // as false.
      if (ayarlar.value("etiketIsi", json(false)) == json(true))
        return labels::etiket_dizimi_sec(ayarlar, i.ad, o.tercihler, o.kaynak, o.birim);
      return imposition::is_tipi_sec(ayarlar, i.ad, o.tercihler, o.kaynak, o.birim);
    case IslemTuru::is_yonu: return is_yonu_uygula(ayarlar, i.yon, o.birim);
    case IslemTuru::sayfa_listesi: return sayfa_listesi_uygula(ayarlar, i);
    case IslemTuru::adet: return imposition::adet_ayarla(ayarlar, i.konum, i.deger, o.birim);
    case IslemTuru::hepsine: return imposition::hepsine(ayarlar, i.ad, o.birim);
    case IslemTuru::adedi_ac: return imposition::adedi_listeye_ac(ayarlar);
    case IslemTuru::vdp_tablo: return vdp::tablo_islemi(ayarlar, i.tablo, o.birim);
    case IslemTuru::temiz: return temiz_ayar(ayarlar, o);
  }
  // Reached only by a value outside the enumerators; the settings come back unchanged.
  return {ayarlar, false, {}};
}

}  // namespace kolvex::app
