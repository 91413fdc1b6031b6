/*
 * Keeps ICC colour profiles in the library database's `renk_profilleri` table. Adding parses the
 * bytes with the compose reader and keys the row by a hash of its content. Listing returns
 * metadata sorted by name, fetching returns the name and the raw bytes, and deleting drops the
 * row. Each call runs in a read or write transaction of `Veritabani::islem`, and `sozlu` turns its
 * `VtHatasi` into a sentence from one of the two fixed messages.
 */
#include "workspace/renk_profilleri.h"

#include <algorithm>

#include "common/ozet.h"
#include "common/turkce.h"
#include "common/utf8.h"
#include "compose/icc_profili.h"

namespace kolvex::workspace {

namespace {

constexpr const char* kProfilOkunamadi = "Renk profilleri okunamadı.";
constexpr const char* kProfilKaydedilemedi = "Renk profili kaydedilemedi.";

// Converts a database result into a plain `Sonuc<T>`; the `if constexpr` is needed because a void
// result has no value to move out.
template <class T>
common::Sonuc<T> sozlu(const char* kok, common::Sonuc<T, VtHatasi> s) {
  if (!s) return common::Basarisiz{vt_iletisi(kok, s.hata())};
  if constexpr (std::is_void_v<T>)
    return {};
  else
    return std::move(*s);
}

}  // namespace

// `ciktiAmaci` is computed by `cikti_amacina_uygun` rather than read from a column, and the
// profile bytes are never part of this JSON.
json profil_json(const RenkProfili& p) {
  return {{"id", p.id},       {"ad", p.ad},           {"renkUzayi", p.renkUzayi},
          {"sinif", p.sinif}, {"surum", p.surum},     {"dosya", p.dosya},
          {"boyut", p.boyut}, {"eklenme", p.eklenme}, {"ciktiAmaci", p.cikti_amacina_uygun()}};
}

common::Sonuc<std::vector<RenkProfili>> listColourProfiles(Kutuphane& k) {
  auto s = sozlu(kProfilOkunamadi, k.vt().islem(Veritabani::Tur::Okuma, [](sqlite3* db) {
    std::vector<RenkProfili> liste;
    Ifade q(db, "SELECT id, ad, renkUzayi, sinif, surum, dosya, boyut, eklenme FROM renk_profilleri");
    while (q.adim())
      liste.push_back({q.metin(0), q.metin(1), q.metin(2), q.metin(3), q.metin(4), q.metin(5),
                       static_cast<std::uint64_t>(q.sayi(6)), q.sayi(7)});
    return liste;
  }));
  // A failed read is returned unchanged, with its sentence already built by `sozlu`.
  if (!s) return s;
  // The query has no ORDER BY, so sorting happens here on `tr_kucuk` lower-cased names; profiles
  // with equal names keep the order the query returned.
  std::stable_sort(s->begin(), s->end(), [](const RenkProfili& a, const RenkProfili& b) {
    return common::tr_kucuk(a.ad) < common::tr_kucuk(b.ad);
  });
  return s;
}

// An id with no row yields an empty optional; the second element is the stored bytes column.
common::Sonuc<std::optional<std::pair<std::string, std::string>>> getColourProfile(Kutuphane& k, std::string_view id) {
  return sozlu(kProfilOkunamadi, k.vt().islem(Veritabani::Tur::Okuma, [&](sqlite3* db) {
    Ifade q(db, "SELECT ad, bytes FROM renk_profilleri WHERE id = ?");
    q.bagla(1, id);
    std::optional<std::pair<std::string, std::string>> p;
    if (q.adim()) p.emplace(q.metin(0), q.metin(1));
    return p;
  }));
}

common::Sonuc<RenkProfili> addColourProfile(Kutuphane& k, std::string_view dosya, std::string_view bayt,
                                            std::int64_t zaman) {
  // The size limit is checked first, so oversized input never reaches the ICC parser.
  if (bayt.size() > kProfilSiniri) return common::Basarisiz{std::string(kProfilBuyuk)};
  auto bilgi = compose::readIccProfile(bayt);
  if (!bilgi) return common::Basarisiz{bilgi.hata()};
  // The id is the first 32 hex characters of the SHA-256 of the bytes. Adding the same bytes again
  // gives the same id, so INSERT OR REPLACE overwrites that row with the new file name and
  // `eklenme`.
  RenkProfili p{common::sha256_onaltilik(bayt).substr(0, 32),
                bilgi->ad,
                bilgi->renkUzayi,
                bilgi->sinif,
                bilgi->surum,
                common::utf8_onar(dosya),
                bayt.size(),
                zaman};
  auto s = sozlu(kProfilKaydedilemedi, k.vt().islem(Veritabani::Tur::Yazma, [&](sqlite3* db) {
    Ifade(db,
          "INSERT OR REPLACE INTO renk_profilleri (id, ad, renkUzayi, sinif, surum, dosya, boyut, eklenme, bytes) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bagla(1, p.id)
        .bagla(2, p.ad)
        .bagla(3, p.renkUzayi)
        .bagla(4, p.sinif)
        .bagla(5, p.surum)
        .bagla(6, p.dosya)
        .bagla(7, static_cast<std::int64_t>(p.boyut))
        .bagla(8, p.eklenme)
        .bagla_blob(9, bayt)
        .calistir();
  }));
  // The profile is returned only after the row is written.
  if (!s) return common::Basarisiz{s.hata()};
  return p;
}

// Deleting an id that has no row matches nothing and still succeeds.
common::Sonuc<void> deleteColourProfile(Kutuphane& k, std::string_view id) {
  return sozlu(kProfilKaydedilemedi, k.vt().islem(Veritabani::Tur::Yazma, [&](sqlite3* db) {
    Ifade(db, "DELETE FROM renk_profilleri WHERE id = ?").bagla(1, id).calistir();
  }));
}

}  // namespace kolvex::workspace
