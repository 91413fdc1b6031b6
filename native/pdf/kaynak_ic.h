// The state behind a Kaynak and the operations its stages share. Opening (kaynak.cpp) fills the
// table from the cross-reference chain (xref.cpp) or from the rebuild scan (onarim.cpp); after
// that only the object-stream cache, the resolution stack and the warnings change, and only on
// the one thread that uses the Kaynak.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/dosya.h"
#include "pdf/ayr.h"
#include "pdf/kaynak.h"
#include "pdf/sifre.h"
#include "pdf/sinirlar.h"

namespace kolvex::pdf {

// The object table. While a document opens it is a hash map that sections are merged into; once
// open it becomes a vector in ascending object number. It never holds more entries than the file
// has bytes, so no number written in the file can make it grow beyond the file's real size.
class Tablo {
 public:
  void sinir_koy(std::uint64_t enCok) { enCok_ = enCok; }
  const Giris* bul(std::uint32_t no) const;
  bool ekle_yoksa(std::uint32_t no, const Giris& g);  // false if present or full
  void koy(std::uint32_t no, const Giris& g);
  void serbestleri_sil();
  void temizle();
  std::vector<std::uint32_t> numaralar() const;  // ascending
  void sabitle();
  const std::vector<std::pair<std::uint32_t, Giris>>& sirali() const { return sirali_; }

 private:
  std::unordered_map<std::uint32_t, Giris> harita_;
  std::vector<std::pair<std::uint32_t, Giris>> sirali_;
  std::uint64_t enCok_ = 0;
};

using NesneCifti = std::pair<std::uint32_t, std::uint32_t>;  // (object number, offset)

// One decoded object stream.
struct NesneAkisi {
  std::string veri;
  std::uint64_t ilk = 0;  // /First
  std::vector<NesneCifti> ciftler;
};

// An object stream's header: at most `adet` (/N) pairs read from the first `ilk` (/First) bytes
// of the data, and no more than fit beside the data under the stream's cap. Reading stops at the
// header's end or at the first pair that is not two integers in range (`bozuk`).
struct NesneAkisiBasligi {
  std::vector<NesneCifti> ciftler;
  bool bozuk = false;
};
NesneAkisiBasligi baslik_oku(std::string_view veri, std::uint64_t ilk, std::uint64_t adet);

struct Kaynak::Ic {
  // The bytes: a file read through one buffer, or a buffer in memory.
  std::optional<common::Dosya> dosya;
  std::string bellek;
  std::uint64_t uzunluk = 0;
  // The read buffer. Windows inside it share it; a refill while one is still held starts a new
  // buffer, so no window ever sees its bytes change.
  std::shared_ptr<std::string> tampon;
  std::uint64_t tamponBas = 0;

  std::string surum;
  std::vector<MetinOge> trailer;
  Tablo tablo;
  std::unordered_map<std::uint32_t, std::shared_ptr<const NesneAkisi>> akislar;
  std::uint64_t akisBayti = 0;
  std::vector<std::uint32_t> cozulen;  // objects being resolved, innermost last
  std::vector<Uyari> uyarilar;
  bool yenidenKuruldu = false;
  // The security handler of an encrypted document, and the object that holds its dictionary
  // (whose strings are never encrypted).
  std::optional<Sifre> sifre;
  std::optional<std::uint32_t> sifreNesnesi;
  std::uint64_t bosaAyristirilan = 0;  // bytes parsed by parses that failed

  bool butce_bitti() const {
    return bosaAyristirilan > uzunluk * sinir::kBosaAyristirmaKati + sinir::kBosaAyristirmaPayi;
  }

  // okuma.cpp
  common::Sonuc<Pencere, Hata> pencere(std::uint64_t ofset, std::uint64_t n);
  // Hands the raw bytes [ofset, ofset + n) that exist to `alici`; returns how many it handed.
  common::Sonuc<std::uint64_t, Hata> ham_oku(std::uint64_t ofset, std::uint64_t n, const Alici& alici);
  // The same for a stream's data, decrypted when it is encrypted (sifreli_okuma.cpp).
  common::Sonuc<std::uint64_t, Hata> akis_oku(const AkisYeri& yer, const Alici& alici);

  // kaynak.cpp
  common::Sonuc<void, Hata> ac();
  common::Sonuc<Nesne, Hata> nesne(std::uint32_t no);
  common::Sonuc<Nesne, Hata> dosyadaki_nesne(std::uint32_t no, std::uint64_t ofset);
  common::Sonuc<Nesne, Hata> nesne_ofsette_dene(std::uint64_t ofset, std::optional<std::uint32_t> beklenen);
  common::Sonuc<bool, Hata> endstream_mi(std::uint64_t ofset);
  common::Sonuc<std::uint64_t, Hata> endstream_ara(std::uint64_t ofset);
  void uyar(std::optional<std::uint64_t> konum, std::string metin);
  // Root, Info, ID and Encrypt of a trailer dictionary, where the list lacks them.
  void trailer_al(std::string_view metin, const Sozluk& s);

  // sifreli_okuma.cpp: the trailer's /Encrypt opened (nothing when there is none or it is open);
  // an object read from the file with its strings decrypted and its stream data marked.
  common::Sonuc<void, Hata> sifre_kur();
  common::Sonuc<Nesne, Hata> sifre_coz(Nesne n);

  // xref.cpp: follows the cross-reference chain from startxref.
  common::Sonuc<void, Hata> zincir_oku(std::uint64_t startxref);
  // onarim.cpp: rebuilds the table by scanning the whole file.
  common::Sonuc<void, Hata> yeniden_kur();

  // nesne_akisi.cpp
  common::Sonuc<std::shared_ptr<const NesneAkisi>, Hata> nesne_akisi(std::uint32_t no);
  common::Sonuc<Nesne, Hata> akistaki_nesne(std::uint32_t no, Akista g);
  // A stream's decoded data, at most `enCok` bytes of it.
  common::Sonuc<std::string, Hata> akis_verisi(const Nesne& n, std::uint64_t enCok);

  // cozucu.cpp
  common::Sonuc<void, Hata> akis_coz(const Sozluk& s, AkisYeri yer, const Alici& alici);
};

// Parses at an offset with `ayristir(bytes, son)`, reading a window of `ilk` bytes that grows
// four-fold while the parse is incomplete, up to the largest window (or, once the failure budget
// is spent, not beyond a kilobyte). The result is incomplete only when even that was not enough;
// the window is returned with it, since spans refer to it. A failure is charged to the budget.
template <class F>
auto buyuyerek_ayristir(Kaynak::Ic& ic, std::uint64_t ofset, std::uint64_t ilk, F ayristir)
    -> common::Sonuc<std::pair<Pencere, decltype(ayristir(std::string_view(), true))>, Hata> {
  const bool bitti = ic.butce_bitti();
  const std::uint64_t enBuyuk = bitti ? sinir::kButceSonrasiPencere : sinir::kEnBuyukPencere;
  std::uint64_t harcanan = 0;
  for (std::uint64_t n = bitti ? enBuyuk : ilk;; n *= 4) {
    auto w = ic.pencere(ofset, n);
    if (!w) return common::Basarisiz{w.hata()};
    harcanan += w->bayt().size();
    auto r = ayristir(w->bayt(), w->son);
    if (r) return std::pair(std::move(*w), std::move(r));
    if (!r.hata().eksik() || n >= enBuyuk) {
      ic.bosaAyristirilan += harcanan;
      return std::pair(std::move(*w), std::move(r));
    }
  }
}

}  // namespace kolvex::pdf
