// Editing the page list beside the preview. Every operation rewrites `order` together with the maps
// keyed by page position ("page:{N}" rotations, `quantities`, `copyOverrides`), so each setting
// stays with its page. In a duplex job without fixed faces the pages pair up as cards (front, back)
// and the card operations move them two by two.
#pragma once

#include <set>

#include "imposition/yama.h"

namespace kolvex::dizgi {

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

}  // namespace kolvex::dizgi
