// .xls (BIFF8 in a compound file's "Workbook" stream): records of type and length, read for sheet
// names, the date system, number formats and cell styles, the shared strings (continued across
// CONTINUE records, where each continuation of a string restarts with its own flags byte), and in
// each sheet the cells (LABELSST, LABEL, NUMBER, RK, MULRK, BOOLERR, FORMULA with its cached
// value, STRING after a string formula), hidden rows (ROW) and merged ranges (MERGECELLS). A
// FILEPASS record means the workbook is encrypted.
#include <cstring>
#include <unordered_map>

#include "common/ileti.h"
#include "common/utf8.h"
#include "vdp/bilesik_dosya.h"
#include "vdp/calisma_kitabi.h"
#include "vdp/hucre_bicimi.h"
#include "vdp/sinirlar.h"

namespace kolvex::vdp {

namespace {

unsigned u16(std::string_view s, std::size_t o) {
  if (o + 2 > s.size()) return 0;
  const auto* b = reinterpret_cast<const unsigned char*>(s.data() + o);
  return b[0] | (b[1] << 8);
}
std::uint32_t u32(std::string_view s, std::size_t o) {
  if (o + 4 > s.size()) return 0;
  return u16(s, o) | (static_cast<std::uint32_t>(u16(s, o + 2)) << 16);
}
double f64(std::string_view s, std::size_t o) {
  if (o + 8 > s.size()) return 0;
  double d;
  std::memcpy(&d, s.data() + o, 8);
  return d;
}

double rk_degeri(std::uint32_t rk) {
  double d;
  if (rk & 2) {
    d = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  } else {
    std::uint64_t bit = static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32;
    std::memcpy(&d, &bit, 8);
  }
  return (rk & 1) ? d / 100 : d;
}

struct Kayit {
  unsigned tur;
  std::string_view veri;
};

// Reads string characters from a record and its CONTINUE records: `parcalar` are the data of the
// record and the continuations in order.
class MetinOkuyucu {
 public:
  explicit MetinOkuyucu(std::vector<std::string_view> parcalar) : p_(std::move(parcalar)) {}
  bool bitti() const { return i_ >= p_.size(); }
  bool yeter(std::size_t n) {
    while (i_ < p_.size() && o_ >= p_[i_].size()) ++i_, o_ = 0;
    return i_ < p_.size() && o_ + n <= p_[i_].size();
  }
  unsigned u8() { return yeter(1) ? static_cast<unsigned char>(p_[i_][o_++]) : 0; }
  unsigned u16_() {
    if (!yeter(2)) return 0;
    unsigned v = u16(p_[i_], o_);
    o_ += 2;
    return v;
  }
  std::uint32_t u32_() {
    std::uint32_t a = u16_();
    return a | (static_cast<std::uint32_t>(u16_()) << 16);
  }
  void atla(std::size_t n) {
    while (n > 0 && i_ < p_.size()) {
      std::size_t k = std::min(n, p_[i_].size() - o_);
      o_ += k, n -= k;
      if (o_ >= p_[i_].size() && n > 0) ++i_, o_ = 0;
    }
  }
  // An XLUnicodeRichExtendedString of `cch` characters after its flags byte.
  std::string karakterler(std::size_t cch, unsigned bayrak) {
    std::u32string u;
    bool genis = bayrak & 1;
    unsigned rt = 0;
    std::uint32_t ext = 0;
    if (bayrak & 8) rt = u16_();
    if (bayrak & 4) ext = u32_();
    while (cch > 0 && i_ < p_.size()) {
      if (o_ >= p_[i_].size()) {
        // A continuation starts with the flags byte of what remains.
        ++i_, o_ = 0;
        if (i_ >= p_.size()) break;
        genis = u8() & 1;
        continue;
      }
      if (genis) {
        if (o_ + 2 > p_[i_].size()) break;
        char16_t c = static_cast<char16_t>(u16(p_[i_], o_));
        o_ += 2;
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        u += static_cast<char32_t>(c);
      } else {
        u += static_cast<char32_t>(static_cast<unsigned char>(p_[i_][o_++]));
      }
      --cch;
    }
    atla(std::size_t(rt) * 4 + ext);
    return common::utf8_yaz(u);
  }

 private:
  std::vector<std::string_view> p_;
  std::size_t i_ = 0, o_ = 0;
};

std::string kisa_metin(std::string_view v, std::size_t o, bool uzunSayac) {
  std::size_t cch = uzunSayac ? u16(v, o) : static_cast<unsigned char>(v.size() > o ? v[o] : 0);
  o += uzunSayac ? 2 : 1;
  MetinOkuyucu m({v.substr(std::min(o, v.size()))});
  unsigned bayrak = m.u8();
  return m.karakterler(cch, bayrak);
}

struct Kitap {
  std::vector<Kayit> kayitlar;
  bool tarih1904 = false;
  std::unordered_map<unsigned, std::string> bicimler;  // FORMAT records by id
  std::vector<unsigned> xf;                            // format id of each cell style
  std::vector<SayiBicimi> stiller;                     // the format of each cell style, read once
  std::vector<std::string> ortak;
  void stilleri_kur() {
    for (unsigned k : xf) {
      auto it = bicimler.find(k);
      stiller.emplace_back(it != bicimler.end() ? std::string_view(it->second) : yerlesik_bicim(static_cast<int>(k)));
    }
  }
  const SayiBicimi& bicim(unsigned ixfe) const { return stil_bicimi(stiller, ixfe); }
};

common::Sonuc<std::vector<Kayit>> kayitlari_ayir(std::string_view akis) {
  std::vector<Kayit> v;
  for (std::size_t o = 0; o + 4 <= akis.size();) {
    unsigned tur = u16(akis, o), boy = u16(akis, o + 2);
    if (o + 4 + boy > akis.size()) break;
    v.push_back({tur, akis.substr(o + 4, boy)});
    o += 4 + boy;
  }
  return v;
}

common::Sonuc<Sayfa> sayfa_oku(const Kitap& k, std::size_t bas) {
  SayfaKurucu kurucu;
  std::vector<Birlesik> birlesikler;
  std::vector<std::size_t> gizli;
  std::size_t bekleyenSatir = 0, bekleyenSutun = 0;
  bool metinBekleniyor = false;
  auto ekle = [&](std::size_t r, std::size_t c, std::string m) { return m.empty() || kurucu.ekle(r, c, std::move(m)); };
  auto sayi = [&](std::size_t r, std::size_t c, unsigned ixfe, double x) {
    return ekle(r, c, k.bicim(ixfe).yaz(x, k.tarih1904));
  };
  bool tamam = true;
  for (std::size_t i = bas + 1; i < k.kayitlar.size() && tamam; ++i) {
    const auto& [tur, v] = k.kayitlar[i];
    if (tur == 0x000A) break;  // EOF
    std::size_t r = u16(v, 0), c = u16(v, 2);
    unsigned ixfe = u16(v, 4);
    switch (tur) {
      case 0x00FD: {  // LABELSST
        std::uint32_t n = u32(v, 6);
        if (v.size() >= 10 && n < k.ortak.size()) tamam = ekle(r, c, k.bicim(ixfe).yaz(k.ortak[n]));
        break;
      }
      case 0x0204:  // LABEL
        tamam = ekle(r, c, kisa_metin(v, 6, true));
        break;
      case 0x0203:  // NUMBER
        if (v.size() >= 14) tamam = sayi(r, c, ixfe, f64(v, 6));
        break;
      case 0x027E:  // RK
        if (v.size() >= 10) tamam = sayi(r, c, ixfe, rk_degeri(u32(v, 6)));
        break;
      case 0x00BD:  // MULRK
        for (std::size_t o = 4; o + 6 <= v.size() - 2 && tamam; o += 6, ++c)
          tamam = sayi(r, c, u16(v, o), rk_degeri(u32(v, o + 2)));
        break;
      case 0x0205:  // BOOLERR
        if (v.size() >= 8 && v[7] == 0) tamam = ekle(r, c, v[6] ? "DOĞRU" : "YANLIŞ");
        break;
      case 0x0006:  // FORMULA with its cached result
        if (v.size() < 14) break;
        if (u16(v, 12) == 0xFFFF) {
          unsigned tip = static_cast<unsigned char>(v[6]);
          if (tip == 0) metinBekleniyor = true, bekleyenSatir = r, bekleyenSutun = c;
          if (tip == 1) tamam = ekle(r, c, v[8] ? "DOĞRU" : "YANLIŞ");
        } else {
          tamam = sayi(r, c, ixfe, f64(v, 6));
        }
        break;
      case 0x0207:  // STRING, the text of the formula before it
        if (metinBekleniyor) tamam = ekle(bekleyenSatir, bekleyenSutun, kisa_metin(v, 0, true));
        metinBekleniyor = false;
        break;
      case 0x0208:  // ROW
        if (v.size() >= 16 && (u32(v, 12) & 0x20)) gizli.push_back(r);
        break;
      case 0x00E5:  // MERGECELLS
        for (std::size_t j = 0, n = u16(v, 0); j < n && 2 + j * 8 + 8 <= v.size(); ++j) {
          std::size_t o = 2 + j * 8;
          birlesikler.push_back({u16(v, o), u16(v, o + 4), u16(v, o + 2), u16(v, o + 6)});
        }
        break;
      default: break;
    }
  }
  if (!tamam) return common::Basarisiz{kurucu.hata()};
  return kurucu.bitir(birlesikler, std::move(gizli));
}

}  // namespace

common::Sonuc<CalismaKitabi> xls_oku(std::string_view bayt) {
  auto d = BilesikDosya::ac(bayt);
  if (!d) return common::Basarisiz{d.hata()};
  // An encrypted .xlsx is a compound file too, with its package in "EncryptedPackage".
  if (d->var("EncryptionInfo")) return common::Basarisiz{kKitapOkunamadi};
  auto akis = d->akis("Workbook");
  if (!akis) akis = d->akis("Book");
  if (!akis) return common::Basarisiz{kKitapOkunamadi};
  auto kayitlar = kayitlari_ayir(*akis);
  if (!kayitlar) return common::Basarisiz{kayitlar.hata()};
  Kitap k;
  k.kayitlar = std::move(*kayitlar);
  struct SayfaYeri {
    std::string ad;
    std::uint32_t konum;
  };
  std::vector<SayfaYeri> yerler;
  // Sheets are found by the stream offset of their BOF record.
  std::unordered_map<std::uint64_t, std::size_t> konumdanKayit;
  std::uint64_t konum = 0;
  for (std::size_t i = 0; i < k.kayitlar.size(); ++i) {
    konumdanKayit[konum] = i;
    konum += 4 + k.kayitlar[i].veri.size();
  }
  for (std::size_t i = 0; i < k.kayitlar.size(); ++i) {
    const auto& [tur, v] = k.kayitlar[i];
    if (tur == 0x002F) return common::Basarisiz{kKitapOkunamadi};  // FILEPASS
    if (tur == 0x0022) k.tarih1904 = u16(v, 0) == 1;
    if (tur == 0x041E) k.bicimler[u16(v, 0)] = kisa_metin(v, 2, true);
    if (tur == 0x00E0) k.xf.push_back(u16(v, 2));
    if (tur == 0x0085 && v.size() >= 8 && v[5] == 0 && yerler.size() < sinir::kSayfalar)
      yerler.push_back({kisa_metin(v, 6, false), u32(v, 0)});
    if (tur == 0x00FC) {
      std::vector<std::string_view> parcalar{v.substr(std::min<std::size_t>(8, v.size()))};
      for (std::size_t j = i + 1; j < k.kayitlar.size() && k.kayitlar[j].tur == 0x003C; ++j)
        parcalar.push_back(k.kayitlar[j].veri);
      std::uint32_t adet = u32(v, 4);
      if (adet > sinir::kOrtakMetinler)
        return common::Basarisiz{common::ileti(sinir::kHucreIletisi, sinir::kOrtakMetinler)};
      MetinOkuyucu m(std::move(parcalar));
      for (std::uint32_t n = 0; n < adet && !m.bitti(); ++n) {
        std::size_t cch = m.u16_();
        unsigned bayrak = m.u8();
        k.ortak.push_back(m.karakterler(cch, bayrak));
      }
    }
    if (tur == 0x000A && !yerler.empty()) break;  // the globals end; sheets follow
  }
  k.stilleri_kur();
  CalismaKitabi kitap;
  for (const auto& y : yerler) {
    auto it = konumdanKayit.find(y.konum);
    if (it == konumdanKayit.end() || k.kayitlar[it->second].tur != 0x0809) continue;
    auto s = sayfa_oku(k, it->second);
    if (!s) return common::Basarisiz{s.hata()};
    s->ad = y.ad;
    kitap.sayfalar.push_back(std::move(*s));
  }
  if (kitap.sayfalar.empty()) return common::Basarisiz{kSayfaYok};
  return kitap;
}

}  // namespace kolvex::vdp
