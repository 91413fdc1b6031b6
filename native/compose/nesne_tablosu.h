// A composed document held whole in memory for the finishing passes: every object with the text
// of its value (for a stream, of its dictionary) and a stream's stored bytes. Passes delete
// objects, point references elsewhere and add dictionary entries; `yaz` writes what is left,
// numbered again from 1 in the old order. The composed file is the skeleton's size, so holding it
// is cheap; placeholders stay the one line they are.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "pdf/akis.h"
#include "pdf/deger.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"

namespace kolvex::compose {

struct BellekNesnesi {
  std::string metin;                 // the value's text; for a stream, its dictionary's
  pdf::Deger deger;                  // parsed from `metin`
  std::optional<std::string> veri;   // a stream's bytes as stored
  std::optional<pdf::AkisYeri> yer;  // where they lie in the composed file, for decoding

  const pdf::Sozluk* sozluk() const { return deger.sozluk(); }
  // What the object costs in the finished file: its text, its data (for a placeholder, the data
  // it stands for) and 40 bytes of framing.
  std::uint64_t boyut() const;
};

class NesneTablosu {
 public:
  // Every object of `k` but its cross-reference and object streams.
  static common::Sonuc<NesneTablosu, pdf::Hata> oku(pdf::Kaynak& k);

  std::map<std::uint32_t, BellekNesnesi>& nesneler() { return nesneler_; }
  const std::map<std::uint32_t, BellekNesnesi>& nesneler() const { return nesneler_; }
  const BellekNesnesi* nesne(std::uint32_t no) const;
  // The value, with references followed to what they name (none for a missing object).
  const pdf::Deger* coz(const pdf::Deger* d) const;
  pdf::DegerBul bulucu() const;
  // The value of the trailer's key, parsed, when it has one.
  std::optional<pdf::Deger> trailer(std::string_view anahtar) const;

  // Every reference to a number in `esler` is pointed at its new number (0: written as null).
  void refleri_degistir(const std::map<std::uint32_t, std::uint32_t>& esler);
  // Objects reachable from the trailer's /Root, /Info, /Encrypt and /ID.
  std::set<std::uint32_t> erisilen() const;
  // Replaces the object's text (the stream's data stays).
  void metni_degistir(std::uint32_t no, std::string metin);
  // Adds `/anahtar deger` at the end of the object's dictionary.
  void ekle(std::uint32_t no, std::string_view anahtar, std::string_view deger);

  // The document: objects numbered again in order, a cross-reference stream, the trailer's /Root,
  // /Info and /ID.
  std::string yaz(std::string_view surum) const;

 private:
  std::map<std::uint32_t, BellekNesnesi> nesneler_;
  std::vector<pdf::MetinOge> trailer_;
};

// Every object number `d` refers to, anywhere inside it.
void refleri_topla(const pdf::Deger& d, std::vector<std::uint32_t>& refler);

}  // namespace kolvex::compose
