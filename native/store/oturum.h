// Export sessions: a composed file arrives in parts into "{id}.cikti" in the `iskeletli` folder and
// is then filled into its target exactly once. The session map itself lives with the program's
// state; this module owns the files, the ids and the order of parts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"

namespace kolvex::store {

struct Oturum {
  enum class Amac { Disa, Depo };

  std::string kimlik;
  std::vector<std::filesystem::path> kaynaklar;  // a placeholder's source number indexes this
  std::filesystem::path dosya;                   // "{id}.cikti"
  std::uint64_t alinan = 0;
  Amac amac = Amac::Disa;

  // The image pass's work folder beside the session file: "{id}.isle".
  std::filesystem::path is_klasoru() const;
};

namespace fs = std::filesystem;

inline constexpr std::size_t kEnCokKaynak = 64;
inline constexpr const char* kOturumYok = "Kayıt oturumu bulunamadı; yeniden dışa aktar.";
inline constexpr const char* kGecersizTur = "Geçersiz kayıt türü.";

// The sessions' folder under the data folder, created if missing.
common::Sonuc<fs::path> oturum_klasoru(const fs::path& veri);

// Time in nanoseconds, the process id's low 16 bits and a counter, all in hexadecimal.
std::string oturum_kimligi();

// Store keys → finished source files, in order (1 to 64 keys).
common::Sonuc<std::vector<fs::path>> yollar(const fs::path& kaynakKlasoru, const std::vector<std::string>& kimlikler);

// A new session with an empty session file.
common::Sonuc<Oturum> oturum_kur(const fs::path& veri, const std::vector<std::string>& kimlikler,
                                 std::string_view amac);

// Appends one part at `konum`, which must equal the bytes received so far. A failed part leaves the
// session file and the count as they were.
common::Sonuc<std::uint64_t> parca_ekle(Oturum& oturum, std::uint64_t konum, std::string_view parca);

// Removes session files and work folders older than a day; errors are ignored.
void oturumlari_temizle(const fs::path& veri);

}  // namespace kolvex::store
