// Bleed in the settings panel: the bleed taken from the source ("PDF'deki mevcut taşmayı
// kullan") and automatic bleed generation (`otoTasma`), with their patches and texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/uzunluk.h"
#include "imposition/ayarlar.h"

namespace kolvex::imposition {

// Without automatic bleed: the switch and the hints under "Kullanılacak mevcut taşma".
struct KaynakTasmasi {
  json acYamasi;                      // switching on: the detected bleed (3 when none) and `autoBleed`
  json kapatYamasi;                   // switching off: bleed 0
  std::vector<std::string> ipuclari;  // shown while the switch is on
};
KaynakTasmasi kaynak_tasmasi(const json& kaynak, common::Birim birim);

// Automatic bleed: offered when the mode is not "none" and it is on already or the source's bleed
// falls short of the wanted one.
struct OtoTasmaSecenegi {
  std::string deger, etiket, baslik;
  json yama;
};
struct OtoTasmaOnerisi {
  std::string baslik;  // "PDF’te … taşma var — eksiğini üret" or "Taşma yok — otomatik üret"
  std::string secili;  // "aynala", "uzat" or "kapali"
  std::vector<OtoTasmaSecenegi> secenekler;
  std::string ipucu;
};
std::optional<OtoTasmaOnerisi> oto_tasma(const json& ayarlar, const json& kaynak, common::Birim birim);

// A grid label job whose PDF has no bleed and whose automatic bleed was never chosen: the proposal
// "Taşma yok: otomatik üret?" with its choices (mirror, stretch, or "Hayır", which says off).
struct EtiketTasmaOnerisi {
  std::string baslik, metin;
  std::vector<OtoTasmaSecenegi> secenekler;
};
std::optional<EtiketTasmaOnerisi> etiket_tasma_onerisi(const json& ayarlar, const json& kaynak, common::Birim birim);

}  // namespace kolvex::imposition
