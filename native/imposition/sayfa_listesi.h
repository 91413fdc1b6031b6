// Editing the page list beside the preview. Every operation rewrites `order` together with the maps
// keyed by page position ("page:{N}" rotations, `quantities`, `copyOverrides`), so each setting
// stays with its page. In a duplex job without fixed faces the pages pair up as cards (front, back)
// and the card operations move them two by two.
#pragma once

#include <set>

#include "imposition/yama.h"

namespace kolvex::imposition {

// Whether the page list of these settings is edited card by card.
bool kart_duzeni(const json& ayarlar);

YamaSonucu sayfa_tasi(const json& ayarlar, int nereden, int nereye);
YamaSonucu kart_tasi(const json& ayarlar, int nereden, int nereye);
// A blank page above or below position `konum`; in card mode a blank card at that card's boundary.
YamaSonucu bos_sayfa_ekle(const json& ayarlar, int konum, bool alta);
YamaSonucu sayfa_cogalt(const json& ayarlar, int konum);
YamaSonucu kart_cogalt(const json& ayarlar, int kart);
// Positions (or, in card mode, cards) deleted; refused when it would leave no page.
YamaSonucu sayfalari_sil(const json& ayarlar, const std::set<int>& konumlar);
YamaSonucu kartlari_sil(const json& ayarlar, const std::set<int>& kartlar);
// Source pages `ilk` … `ilk + adet − 1` appended (a PDF added to the job).
YamaSonucu sayfa_ekle(const json& ayarlar, int ilk, int adet);

// Quantities ("adet"), one per entry of the list: a position, or in card mode the card's front
// position. Fixed front and back pages have none. A quantity of 1 is stored as no key.
inline constexpr const char* kHepsiSifir = "En az bir sayfa basılmalı; hepsinin adedi 0 olamaz.";
inline constexpr int kEnCokAdet = 100000;
inline constexpr int kAcilacakEnCok = 2000;  // "Adedi listeye aç" is offered up to this many entries
// One entry's quantity: floored and capped; 0 refused when every other entry is already 0. A
// quantity above 1 on a "multi" "repeat" job of one design switches it to "unique" in the same change.
YamaSonucu adet_ayarla(const json& ayarlar, int konum, double deger, common::Birim birim = common::Birim::mm);
// "Hepsine": the typed text (points as thousands separators, a decimal comma) floored and given to
// every entry; text that is no number changes nothing.
YamaSonucu hepsine(const json& ayarlar, std::string_view metin, common::Birim birim = common::Birim::mm);
// "Adedi listeye aç": the page list replaced by its quantity-expanded list without quantities,
// when that differs and has at most kAcilacakEnCok entries.
YamaSonucu adedi_listeye_ac(const json& ayarlar);

}  // namespace kolvex::imposition
