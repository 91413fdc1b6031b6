/*
 * A small pull reader for XML. Each call to sonraki moves past one piece of the input and reports
 * text, an opening tag, a closing tag, the end, or an error. It keeps the tag's local name, its
 * raw attribute text and the span of text for the caller to query until the next call. Comments,
 * processing instructions and declarations are skipped. Text stays raw until yazi_ekle decodes
 * entities and line ends into the caller's string; CDATA is appended unchanged.
 */
#include "vdp/xml_akisi.h"

#include <charconv>

#include "common/utf8.h"

namespace kolvex::vdp {

namespace {

bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Dropping the prefix lets "x:row" match "row".
std::string_view yerel_ad(std::string_view ad) {
  auto iki = ad.find(':');
  return iki == std::string_view::npos ? ad : ad.substr(iki + 1);
}

// Written text with its line ends as XML reads them: "\r\n" and a lone "\r" are "\n".
void satir_sonlu_ekle(std::string_view s, std::string& hedef) {
  for (std::size_t i = 0;;) {
    std::size_t r = s.find('\r', i);
    if (r == std::string_view::npos) {
      hedef.append(s.substr(i));
      return;
    }
    hedef.append(s.substr(i, r - i));
    hedef += '\n';
    i = r + 1;
    if (i < s.size() && s[i] == '\n') ++i;
  }
}

}  // namespace

XmlAkisi::Olay XmlAkisi::sonraki() {
  for (;;) {
    if (i_ >= x_.size()) return bitti;
    // Text runs up to the next '<' or the end, so whitespace between tags is also reported as
    // text.
    if (x_[i_] != '<') {
      std::size_t son = x_.find('<', i_);
      if (son == std::string_view::npos) son = x_.size();
      yazi_ = x_.substr(i_, son - i_);
      cdata_ = false;
      i_ = son;
      return yazi;
    }
    std::string_view kalan = x_.substr(i_);
    if (kalan.starts_with("<![CDATA[")) {
      std::size_t son = x_.find("]]>", i_ + 9);
      if (son == std::string_view::npos) return hata;
      yazi_ = x_.substr(i_ + 9, son - i_ - 9);
      cdata_ = true;
      i_ = son + 3;
      return yazi;
    }
    if (kalan.starts_with("<!--")) {
      std::size_t son = x_.find("-->", i_ + 4);
      if (son == std::string_view::npos) return hata;
      i_ = son + 3;
      continue;
    }
    if (kalan.starts_with("<?") || kalan.starts_with("<!")) {
      std::size_t son = x_.find('>', i_);
      if (son == std::string_view::npos) return hata;
      i_ = son + 1;
      continue;
    }
    // A tag: the end is the first '>' outside quoted attribute values.
    std::size_t j = i_ + 1;
    char tirnak = 0;
    // Quotes are tracked so that a '>' inside an attribute value does not end the tag. A '<'
    // outside quotes makes the input an error.
    for (; j < x_.size(); ++j) {
      char c = x_[j];
      if (tirnak) {
        if (c == tirnak) tirnak = 0;
      } else if (c == '"' || c == '\'') {
        tirnak = c;
      } else if (c == '>') {
        break;
      } else if (c == '<') {
        return hata;
      }
    }
    if (j >= x_.size()) return hata;
    std::string_view ic = x_.substr(i_ + 1, j - i_ - 1);
    i_ = j + 1;
    bool kapanis = !ic.empty() && ic[0] == '/';
    if (kapanis) ic.remove_prefix(1);
    kendinden_ = !ic.empty() && ic.back() == '/';
    if (kendinden_) ic.remove_suffix(1);
    std::size_t k = 0;
    while (k < ic.size() && !bosluk(ic[k])) ++k;
    // A tag with no name, such as "<>" or "< a>", is an error.
    if (k == 0) return hata;
    ad_ = yerel_ad(ic.substr(0, k));
    nitelikler_ = ic.substr(k);
    return kapanis ? kapa : ac;
  }
}

// Matches the name as written, prefix included, and returns the value without decoding entities. A
// malformed attribute (no '=', no quote, or no closing quote) ends the search with an empty
// result. A missing attribute and an empty value both give "".
std::string_view XmlAkisi::nitelik(std::string_view ad) const {
  std::string_view s = nitelikler_;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && bosluk(s[i])) ++i;
    std::size_t basla = i;
    while (i < s.size() && s[i] != '=' && !bosluk(s[i])) ++i;
    std::string_view bu = s.substr(basla, i - basla);
    while (i < s.size() && bosluk(s[i])) ++i;
    if (i >= s.size() || s[i] != '=') return {};
    ++i;
    while (i < s.size() && bosluk(s[i])) ++i;
    if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return {};
    char tirnak = s[i++];
    std::size_t son = s.find(tirnak, i);
    if (son == std::string_view::npos) return {};
    if (bu == ad) return s.substr(i, son - i);
    i = son + 1;
  }
  return {};
}

void xml_coz_ekle(std::string_view ham, std::string& hedef) {
  for (std::size_t i = 0; i < ham.size();) {
    std::size_t amp = ham.find('&', i);
    if (amp == std::string_view::npos) amp = ham.size();
    satir_sonlu_ekle(ham.substr(i, amp - i), hedef);
    if (amp == ham.size()) break;
    std::size_t son = ham.find(';', amp);
    std::string_view ref = son == std::string_view::npos ? std::string_view() : ham.substr(amp + 1, son - amp - 1);
    // Only the five entities XML itself defines are known by name.
    const char* tek = ref == "amp"    ? "&"
                      : ref == "lt"   ? "<"
                      : ref == "gt"   ? ">"
                      : ref == "quot" ? "\""
                      : ref == "apos" ? "'"
                                      : nullptr;
    if (tek) {
      hedef += tek;
    } else if (ref.size() >= 2 && ref[0] == '#') {
      bool onaltili = ref[1] == 'x' || ref[1] == 'X';
      std::string_view rakam = ref.substr(onaltili ? 2 : 1);
      std::uint32_t kod = 0;
      auto [p, e] = std::from_chars(rakam.data(), rakam.data() + rakam.size(), kod, onaltili ? 16 : 10);
      // A numeric reference needs only digits, a value from 1 to 0x10FFFF, and no surrogate.
      // Otherwise it is copied as written, so "&#65;" becomes "A" but "&#xD800;" stays as it is.
      if (e != std::errc() || p != rakam.data() + rakam.size() || rakam.empty() || kod == 0 || kod > 0x10FFFF ||
          (kod >= 0xD800 && kod <= 0xDFFF)) {
        hedef.append(ham.substr(amp, son - amp + 1));
      } else {
        hedef += common::utf8_yaz(std::u32string(1, static_cast<char32_t>(kod)));
      }
    } else {
      // A lone '&' or an unknown name stays as written.
      std::size_t boy = son == std::string_view::npos ? 1 : son - amp + 1;
      hedef.append(ham.substr(amp, boy));
      i = amp + boy;
      continue;
    }
    i = son + 1;
  }
}

void XmlAkisi::yazi_ekle(std::string& hedef) const {
  if (cdata_)
    hedef.append(yazi_);
  else
    xml_coz_ekle(yazi_, hedef);
}

}  // namespace kolvex::vdp
