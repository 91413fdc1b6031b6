// Writing a file the user keeps: the bytes go to a temporary file beside the target, which is
// flushed and renamed over the target only when complete. A failure (an exception from the writer
// included) removes the temporary file and leaves whatever the target held before.
#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

#include "common/dosya.h"
#include "common/sonuc.h"

namespace kolvex {

using DosyaYazici = std::function<Sonuc<void, std::error_code>(Dosya&)>;

// The temporary file gets a fresh random name and must not exist yet.
Sonuc<void, std::error_code> yerine_yaz(const std::filesystem::path& hedef, const DosyaYazici& yazici);
// The temporary file is the one the caller names; it is created or truncated.
Sonuc<void, std::error_code> yerine_yaz(const std::filesystem::path& hedef, const std::filesystem::path& gecici,
                                        const DosyaYazici& yazici);

// The whole of `kaynak` copied to `hedef` that way.
Sonuc<void, std::error_code> yerine_kopyala(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

}  // namespace kolvex
