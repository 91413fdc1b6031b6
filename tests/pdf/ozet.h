// A short text of a parsed value for comparing in tables: 12, r0.5, /Name, (), [a b], <</K v>>,
// 12 0 R, true, null.
#pragma once

#include <cstdio>
#include <string>

#include "pdf/deger.h"

namespace kolvex::pdf {

inline std::string ozet(const Deger& d) {
  switch (d.tur()) {
    case Deger::Tur::Bos: return "null";
    case Deger::Tur::Mantik: return *d.mantik() ? "true" : "false";
    case Deger::Tur::Tam: return std::to_string(*d.tam());
    case Deger::Tur::Gercek: {
      char b[32];
      std::snprintf(b, sizeof b, "r%g", *d.sayi());
      return b;
    }
    case Deger::Tur::Ad: return "/" + *d.ad();
    case Deger::Tur::Metin: return "()";
    case Deger::Tur::Dizi: {
      std::string s = "[";
      for (const Ogeli& o : *d.dizi()) s += (s.size() > 1 ? " " : "") + ozet(o.deger);
      return s + "]";
    }
    case Deger::Tur::Sozluk: {
      std::string s = "<<";
      for (const Oge& o : *d.sozluk()) s += (s.size() > 2 ? " /" : "/") + o.anahtar + " " + ozet(o.deger);
      return s + ">>";
    }
    case Deger::Tur::Ref: return std::to_string(d.ref()->no) + " " + std::to_string(d.ref()->kusak) + " R";
  }
  return "?";
}

}  // namespace kolvex::pdf
