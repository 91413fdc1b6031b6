/*
 * Buffers small writes and passes a block at least as large as the buffer straight to hedef_ after
 * flushing what came before, so byte order is kept; toplam_ grows on every accepted write,
 * buffered or not.
 */
#include "pdf/sayan.h"

namespace kolvex::pdf {

Sayan::Sayan(Yazici& hedef, std::size_t tampon) : hedef_(hedef), kapasite_(tampon) { tampon_.reserve(kapasite_); }

common::Sonuc<void, std::error_code> Sayan::write_all(std::string_view bayt) {
  if (tampon_.size() + bayt.size() > kapasite_) {
    if (auto b = bosalt(); !b) return b;
    // A block as large as the buffer (stream data arrives in 1 MiB pieces) goes straight through.
    if (bayt.size() >= kapasite_) {
      if (auto y = hedef_.yaz(bayt); !y) return y;
      toplam_ += bayt.size();
      return {};
    }
  }
  tampon_ += bayt;
  toplam_ += bayt.size();
  return {};
}

common::Sonuc<void, std::error_code> Sayan::write_all(std::initializer_list<std::string_view> parcalar) {
  for (std::string_view p : parcalar)
    if (auto y = write_all(p); !y) return y;
  return {};
}

common::Sonuc<void, std::error_code> Sayan::bosalt() {
  if (tampon_.empty()) return {};
  // The buffer is cleared even when the write fails, so a later bosalt would not hand the same
  // bytes over again.
  auto y = hedef_.yaz(tampon_);
  tampon_.clear();
  return y;
}

}  // namespace kolvex::pdf
