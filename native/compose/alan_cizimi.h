// Variable fields drawn into one cell of a composed sheet for that cell's record: text laid out
// in the field's font (synthetic bold and italic where the family lacks the style, underline),
// and barcodes through the common symbol drawing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "compose/yazi_tipi.h"
#include "pdf/belge.h"
#include "pdf/icerik.h"
#include "vdp/alan.h"
#include "vdp/barkod_hazirlama.h"
#include "vdp/kayit_degerleri.h"
#include "vdp/metin_yerlesimi.h"

namespace kolvex::compose {

// The font a field asks for: the file of its style and what is synthesised.
struct YaziSecimi {
  std::string kaynak;  // the family key and the file's style, one per embedded font
  bool sentetikKalin = false, sentetikItalik = false;
  std::string ad;  // the family's display name
};
YaziSecimi resolveFont(const vdp::Alan& a);

// The fonts of the fields of one document, each opened and embedded (as a subset) once, under
// one resource name for all pages.
class AlanYazilari {
 public:
  explicit AlanYazilari(pdf::Belge& belge) : belge_(belge) {}
  struct Acik {
    Yazi* yazi = nullptr;
    std::string kaynakAdi;
  };
  // The failure is the reason the font cannot be had ("<path> yerleşik yazı tipi değil", …).
  common::Sonuc<Acik> ac(const YaziSecimi& s);
  // "/KVAlan1 12 0 R …" for the resources of every page.
  std::string kaynaklar() const;
  common::Sonuc<void> yaz();

 private:
  struct Kayit {
    std::unique_ptr<Yazi> yazi;
    pdf::Ref ref;
    std::string ad;
  };
  pdf::Belge& belge_;
  std::map<std::string, Kayit, std::less<>> yazilar_;
};

struct HucreAlanlari {
  const std::vector<vdp::Alan>* alanlar = nullptr;
  const vdp::KayitDegerleri* degerler = nullptr;
  const std::vector<std::string>* sutunlar = nullptr;
  imposition::Alan hucre;  // on the sheet, mm, y down
  double kesimW = 0, kesimH = 0;
  int donus = 0;      // the cell's rotation
  double yuzYuk = 0;  // the face's height, mm
  bool arka = false;  // a back face
  AlanYazilari* yazilar = nullptr;
  const vdp::BarkodHaritasi* barkodlar = nullptr;
  std::function<void(const vdp::Alan&, std::string)> uyari;                    // a field not drawn
  std::function<void(const vdp::Alan&, const vdp::MetinYerlesimi&)> sigdirma;  // each text's final fit
};

void drawCellFields(pdf::Icerik& ic, const HucreAlanlari& h);

// The text a field prints for a record: its template resolved and, for text, the letter case.
std::string alan_metni(const vdp::Alan& a, const vdp::KayitDegerleri& degerler,
                       const std::vector<std::string>& sutunlar);

}  // namespace kolvex::compose
