// Reading a content stream operator by operator: the operands before each operator as values of
// the tokenizer (ayr.h), whose offsets point into the stream's text, and an inline image read
// whole, "BI" through "EI", so that its data is never taken for operators.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "pdf/deger.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {

// One operator. [bas, son) is its whole text, operands included. For an inline image (`ad` "BI")
// `resim` holds the dictionary between BI and ID (keys as written, abbreviations included) and
// `veri` its data.
struct Islec {
  std::string_view ad;
  std::vector<Ogeli> islenenler;
  std::size_t bas = 0;
  std::size_t son = 0;
  Sozluk resim;
  std::string_view veri;
};

using IslecAlici = std::function<Devam(const Islec&)>;

// Hands every operator of `metin` to `alici` until it answers Dur. Fails on a syntax error or an
// operator with more operands than the limit; operators before the fault have been handed over.
common::Sonuc<void, Hata> islecleri_oku(std::string_view metin, const IslecAlici& alici);

}  // namespace kolvex::pdf
