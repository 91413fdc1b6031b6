// Key derivation and decryption of the standard security handler, revisions 2 to 6, with the
// empty user password. The digests and AES come from OpenSSL; RC4, which OpenSSL keeps only in
// its legacy provider, is a few lines here.
#include "pdf/sifre.h"

#include <openssl/evp.h>

#include <algorithm>
#include <optional>

#include "common/ileti.h"
#include "common/utf8.h"
#include "pdf/ayr.h"
#include "pdf/metin.h"

namespace kolvex::pdf {

namespace {

// Fixed 32 bytes that open the MD5 input of every revision 2 to 4 key. Under RC4 they are also
// encrypted to check /U in revision 2, or hashed with the file ID in revisions 3 and 4.
// kDolguMetni views the same bytes as text so they can be appended and compared.
constexpr unsigned char kDolgu[32] = {0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E,
                                      0x56, 0xFF, 0xFA, 0x01, 0x08, 0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68,
                                      0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};
const std::string_view kDolguMetni(reinterpret_cast<const char*>(kDolgu), sizeof kDolgu);

constexpr const char* kSozlukBozuk = "şifreleme sözlüğü bozuk";

Hata bozuk(std::string ileti) { return Hata::bozuk(std::move(ileti)); }

// Algorithms fetched once: an implicit fetch on every use costs more than decrypting a string.
const EVP_MD* md5() {
  // Each algorithm is fetched on the first call only and kept for the life of the process; later
  // calls return the same pointer.
  static EVP_MD* const m = EVP_MD_fetch(nullptr, "MD5", nullptr);
  return m;
}
const EVP_MD* sha(int bit) {
  static EVP_MD* const s256 = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  static EVP_MD* const s384 = EVP_MD_fetch(nullptr, "SHA384", nullptr);
  static EVP_MD* const s512 = EVP_MD_fetch(nullptr, "SHA512", nullptr);
  // Any width other than 384 or 512 gives SHA-256; hash_2b only asks for 256, 384 or 512.
  return bit == 512 ? s512 : bit == 384 ? s384 : s256;
}

const EVP_CIPHER* aes_cbc(std::size_t anahtar) {
  static EVP_CIPHER* const a128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  static EVP_CIPHER* const a256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  // Only a 32-byte key selects AES-256 and every other length AES-128. That fits the 16-byte keys
  // of revision 4 and the 32-byte keys of revisions 5 and 6.
  return anahtar == 32 ? a256 : a128;
}

// One-shot digest whose length is the algorithm's own size (16 for MD5, 32 for SHA-256); callers
// cut substrings relying on it.
std::string ozet(const EVP_MD* tur, std::string_view veri) {
  unsigned char o[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(veri.data(), veri.size(), o, &n, tur, nullptr);
  return std::string(reinterpret_cast<char*>(o), n);
}

// The keystream state lives between yaz calls, so a stream given in pieces decrypts exactly as in
// one piece; output length always equals input length.
class Rc4Cozucu final : public VeriCozucu {
 public:
  explicit Rc4Cozucu(std::string_view anahtar) {
    // Key scheduling repeats the key bytes cyclically over 256 steps; a 5-byte (40-bit) key is
    // reused about 51 times.
    for (int i = 0; i < 256; ++i) s_[i] = static_cast<unsigned char>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
      j = (j + s_[i] + static_cast<unsigned char>(anahtar[i % anahtar.size()])) & 255;
      std::swap(s_[i], s_[j]);
    }
  }
  common::Sonuc<void, Hata> yaz(std::string_view sifreli, std::string& cikti) override {
    // Appends first and decrypts in place, so whatever cikti held before is left untouched.
    const std::size_t bas = cikti.size();
    cikti.append(sifreli);
    for (std::size_t k = bas; k < cikti.size(); ++k) {
      i_ = (i_ + 1) & 255;
      j_ = (j_ + s_[i_]) & 255;
      std::swap(s_[i_], s_[j_]);
      cikti[k] = static_cast<char>(cikti[k] ^ s_[(s_[i_] + s_[j_]) & 255]);
    }
    return {};
  }

 private:
  std::array<unsigned char, 256> s_{};
  unsigned i_ = 0, j_ = 0;
};

// A fresh state per call, so each RC4 pass in the revision 3 and 4 check starts the keystream from
// its beginning; yaz cannot fail here, hence its result is dropped.
std::string rc4(std::string_view anahtar, std::string_view veri) {
  std::string c;
  (void)Rc4Cozucu(anahtar).yaz(veri, c);
  return c;
}

struct CtxSil {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxSil>;

// AES-CBC without padding over whole blocks; `iv` of 16 bytes or empty for zeros.
std::string aes(bool sifrele, std::string_view anahtar, std::string_view iv, std::string_view veri) {
  // Encrypts or decrypts in one update with padding off, so the input must be whole 16-byte
  // blocks. hash_2b's 64 copies always are, since 64 is a multiple of 16.
  Ctx c(EVP_CIPHER_CTX_new());
  const unsigned char sifir[16] = {};
  EVP_CipherInit_ex(c.get(), aes_cbc(anahtar.size()), nullptr, reinterpret_cast<const unsigned char*>(anahtar.data()),
                    iv.empty() ? sifir : reinterpret_cast<const unsigned char*>(iv.data()), sifrele ? 1 : 0);
  EVP_CIPHER_CTX_set_padding(c.get(), 0);
  std::string o(veri.size(), '\0');
  int n = 0;
  EVP_CipherUpdate(c.get(), reinterpret_cast<unsigned char*>(o.data()), &n,
                   reinterpret_cast<const unsigned char*>(veri.data()), static_cast<int>(veri.size()));
  // The output is cut to what the update wrote; with whole unpadded blocks nothing stays buffered,
  // so no final call is made.
  o.resize(static_cast<std::size_t>(n));
  return o;
}

// The first 16 bytes, even when split over several calls, are gathered as the IV before the
// context exists. Example: pieces of 10 and 30 bytes; the first only fills iv_ to 10, the second
// gives 6 more and leaves 24 to decrypt.
class AesCozucu final : public VeriCozucu {
 public:
  explicit AesCozucu(std::string anahtar) : anahtar_(std::move(anahtar)) {}
  common::Sonuc<void, Hata> yaz(std::string_view sifreli, std::string& cikti) override {
    if (!c_) {
      const std::size_t al = std::min(sifreli.size(), 16 - iv_.size());
      iv_.append(sifreli.substr(0, al));
      sifreli.remove_prefix(al);
      if (iv_.size() < 16) return {};
      c_.reset(EVP_CIPHER_CTX_new());
      if (!c_ || EVP_DecryptInit_ex(c_.get(), aes_cbc(anahtar_.size()), nullptr,
                                    reinterpret_cast<const unsigned char*>(anahtar_.data()),
                                    reinterpret_cast<const unsigned char*>(iv_.data())) != 1)
        return common::Basarisiz{bozuk("AES çözülemedi")};
      EVP_CIPHER_CTX_set_padding(c_.get(), 0);
    }
    const std::size_t bas = cikti.size();
    // Room for the input plus one block, as the update may also emit bytes buffered from an
    // earlier partial block.
    cikti.resize(bas + sifreli.size() + 16);
    int n = 0;
    if (EVP_DecryptUpdate(c_.get(), reinterpret_cast<unsigned char*>(cikti.data() + bas), &n,
                          reinterpret_cast<const unsigned char*>(sifreli.data()),
                          static_cast<int>(sifreli.size())) != 1)
      return common::Basarisiz{bozuk("AES çözülemedi")};
    // Partial blocks stay buffered in the context, so n can be less than the input; the padding is
    // kept in the output for the caller to drop.
    cikti.resize(bas + static_cast<std::size_t>(n));
    return {};
  }

 private:
  std::string anahtar_;
  std::string iv_;
  Ctx c_;
};

// A string entry's bytes, or none.
std::optional<std::string> metin_al(std::string_view metin, const Sozluk& s, std::string_view anahtar) {
  // The first entry with the key decides: one of another type gives nothing rather than searching
  // further.
  for (const Oge& o : s)
    if (o.anahtar == anahtar)
      return o.deger.tur() == Deger::Tur::Metin ? metin_baytlari(deger_metni(metin, o)) : std::nullopt;
  return std::nullopt;
}

// Algorithm 2.B of revision 6: the hash of a password with a salt (and, for the owner, the user key).
std::string hash_2b(std::string_view parola, std::string_view tuz, std::string_view kullanici) {
  // K starts as SHA-256 of password, salt and user key; both of the calls here pass an empty
  // password and user key.
  std::string k = ozet(sha(256), std::string(parola) + std::string(tuz) + std::string(kullanici));
  std::string e;
  // At least 64 rounds. After that it goes on while E's last byte exceeds round - 32; at i = 64 it
  // stops only if that byte is at most 32. The i < 64 test comes first, so e.back() is not read
  // before e is filled.
  for (int i = 0; i < 64 || static_cast<unsigned char>(e.back()) > i - 32; ++i) {
    std::string k1;
    const std::string tek = std::string(parola) + k + std::string(kullanici);
    k1.reserve(tek.size() * 64);
    for (int t = 0; t < 64; ++t) k1 += tek;
    // K is at least 32 bytes (SHA-256, 384 or 512), so it always yields a 16-byte AES key and a
    // 16-byte IV.
    e = aes(true, std::string_view(k).substr(0, 16), std::string_view(k).substr(16, 16), k1);
    unsigned toplam = 0;
    for (int t = 0; t < 16; ++t) toplam += static_cast<unsigned char>(e[t]);
    // The sum of E's first 16 bytes mod 3 picks the next hash: 0 gives SHA-256, 1 SHA-384, 2
    // SHA-512. Since 256 leaves 1 mod 3, this equals the 16-byte number taken mod 3.
    const EVP_MD* tur = sha(toplam % 3 == 0 ? 256 : toplam % 3 == 1 ? 384 : 512);
    k = ozet(tur, e);
  }
  return k.substr(0, 32);
}

// How a crypt filter of a version 4 or 5 dictionary decrypts: by its /CFM.
common::Sonuc<SifreYontemi, Hata> suzgec_yontemi(const Sozluk& s, std::string_view anahtar) {
  const Deger* ad = al(s, anahtar);
  // A missing /StmF or /StrF, or /Identity, means that kind of data is not encrypted.
  if (!ad || ad_mi(ad, "Identity")) return SifreYontemi::Yok;
  if (!ad->ad()) return common::Basarisiz{bozuk(kSozlukBozuk)};
  const Deger* cf = al(s, "CF");
  const Deger* tanim = cf && cf->sozluk() ? al(*cf->sozluk(), *ad->ad()) : nullptr;
  const Sozluk* suzgec = tanim ? tanim->sozluk() : nullptr;
  if (!suzgec) return common::Basarisiz{bozuk(common::ileti("şifre süzgeci {} yok", common::utf8_onar(*ad->ad())))};
  const Deger* cfm = al(*suzgec, "CFM");
  // No /CFM or /None leaves data as it is. /AESV2 and /AESV3 both map to Aes; the key's length
  // later picks AES-128 or AES-256.
  if (!cfm || ad_mi(cfm, "None")) return SifreYontemi::Yok;
  if (ad_mi(cfm, "V2")) return SifreYontemi::Rc4;
  if (ad_mi(cfm, "AESV2") || ad_mi(cfm, "AESV3")) return SifreYontemi::Aes;
  return common::Basarisiz{Hata::yabanci_sifre()};
}

}  // namespace

common::Sonuc<Sifre, Hata> Sifre::ac(std::string_view metin, const Sozluk& s, std::string_view kimlik) {
  const Deger* isleyici = al(s, "Filter");
  if (!isleyici || !isleyici->ad()) return common::Basarisiz{bozuk(kSozlukBozuk)};
  if (*isleyici->ad() != "Standard") return common::Basarisiz{Hata::yabanci_sifre()};
  // /V defaults to 0, which the version check then refuses along with 3.
  const std::int64_t v = sayi(s, "V", 0);
  const Deger* rd = al(s, "R");
  if (!rd || !rd->tam()) return common::Basarisiz{bozuk(kSozlukBozuk)};
  Sifre c;
  c.r_ = static_cast<int>(*rd->tam());
  if (c.r_ < 2 || c.r_ > 6 || (v != 1 && v != 2 && v != 4 && v != 5)) return common::Basarisiz{Hata::yabanci_sifre()};
  // /EncryptMetadata stays true unless a boolean says otherwise; an entry of another type is
  // ignored.
  if (const Deger* m = al(s, "EncryptMetadata"); m && m->mantik()) c.metadata_ = *m->mantik();

  auto o = metin_al(metin, s, "O");
  auto u = metin_al(metin, s, "U");
  // In revisions 5 and 6, /O and /U hold a 32-byte hash, an 8-byte validation salt and an 8-byte
  // key salt, hence 48.
  const std::size_t enAz = c.r_ >= 5 ? 48 : 32;
  if (!o || !u || o->size() < enAz || u->size() < enAz) return common::Basarisiz{bozuk(kSozlukBozuk)};

  // Versions 1 and 2 use RC4 for strings and streams; versions 4 and 5 take each from its crypt
  // filter.
  if (v == 4 || v == 5) {
    auto akis = suzgec_yontemi(s, "StmF");
    if (!akis) return common::Basarisiz{akis.hata()};
    auto str = suzgec_yontemi(s, "StrF");
    if (!str) return common::Basarisiz{str.hata()};
    c.akis_ = *akis;
    c.metin_ = *str;
  } else {
    c.akis_ = c.metin_ = SifreYontemi::Rc4;
  }

  if (c.r_ >= 5) {
    if (v != 5) return common::Basarisiz{bozuk("anahtar uzunluğu geçersiz")};
    auto ue = metin_al(metin, s, "UE");
    if (!ue || ue->size() < 32) return common::Basarisiz{bozuk(kSozlukBozuk)};
    const std::string_view us(*u);
    // The empty password is accepted when hashing the validation salt (bytes 32 to 39 of /U)
    // reproduces /U's first 32 bytes. Revision 5 uses plain SHA-256, revision 6 algorithm 2.B.
    const std::string dogrulama = c.r_ == 5 ? ozet(sha(256), us.substr(32, 8)) : hash_2b("", us.substr(32, 8), "");
    if (dogrulama != us.substr(0, 32)) return common::Basarisiz{Hata::sifreli()};
    // The key salt (bytes 40 to 47) gives the intermediate key that turns /UE's first 32 bytes,
    // under a zero IV, into the file key.
    const std::string ara = c.r_ == 5 ? ozet(sha(256), us.substr(40, 8)) : hash_2b("", us.substr(40, 8), "");
    c.anahtar_ = aes(false, ara, "", std::string_view(*ue).substr(0, 32));
    return c;
  }

  // Revisions 2 to 4: the key length in bytes.
  std::int64_t bit = 40;
  // A /Length that is not an integer is refused; without one, version 4 means 128 bits and the
  // others 40.
  if (const Deger* l = al(s, "Length")) {
    if (!l->tam()) return common::Basarisiz{bozuk("anahtar uzunluğu geçersiz")};
    bit = *l->tam();
  } else if (v == 4) {
    bit = 128;
  }
  // Revision 2 and version 1 force 40 bits, whatever /Length says.
  if (c.r_ == 2 || v == 1) bit = 40;
  // The key must be whole bytes from 5 to 16, and exactly 16 when AES is used; /Length 40 gives n
  // = 5, /Length 128 gives n = 16.
  if (bit < 40 || bit > 128 || bit % 8 != 0 || v == 5 ||
      ((c.akis_ == SifreYontemi::Aes || c.metin_ == SifreYontemi::Aes) && bit != 128))
    return common::Basarisiz{bozuk("anahtar uzunluğu geçersiz")};
  const std::size_t n = static_cast<std::size_t>(bit / 8);
  const Deger* p = al(s, "P");
  if (!p || !p->tam()) return common::Basarisiz{bozuk(kSozlukBozuk)};
  // Only /P's low 32 bits count, appended low byte first, so /P -4 adds FC FF FF FF.
  const auto izin = static_cast<std::uint32_t>(*p->tam());

  std::string girdi(kDolguMetni);
  girdi.append(*o, 0, 32);
  for (int i = 0; i < 4; ++i) girdi += static_cast<char>((izin >> (8 * i)) & 0xFF);
  girdi += kimlik;
  // Revisions 4 and up with /EncryptMetadata false add four 0xFF bytes to the hash input.
  if (c.r_ >= 4 && !c.metadata_) girdi += "\xFF\xFF\xFF\xFF";
  std::string h = ozet(md5(), girdi);
  // Revisions 3 and 4 rehash the first n bytes 50 more times; revision 2 keeps the single MD5.
  if (c.r_ >= 3)
    for (int i = 0; i < 50; ++i) h = ozet(md5(), std::string_view(h).substr(0, n));
  c.anahtar_ = h.substr(0, n);

  // The empty password is the user password when it reproduces /U.
  if (c.r_ == 2) {
    if (rc4(c.anahtar_, kDolguMetni) != std::string_view(*u).substr(0, 32)) return common::Basarisiz{Hata::sifreli()};
  } else {
    // MD5 of the fixed bytes and the file ID, encrypted under the key, then 19 more RC4 passes,
    // each with every key byte XORed with the pass number. Only the 16 bytes this yields are
    // compared with /U.
    std::string x = rc4(c.anahtar_, ozet(md5(), std::string(kDolguMetni) + std::string(kimlik)));
    for (int i = 1; i <= 19; ++i) {
      std::string k = c.anahtar_;
      for (char& b : k) b = static_cast<char>(b ^ i);
      x = rc4(k, x);
    }
    if (x != std::string_view(*u).substr(0, 16)) return common::Basarisiz{Hata::sifreli()};
  }
  return c;
}

std::string Sifre::nesne_anahtari(SifreYontemi y, std::uint32_t no, std::uint16_t kusak) const {
  // Revisions 5 and 6 use the file key itself for every object.
  if (r_ >= 5) return anahtar_;
  std::string g = anahtar_;
  // The low 3 bytes of the number and low 2 of the generation, low byte first, and for AES the
  // four bytes sAlT. The MD5 is cut to key length + 5, at most 16: a 5-byte key gives 10 bytes.
  for (int i = 0; i < 3; ++i) g += static_cast<char>((no >> (8 * i)) & 0xFF);
  for (int i = 0; i < 2; ++i) g += static_cast<char>((kusak >> (8 * i)) & 0xFF);
  if (y == SifreYontemi::Aes) g += "sAlT";
  return ozet(md5(), g).substr(0, std::min<std::size_t>(anahtar_.size() + 5, 16));
}

common::Sonuc<std::string, Hata> Sifre::metin_coz(std::uint32_t no, std::uint16_t kusak, std::string_view bayt) const {
  if (metin_ == SifreYontemi::Yok) return std::string(bayt);
  const std::string k = nesne_anahtari(metin_, no, kusak);
  if (metin_ == SifreYontemi::Rc4) return rc4(k, bayt);
  if (bayt.size() <= 16) {  // nothing, or the IV alone
    // Exactly 16 bytes is an IV with no data and gives an empty string; 1 to 15 bytes is refused.
    if (bayt.size() == 16 || bayt.empty()) return std::string();
    return common::Basarisiz{bozuk(common::ileti("nesne {}: AES ile şifreli metnin başlangıç vektörü yok", no))};
  }
  if (bayt.size() % 16 != 0)
    return common::Basarisiz{bozuk(common::ileti("nesne {}: AES ile şifreli metin kesik", no))};
  // The first 16 bytes are the IV; the rest is decrypted as whole blocks, at least one.
  std::string d = aes(false, k, bayt.substr(0, 16), bayt.substr(16));
  const auto dolgu = static_cast<unsigned char>(d.back());
  // The last byte tells how many padding bytes to drop; a value outside 1 to 16 leaves the data
  // whole.
  if (dolgu >= 1 && dolgu <= 16) d.resize(d.size() - dolgu);
  return d;
}

std::unique_ptr<VeriCozucu> Sifre::akis_cozucu(std::uint32_t no, std::uint16_t kusak) const {
  const std::string k = nesne_anahtari(akis_, no, kusak);
  // Any method other than Rc4 gives an AES decryptor, so callers must not ask when the method is
  // Yok.
  if (akis_ == SifreYontemi::Rc4) return std::make_unique<Rc4Cozucu>(k);
  return std::make_unique<AesCozucu>(k);
}

common::Sonuc<std::uint64_t, Hata> Sifre::aes_duz_uzunluk(std::uint32_t no, std::uint16_t kusak, std::uint64_t n,
                                                          std::string_view son32) const {
  // Decrypts only the last block, with the block before it (or the IV when n is 32) as IV, to
  // learn the padding without reading the stream. Example: n = 48 and a final byte of 5 give 48 -
  // 16 - 5 = 27.
  if (n == 0) return std::uint64_t{0};
  if (n < 16) return common::Basarisiz{bozuk(common::ileti("nesne {}: AES akışının başlangıç vektörü yok", no))};
  if (n % 16 != 0) return common::Basarisiz{bozuk(common::ileti("nesne {}: AES akışının son bloğu kesik", no))};
  // A stream of 16 bytes is only its IV.
  if (n == 16) return std::uint64_t{0};
  const std::string d = aes(false, nesne_anahtari(akis_, no, kusak), son32.substr(0, 16), son32.substr(16, 16));
  const auto dolgu = static_cast<unsigned char>(d.back());
  return n - 16 - (dolgu >= 1 && dolgu <= 16 ? dolgu : 0);
}

}  // namespace kolvex::pdf
