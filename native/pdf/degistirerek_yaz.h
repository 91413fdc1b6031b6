// A source written again whole with some objects replaced and new ones added: every object
// directly, in ascending number (object streams and cross-reference streams dropped), one classic
// table, never encrypted. Unlike an incremental update this is sound for every source the reader
// opens: encrypted ones (read decrypted), ones whose table was rebuilt by scanning, and ones with
// cross-reference streams.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {

// One object to write: `govde` is its whole body (a value, or a stream dictionary with
// "stream … endstream" after it).
struct YeniNesne {
  std::uint32_t no = 0;
  std::uint16_t kusak = 0;
  std::string govde;
};

// An object of the source that cannot be read is written as null. Fails only when stream data
// cannot be read from the source.
common::Sonuc<std::string, Hata> degistirerek_yaz(Kaynak& k, std::vector<YeniNesne> yeniler);

}  // namespace kolvex::pdf
