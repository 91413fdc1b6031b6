// A forward reader of XML for the large parts of a workbook: tags with their attributes and the
// text between them, one at a time, without building a tree. Names lose their namespace prefix
// ("x:row" is "row"); comments, declarations and processing instructions are skipped; CDATA is
// text. Malformed input ends the reading with `hata`, never reads past the end.
#pragma once

#include <string>
#include <string_view>

namespace kolvex::vdp {

class XmlAkisi {
 public:
  enum Olay { bitti, ac, kapa, yazi, hata };

  explicit XmlAkisi(std::string_view xml) : x_(xml) {}

  Olay sonraki();
  // Of the last tag: its local name, whether it closed itself ("<v/>"), an attribute's value as
  // written (entities not yet resolved; empty when missing).
  std::string_view ad() const { return ad_; }
  bool kendinden_kapali() const { return kendinden_; }
  std::string_view nitelik(std::string_view ad) const;
  // The last text appended to `hedef` as XML reads it: entities and line ends resolved, CDATA as
  // it stands.
  void yazi_ekle(std::string& hedef) const;

 private:
  std::string_view x_;
  std::size_t i_ = 0;
  std::string_view ad_, nitelikler_, yazi_;
  bool kendinden_ = false, cdata_ = false;
};

// Text or an attribute value with the five named entities and character references resolved
// (a reference to no character is left as written), appended to `hedef`.
void xml_coz_ekle(std::string_view ham, std::string& hedef);

}  // namespace kolvex::vdp
