// Reading an encrypted document: its /Encrypt dictionary opened when the document opens, then
// every object read from the file decrypted on the way out, so nothing past the reader sees an
// encrypted byte. The dictionary itself and cross-reference streams are never encrypted; objects
// inside object streams are not encrypted on their own (the object stream's data is).
#include <algorithm>

#include "common/ileti.h"
#include "pdf/ayr.h"
#include "pdf/kaynak_ic.h"
#include "pdf/metin.h"

namespace kolvex::pdf {

namespace {

constexpr const char* kSozlukOkunamadi = "şifreleme sözlüğü okunamadı";

const MetinOge* trailer_ogesi(const std::vector<MetinOge>& trailer, std::string_view anahtar) {
  // The first trailer entry with the key, or null.
  auto i = std::find_if(trailer.begin(), trailer.end(), [&](const MetinOge& o) { return o.anahtar == anahtar; });
  return i == trailer.end() ? nullptr : &*i;
}

// The first string of the trailer's /ID, or nothing.
std::string ilk_kimlik(const std::vector<MetinOge>& trailer) {
  // Any parse failure, or a first element that is not a string, gives an empty ID, which then adds
  // no bytes to the key.
  const MetinOge* id = trailer_ogesi(trailer, "ID");
  if (!id) return {};
  auto d = govde_ayristir(id->metin);
  const Dizi* dz = d ? d->dizi() : nullptr;
  if (!dz || dz->empty() || (*dz)[0].deger.tur() != Deger::Tur::Metin) return {};
  return metin_baytlari(deger_metni(id->metin, (*dz)[0])).value_or(std::string());
}

struct Aralik {
  std::size_t bas, son;
};

// Collects the raw-text ranges of every string, recursing into arrays and dictionaries; sifre_coz
// splices replacements into the text in this order.
void metinleri_topla(const Deger& d, std::size_t bas, std::size_t son, std::vector<Aralik>& metinler) {
  if (d.tur() == Deger::Tur::Metin) {
    metinler.push_back({bas, son});
  } else if (const Dizi* dz = d.dizi()) {
    for (const Ogeli& o : *dz) metinleri_topla(o.deger, o.bas, o.son, metinler);
  } else if (const Sozluk* s = d.sozluk()) {
    for (const Oge& o : *s) metinleri_topla(o.deger, o.bas, o.son, metinler);
  }
}

}  // namespace

common::Sonuc<void, Hata> Kaynak::Ic::sifre_kur() {
  const MetinOge* e = trailer_ogesi(trailer, "Encrypt");
  // Returns at once when already set up or when the trailer has no /Encrypt.
  if (sifre || !e) return {};
  auto d = govde_ayristir(e->metin);
  if (!d) return common::Basarisiz{Hata::bozuk(kSozlukOkunamadi)};
  std::string metin = e->metin;
  // An indirect /Encrypt is read through nesne and its number kept, so sifre_coz hands that object
  // out undecrypted.
  if (auto r = d->ref()) {
    auto n = nesne(r->no);
    // A damaged object is reported as an unreadable dictionary; any other reader error passes
    // through as it is.
    if (!n) return common::Basarisiz{n.hata().bozuk_mu() ? Hata::bozuk(kSozlukOkunamadi) : n.hata()};
    metin = std::move(n->ham);
    d = std::move(n->deger);
    sifreNesnesi = r->no;
  }
  if (!d->sozluk()) return common::Basarisiz{Hata::bozuk(kSozlukOkunamadi)};
  auto s = Sifre::ac(metin, *d->sozluk(), ilk_kimlik(trailer));
  if (!s) return common::Basarisiz{s.hata()};
  sifre = std::move(*s);
  // Objects already read (the object-stream cache) were read undecrypted.
  akislar.clear();
  // The byte count of the cache is reset together with the cache.
  akisBayti = 0;
  return {};
}

common::Sonuc<Nesne, Hata> Kaynak::Ic::sifre_coz(Nesne n) {
  if (n.no == sifreNesnesi) return n;
  const Sozluk* s = n.sozluk();
  if (n.akis && s && ad_mi(al(*s, "Type"), "XRef")) return n;

  // Stream data is marked for decryption unless it is a /Metadata stream while /EncryptMetadata is
  // false.
  if (n.akis && sifre->akis_yontemi() != SifreYontemi::Yok &&
      (sifre->metadata_sifreli() || !s || !ad_mi(al(*s, "Type"), "Metadata"))) {
    AkisYeri& yer = *n.akis;
    // The encrypted length is kept in SifreliVeri while yer.uzunluk becomes the plain length;
    // akis_oku reads the first and hands out the second.
    yer.sifre = SifreliVeri{yer.uzunluk, n.no, n.kusak};
    if (sifre->akis_yontemi() == SifreYontemi::Aes) {
      std::string son;
      // Below 32 bytes son stays empty; aes_duz_uzunluk answers those lengths (0, 16 or an error)
      // without reading it.
      if (yer.uzunluk >= 32) {
        auto w = pencere(yer.ofset + yer.uzunluk - 32, 32);
        if (!w) return common::Basarisiz{w.hata()};
        son = std::string(w->bayt());
      }
      auto boy = sifre->aes_duz_uzunluk(n.no, n.kusak, yer.uzunluk, son);
      if (!boy) return common::Basarisiz{Hata::bozuk(boy.hata().ileti, yer.ofset)};
      yer.uzunluk = *boy;
    }
  }

  if (sifre->metin_yontemi() == SifreYontemi::Yok) return n;
  std::vector<Aralik> metinler;
  metinleri_topla(n.deger, 0, n.ham.size(), metinler);
  if (metinler.empty()) return n;
  std::string yeni;
  // Doubled because each decrypted string is written back as hex, two characters per byte.
  yeni.reserve(n.ham.size() * 2);
  std::size_t konum = 0;
  for (const Aralik& a : metinler) {
    auto bayt = metin_baytlari(std::string_view(n.ham).substr(a.bas, a.son - a.bas));
    if (!bayt) return common::Basarisiz{Hata::bozuk(common::ileti("nesne {}: metin okunamadı", n.no))};
    auto duz = sifre->metin_coz(n.no, n.kusak, *bayt);
    if (!duz) return common::Basarisiz{duz.hata()};
    // Copies the text up to the string, then the decrypted bytes as a hex string, so any byte
    // value survives. Offsets shift, hence the fresh parse below.
    yeni.append(n.ham, konum, a.bas - konum);
    yeni += onaltilik_metin(*duz);
    konum = a.son;
  }
  yeni.append(n.ham, konum);
  auto d = govde_ayristir(yeni);
  if (!d) return common::Basarisiz{Hata::bozuk(common::ileti("nesne {}: metin okunamadı", n.no))};
  n.ham = std::move(yeni);
  n.deger = std::move(*d);
  return n;
}

common::Sonuc<std::uint64_t, Hata> Kaynak::Ic::akis_oku(const AkisYeri& yer, const Alici& alici) {
  // Unencrypted streams are read raw. Encrypted ones read the encrypted length and cut the
  // decrypted output at the plain length; 48 encrypted bytes with plain length 27 pass on 27.
  if (!yer.sifre || !sifre) return ham_oku(yer.ofset, yer.uzunluk, alici);
  auto cozucu = sifre->akis_cozucu(yer.sifre->no, yer.sifre->kusak);
  std::string duz;
  std::uint64_t verilen = 0;
  auto okunan = ham_oku(yer.ofset, yer.sifre->uzunluk, [&](std::string_view p) -> common::Sonuc<Devam, Hata> {
    duz.clear();
    if (auto y = cozucu->yaz(p, duz); !y) return common::Basarisiz{y.hata()};
    const std::string_view v =
        std::string_view(duz).substr(0, std::min<std::uint64_t>(duz.size(), yer.uzunluk - verilen));
    verilen += v.size();
    if (!v.empty()) {
      auto d = alici(v);
      if (!d || *d == Devam::Dur) return d;
    }
    // Stops once the plain length is reached, so AES padding never reaches alici.
    return verilen < yer.uzunluk ? Devam::Evet : Devam::Dur;
  });
  if (!okunan) return common::Basarisiz{okunan.hata()};
  return verilen;
}

}  // namespace kolvex::pdf
