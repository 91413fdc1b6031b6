// The identification written into a finished document: the document and instance identifiers
// derived from a seed with SHA-256, dates from a time stamp, and the XMP packet of PDF/X-4.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kolvex::compose {

// The first 16 bytes of SHA-256 over "Kolvex|{tohum}", as 32 upper-case hexadecimal digits.
std::string belge_kimligi(std::string_view tohum);
// The same over "Kolvex|ornek|{tohum}".
std::string ornek_kimligi(std::string_view tohum);
// "uuid:" and the digits in lower case grouped 8-4-4-4-12.
std::string uuid_bicimi(std::string_view kimlik);

// UTC dates from milliseconds since the epoch: D:YYYYMMDDHHmmSS+00'00' and YYYY-MM-DDTHH:MM:SS+00:00.
std::string pdf_tarihi(std::int64_t an);
std::string xmp_tarihi(std::int64_t an);

// Text for XML: &, <, > and " escaped, control characters other than tab, line feed and carriage
// return removed.
std::string xml_metni(std::string_view s);

// The XMP metadata packet of a PDF/X-4 file.
std::string xmp_paketi(std::string_view baslik, std::int64_t an, std::string_view belgeKimligi,
                       std::string_view ornekKimligi);

}  // namespace kolvex::compose
