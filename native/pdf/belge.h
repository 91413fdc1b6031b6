// The document builder: a new PDF written object by object as it is made. Objects the program
// makes are given as text; objects of a source document are copied with everything they refer to,
// each source object once however often it is reached, its stream data copied raw (still encoded)
// from the source. Composition writes against a skeleton (iskelet.h), so the output stays small;
// the filler turns it into the final file.
//
//   pdf::Belge b("1.7");
//   int k = b.kaynak_ekle(kaynak);
//   auto font = b.kopyala(k, 12);                  // and whatever object 12 refers to
//   pdf::Ref sayfa = b.ayir();
//   b.yaz(sayfa, "<< /Type /Page ... >>");
//   std::string pdf = std::move(b).bitir({.kok = katalog});
//
// A builder made with a `Cikis` keeps only about 1 MiB of output in memory: the rest has already
// been handed to the sink (a file being written), and `bitir_aktar` hands over the end.
//
// Invariants: every number handed out by `ayir` is written exactly once before `bitir`; objects
// are written in the order `yaz`/`akis_yaz` are called, and the output never goes back.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/sonuc.h"
#include "pdf/deger.h"
#include "pdf/hata.h"
#include "pdf/kaynak.h"

namespace kolvex::pdf {

// zlib-format compression of a whole buffer.
std::string flate_sikistir(std::string_view veri);

enum class XrefBicimi : std::uint8_t { Tablo, Akis };

// What the trailer names. `kimlik`, when not empty, is written as /ID [<kimlik> <kimlik>].
struct Kapanis {
  Ref kok;
  std::optional<Ref> bilgi{};
  std::string kimlik{};
  XrefBicimi bicim = XrefBicimi::Tablo;
};

// An object copied from a source is looked at before it is written: `donustur` may append entries
// to its dictionary (the text between << and >>, without them) — used to mark objects for later
// stages of the same composition.
using KopyaEki = std::function<std::string(std::uint32_t kaynakNo, const Nesne& n)>;

// Receives finished output in order; a failure stops the build.
using Cikis = std::function<common::Sonuc<void, Hata>(std::string_view parca)>;

class Belge {
 public:
  explicit Belge(std::string_view surum = "1.7");
  Belge(std::string_view surum, Cikis cikis);
  Belge(Belge&&) = default;

  // A new object number, written later with `yaz` or `akis_yaz`.
  Ref ayir();
  // "N 0 obj\n{govde}\nendobj\n"
  void yaz(Ref r, std::string_view govde);
  // A stream: `sozluk` holds the dictionary's entries without << >> and without /Length.
  void akis_yaz(Ref r, std::string_view sozluk, std::string_view veri);
  Ref nesne(std::string_view govde);
  // A stream compressed with Flate when that makes it smaller.
  Ref akis(std::string_view sozluk, std::string_view veri);

  // A source whose objects may be copied; the returned number names it in the calls below. The
  // source must outlive the builder's copying.
  int kaynak_ekle(Kaynak& k, KopyaEki ek = nullptr);
  // The copy of source object `no` (and of everything it refers to). References to the page tree
  // and the catalog are cut (written as null): a copied resource never drags whole pages along.
  common::Sonuc<Ref, Hata> kopyala(int kaynak, std::uint32_t no);
  // The source text of `d` (a value parsed from `metin`) with every reference it holds replaced by
  // the reference to its copy; the top-level dictionary entries named in `atilan` are left out.
  common::Sonuc<std::string, Hata> deger_kopyala(int kaynak, std::string_view metin, const Deger& d,
                                                 std::span<const std::string_view> atilan = {});
  // A stream object whose data is `yer` of the source copied raw; `sozluk` as for `akis_yaz`.
  common::Sonuc<void, Hata> ham_akis_yaz(int kaynak, Ref r, std::string_view sozluk, AkisYeri yer);
  // Whether the copy of source object `no` was written already.
  bool kopyalandi(int kaynak, std::uint32_t no) const;

  std::uint64_t boyut() const { return aktarilan_ + cikti_.size(); }
  // The cross-reference section and trailer; the finished file.
  std::string bitir(const Kapanis& k) &&;
  // For a builder with a sink: the cross-reference section and trailer, and everything not yet
  // handed over, go to the sink. The first failure of the sink is the result.
  common::Sonuc<void, Hata> bitir_aktar(const Kapanis& k) &&;

 private:
  struct Kaynagi {
    Kaynak* k = nullptr;
    KopyaEki ek;
    std::unordered_map<std::uint32_t, std::uint32_t> esler;  // source number → copy (0: cut)
    std::vector<std::pair<std::uint32_t, Nesne>> bekleyen;   // loaded, numbered, not yet written
  };
  common::Sonuc<std::uint32_t, Hata> esle(Kaynagi& s, std::uint32_t no);
  common::Sonuc<void, Hata> bekleyenleri_yaz(int kaynak);
  common::Sonuc<std::string, Hata> metni_esle(Kaynagi& s, std::string_view metin, const Deger& d,
                                              std::span<const std::string_view> atilan);
  void baslat(Ref r);
  void kapanis_yaz(const Kapanis& k);
  // Hands the buffered output to the sink once it holds `kTampon` bytes (all of it with `hepsi`).
  void aktar(bool hepsi = false);

  static constexpr std::size_t kTampon = std::size_t{1} << 20;
  std::string cikti_;
  Cikis cikis_;
  std::uint64_t aktarilan_ = 0;
  std::optional<Hata> cikisHatasi_;
  std::vector<std::uint64_t> ofsetler_;  // by object number; 0 while unwritten
  std::vector<Kaynagi> kaynaklar_;
};

}  // namespace kolvex::pdf
