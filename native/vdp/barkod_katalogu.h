// The catalogue of symbologies a code field offers, in the order of the field's type list, each
// with the input rule that turns the user's text into what zint is asked for.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kolvex::vdp {

// What zint is asked for: its symbology number, its input mode and the data.
struct ZintIstegi {
  int sembol = 0;
  int kip = 0;
  int eci = 0;
  std::string veri;
};

struct Sembologi {
  std::string_view id, label, group;
  bool twoD = false, square = false;
  std::string_view sample, hint;
  int zint = 0;    // zint's symbology number
  int sessiz = 0;  // the symbology's standard quiet zone, modules
  // Our input rule: rewrites `istek` (symbology, mode and data preset from the entry and the
  // trimmed text) and returns the first reason the text cannot be encoded as it stands, in the
  // generator's words, or empty. zint is never left to substitute, pad or re-case what the text says.
  std::string (*uyarla)(std::string_view metin, ZintIstegi& istek) = nullptr;
};

// All entries in order; the first is the fallback for an unknown id.
std::span<const Sembologi> barkod_katalogu();

// A catalogue entry by id; the first entry for an unknown id.
const Sembologi& sembologi(std::string_view id);

// The type list's group names, by group id.
std::string_view grup_adi(std::string_view group);

}  // namespace kolvex::vdp
