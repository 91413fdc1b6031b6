// Job numbers: "{year}-{sequence}", the sequence zero-padded to at least 4 digits (2026-0001).
// A per-year counter (year → highest sequence issued) is stored under "kolvex-is-no"; numbers
// are never reused, not even after the job that had one is deleted.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kolvex::workspace {

inline constexpr const char* kIsNoSayaci = "kolvex-is-no";

// Year 20xx, a hyphen, 4 to 6 digits.
bool is_no_gecerli(std::string_view no);
// The job number a text reads as, by the scanner's patterns: a year 20xx (at the start or after a
// non-digit), an optional non-digit and 4 to 6 digits not followed by a digit ("2026-0042",
// "20260042"); else the job barcode's digits, 20xx, 4 to 6 digits and the sheet's 4 digits.
std::optional<std::string> okunan_is_no(std::string_view metin);
// The year of a time (milliseconds since the epoch) in local time.
int yerel_yil(std::int64_t ms);

// The next number of `yil`: the counter + 1, raised further while `kullanimda` says the number is
// taken; the counter is updated.
std::string numara_ver(int yil, nlohmann::json& sayac, const std::function<bool(const std::string&)>& kullanimda);
// A valid number that a job keeps raises its year's counter to at least its sequence.
void sayaci_yukselt(std::string_view no, nlohmann::json& sayac);

// Numbers every job without a valid number of its own: the jobs are taken in order of creation
// (then id); a valid number seen first is kept, a repeated one counts as missing. Returns the
// indices of the jobs that got a number.
std::vector<std::size_t> isleri_numarala(std::vector<nlohmann::json>& isler, nlohmann::json& sayac);

}  // namespace kolvex::workspace
