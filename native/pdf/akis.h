// Looking at stream dictionaries and decoded data: the filter list, the decode parameters, PNG
// predictor reversal and the colour-component count of a colour space. Decoding itself is
// `Kaynak::akis_coz`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "pdf/deger.h"
#include "pdf/hata.h"

namespace kolvex::pdf {

// The stream's filter names in order: none for no /Filter; none at all (no answer) when /Filter
// is neither a name nor an array of names.
std::optional<std::vector<std::string>> suzgecler(const Sozluk& s);
// The /DecodeParms dictionary, or the first element of a /DecodeParms array if it is one.
const Sozluk* cozme_ayari(const Sozluk& s);
// Undoes PNG row filters: rows of one type byte and `satir` bytes; an incomplete last row is
// dropped.
common::Sonuc<std::string, Hata> png_geri(std::string_view veri, std::uint64_t bpp, std::uint64_t satir);
// The number of colour components of a colour space, or none when it cannot be told. References
// are resolved with `bul`, which returns the value of an already loaded object (for a stream,
// its dictionary).
using DegerBul = std::function<const Deger*(std::uint32_t no)>;
std::optional<int> bilesen_sayisi(const Deger& renkUzayi, const DegerBul& bul, int derinlik = 0);

}  // namespace kolvex::pdf
