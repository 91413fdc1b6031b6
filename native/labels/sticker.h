// The records a label job keeps in its settings: which pages came from images (`stickerKaynaklar`),
// the per-image copies and angles for nesting (`stickerOgeler`), and the sticker settings
// (`sticker`). Each is read through its normaliser, so a stored record of any shape gives values
// in range.
#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kolvex::labels {

// The image source record of one page: display name, pixels after the orientation, and the flag
// of an assumed resolution (present only when true).
nlohmann::json resim_kaynagi(std::string_view ad, std::uint32_t genislik, std::uint32_t yukseklik, bool dpiTahmini);

// The sticker settings with every field in its range, missing and non-finite values at their
// defaults.
nlohmann::json sticker_normalle(const nlohmann::json& sticker);

// One per-image record: `adet` a whole number 0 … 100000, `aci` degrees in [0, 360); anything else
// is left out. An empty record is null.
nlohmann::json sticker_ogesi_normalle(const nlohmann::json& oge);

// The map of per-image records by page number (decimal, from 1): invalid keys and empty records
// go.
nlohmann::json sticker_ogeleri_normalle(const nlohmann::json& ogeler);

// `eski` with the records of `yeni` laid over it: the map of image source records only grows.
nlohmann::json kaynaklari_birlestir(const nlohmann::json& eski, const nlohmann::json& yeni);

}  // namespace kolvex::labels
