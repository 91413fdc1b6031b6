// Our input rules for the catalogue's symbologies: what the user writes becomes what zint is asked
// for (hyphens dropped, GS1 parentheses, ISSN and ISMN as EAN-13, the IMail and AusPost forms),
// and whatever zint would silently change (upper-casing, zero padding, re-encoding) is refused
// with a reason in the generator's words, so the message table words it for the user.
#pragma once

#include <string>
#include <string_view>

#include "vdp/barkod_katalogu.h"

namespace kolvex::vdp::uyarla {

// Printable ASCII as it stands (Code 128, the extended Code 39 and 93, Telepen).
std::string ascii(std::string_view m, ZintIstegi& z);
// Code 39 and restricted Code 93: upper-case letters, digits and - . $ / + % and space.
std::string code39(std::string_view m, ZintIstegi& z);
std::string code11(std::string_view m, ZintIstegi& z);
std::string codabar(std::string_view m, ZintIstegi& z);
// Digits only, any count (industrial, matrix and IATA 2/5, MSI, the pharmacodes).
std::string rakam(std::string_view m, ZintIstegi& z);
// Interleaved 2/5: digits in pairs (zint would put a zero in front).
std::string itf(std::string_view m, ZintIstegi& z);
std::string plessey(std::string_view m, ZintIstegi& z);
// Digits in one of the counts a product code takes (zint pads shorter input with zeros).
std::string ean13(std::string_view m, ZintIstegi& z);
std::string ean8(std::string_view m, ZintIstegi& z);
std::string upca(std::string_view m, ZintIstegi& z);
std::string upce(std::string_view m, ZintIstegi& z);
std::string itf14(std::string_view m, ZintIstegi& z);
std::string code32(std::string_view m, ZintIstegi& z);
std::string isbn(std::string_view m, ZintIstegi& z);
// ISSN 0311-175X → EAN-13 977 0311175 00 (its own check digit tested first).
std::string issn(std::string_view m, ZintIstegi& z);
// ISMN 979-0-2600-0043-8 (or M-2600-0043-8) → EAN-13 9790260000438.
std::string ismn(std::string_view m, ZintIstegi& z);
// "(01)" and a GTIN of 13 or 14 digits, for the DataBar symbols that carry a GTIN only.
std::string gtin(std::string_view m, ZintIstegi& z);
// Parenthesised application identifiers.
std::string gs1(std::string_view m, ZintIstegi& z);
// Any text as UTF-8: with ECI 26 when it leaves ASCII; refused where the symbology has no ECI.
std::string metin(std::string_view m, ZintIstegi& z);
std::string postnet(std::string_view m, ZintIstegi& z);
std::string planet(std::string_view m, ZintIstegi& z);
// 31 digits in one piece → tracking code, a hyphen, routing code.
std::string imail(std::string_view m, ZintIstegi& z);
// Upper-case letters and digits (Royal Mail, KIX); Japan Post also takes a hyphen.
std::string posta(std::string_view m, ZintIstegi& z);
std::string japonya(std::string_view m, ZintIstegi& z);
// A format control code in front (11, 59, 62, 45, 87, 92), then the DPID and customer data.
std::string auspost(std::string_view m, ZintIstegi& z);

}  // namespace kolvex::vdp::uyarla
