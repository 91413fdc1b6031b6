/*
 * A streaming zlib inflate stage: each piece written in is decoded through a fixed buffer of
 * sinir::kFlateTamponu bytes and handed to the next stage, with total output capped at
 * sinir::kFlateCiktisi. After the stream ends, the cap is hit or the next stage says stop, later
 * pieces are ignored. Damaged data after some output counts as an early end; with no output it is
 * an error.
 */
#include <zlib.h>

#include <algorithm>
#include <string>

#include "pdf/asama.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

namespace {

class Flate final : public Asama {
 public:
  explicit Flate(Asama& sonraki) : sonraki_(sonraki), tampon_(sinir::kFlateTamponu, '\0') {
    // `z_` is value-initialised, so zlib uses its default allocators; if init fails, every write
    // reports damage.
    hazir_ = inflateInit(&z_) == Z_OK;
  }
  ~Flate() override {
    if (hazir_) inflateEnd(&z_);
  }

  common::Sonuc<Devam, Hata> yaz(std::string_view parca) override {
    if (bitti_) return Devam::Dur;
    if (!hazir_) return bozuk();
    // zlib's input pointer is not const, but inflate only reads through it.
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parca.data()));
    z_.avail_in = static_cast<uInt>(parca.size());
    for (;;) {
      z_.next_out = reinterpret_cast<Bytef*>(tampon_.data());
      z_.avail_out = static_cast<uInt>(tampon_.size());
      const int r = inflate(&z_, Z_NO_FLUSH);
      const std::size_t n = tampon_.size() - z_.avail_out;
      if (n > 0) {
        // Clamps to the remaining allowance: with 100 bytes left and 4096 decoded, only 100 are
        // passed on.
        const std::uint64_t m = std::min<std::uint64_t>(n, sinir::kFlateCiktisi - uretilen_);
        uretilen_ += m;
        auto d = sonraki_.yaz(std::string_view(tampon_.data(), m));
        if (!d) return d;
        if (*d == Devam::Dur || uretilen_ >= sinir::kFlateCiktisi) return dur();
      }
      if (r == Z_STREAM_END) return dur();
      if (r == Z_OK) {
        // All input consumed with output space left means zlib needs the next piece; a full buffer
        // loops to drain more.
        if (z_.avail_in == 0 && z_.avail_out > 0) return Devam::Evet;
        continue;
      }
      // No progress possible without more input, so wait for the next write.
      if (r == Z_BUF_ERROR) return Devam::Evet;
      // Damaged data: what was decoded so far is the result.
      if (uretilen_ > 0) return dur();
      return bozuk();
    }
  }

  common::Sonuc<void, Hata> bitir() override {
    // Finishing before the stream ended with nothing decoded is an error.
    if (!bitti_ && uretilen_ == 0) return common::Basarisiz{Hata::bozuk("Flate çözülemedi")};
    return sonraki_.bitir();
  }

 private:
  common::Sonuc<Devam, Hata> dur() {
    bitti_ = true;
    return Devam::Dur;
  }
  static common::Sonuc<Devam, Hata> bozuk() { return common::Basarisiz{Hata::bozuk("Flate çözülemedi")}; }

  Asama& sonraki_;
  std::string tampon_;
  z_stream z_{};
  bool hazir_ = false;
  bool bitti_ = false;
  std::uint64_t uretilen_ = 0;
};

}  // namespace

std::unique_ptr<Asama> flate_asamasi(Asama& sonraki) { return std::make_unique<Flate>(sonraki); }

}  // namespace kolvex::pdf
