// How the PDF engine's failures reach the user: every command that opens or reads a PDF, or fills
// a composed file, words them here.
#pragma once

#include <string>

#include "pdf/doldur.h"
#include "pdf/hata.h"

namespace kolvex::store {

// A reader error: a disk error, an encrypted file, or a damaged one with the engine's text.
std::string hata_iletisi(const pdf::Hata& h);

// Said once where a source was encrypted with permission flags only (opened without a password):
// in the export's notes, and as a job is made from it, after the file's name.
inline constexpr const char* kSifreliKaynakNotu =
    "Kaynak PDF parolasız açılabilen kullanım kısıtlamalarıyla şifreliydi; çıktı şifresiz yazıldı.";
inline constexpr const char* kSifreliIsNotu =
    "PDF parolasız açılabilen kullanım kısıtlamalarıyla şifreli; çıktısı şifresiz yazılacak.";

// A failed fill: the output's disk error (the in-memory limit reads as one), a reader error, or
// a composed file that does not fit its sources.
std::string dolum_iletisi(const pdf::DolumHatasi& h);

}  // namespace kolvex::store
