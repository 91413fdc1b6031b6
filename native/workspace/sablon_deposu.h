// The stored layout templates: one "kolvex-templates" entry holding the list of {ad, sablon} in the
// user's order. Every template is reduced (templateFromSettings) when stored and its pattern made
// valid when read. A name is unique in Turkish lower case.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "common/uzunluk.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

inline constexpr const char* kSablonAnahtari = "kolvex-templates";
inline constexpr const char* kSablonKaydedilemedi =
    "Şablon kaydedilemedi: bilgisayarda şablonlar için yer kalmadı. Kullanmadığın şablonları silip yeniden dene.";
inline constexpr const char* kSablonAdiBos = "Şablon adı boş olamaz.";
inline constexpr const char* kSablonAdiVar = "Bu adda başka bir şablon var.";
inline constexpr const char* kSablonYok = "Şablon bulunamadı.";
inline constexpr const char* kGecersizSablon = "Şablonun ayarları geçersiz.";
// A template name longer than this is cut; a stored list longer than this is refused.
inline constexpr std::size_t kSablonAdiSiniri = 120;
inline constexpr std::size_t kSablonSiniri = 1000;

using Sablonlar = std::vector<std::pair<std::string, json>>;

// The stored templates; an unreadable entry gives none.
Sablonlar templates(Kutuphane& k);
common::Sonuc<void> storeTemplates(Kutuphane& k, const Sablonlar& sablonlar);
// Stored under the trimmed name, replacing one of exactly that name.
common::Sonuc<void> saveTemplate(Kutuphane& k, std::string_view ad, const json& sablon);
common::Sonuc<void> deleteTemplate(Kutuphane& k, std::string_view ad);
// The list with the entry renamed in place; nothing changes when the trimmed name is the old one.
common::Sonuc<Sablonlar> renameTemplate(const Sablonlar& sablonlar, std::string_view eski, std::string_view yeni);
// A template card saved: renamed, the changes laid over (a bleed switches the automatic bleed off,
// a new trim size drops the art size) and stored. Every failure, of a value or of the store, is
// answered.
common::Sonuc<void> editTemplate(Kutuphane& k, std::string_view eski, std::string_view yeni, const json& degisiklikler,
                                 common::Birim birim);
// Whether a template from outside (a backup, a layout file) is a settings record the engine accepts
// once laid over a new job's defaults.
bool sablon_gecerli(const json& sablon);

}  // namespace kolvex::workspace
