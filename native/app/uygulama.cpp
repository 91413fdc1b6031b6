#include "app/uygulama.h"

#include "app/veri_klasoru.h"

namespace kolvex {

Sonuc<std::filesystem::path> Uygulama::veri() const { return data_dir(veriKlasoru); }

}  // namespace kolvex
