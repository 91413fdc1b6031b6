// libFuzzer: a backup file scanned and every member and job of it decoded (fuzz/run).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "workspace/yedek_okuma.h"

// Writes each input to a per-process file and opens it as a backup, then reads its four named
// members and decodes the source bytes of each job.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy) {
  // The process id in the name keeps parallel fuzz workers apart; the same path is overwritten for
  // each input.
  static const std::string yol = "/tmp/kolvex-fuzz-yedek-" + std::to_string(::getpid()) + ".json";
  if (std::FILE* f = std::fopen(yol.c_str(), "wb")) {
    std::fwrite(veri, 1, boy, f);
    std::fclose(f);
  }
  auto y = kolvex::workspace::YedekOkuyucu::ac(yol);
  if (!y) return 0;
  for (const char* ad : {"tercihler", "kagitlar", "sablonlar", "gorseller"}) (void)y->uye(ad);
  // Only jobs whose "source" is an object are decoded, and the sink accepts every chunk.
  for (std::size_t i = 0; i < y->is_sayisi(); ++i)
    if (auto is = y->is(i); is && is->is_object() && is->contains("source") && (*is)["source"].is_object())
      (void)y->baytlari_yaz((*is)["source"].value("bytes", nlohmann::json()), [](std::string_view) { return true; });
  return 0;
}
