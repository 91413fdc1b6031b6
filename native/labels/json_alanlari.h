// Reading one field of a stored record the way every normaliser of this folder reads it: a value of
// the wrong kind, a missing one and a number that is not finite all count as absent.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace kolvex::labels::alan {

// The field's number when it is a finite one.
std::optional<double> sayi(const nlohmann::json& j, const char* ad);

// The field's number, or `varsayilan`, clamped to [enAz, enCok].
double aralikta(const nlohmann::json& j, const char* ad, double varsayilan, double enAz, double enCok);

// The field's text when it is one of `secenekler`, else the first of them.
std::string secenek(const nlohmann::json& j, const char* ad, std::initializer_list<const char*> secenekler);

bool mantik(const nlohmann::json& j, const char* ad, bool varsayilan);

}  // namespace kolvex::labels::alan
