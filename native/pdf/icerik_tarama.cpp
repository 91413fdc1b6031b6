/*
 * Splits a content stream into operators with the tokenizer Ayr: values pile up as operands until
 * a bare word other than true, false or null arrives, and then that word and the pile go to the
 * receiver and the pile is cleared. An inline image is skipped from BI to a standalone EI, so its
 * bytes are never tokenized. Any tokenizer failure, or too many operands, ends the scan with
 * false.
 */
#include "pdf/icerik_tarama.h"

#include <vector>

#include "pdf/ayr.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

// A keyword starts with a letter or a quote, because ' and " are operators themselves.
bool harf_mi(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'' || c == '"'; }

// After "BI": the image's entries up to "ID", one blank, the data, and "EI" standing alone.
bool satir_ici_resmi_atla(Ayr& a) {
  for (;;) {
    if (!a.atla() || a.konum >= a.bayt.size()) return false;
    if (harf_mi(static_cast<unsigned char>(a.bayt[a.konum]))) {
      auto k = a.kelime();
      if (!k) return false;
      if (*k == "ID") break;
      continue;  // true, false, null or an abbreviated name as a value
    }
    if (!a.deger(0)) return false;
  }
  // The search starts one byte past the position after ID, which skips the single blank before the
  // data.
  std::size_t i = a.konum + 1;
  for (;;) {
    i = a.bayt.find("EI", i);
    if (i == std::string_view::npos) return false;
    // EI ends the image only with a blank before it and a blank or the end of the text after it.
    // Data holding "xEIy" is passed over, and the search resumes two bytes on.
    const bool once = bosluk_mu(static_cast<unsigned char>(a.bayt[i - 1]));
    const bool sonra = i + 2 >= a.bayt.size() || bosluk_mu(static_cast<unsigned char>(a.bayt[i + 2]));
    if (once && sonra) {
      a.konum = i + 2;
      return true;
    }
    i += 2;
  }
}

}  // namespace

bool icerik_tara(std::string_view icerik, const IslecAlici& alici) {
  Ayr a{icerik, 0, true};
  std::vector<Deger> islenenler;
  for (;;) {
    if (!a.atla()) return false;
    if (a.konum >= icerik.size()) return true;
    if (harf_mi(static_cast<unsigned char>(icerik[a.konum]))) {
      auto k = a.kelime();
      if (!k || k->empty()) return false;
      if (*k == "true" || *k == "false" || *k == "null") {
        islenenler.push_back(*k == "null" ? Deger() : Deger::mantik(*k == "true"));
      } else if (*k == "BI") {
        if (!satir_ici_resmi_atla(a)) return false;
        // Operands written before BI belong to no operator and are dropped.
        islenenler.clear();
      } else {
        alici(*k, islenenler);
        islenenler.clear();
      }
    } else {
      auto d = a.deger(0);
      if (!d) return false;
      islenenler.push_back(std::move(d->deger));
    }
    // The check runs after every push, so limit plus one operands fail even if an operator would
    // follow them.
    if (islenenler.size() > sinir::kIcerikIslenenleri) return false;
  }
}

}  // namespace kolvex::pdf
