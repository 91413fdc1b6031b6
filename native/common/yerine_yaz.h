// Writing a file the user keeps, so that no way the write ends leaves anything behind: a failure
// (an exception from the writer included) leaves whatever the target held before, and so does a
// kill.
//
// The bytes go to an unnamed file in the target's folder (O_TMPFILE), which gets a name only once
// it is complete and flushed: linked as the target when there is none, else linked under a
// temporary name that is renamed over the target at once. An unnamed file vanishes with its last
// descriptor, whatever ends the process. Where the file system cannot make unnamed files, the bytes
// go to a named temporary file beside the target, entered in the journal of writes in flight
// (yazim_gunlugu.h) before it exists, so the next start removes what a kill left.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include "common/dosya.h"
#include "common/sonuc.h"

namespace kolvex::common {

using DosyaYazici = std::function<Sonuc<void, std::error_code>(Dosya&)>;

Sonuc<void, std::error_code> yerine_yaz(const std::filesystem::path& hedef, const DosyaYazici& yazici);

// The whole of `kaynak` copied to `hedef` that way.
Sonuc<void, std::error_code> yerine_kopyala(const std::filesystem::path& kaynak, const std::filesystem::path& hedef);

// A new file in `klasor` that never replaces one: the bytes are written and flushed first (unnamed,
// or under a hidden ".….yaziliyor" name where that is not possible, which a folder's watcher
// ignores), then the file is linked under the first of `adaylar` (0, 1, … until it gives nothing)
// that is free. The name used, or `file_exists` when every candidate was taken.
using AdAdayi = std::function<std::optional<std::string>(int)>;
Sonuc<std::filesystem::path, std::error_code> bos_ada_yaz(const std::filesystem::path& klasor, const AdAdayi& adaylar,
                                                          const DosyaYazici& yazici);

// The way taken where unnamed files are not supported; its own entry point for its test.
Sonuc<void, std::error_code> adli_gecici_ile_yaz(const std::filesystem::path& hedef, const DosyaYazici& yazici);

}  // namespace kolvex::common
