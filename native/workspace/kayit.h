// The stored forms of a job record and the rules that read them back: what a full record keeps,
// the light record written for a change of settings alone, merging the two, and the
// normalisation every listed or loaded job goes through. Pure functions over JSON.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kolvex::workspace {

using nlohmann::json;

// Milliseconds since the epoch, now.
std::int64_t simdi_ms();
// A time field of the record as milliseconds; 0 when missing or not a number.
std::int64_t zaman(const json& is, const char* alan);
// `updated`, or `created` when it has none.
std::int64_t son_degisiklik(const json& is);
// The job's name for messages, in quotation marks: “Broşür.pdf”.
std::string tirnakli_ad(const json& is);

// The full record as stored: no `surum`, no source bytes, no page geometries in the settings,
// the source marked as kept in the disk store with its size.
json saklanacak_tam(json is, std::int64_t yazimZamani, std::uint64_t boyut);
// The light record of a job: everything but `source`, with `updated` = the time of the change,
// `kaynak` = the source without bytes and `boyut` = the stored size.
json hafif_kayit(const json& is, std::int64_t zaman);
// The job a light record stands for, without reading the full record.
json hafiften_is(json hafif);

// A full record merged with a light record (or an in-memory job) when that one is newer; then a
// page list that names pages beyond the source's page count is mended.
json kayitlari_birlestir(json tam, const json* hafif);
// The job's settings as an open job has them: laid over fresh defaults for its source, without
// the page geometries.
json acik_ayarlar(const json& is);
// `updated` defaults to `created`, `pinned` is true only when stored so, the pattern is valid.
void isi_normallestir(json& is);

// The jobs that clearing old jobs would delete: not pinned, not open in a tab, and last touched
// (the later of `updated` and `created`) more than `gun` days before `simdi`.
std::vector<json> oldJobs(const std::vector<json>& isler, int gun, const std::vector<std::string>& acikSekmeler,
                          std::int64_t simdi);
// A stored size as the storage card writes it: "37 KB" below 1 MiB, else "12,5 MB".
std::string saklama_boyutu(std::uint64_t bayt);

}  // namespace kolvex::workspace
