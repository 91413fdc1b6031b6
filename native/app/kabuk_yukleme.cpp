#include <dlfcn.h>

#include <filesystem>
#include <mutex>

#include "app/kabuk.h"

namespace kolvex::app {

namespace {

constexpr const char* kModul = "libkolvex_kabuk.so";

common::Sonuc<const KabukGirisi*> yukle() {
  std::error_code h;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", h);
  if (h) return common::Basarisiz{"program dosyası bulunamadı (" + h.message() + ")"};
  const std::filesystem::path yol = program.parent_path() / kModul;
  // RTLD_NOW: a module that does not fit this program fails here, not in the middle of a call.
  void* modul = dlopen(yol.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!modul) return common::Basarisiz{std::string(dlerror())};
  auto* giris = reinterpret_cast<decltype(&kolvex_kabuk_girisi)>(dlsym(modul, "kolvex_kabuk_girisi"));
  if (!giris) return common::Basarisiz{std::string(dlerror())};
  return giris();
}

}  // namespace

common::Sonuc<const KabukGirisi*> kabuk() {
  static std::once_flag bir;
  static common::Sonuc<const KabukGirisi*> sonuc = common::Basarisiz{std::string()};
  std::call_once(bir, [] { sonuc = yukle(); });
  return sonuc;
}

}  // namespace kolvex::app
