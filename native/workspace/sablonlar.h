// Layout templates: a job's settings without what belongs to that one job, applied to another
// job's settings, and the test whether a job still holds its template's settings. Plain functions
// of settings records; where templates are kept is sablon_deposu.h.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace kolvex::workspace {

using nlohmann::json;

// The settings reduced to a template: the keys of one job dropped (page list, rotations, overrides,
// quantities, sticker items, …), the trim size and grid of a mixed-size job dropped, an art size
// equal to the first page dropped, the cut selection and a closed automatic bleed dropped, the
// variable data kept without its records.
json templateFromSettings(const json& ayarlar);
// The changes that bring `ayarlar` to the template: every key of the reduced template, with the
// job's own art size, bleed (under an automatic bleed), records, page list and fixed faces kept.
json applyTemplate(const json& sablon, const json& ayarlar);
// A job's settings back to those of a newly added job: fresh defaults for its page count and the size
// of the page its list starts with (the source's first page when the list is empty or starts with
// page 1), the source's detected bleed; the page list, the variable data, the slug's job
// information, the sticker sources and the label-job mark are kept. `kaynak` is the job's source
// record.
json cleanSettings(const json& ayarlar, const json& kaynak);
inline constexpr const char* kTemizAyaraDonuldu =
    "Temiz ayara dönüldü: iş yeni eklenmiş gibi montajsız. Sayfalar ve değişken veri yerinde; Geri al ile eski "
    "düzen gelir.";
// Whether the settings left the template since it was applied; compares canonical forms.
bool templateChanged(const json& sablon, const json& ayarlar);
// Object keys sorted at every level, no white space: two equal records give the same text.
std::string kanonik_bicim(const json& deger);
// {mode, modeLabel, rows, cols, sw, sh} for a template card.
json templateSummary(const json& sablon);

}  // namespace kolvex::workspace
