// The compound file container of .xls workbooks (and of encrypted .xlsx): a FAT of sectors, a
// directory of named streams, small streams kept in the mini stream. Read from memory; every
// chain is bounded by the number of sectors, so a looping chain ends in failure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/sonuc.h"

namespace kolvex::vdp {

class BilesikDosya {
 public:
  static common::Sonuc<BilesikDosya> ac(std::string_view bayt);
  // The stream of that name anywhere in the directory (compared without case, ASCII), or none.
  std::optional<std::string> akis(std::string_view ad) const;
  bool var(std::string_view ad) const;

 private:
  std::string_view bayt_;
  unsigned kaydirma_ = 9, miniKaydirma_ = 6;
  std::uint32_t miniSinir_ = 4096;
  std::string fat_, miniFat_, dizin_, mini_;

  std::optional<std::string> zincir(std::uint32_t ilk, std::uint64_t boy, bool mini) const;
  std::optional<std::size_t> kayit(std::string_view ad) const;
};

}  // namespace kolvex::vdp
