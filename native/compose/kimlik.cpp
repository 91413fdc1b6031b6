/*
 * Derives the identifiers, dates and XMP packet of finished documents. Identifiers are truncated
 * SHA-256 digests of a seed under two different prefixes, so one seed gives a fixed document ID
 * and a distinct instance ID; uuid_bicimi formats either one. Dates pass through utc, which turns
 * milliseconds into a broken-down UTC time, and then through one of two printf patterns.
 * xmp_paketi combines these with the escaped title.
 */
#include "compose/kimlik.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "common/ozet.h"

namespace kolvex::compose {

namespace {

// The first 16 bytes of the digest.
std::string ozet_on_alti(std::string_view metin) { return common::sha256_onaltilik(metin).substr(0, 32); }

std::tm utc(std::int64_t an) {
  // Floor division, so times before 1970 land in the right second.
  std::time_t t = static_cast<std::time_t>(an >= 0 ? an / 1000 : -((-an + 999) / 1000));
  std::tm z{};
  gmtime_r(&t, &z);
  return z;
}

}  // namespace

std::string belge_kimligi(std::string_view tohum) { return ozet_on_alti("Kolvex|" + std::string(tohum)); }
std::string ornek_kimligi(std::string_view tohum) { return ozet_on_alti("Kolvex|ornek|" + std::string(tohum)); }

std::string uuid_bicimi(std::string_view k) {
  std::string s = "uuid:";
  for (std::size_t i = 0; i < k.size(); ++i) {
    // Hyphens before indices 8, 12, 16 and 20 group 32 digits as 8-4-4-4-12; the length itself is
    // not checked.
    if (i == 8 || i == 12 || i == 16 || i == 20) s += '-';
    s += static_cast<char>(std::tolower(static_cast<unsigned char>(k[i])));
  }
  return s;
}

namespace {

// The UTC time `an` (milliseconds) written by `kalip`, which takes year, month, day, hour, minute
// and second in that order.
std::string utc_yazisi(std::int64_t an, const char* kalip) {
  std::tm z = utc(an);
  char t[96];
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
  std::snprintf(t, sizeof t, kalip, z.tm_year + 1900, z.tm_mon + 1, z.tm_mday, z.tm_hour, z.tm_min, z.tm_sec);
  return t;
}

}  // namespace

std::string pdf_tarihi(std::int64_t an) { return utc_yazisi(an, "D:%04d%02d%02d%02d%02d%02d+00'00'"); }

std::string xmp_tarihi(std::int64_t an) { return utc_yazisi(an, "%04d-%02d-%02dT%02d:%02d:%02d+00:00"); }

std::string xml_metni(std::string_view s) {
  std::string x;
  for (char c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '&')
      x += "&amp;";
    else if (c == '<')
      x += "&lt;";
    else if (c == '>')
      x += "&gt;";
    else if (c == '"')
      x += "&quot;";
    else if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
      continue;
    else if (u == 0x7F)
      continue;
    else
      x += c;
  }
  return x;
}

std::string xmp_paketi(std::string_view baslik, std::int64_t an, std::string_view belgeKimligi,
                       std::string_view ornekKimligi) {
  // One time stamp serves as the creation, modification and metadata date.
  const std::string tarih = xmp_tarihi(an);
  // The title and producer are escaped, the identifiers appear in uuid form, and the PDF/X-4
  // version is declared under both pdfx namespaces.
  std::string x =
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
      " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
      "  <rdf:Description rdf:about=\"\"\n"
      "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
      "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n"
      "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
      "    xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\"\n"
      "    xmlns:pdfx=\"http://ns.adobe.com/pdfx/1.3/\"\n"
      "    xmlns:pdfxid=\"http://www.npes.org/pdfx/ns/id/\">\n"
      "   <dc:format>application/pdf</dc:format>\n"
      "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
      xml_metni(baslik) +
      "</rdf:li></rdf:Alt></dc:title>\n"
      "   <xmp:CreateDate>" +
      tarih +
      "</xmp:CreateDate>\n"
      "   <xmp:ModifyDate>" +
      tarih +
      "</xmp:ModifyDate>\n"
      "   <xmp:MetadataDate>" +
      tarih +
      "</xmp:MetadataDate>\n"
      "   <xmp:CreatorTool>Kolvex</xmp:CreatorTool>\n"
      "   <pdf:Producer>" +
      xml_metni("Kolvex") +
      "</pdf:Producer>\n"
      "   <pdf:Trapped>False</pdf:Trapped>\n"
      "   <xmpMM:DocumentID>" +
      uuid_bicimi(belgeKimligi) +
      "</xmpMM:DocumentID>\n"
      "   <xmpMM:InstanceID>" +
      uuid_bicimi(ornekKimligi) +
      "</xmpMM:InstanceID>\n"
      "   <xmpMM:VersionID>1</xmpMM:VersionID>\n"
      "   <xmpMM:RenditionClass>default</xmpMM:RenditionClass>\n"
      "   <pdfx:GTS_PDFXVersion>PDF/X-4</pdfx:GTS_PDFXVersion>\n"
      "   <pdfxid:GTS_PDFXVersion>PDF/X-4</pdfxid:GTS_PDFXVersion>\n"
      "  </rdf:Description>\n"
      " </rdf:RDF>\n"
      "</x:xmpmeta>\n"
      "<?xpacket end=\"w\"?>";
  return x;
}

}  // namespace kolvex::compose
