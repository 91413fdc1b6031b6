// How the PDF engine's errors reach the user: one sentence per kind, used by every command that
// opens or reads a PDF.
#pragma once

#include <string>

#include "pdf/hata.h"

namespace kolvex::kopru {

std::string hata_iletisi(const pdf::Hata& h);

}  // namespace kolvex::kopru
