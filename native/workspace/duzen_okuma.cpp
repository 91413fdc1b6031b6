/*
 * Parses a layout file's text. It rejects oversized text and non-object JSON, and it checks the
 * header for app Kolvex or Zembra, version 2 and an object config. The digest is kept only when it
 * is a 64-character string.
 */
#include "workspace/duzen_okuma.h"

#include "common/json_okuma.h"

namespace kolvex::workspace {

using nlohmann::json;

common::Sonuc<DuzenDosyasi> layoutFileRead(std::string_view metin) {
  if (metin.size() > kDuzenDosyasiSiniri) return common::Basarisiz{std::string(kDuzenBozuk)};
  auto j = common::json_coz(metin);
  if (!j || !j->is_object()) return common::Basarisiz{std::string(kDuzenBozuk)};
  // Non-const indexing adds a null for a missing key, which then fails the checks below.
  const json& app = (*j)["app"];
  const json& surum = (*j)["version"];
  const bool bizim = app == "Kolvex" || app == "Zembra";
  // The version is compared as a double, so 2 and 2.0 both pass.
  if (!bizim || !surum.is_number() || surum.get<double>() != 2 || !(*j)["config"].is_object())
    return common::Basarisiz{std::string(kDuzenGecersiz)};
  DuzenDosyasi d;
  d.config = std::move((*j)["config"]);
  if (auto o = j->find("pdfOzeti"); o != j->end() && o->is_string() && o->get_ref<const std::string&>().size() == 64)
    d.pdfOzeti = o->get<std::string>();
  return d;
}

}  // namespace kolvex::workspace
