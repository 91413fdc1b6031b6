// Which objects of a source are reachable only through private application data (/PieceInfo):
// the data an editing program keeps for itself, often large, never needed to print or compose.
// The skeleton writer makes placeholders of them; the page extractor leaves them out.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "pdf/kaynak.h"

namespace kolvex::pdf {

// Walks from the trailer's /Root and /Info, setting aside every reference met inside a /PieceInfo
// value; then walks from those, skipping everything the first walk reached. The objects of the
// second walk are the result. Objects that cannot be loaded are passed over; stream data is never
// searched.
std::unordered_set<std::uint32_t> yalniz_ozel_nesneler(Kaynak& k);

// The references in `d`, without recursion: those inside a /PieceInfo value go to `ozel` (unless
// `hepsi`, which follows every reference), the others to `izlenecek`.
void basvurular(const Deger& d, bool hepsi, std::vector<Ref>& izlenecek, std::vector<Ref>& ozel);

}  // namespace kolvex::pdf
