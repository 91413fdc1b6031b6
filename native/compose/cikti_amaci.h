// The output intent: a CMYK ICC profile embedded once per document and named in /OutputIntents,
// with the output condition derived from the profile's name for PDF/X.
#pragma once

#include <string>
#include <string_view>

#include "common/sonuc.h"
#include "compose/icc_profili.h"

namespace kolvex::compose {

// A profile as the export chooses it: its name as shown, its bytes.
struct CiktiAmaci {
  std::string ad;
  std::string bayt;
};

// The profile checked for use as an output intent: an ICC profile of colour space CMYK, else
// "\"{ad}\" CMYK profil değil ({renk uzayı})."
common::Sonuc<ProfilBilgisi> cmyk_profili(const CiktiAmaci& p);
// The output condition identifier PDF/X names for a profile: "FOGRA39" for ISO Coated v2,
// "FOGRA51" / "FOGRA52" for PSO Coated / Uncoated v3, "FOGRA" and the two digits of a name that
// holds them, else "Custom".
std::string cikti_kosulu(std::string_view ad);
// The profile compressed for its stream, cached per profile for the whole program.
std::string sikistirilmis_profil(const std::string& icc);

// The program's own profile, built into it (FOGRA39, made from the FOGRA39L data).
std::string_view yerlesik_profil();
inline constexpr const char* kYerlesikProfilAdi = "ISO Coated v2, FOGRA39";

}  // namespace kolvex::compose
