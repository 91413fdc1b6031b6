// The short caption of a face ("4 · Ön", or the page number without imposition): the face's
// picture carries it, and views that show faces not drawn yet ask for all of them.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace kolvex::imposition {
struct Ayar;
struct Yuz;
struct YuzListesi;
}  // namespace kolvex::imposition

namespace kolvex::app {

std::string kisa_baslik(bool yok, const imposition::Yuz& yuz, std::size_t i);
nlohmann::json kisa_basliklar(const imposition::Ayar& a, const imposition::YuzListesi& l);

}  // namespace kolvex::app
