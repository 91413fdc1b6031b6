// The preview commands: asking for a face picture (answered by an "onizleme_hazir" event),
// fetching a picture's JPEG by its id, and letting go of a job's previews.
#pragma once

#include "app/komut.h"

namespace kolvex::app {

struct OnizlemeArg {
  std::string kimlik;
  const nlohmann::json* ayarlar;
  std::uint64_t yuz, detay, oncelik, nesil;
  static OnizlemeArg oku(const Argumanlar& a) {
    return {a.metin("kimlik"),
            &a.nesne("ayarlar"),
            a.u64("yuz"),
            a.u64_secimli("detay").value_or(1400),
            a.u64_secimli("oncelik").value_or(0),
            a.u64("nesil")};
  }
};
struct OnizlemeIdArg {
  std::string id;
  static OnizlemeIdArg oku(const Argumanlar& a) { return {a.metin("id")}; }
};
struct OnizlemeIsArg {
  std::string kimlik;
  static OnizlemeIsArg oku(const Argumanlar& a) { return {a.metin("kimlik")}; }
};

struct KucukResimArg {
  std::string kimlik;
  std::uint32_t sayfa;
  static KucukResimArg oku(const Argumanlar& a) { return {a.metin("kimlik"), a.u32("sayfa")}; }
};

inline constexpr const char* kOnizlemeYok = "Önizleme artık yok.";

KomutSonucu onizleme_iste(Uygulama& u, const OnizlemeArg& a);
KomutSonucu onizleme_resmi(Uygulama& u, const OnizlemeIdArg& a);
// The JPEG thumbnail of one page of a stored source.
KomutSonucu sayfa_kucuk_resmi(Uygulama& u, const KucukResimArg& a);
KomutSonucu onizleme_birak(Uygulama& u, const OnizlemeIsArg& a);
// A job's editor has new settings: its main face is drawn ahead of the page's request.
void onizlemeyi_onden_ciz(Uygulama& u, const std::string& kimlik, const nlohmann::json& ayarlar);

}  // namespace kolvex::app
