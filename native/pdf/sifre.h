// The standard security handler: a document encrypted with an owner password only (permission
// flags, no password to open it) is opened with the empty user password, and its strings and
// stream data are decrypted as the reader hands them out. A file that needs a real password, or
// that another handler encrypted, is refused.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/sonuc.h"
#include "pdf/deger.h"
#include "pdf/hata.h"

namespace kolvex::pdf {

enum class SifreYontemi : std::uint8_t { Yok, Rc4, Aes };

// Decrypts one stream's data piece by piece. AES data starts with its 16-byte IV; the padding of
// its last block is left for the caller, which knows the decrypted length beforehand.
class VeriCozucu {
 public:
  virtual ~VeriCozucu() = default;
  // Appends the plain bytes of the next encrypted piece to `cikti`.
  virtual common::Sonuc<void, Hata> yaz(std::string_view sifreli, std::string& cikti) = 0;
};

class Sifre {
 public:
  // The /Encrypt dictionary `s` (its entries' offsets into `metin`) and the first string of the
  // trailer's /ID. Refusals: a real user password (Sifreli), a handler other than /Standard or an
  // unknown algorithm (YabanciSifre), a dictionary that cannot be read (Bozuk).
  static common::Sonuc<Sifre, Hata> ac(std::string_view metin, const Sozluk& s, std::string_view kimlik);

  SifreYontemi akis_yontemi() const { return akis_; }
  SifreYontemi metin_yontemi() const { return metin_; }
  // Whether /Type /Metadata streams are encrypted too (/EncryptMetadata).
  bool metadata_sifreli() const { return metadata_; }

  // A string of object `no` generation `kusak`, decrypted.
  common::Sonuc<std::string, Hata> metin_coz(std::uint32_t no, std::uint16_t kusak, std::string_view bayt) const;
  // A decryptor for the stream data of object `no` (akis_yontemi is not Yok).
  std::unique_ptr<VeriCozucu> akis_cozucu(std::uint32_t no, std::uint16_t kusak) const;
  // The length of an AES stream's plain data: its encrypted length `n` without the IV and the
  // padding that its last block `son` (with the block before it, or the IV) tells.
  common::Sonuc<std::uint64_t, Hata> aes_duz_uzunluk(std::uint32_t no, std::uint16_t kusak, std::uint64_t n,
                                                     std::string_view son32) const;

 private:
  std::string nesne_anahtari(SifreYontemi y, std::uint32_t no, std::uint16_t kusak) const;

  std::string anahtar_;  // the file key
  int r_ = 0;            // the handler's revision
  SifreYontemi akis_ = SifreYontemi::Yok;
  SifreYontemi metin_ = SifreYontemi::Yok;
  bool metadata_ = true;
};

}  // namespace kolvex::pdf
