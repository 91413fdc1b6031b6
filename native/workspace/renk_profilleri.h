// The user's ICC colour profiles, kept in the database with their bytes. A profile's id is made
// from its bytes: adding the same profile again replaces its record, and two different profiles
// never share a record, whatever their names and sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

// The largest profile accepted (real output profiles stay well under this).
inline constexpr std::uint64_t kProfilSiniri = 16u << 20;
inline constexpr const char* kProfilBuyuk = "Profil dosyası çok büyük.";

struct RenkProfili {
  std::string id, ad, renkUzayi, sinif, surum, dosya;
  std::uint64_t boyut = 0;
  std::int64_t eklenme = 0;
  // A CMYK printer profile: the only kind an export may embed as its output intent.
  bool cikti_amacina_uygun() const { return renkUzayi == "CMYK" && sinif == "baskı"; }
};

json profil_json(const RenkProfili& p);

// The records without their bytes, sorted by name in Turkish order.
common::Sonuc<std::vector<RenkProfili>> listColourProfiles(Kutuphane& k);
// {ad, bytes}, or nothing when no profile has that id.
common::Sonuc<std::optional<std::pair<std::string, std::string>>> getColourProfile(Kutuphane& k, std::string_view id);
// The file's bytes read as a profile and stored; fails with the reader's message.
common::Sonuc<RenkProfili> addColourProfile(Kutuphane& k, std::string_view dosya, std::string_view bayt,
                                            std::int64_t zaman);
common::Sonuc<void> deleteColourProfile(Kutuphane& k, std::string_view id);

}  // namespace kolvex::workspace
