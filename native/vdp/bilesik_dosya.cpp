/*
 * Reads a compound file held in memory. ac checks the header and gathers the FAT from the header's
 * list and the DIFAT chain. It then reads the directory chain and, when there is one, the mini FAT
 * and the mini stream, which is the root entry's chain. akis finds a stream entry by name and
 * follows its chain through the FAT, or through the mini FAT when the stream is below the cutoff.
 * bayt_ is a view, so the caller's bytes must outlive the object.
 */
#include "vdp/bilesik_dosya.h"

#include <cstring>

#include "vdp/calisma_kitabi.h"

namespace kolvex::vdp {

namespace {

constexpr std::uint32_t kSonZincir = 0xFFFFFFFE;

std::uint32_t u32(std::string_view s, std::size_t o) {
  // Reading past the end gives 0xFFFFFFFF, which is above any sector count, so a chain through a
  // truncated table fails and a DIFAT walk stops.
  if (o + 4 > s.size()) return 0xFFFFFFFF;
  const auto* b = reinterpret_cast<const unsigned char*>(s.data() + o);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}
unsigned u16(std::string_view s, std::size_t o) {
  if (o + 2 > s.size()) return 0;
  const auto* b = reinterpret_cast<const unsigned char*>(s.data() + o);
  return b[0] | (b[1] << 8);
}

char kucuk(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<std::string> BilesikDosya::zincir(std::uint32_t ilk, std::uint64_t boy, bool mini) const {
  const std::string_view tablo = mini ? std::string_view(miniFat_) : std::string_view(fat_);
  const std::size_t sektor = std::size_t(1) << (mini ? miniKaydirma_ : kaydirma_);
  const std::size_t adet = tablo.size() / 4;
  std::string s;
  std::size_t adim = 0;
  // The step count is capped at the table's entry count, so a looping chain returns nothing
  // instead of running forever.
  for (std::uint32_t n = ilk; n != kSonZincir && s.size() < boy; n = u32(tablo, std::size_t(n) * 4)) {
    if (n >= adet || ++adim > adet) return std::nullopt;
    // Regular sectors come after the one-sector header, so with 512-byte sectors sector 3 starts
    // at 2048. Mini sectors count from 0, so mini sector 3 starts at 192.
    std::size_t o = mini ? std::size_t(n) * sektor : (std::size_t(n) + 1) * sektor;
    std::string_view kaynak = mini ? std::string_view(mini_) : bayt_;
    if (o >= kaynak.size()) return std::nullopt;
    s.append(kaynak.substr(o, sektor));
  }
  // A chain that ends early fails, and a longer one is cut to the size; size 0 reads no sector and
  // gives an empty stream.
  if (s.size() < boy) return std::nullopt;
  s.resize(boy);
  return s;
}

common::Sonuc<BilesikDosya> BilesikDosya::ac(std::string_view b) {
  BilesikDosya d;
  d.bayt_ = b;
  if (b.size() < 512 || b.substr(0, 8) != std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
    return common::Basarisiz{kKitapOkunamadi};
  d.kaydirma_ = u16(b, 0x1E);
  d.miniKaydirma_ = u16(b, 0x20);
  // Only sector shifts 9 and 12 (512 or 4096 bytes) with a mini shift of 6 (64 bytes) are
  // accepted.
  if ((d.kaydirma_ != 9 && d.kaydirma_ != 12) || d.miniKaydirma_ != 6) return common::Basarisiz{kKitapOkunamadi};
  const std::size_t sektor = std::size_t(1) << d.kaydirma_;
  const std::size_t sektorler = b.size() / sektor;
  // The FAT's own sectors: 109 in the header, the rest in the DIFAT chain.
  std::uint32_t fatSayisi = u32(b, 0x2C);
  if (fatSayisi > sektorler) return common::Basarisiz{kKitapOkunamadi};
  std::string fatSektorleri;
  for (std::size_t i = 0; i < 109 && fatSektorleri.size() / 4 < fatSayisi; ++i)
    fatSektorleri.append(b.substr(0x4C + i * 4, 4));
  std::uint32_t difat = u32(b, 0x44);
  for (std::size_t adim = 0; fatSektorleri.size() / 4 < fatSayisi && difat < sektorler; ++adim) {
    if (adim > sektorler) return common::Basarisiz{kKitapOkunamadi};
    std::size_t o = (std::size_t(difat) + 1) * sektor;
    // Each DIFAT sector holds sektor/4 - 1 numbers (127 for 512-byte sectors), and its last four
    // bytes name the next DIFAT sector.
    for (std::size_t i = 0; i + 1 < sektor / 4 && fatSektorleri.size() / 4 < fatSayisi; ++i)
      fatSektorleri.append(b.substr(o + i * 4, 4));
    difat = u32(b, o + sektor - 4);
  }
  for (std::size_t i = 0; i < fatSektorleri.size() / 4; ++i) {
    std::uint32_t n = u32(fatSektorleri, i * 4);
    std::size_t o = (std::size_t(n) + 1) * sektor;
    // Each FAT sector must lie wholly inside the file.
    if (n >= sektorler || o + sektor > b.size()) return common::Basarisiz{kKitapOkunamadi};
    d.fat_.append(b.substr(o, sektor));
  }
  // The directory chain is as long as it is: read it up to its end.
  std::string ds;
  {
    std::size_t adim = 0;
    for (std::uint32_t n = u32(b, 0x30); n != kSonZincir; n = u32(d.fat_, std::size_t(n) * 4)) {
      std::size_t o = (std::size_t(n) + 1) * sektor;
      if (n >= d.fat_.size() / 4 || ++adim > d.fat_.size() / 4 || o + sektor > b.size())
        return common::Basarisiz{kKitapOkunamadi};
      ds.append(b.substr(o, sektor));
    }
  }
  d.dizin_ = std::move(ds);
  // The root entry must be present, because its start and size are read at offsets 116 and 120.
  if (d.dizin_.size() < 128) return common::Basarisiz{kKitapOkunamadi};
  d.miniSinir_ = u32(b, 0x38);
  // Mini FAT chain (its length is its sector count) and the mini stream (the root entry's chain).
  std::uint32_t miniFatSayisi = u32(b, 0x40);
  if (miniFatSayisi > sektorler) return common::Basarisiz{kKitapOkunamadi};
  if (miniFatSayisi > 0) {
    // The mini FAT is read through the regular FAT, with its length taken as sector count times
    // sector size. It must be loaded before any mini chain is followed.
    auto mf = d.zincir(u32(b, 0x3C), std::uint64_t(miniFatSayisi) * sektor, false);
    if (!mf) return common::Basarisiz{kKitapOkunamadi};
    d.miniFat_ = std::move(*mf);
    std::uint64_t kokBoy = u32(d.dizin_, 120);
    auto m = d.zincir(u32(d.dizin_, 116), kokBoy, false);
    if (!m) return common::Basarisiz{kKitapOkunamadi};
    d.mini_ = std::move(*m);
  }
  return d;
}

std::optional<std::size_t> BilesikDosya::kayit(std::string_view ad) const {
  // Entries are scanned flat in directory order, ignoring the tree, so the first stream with a
  // matching name wins.
  for (std::size_t o = 0; o + 128 <= dizin_.size(); o += 128) {
    unsigned uzunluk = u16(dizin_, o + 64);
    // Only type 2 (stream) entries are compared. The length at 64 counts UTF-16 bytes including
    // the terminator, so an 8-character name has length 18.
    if (dizin_[o + 66] != 2 || uzunluk < 2 || uzunluk > 64 || (uzunluk / 2 - 1) != ad.size()) continue;
    bool ayni = true;
    for (std::size_t i = 0; i < ad.size() && ayni; ++i) {
      unsigned c = u16(dizin_, o + i * 2);
      // A non-ASCII code unit never matches; ASCII letters are compared without case.
      ayni = c < 128 && kucuk(static_cast<char>(c)) == kucuk(ad[i]);
    }
    if (ayni) return o;
  }
  return std::nullopt;
}

bool BilesikDosya::var(std::string_view ad) const { return kayit(ad).has_value(); }

std::optional<std::string> BilesikDosya::akis(std::string_view ad) const {
  auto o = kayit(ad);
  if (!o) return std::nullopt;
  std::uint64_t boy = u32(dizin_, *o + 120);
  // A size larger than the whole file is rejected before any chain is read.
  if (boy > bayt_.size()) return std::nullopt;
  return zincir(u32(dizin_, *o + 116), boy, boy < miniSinir_);
}

}  // namespace kolvex::vdp
