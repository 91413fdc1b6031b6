// A stored or chosen PDF read into its source record with the engine, its failures worded with
// the file's name as the job workflow shows them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "pdf/hata.h"

namespace kolvex::workspace {

// "{ad} korumalı (şifreli). …", "{ad} okunamadı: dosya bozuk …" or, for a file that could not be
// read at all, "{ad}: dosya okunamadı: …"; "Bu PDF" stands for an empty name.
std::string adli_pdf_iletisi(const pdf::Hata& h, std::string_view ad);

// The source record of the PDF at `yol` named `ad`; a PDF without pages counts as unreadable.
// `sifreliydi`, when given, learns whether the PDF was encrypted (it is read decrypted).
common::Sonuc<nlohmann::json> kaynak_kaydi_oku(const std::filesystem::path& yol, std::string_view ad,
                                               bool* sifreliydi = nullptr);

}  // namespace kolvex::workspace
