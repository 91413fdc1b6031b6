// The preferences record as the program keeps it: one stored "kolvex-preferences" entry, normalised
// (imposition/tercihler.h) on every read and before every write, so the stored value never holds a
// key or a value the rules do not allow.
#pragma once

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

inline constexpr const char* kTercihAnahtari = "kolvex-preferences";
inline constexpr const char* kAyarKaydedilemedi = "Ayar kaydedilemedi: bilgisayarın depolama alanı kapalı ya da dolu.";

// The normalised record; an unreadable entry gives the defaults.
json readPreferences(Kutuphane& k);
// The record normalised and written; the written record is answered.
common::Sonuc<json> savePreferences(Kutuphane& k, const json& tercihler);
// The changed keys laid over the stored record, then saved. Reading and writing run under one lock,
// so two changes at once never lose one another.
common::Sonuc<json> changePreferences(Kutuphane& k, const json& degisen);

}  // namespace kolvex::workspace
