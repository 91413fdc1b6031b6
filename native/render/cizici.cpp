// The adapter over the rasteriser's C interface. Its errors unwind with longjmp, so no C++ object
// with a destructor lives inside an fz_try block; results leave through plain locals.
#include "render/cizici.h"

extern "C" {
#include <mupdf/fitz.h>
}

#include <cstring>
#include <mutex>

namespace kolvex::render {

namespace {

// One base context for the process, with the locks the rasteriser asks for; every Belge works on
// its own clone of it, which shares the font and resource caches.
class TabanBaglam {
 public:
  // The function-local static builds the base once, on the first call, and each call returns a new
  // clone; null when the base context could not be made.
  static fz_context* klonla() {
    static TabanBaglam taban;
    return taban.ctx_ ? fz_clone_context(taban.ctx_) : nullptr;
  }

 private:
  TabanBaglam() {
    kilitler_.user = this;
    // The rasteriser passes a lock number; captureless lambdas become the C callbacks, and user
    // carries the object to them.
    kilitler_.lock = [](void* u, int i) { static_cast<TabanBaglam*>(u)->muteksler_[i].lock(); };
    kilitler_.unlock = [](void* u, int i) { static_cast<TabanBaglam*>(u)->muteksler_[i].unlock(); };
    // The third argument caps the rasteriser's shared resource store at 256 MiB.
    ctx_ = fz_new_context(nullptr, &kilitler_, 256u << 20);
    // Without the handlers, the open calls in ac would recognise no document type.
    if (ctx_) fz_register_document_handlers(ctx_);
  }
  ~TabanBaglam() {
    if (ctx_) fz_drop_context(ctx_);
  }

  // One mutex for each lock number the rasteriser can ask for.
  std::mutex muteksler_[FZ_LOCK_MAX];
  fz_locks_context kilitler_{};
  fz_context* ctx_ = nullptr;
};

// Premultiplied RGBA as the rasteriser draws it → straight alpha.
void alfayi_ayir(std::vector<std::uint8_t>& p) {
  // The condition stops at the last whole 4-byte pixel.
  for (std::size_t i = 0; i + 3 < p.size(); i += 4) {
    unsigned a = p[i + 3];
    // Zero alpha has nothing to divide by, and alpha 255 is already straight.
    if (a == 0 || a == 255) continue;
    // Divides with rounding: premultiplied 64 at alpha 128 gives (16320 + 64) / 128 = 128; min
    // keeps a result that would round above 255 in range.
    for (int k = 0; k < 3; ++k) p[i + k] = static_cast<std::uint8_t>(std::min(255u, (p[i + k] * 255u + a / 2) / a));
  }
}

}  // namespace

struct Iptal::Ic {
  fz_cookie cerez{};
};

Iptal::Iptal() : ic_(std::make_unique<Ic>()) {}
Iptal::~Iptal() = default;
// The rasteriser polls this field while it draws; it is made for being set from another thread.
void Iptal::iptal_et() { __atomic_store_n(&ic_->cerez.abort, 1, __ATOMIC_RELAXED); }

struct Belge::Ic {
  fz_context* ctx = nullptr;
  fz_document* belge = nullptr;
  fz_buffer* tampon = nullptr;  // the bytes of a document opened from memory
  // The memory buffer made in ac refers to these bytes without copying them; ~Ic runs before the
  // members are destroyed, so the bytes outlive the buffer.
  std::string bayt;
  int sayfaSayisi = 0;

  // Nothing was made without a context; otherwise the document, then its buffer, then the clone
  // are released.
  ~Ic() {
    if (!ctx) return;
    fz_drop_document(ctx, belge);
    fz_drop_buffer(ctx, tampon);
    fz_drop_context(ctx);
  }
};

Belge::Belge(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}
Belge::Belge(Belge&&) noexcept = default;
Belge& Belge::operator=(Belge&&) noexcept = default;
Belge::~Belge() = default;

namespace {

common::Sonuc<std::unique_ptr<Belge::Ic>> ac(std::unique_ptr<Belge::Ic> ic, const char* yol) {
  ic->ctx = TabanBaglam::klonla();
  if (!ic->ctx) return common::Basarisiz{std::string("çizici başlatılamadı")};
  fz_context* ctx = ic->ctx;
  const char* hata = nullptr;
  fz_document* belge = nullptr;
  fz_buffer* tampon = nullptr;
  fz_stream* akis = nullptr;
  int sayfa = 0;
  // fz_var keeps these locals' values intact across the longjmp of a failure.
  fz_var(belge);
  fz_var(tampon);
  fz_var(akis);
  fz_try(ctx) {
    if (yol) {
      belge = fz_open_document(ctx, yol);
    } else {
      tampon =
          fz_new_buffer_from_shared_data(ctx, reinterpret_cast<const unsigned char*>(ic->bayt.data()), ic->bayt.size());
      akis = fz_open_buffer(ctx, tampon);
      belge = fz_open_document_with_stream(ctx, "application/pdf", akis);
    }
    sayfa = fz_count_pages(ctx, belge);
  }
  // The stream is released in both outcomes; the opened document holds its own reference to it.
  fz_always(ctx) { fz_drop_stream(ctx, akis); }
  fz_catch(ctx) { hata = fz_caught_message(ctx); }
  // Stored even on failure, so that ~Ic releases whatever was made before the error.
  ic->belge = belge;
  ic->tampon = tampon;
  if (hata) return common::Basarisiz{std::string(hata)};
  ic->sayfaSayisi = sayfa;
  return ic;
}

}  // namespace

common::Sonuc<Belge> Belge::dosyadan(const std::filesystem::path& yol) {
  auto ic = ac(std::make_unique<Ic>(), yol.c_str());
  if (!ic) return common::Basarisiz{ic.hata()};
  return Belge(std::move(*ic));
}

common::Sonuc<Belge> Belge::bellekten(std::string bayt) {
  auto yeni = std::make_unique<Ic>();
  // The bytes are moved into Ic before ac, so the buffer points at their final place; moving the
  // unique_ptr later does not move the string.
  yeni->bayt = std::move(bayt);
  auto ic = ac(std::move(yeni), nullptr);
  if (!ic) return common::Basarisiz{ic.hata()};
  return Belge(std::move(*ic));
}

int Belge::sayfa_sayisi() const { return ic_->sayfaSayisi; }

common::Sonuc<std::pair<double, double>> Belge::sayfa_boyutu(int sayfaNo) {
  // The range check happens before the rasteriser is touched.
  if (sayfaNo < 0 || sayfaNo >= ic_->sayfaSayisi) return common::Basarisiz{std::string("sayfa yok")};
  fz_context* ctx = ic_->ctx;
  fz_page* sayfa = nullptr;
  fz_rect kutu{};
  const char* hata = nullptr;
  fz_var(sayfa);
  fz_var(kutu);
  fz_var(hata);
  fz_try(ctx) {
    sayfa = fz_load_page(ctx, ic_->belge, sayfaNo);
    kutu = fz_bound_page(ctx, sayfa);
  }
  fz_always(ctx) { fz_drop_page(ctx, sayfa); }
  fz_catch(ctx) { hata = fz_caught_message(ctx); }
  if (hata) return common::Basarisiz{std::string(hata)};
  return std::pair<double, double>(kutu.x1 - kutu.x0, kutu.y1 - kutu.y0);
}

common::Sonuc<Goruntu> Belge::ciz(int sayfaNo, const CizimSecenekleri& secenek) {
  if (sayfaNo < 0 || sayfaNo >= ic_->sayfaSayisi) return common::Basarisiz{std::string("sayfa yok")};
  fz_context* ctx = ic_->ctx;
  bool saydam = secenek.zemin == Zemin::Saydam;
  fz_cookie yerelCerez{};
  // Without a token, a local cookie gives the run something to poll; with one, its cookie is
  // reused, which is why a token serves one drawing at a time.
  fz_cookie& cerez = secenek.iptal ? secenek.iptal->ic().cerez : yerelCerez;
  fz_page* sayfa = nullptr;
  fz_pixmap* resim = nullptr;
  fz_device* aygit = nullptr;
  const char* hata = nullptr;
  int g = 0, y = 0;
  std::vector<std::uint8_t>* hedef = nullptr;
  Goruntu sonuc;
  sonuc.kanal = saydam ? 4 : 3;
  hedef = &sonuc.piksel;

  fz_var(sayfa);
  fz_var(resim);
  fz_var(aygit);
  fz_var(hata);
  fz_var(g);
  fz_var(y);
  fz_try(ctx) {
    sayfa = fz_load_page(ctx, ic_->belge, sayfaNo);
    fz_matrix donusum = fz_scale(static_cast<float>(secenek.olcek), static_cast<float>(secenek.olcek));
    // The page bounds, scaled and rounded, give the pixel box: 595 pt wide at scale 2.0 becomes
    // 1190 px.
    fz_irect alan = fz_round_rect(fz_transform_rect(fz_bound_page(ctx, sayfa), donusum));
    resim = fz_new_pixmap_with_bbox(ctx, fz_device_rgb(ctx), alan, nullptr, saydam ? 1 : 0);
    if (saydam) {
      // The transparent background starts as all zeros, the white one as 255 in every channel.
      fz_clear_pixmap(ctx, resim);
    } else {
      fz_clear_pixmap_with_value(ctx, resim, 255);
    }
    aygit = fz_new_draw_device(ctx, donusum, resim);
    fz_run_page(ctx, sayfa, aygit, fz_identity, &cerez);
    fz_close_device(ctx, aygit);
    g = fz_pixmap_width(ctx, resim);
    y = fz_pixmap_height(ctx, resim);
    // The stride may be longer than a packed row, so rows are copied one by one into the packed
    // vector.
    int satir = fz_pixmap_stride(ctx, resim);
    const unsigned char* p = fz_pixmap_samples(ctx, resim);
    std::size_t bayt = static_cast<std::size_t>(g) * (saydam ? 4 : 3);
    hedef->resize(bayt * static_cast<std::size_t>(y));
    for (int i = 0; i < y; ++i) std::memcpy(hedef->data() + bayt * i, p + static_cast<std::ptrdiff_t>(satir) * i, bayt);
  }
  fz_always(ctx) {
    fz_drop_device(ctx, aygit);
    fz_drop_pixmap(ctx, resim);
    fz_drop_page(ctx, sayfa);
  }
  fz_catch(ctx) { hata = fz_caught_message(ctx); }

  // The stop flag is checked before the error, so a stopped drawing reports kIptal even when the
  // rasteriser also failed, or when it returned early without an error.
  if (cerez.abort) return common::Basarisiz{std::string(kIptal)};
  if (hata) return common::Basarisiz{std::string(hata)};
  sonuc.genislik = g;
  sonuc.yukseklik = y;
  // Only RGBA output needs converting to straight alpha.
  if (saydam) alfayi_ayir(sonuc.piksel);
  return sonuc;
}

}  // namespace kolvex::render
