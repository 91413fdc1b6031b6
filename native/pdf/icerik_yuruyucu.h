// The content-stream walker: a page's content (or a form's, a tiling pattern's) read operator by
// operator with the state each operator runs in: the graphics-state stack (transformation, stroke
// and fill colour spaces with their colourant names, the pattern in use, text render mode) and
// the stack of marked content with the optional-content groups it opens. Form XObjects are walked
// into with their own resources and matrix (no cycles, at most sinir::kFormDerinligi levels) unless
// the visitor takes them over. Checks that look at what a page paints (cut lines, overprint, ink
// coverage) are visitors of it.
//
//   pdf::NesneDeposu depo(kaynak);
//   pdf::IcerikYuruyucu y(depo);
//   struct Sayac : pdf::IcerikYuruyucu::Ziyaretci { ... } z;
//   y.sayfa_yuru(sayfa, z);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/sonuc.h"
#include "pdf/deger.h"
#include "pdf/icerik.h"
#include "pdf/icerik_okuma.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {

// A value with the text its offsets refer to and the object that holds it (none for a direct
// value of a page dictionary's inherited text).
struct Cozulen {
  const Deger* deger = nullptr;
  std::string_view metin;
  std::optional<std::uint32_t> no;
  const Sozluk* sozluk() const { return deger ? deger->sozluk() : nullptr; }
};

// The objects of one source, each loaded once, and references followed through them. Values
// handed out stay valid as long as the store lives.
class NesneDeposu {
 public:
  explicit NesneDeposu(Kaynak& k) : k_(k) {}
  Kaynak& kaynak() { return k_; }
  // Object `no`, or none when it cannot be read.
  const Nesne* nesne(std::uint32_t no);
  // `d` (parsed from `metin`) with references followed; an unreadable object gives no value.
  Cozulen coz(const Deger& d, std::string_view metin);
  // The value of `anahtar` in `s`, resolved.
  Cozulen al(const Cozulen& s, std::string_view anahtar);
  // A text parsed once and kept (a page's inherited attribute).
  Cozulen metinden(std::string metin);
  // A stream object's decoded data.
  common::Sonuc<std::string, Hata> veri(const Nesne& n);

 private:
  Kaynak& k_;
  std::unordered_map<std::uint32_t, std::unique_ptr<const Nesne>> nesneler_;  // null: unreadable
  std::vector<std::unique_ptr<std::pair<std::string, Deger>>> metinler_;
};

// The colour space an operator paints with, as far as colourants go.
struct RenkUzayi {
  enum class Tur : std::uint8_t { Aygit, Separation, DeviceN, Desen, Diger };
  Tur tur = Tur::Aygit;
  std::vector<std::string> adlar;  // Separation: its colourant; DeviceN: every colourant
};

struct GrafikDurumu {
  Matris ctm;
  RenkUzayi cizgi, dolgu;
  std::string cizgi_deseni, dolgu_deseni;  // the pattern's resource name while painting with one
  int metin_kipi = 0;
};

// One stream's place: its resources and the optional-content groups of the forms around it.
struct AkisBaglami {
  Cozulen kaynaklar;
  std::optional<Ref> akis;  // the form's or pattern's object; none for a page
  int derinlik = 0;
};

// How an operator paints, from its name alone.
struct Boyama {
  bool cizgi = false, dolgu = false, kapat = false, yol = false;
};
Boyama boyama(std::string_view islec);

class IcerikYuruyucu {
 public:
  struct Ziyaretci {
    virtual ~Ziyaretci() = default;
    // Every operator, with the state before it takes effect and the groups of the marked content
    // open around it (innermost last; a form's /OC counts as marked content around the form).
    virtual Devam islec(const Islec& is, const GrafikDurumu& d, const std::vector<std::vector<Ref>>& katmanlar,
                        const AkisBaglami& b) = 0;
    // A form about to be walked into (`form` the XObject); false walks past it.
    virtual bool forma_gir(Ref form, const GrafikDurumu& d, const AkisBaglami& b) { return true; }
    // A content stream that could not be read or parsed, the operators before the fault walked.
    virtual void okunamadi(std::optional<Ref> akis) {}
  };

  explicit IcerikYuruyucu(NesneDeposu& depo) : depo_(depo) {}
  NesneDeposu& depo() { return depo_; }

  // The page's content streams joined, with its resources (inherited ones included).
  void sayfa_yuru(const Sayfa& s, Ziyaretci& z);
  // The page's resources and its content's text, or none when the content cannot be read.
  Cozulen sayfa_kaynaklari(const Sayfa& s);
  std::optional<std::string> sayfa_icerigi(const Sayfa& s);
  // One content stream's text walked from state `d`.
  void akis_yuru(std::string_view metin, const AkisBaglami& b, GrafikDurumu d, std::vector<std::vector<Ref>> katmanlar,
                 Ziyaretci& z);

  // The colour space a "cs"/"CS" operand names in `kaynaklar` (cached per resource dictionary).
  RenkUzayi renk_uzayi(const Cozulen& kaynaklar, const std::string& ad);
  // A colour space value resolved (Separation, DeviceN, Indexed/Pattern bases count as Diger).
  RenkUzayi renk_uzayi_degeri(const Cozulen& d);
  // The resource `ad` of category `tur` ("XObject", "Properties", "Pattern", "Shading"…).
  Cozulen kaynak(const Cozulen& kaynaklar, std::string_view tur, std::string_view ad);
  // The resource's entry as written (a reference, usually) and the text it lies in.
  std::pair<const Deger*, std::string_view> kaynak_girdisi(const Cozulen& kaynaklar, std::string_view tur,
                                                           std::string_view ad);
  // The optional-content groups a value stands for: a group, or an OCMD's groups.
  std::vector<Ref> oc_gruplari(const Deger& d, std::string_view metin);

 private:
  void form_yuru(const Cozulen& form, Ref no, const AkisBaglami& ust, GrafikDurumu d,
                 std::vector<std::vector<Ref>> katmanlar, Ziyaretci& z);

  NesneDeposu& depo_;
  std::map<std::pair<const void*, std::string>, RenkUzayi> uzaylar_;
  std::vector<std::uint32_t> yol_;  // forms being walked, for cycles
};

// Six numbers (a matrix array or an operator's operands), or none.
std::optional<Matris> matris(const Dizi& s);

}  // namespace kolvex::pdf
