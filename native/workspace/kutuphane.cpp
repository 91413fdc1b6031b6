/*
 * Keeps jobs in a SQLite database, reached through `vt_.islem` read and write transactions, and
 * keeps their PDFs in the disk store under `depo_`. The `jobs` table holds each full record with
 * its number and revision `surum` as columns, `meta` holds the light record for changes that leave
 * the source alone, and `listeyi_guncelle` rewrites the job's `is_listesi` row in the transaction
 * of each change made here. Readers merge the full record with the light one when that is newer.
 * Saves that carry a base revision are refused when the stored revision is higher. saveJob,
 * saveNewJob, tam_oku, copyJob and removeJob serialise their work per id through `is_kilidi`.
 */
#include "workspace/kutuphane.h"

#include <algorithm>
#include <set>

#include "common/json_okuma.h"
#include "imposition/geometri.h"
#include "store/kaynak_depo.h"
#include "workspace/gecmis_deposu.h"
#include "workspace/is_listesi.h"
#include "workspace/is_no.h"
#include "workspace/kayit.h"
#include "workspace/pdf_okuma.h"

namespace kolvex::workspace {

namespace {

using Tur = Veritabani::Tur;

constexpr const char* kOkunamadi = "Kayıtlı işler okunamadı";
constexpr const char* kYazilamadi = "İş veritabanına yazılamadı";

// A database result with its failure worded from `kok`.
template <class T>
common::Sonuc<T> sozlu(const char* kok, common::Sonuc<T, VtHatasi> s) {
  // A database failure is worded from `kok`; a success is passed on with its value, or none for
  // void.
  if (!s) return common::Basarisiz{vt_iletisi(kok, s.hata())};
  if constexpr (std::is_void_v<T>) {
    return {};
  } else {
    return std::move(*s);
  }
}
template <class T>
common::Sonuc<T> okuma(common::Sonuc<T, VtHatasi> s) {
  return sozlu(kOkunamadi, std::move(s));
}
template <class T>
common::Sonuc<T> yazma(common::Sonuc<T, VtHatasi> s) {
  return sozlu(kYazilamadi, std::move(s));
}

// Parses without exceptions: bad text yields a discarded value, which callers test with
// `is_discarded` or `is_object`.
json json_oku(const std::string& metin) { return json::parse(metin, nullptr, false); }

// The JSON of the one row `sql` selects for `anahtar`; nothing when there is none or it is unreadable.
std::optional<json> json_satiri(sqlite3* db, const char* sql, std::string_view anahtar) {
  Ifade s(db, sql);
  s.bagla(1, anahtar);
  // Only the first row counts; with no row, nothing is returned.
  if (!s.adim()) return std::nullopt;
  json j = json_oku(s.metin(0));
  if (j.is_discarded()) return std::nullopt;
  return j;
}

struct Satir {
  json kayit;  // discarded when unreadable
  std::optional<std::string> no;
  std::int64_t surum = 0;
};

std::optional<Satir> satir(sqlite3* db, std::string_view id) {
  Ifade s(db, "SELECT kayit, no, surum FROM jobs WHERE id = ?");
  s.bagla(1, id);
  if (!s.adim()) return std::nullopt;
  // A NULL `no` column gives no number; an unreadable record is kept as a discarded value for the
  // caller to reject.
  return Satir{json_oku(s.metin(0)), s.bos_mu(1) ? std::nullopt : std::optional(s.metin(1)), s.sayi(2)};
}

void hafif_yaz(sqlite3* db, std::string_view id, const json& kayit) {
  Ifade(db, "INSERT INTO meta (id, kayit) VALUES (?, ?) ON CONFLICT (id) DO UPDATE SET kayit = excluded.kayit")
      .bagla(1, id)
      .bagla(2, kayit.dump())
      .calistir();
}

std::optional<json> hafif(sqlite3* db, std::string_view id) {
  auto j = json_satiri(db, "SELECT kayit FROM meta WHERE id = ?", id);
  // A light record that is not an object counts as absent.
  return j && j->is_object() ? j : std::nullopt;
}

// The job as a listing shows it, from the stored rows: the full record merged with the light one.
std::optional<json> kayitli_is(sqlite3* db, std::string_view id, const Satir& s) {
  if (!s.kayit.is_object() || !s.kayit.contains("source")) return std::nullopt;
  auto h = hafif(db, id);
  json is = kayitlari_birlestir(s.kayit, h ? &*h : nullptr);
  // The `no` and `surum` columns override whatever the record holds.
  if (s.no) is["no"] = *s.no;
  is["surum"] = s.surum;
  isi_normallestir(is);
  return is;
}

// The job a listing shows: its light record when that holds the source, else the full record
// merged with the light one; nothing for a full record without a source.
std::optional<json> listedeki_is(std::string_view id, const json* h, const std::function<std::optional<json>()>& tam,
                                 const std::optional<std::string>& no, std::int64_t surum) {
  json is;
  // `tam` is called only when the light record lacks a `kaynak` object, so a listing skips reading
  // full records for jobs that have one.
  if (h && h->contains("kaynak") && (*h)["kaynak"].is_object()) {
    is = hafiften_is(*h);
  } else {
    auto kayit = tam();
    if (!kayit || !kayit->is_object() || !kayit->contains("source")) return std::nullopt;
    is = kayitlari_birlestir(std::move(*kayit), h);
  }
  if (no) is["no"] = *no;
  // The id is set from the row, not taken from the record.
  is["id"] = id;
  is["surum"] = surum;
  isi_normallestir(is);
  return is;
}

// The job's row of the jobs list written again from its stored records.
void listeyi_guncelle(sqlite3* db, std::string_view id) {
  auto s = satir(db, id);
  // With no `jobs` row, or a job that cannot be read, no list row is written.
  if (!s) return;
  auto h = hafif(db, id);
  auto is = listedeki_is(
      id, h ? &*h : nullptr, [&] { return std::optional(s->kayit); }, s->no, s->surum);
  if (is) liste_satirini_yaz(db, id, *is);
}

constexpr const char* kDegerSql = "SELECT deger FROM degerler WHERE anahtar = ?";

json sayac_oku(sqlite3* db) {
  auto sayac = json_satiri(db, kDegerSql, kIsNoSayaci);
  // A missing or non-object counter starts as an empty object.
  return sayac && sayac->is_object() ? *sayac : json::object();
}

void deger_yaz_db(sqlite3* db, std::string_view anahtar, const json& deger) {
  Ifade(
      db,
      "INSERT INTO degerler (anahtar, deger) VALUES (?, ?) ON CONFLICT (anahtar) DO UPDATE SET deger = excluded.deger")
      .bagla(1, anahtar)
      .bagla(2, deger.dump())
      .calistir();
}

std::string cakisma_iletisi(const json& is) {
  return tirnakli_ad(is) +
         " başka bir Kolvex penceresinde daha yeni kaydedilmiş; bu penceredeki değişiklik kaydedilmedi. Kayıtlı hâlini "
         "açabilir ya da bu penceredekini yine de kaydedebilirsin.";
}

// The refusal of a save based on an older revision than the stored one.
std::optional<Yazim> cakisma(sqlite3* db, std::string_view id, const Satir& s, Temel temel) {
  // A save without a base revision never conflicts, and neither does one whose base equals the
  // stored revision: base 4 against stored 5 conflicts, base 5 does not.
  if (!temel || s.surum <= *temel) return std::nullopt;
  auto kayitli = kayitli_is(db, id, s);
  // When the stored job cannot be read, no conflict is reported and the save goes ahead.
  if (!kayitli) return std::nullopt;
  return Yazim{s.surum, kayitli, cakisma_iletisi(*kayitli)};
}

std::string is_kimligi(const json& is) {
  auto it = is.find("id");
  return it != is.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool gecerli_anahtar(std::string_view a) {
  constexpr std::string_view bas = "kolvex-";
  // The whole key may be at most 64 characters and must begin with "kolvex-".
  if (!a.starts_with(bas) || a.size() > 64) return false;
  std::string_view ad = a.substr(bas.size());
  // Because the first character is not a hyphen, the `ad[i - 1]` test below is reached only when i
  // > 0.
  if (ad.empty() || ad.front() == '-' || ad.back() == '-') return false;
  for (std::size_t i = 0; i < ad.size(); ++i) {
    char c = ad[i];
    bool harf = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // Only lowercase ASCII letters, digits and single hyphens are allowed: "kolvex-is-no" passes,
    // "kolvex-is--no" and "kolvex-İş" do not.
    if (!harf && !(c == '-' && ad[i - 1] != '-')) return false;
  }
  return true;
}

Kutuphane::Kutuphane(fs::path veri) : depo_(veri / "kaynaklar"), vt_(veri) {
  std::error_code hata;
  // A failure to create the folder is ignored here; later store calls report it.
  fs::create_directories(depo_, hata);
}

std::shared_ptr<std::mutex> Kutuphane::is_kilidi(std::string_view id) {
  std::lock_guard k(kilitlerKilidi_);
  // The map holds weak pointers, so expired ones are pruned on each call and a mutex lives only
  // while some caller holds it; callers of the same id meanwhile share one mutex.
  std::erase_if(kilitler_, [](const auto& g) { return g.second.expired(); });
  auto it = kilitler_.find(id);
  if (it != kilitler_.end()) return it->second.lock();
  auto kilit = std::make_shared<std::mutex>();
  kilitler_.emplace(std::string(id), kilit);
  return kilit;
}

common::Sonuc<std::vector<json>> Kutuphane::listJobs() {
  std::vector<json> yazilacak;
  // Everything is read in one read transaction; the rewrites it calls for happen in a separate
  // write transaction afterwards.
  auto isler = okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) {
    std::map<std::string, json> hafifler;
    for (Ifade s(db, "SELECT id, kayit FROM meta"); s.adim();) {
      json h = json_oku(s.metin(1));
      if (h.is_object()) hafifler.emplace(s.metin(0), std::move(h));
    }
    std::vector<json> liste;
    // Prepared once and reset for each job that needs its full record.
    Ifade tam(db, "SELECT kayit FROM jobs WHERE id = ?");
    for (Ifade s(db, "SELECT id, no, surum FROM jobs"); s.adim();) {
      std::string id = s.metin(0);
      auto h = hafifler.find(id);
      bool tamOkundu = false;
      auto tamKayit = [&]() -> std::optional<json> {
        tam.sifirla();
        tam.bagla(1, id);
        if (!tam.adim()) return std::nullopt;
        // Marks a job read through its full record because it had no usable light record; such
        // jobs get a light record and a list row below, so later listings take the light path.
        tamOkundu = true;
        return json_oku(tam.metin(0));
      };
      auto no = s.bos_mu(1) ? std::nullopt : std::optional(s.metin(1));
      auto is = listedeki_is(id, h != hafifler.end() ? &h->second : nullptr, tamKayit, no, s.sayi(2));
      if (!is) continue;  // an unreadable record is skipped
      if (tamOkundu) yazilacak.push_back(*is);
      liste.push_back(std::move(*is));
    }
    return liste;
  }));
  if (!isler) return isler;
  if (!yazilacak.empty()) {
    (void)vt_.islem(Tur::Yazma, [&](sqlite3* db) {
      for (const json& is : yazilacak) {
        hafif_yaz(db, is_kimligi(is), hafif_kayit(is, son_degisiklik(is)));
        listeyi_guncelle(db, is_kimligi(is));
      }
    });
  }
  // Newest change first; the stable sort keeps database order among equal times.
  std::stable_sort(isler->begin(), isler->end(),
                   [](const json& a, const json& b) { return son_degisiklik(a) > son_degisiklik(b); });
  return isler;
}

// Callers hold the job's mutex; this does not take it. The PDF must already be in the store, since
// its size goes into the record.
common::Sonuc<json> Kutuphane::tam_yaz(const json& is, std::int64_t an, Temel temel, Yazim* yazim) {
  std::string id = is_kimligi(is);
  auto boyut = store::boyut(depo_, id);
  if (!boyut) return common::Basarisiz{boyut.hata()};
  if (!*boyut) return common::Basarisiz{kPdfDepodaDegil};

  return yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) -> json {
    auto eski = satir(db, id);
    if (eski) {
      // On a conflict nothing is written: `yazim` carries the stored job and its message, and the
      // stored job is what is returned.
      if (auto c = cakisma(db, id, *eski, temel)) {
        *yazim = std::move(*c);
        return *yazim->cakisan;
      }
    }
    json kayit = saklanacak_tam(is, an, **boyut);
    // A valid stored number is kept. Otherwise the job's own valid number is used when no other id
    // has it, and failing that a new one is issued; the counter is written in both of those cases.
    if (eski && eski->no && is_no_gecerli(*eski->no)) {
      kayit["no"] = *eski->no;
    } else {
      json sayac = sayac_oku(db);
      Ifade kullanimda(db, "SELECT 1 FROM jobs WHERE no = ? AND id <> ?");
      auto alinmis = [&](const std::string& no) {
        kullanimda.sifirla();
        kullanimda.bagla(1, no).bagla(2, id);
        return kullanimda.adim();
      };
      const json& no = is.contains("no") ? is["no"] : json();
      if (no.is_string() && is_no_gecerli(no.get<std::string>()) && !alinmis(no.get<std::string>())) {
        sayaci_yukselt(no.get<std::string>(), sayac);
      } else {
        // The year of a new number comes from the job's `created`, or from the time of this write
        // when it has none.
        std::int64_t olusma = is.contains("created") && is["created"].is_number() ? zaman(is, "created") : an;
        kayit["no"] = numara_ver(yerel_yil(olusma), sayac, alinmis);
      }
      deger_yaz_db(db, kIsNoSayaci, sayac);
    }
    // Revisions start at 1 and rise by one on each write.
    std::int64_t surum = eski ? eski->surum + 1 : 1;
    Ifade(db,
          "INSERT INTO jobs (id, kayit, no, surum) VALUES (?, ?, ?, ?) ON CONFLICT (id) DO UPDATE SET kayit = "
          "excluded.kayit, no = excluded.no, surum = excluded.surum")
        .bagla(1, id)
        .bagla(2, kayit.dump())
        .bagla(3, kayit["no"].get<std::string>())
        .bagla(4, surum)
        .calistir();
    auto h = hafif(db, id);
    // A light record newer than this write is kept, so a later settings change is not overwritten;
    // the next read merges it over this record.
    if (!h || zaman(*h, "updated") <= an) hafif_yaz(db, id, hafif_kayit(kayit, an));
    listeyi_guncelle(db, id);
    kayit["surum"] = surum;
    *yazim = Yazim{surum, std::nullopt, {}};
    return kayit;
  }));
}

common::Sonuc<Yazim> Kutuphane::saveJob(const json& is, std::int64_t zaman, Temel temel) {
  std::string id = is_kimligi(is);
  if (!store::gecerli_kimlik(id)) return common::Basarisiz{store::kGecersizKimlik};
  // The lock covers the whole write, including the store size check in `tam_yaz`.
  auto kilit = is_kilidi(id);
  std::lock_guard k(*kilit);
  Yazim yazim;
  auto s = tam_yaz(is, zaman, temel, &yazim);
  if (!s) return common::Basarisiz{s.hata()};
  return yazim;
}

common::Sonuc<Yazim> Kutuphane::saveJobRecordOnly(const json& is, std::int64_t zaman, Temel temel) {
  std::string id = is_kimligi(is);
  if (!store::gecerli_kimlik(id)) return common::Basarisiz{store::kGecersizKimlik};
  std::optional<std::string> yok;
  // Only the light record and the revision change here; the full record and the PDF stay as they
  // are, and the job is kept from any existing `jobs` row.
  auto y = yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) -> Yazim {
    auto eski = satir(db, id);
    if (!eski) {
      // A missing row makes the transaction return an empty result, which becomes this failure
      // after it commits.
      yok = tirnakli_ad(is) + kKaydiYok;
      return {};
    }
    if (auto c = cakisma(db, id, *eski, temel)) return std::move(*c);
    json h = hafif_kayit(is, zaman);
    // The stored number column wins over any number the job carries.
    if (eski->no) h["no"] = *eski->no;
    hafif_yaz(db, id, h);
    Ifade(db, "UPDATE jobs SET surum = surum + 1 WHERE id = ?").bagla(1, id).calistir();
    listeyi_guncelle(db, id);
    return Yazim{eski->surum + 1, std::nullopt, {}};
  }));
  if (y && yok) return common::Basarisiz{*yok};
  return y;
}

common::Sonuc<json> Kutuphane::saveNewJob(const json& is, std::int64_t zaman) {
  std::string id = is_kimligi(is);
  if (!store::gecerli_kimlik(id)) return common::Basarisiz{store::kGecersizKimlik};
  // A source object is required before the lock is taken.
  if (!is.contains("source") || !is["source"].is_object()) return common::Basarisiz{kPdfDepodaDegil};
  auto kilit = is_kilidi(id);
  std::lock_guard k(*kilit);
  Yazim yazim;
  // With no base revision an existing row is overwritten, its revision raised by one.
  return tam_yaz(is, zaman, std::nullopt, &yazim);
}

common::Sonuc<json> Kutuphane::tam_oku(const json& is, bool taze, bool pdfIle) {
  std::string id = is_kimligi(is);
  if (!store::gecerli_kimlik(id)) return common::Basarisiz{store::kGecersizKimlik};
  auto kilit = is_kilidi(id);
  std::lock_guard k(*kilit);
  // The full record with the changes made to its light one since (name, pin, job information…).
  std::optional<json> saklanan;
  auto s = okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) {
    auto r = satir(db, id);
    if (r && r->kayit.is_object()) {
      auto h = hafif(db, id);
      saklanan = kayitlari_birlestir(r->kayit, h ? &*h : nullptr);
    }
    return r;
  }));
  if (!s) return common::Basarisiz{s.hata()};
  // Fails when the row is missing or unreadable, or when the merged record has no source.
  if (!*s || !saklanan || !saklanan->contains("source")) return common::Basarisiz{tirnakli_ad(is) + kKaydiYok};
  json tam = std::move(*saklanan);
  // A fresh read zeroes the stored times, so the in-memory job wins the merge below even when it
  // is older.
  if (taze) tam["updated"] = tam["created"] = 0;
  json bellekte = is;
  bellekte["updated"] = son_degisiklik(is);
  // The in-memory job is laid over the stored one when newer; its source is never taken, so the
  // source always comes from the store.
  json sonuc = kayitlari_birlestir(std::move(tam), &bellekte);
  if ((*s)->no) sonuc["no"] = *(*s)->no;
  sonuc["surum"] = (*s)->surum;
  isi_normallestir(sonuc);
  if (!pdfIle) return sonuc;

  auto yol = store::kaynak_yolu(depo_, id);
  if (!yol) return common::Basarisiz{yol.hata()};
  // Current geometries return at once, without a write.
  if (imposition::geometri_guncel(sonuc["source"])) return sonuc;
  // Geometries made by older rules are read again from the stored PDF and kept.
  json& eskiKaynak = sonuc["source"];
  auto yeni = kaynak_kaydi_oku(*yol, eskiKaynak.value("name", ""));
  if (!yeni) return common::Basarisiz{yeni.hata()};
  // The re-read source keeps the thumbnails the old one had.
  if (eskiKaynak.contains("thumbnails")) (*yeni)["thumbnails"] = eskiKaynak["thumbnails"];
  eskiKaynak = std::move(*yeni);
  Yazim yazim;
  // `tam_yaz` is called under the lock already held. When it succeeds the result is the stored
  // form of the job; when it fails the re-read job is returned unsaved.
  auto yazildi = tam_yaz(sonuc, son_degisiklik(sonuc), std::nullopt, &yazim);
  if (yazildi) sonuc = std::move(*yazildi);
  return sonuc;
}

common::Sonuc<json> Kutuphane::loadJobPdf(const json& is, bool taze) { return tam_oku(is, taze, true); }

common::Sonuc<json> Kutuphane::readJobRecord(const json& is, bool taze) { return tam_oku(is, taze, false); }

common::Sonuc<json> Kutuphane::isi_oku(std::string_view id) {
  auto is = okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) -> std::optional<json> {
    auto s = satir(db, id);
    return s ? kayitli_is(db, id, *s) : std::nullopt;
  }));
  if (!is) return common::Basarisiz{is.hata()};
  if (!*is) return common::Basarisiz{"İşin kaydı bulunamadı."};
  return std::move(**is);
}

common::Sonuc<std::optional<std::int64_t>> Kutuphane::surum_oku(std::string_view id) {
  return okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) -> std::optional<std::int64_t> {
    Ifade s(db, "SELECT surum FROM jobs WHERE id = ?");
    s.bagla(1, id);
    if (!s.adim()) return std::nullopt;
    return s.sayi(0);
  }));
}

common::Sonuc<std::optional<std::string>> Kutuphane::whereIsPdf(std::string_view id) {
  return okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) -> std::optional<std::string> {
    auto s = satir(db, id);
    if (!s || !s->kayit.is_object() || !s->kayit.contains("source")) return std::nullopt;
    // The answer is "disk" only for a source marked `diskte`; any other source gives none.
    if (s->kayit["source"].value("diskte", false) == true) return "disk";
    return std::nullopt;
  }));
}

common::Sonuc<json> Kutuphane::copyJob(std::string_view kaynakId, const json& yeniIs, std::int64_t zaman) {
  std::string yeniId = is_kimligi(yeniIs);
  if (!store::gecerli_kimlik(kaynakId) || !store::gecerli_kimlik(yeniId))
    return common::Basarisiz{store::kGecersizKimlik};
  // Both ids are locked, the source first, before its PDF is checked and copied.
  auto kaynakKilidi = is_kilidi(kaynakId);
  std::lock_guard k1(*kaynakKilidi);
  auto yeniKilit = is_kilidi(yeniId);
  std::lock_guard k2(*yeniKilit);
  if (auto yol = store::kaynak_yolu(depo_, kaynakId); !yol) return common::Basarisiz{yol.hata()};
  // The PDF is copied first, with the store's free space passed along; the record is written after
  // it.
  if (auto c = store::kopyala(depo_, kaynakId, yeniId, store::bos_alan(depo_)); !c) return common::Basarisiz{c.hata()};
  Yazim yazim;
  auto yazildi = tam_yaz(yeniIs, zaman, std::nullopt, &yazim);
  // If the record cannot be written, the copied PDF is removed again.
  if (!yazildi) (void)store::sil(depo_, yeniId);
  return yazildi;
}

common::Sonuc<void> Kutuphane::removeJob(std::string_view id) {
  if (!store::gecerli_kimlik(id)) return common::Basarisiz{store::kGecersizKimlik};
  // The rows are deleted and the id is queued in `silinecek_pdfler` in one transaction, before the
  // file is touched.
  auto silindi = yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) {
    Ifade(db, "DELETE FROM meta WHERE id = ?").bagla(1, id).calistir();
    Ifade(db, "DELETE FROM jobs WHERE id = ?").bagla(1, id).calistir();
    gecmisi_sil(db, id);
    Ifade(db, "INSERT OR IGNORE INTO silinecek_pdfler (id) VALUES (?)").bagla(1, id).calistir();
  }));
  if (!silindi) return silindi;
  // The lock guards only the file deletion. If that fails, the id stays queued for
  // `yetim_pdfleri_temizle`.
  auto kilit = is_kilidi(id);
  std::lock_guard k(*kilit);
  if (store::sil(depo_, id)) {
    (void)vt_.islem(Tur::Yazma, [&](sqlite3* db) {
      Ifade(db, "DELETE FROM silinecek_pdfler WHERE id = ?").bagla(1, id).calistir();
    });
  }
  return {};
}

common::Sonuc<std::vector<Gorsel>> Kutuphane::jobImages(std::string_view id, Baytlar baytlar) {
  return okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) {
    std::vector<Gorsel> g;
    // The bytes column is selected only when asked for; the size always comes from
    // `length(bytes)`.
    const char* sql = baytlar == Baytlar::Evet
                          ? "SELECT key, name, kind, length(bytes), bytes FROM images WHERE job = ? ORDER BY key"
                          : "SELECT key, name, kind, length(bytes) FROM images WHERE job = ? ORDER BY key";
    Ifade s(db, sql);
    s.bagla(1, id);
    while (s.adim()) {
      g.push_back({s.metin(0), s.metin(1), s.metin(2), baytlar == Baytlar::Evet ? s.metin(4) : std::string(),
                   static_cast<std::uint64_t>(s.sayi(3))});
    }
    return g;
  }));
}

common::Sonuc<std::optional<std::string>> Kutuphane::jobImage(std::string_view id, std::string_view key) {
  return okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) -> std::optional<std::string> {
    Ifade s(db, "SELECT bytes FROM images WHERE job = ? AND key = ?");
    s.bagla(1, id).bagla(2, key);
    if (!s.adim()) return std::nullopt;
    return s.metin(0);
  }));
}

common::Sonuc<void> Kutuphane::putJobImages(std::string_view id, const std::vector<Gorsel>& gorseller) {
  // An empty list opens no transaction.
  if (gorseller.empty()) return {};
  return yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) {
    Ifade s(db,
            "INSERT INTO images (job, key, name, kind, bytes) VALUES (?, ?, ?, ?, ?) ON CONFLICT (job, key) DO UPDATE "
            "SET name = excluded.name, kind = excluded.kind, bytes = excluded.bytes");
    for (const Gorsel& g : gorseller) {
      // One prepared statement is reused for every image.
      s.sifirla();
      s.bagla(1, id).bagla(2, g.key).bagla(3, g.name).bagla(4, g.kind).bagla_blob(5, g.bytes);
      s.calistir();
    }
  }));
}

common::Sonuc<void> Kutuphane::removeJobImages(std::string_view id) {
  return yazma(vt_.islem(Tur::Yazma,
                         [&](sqlite3* db) { Ifade(db, "DELETE FROM images WHERE job = ?").bagla(1, id).calistir(); }));
}

common::Sonuc<void> Kutuphane::gorselleri_kopyala(std::string_view kaynakId, std::string_view hedefId) {
  return yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) {
    // One statement copies every image row of the source job under the target id.
    Ifade(db,
          "INSERT INTO images (job, key, name, kind, bytes) SELECT ?, key, name, kind, bytes FROM images WHERE job = ?")
        .bagla(1, hedefId)
        .bagla(2, kaynakId)
        .calistir();
  }));
}

common::Sonuc<std::optional<GecmisPenceresi>> Kutuphane::gecmis_oku(std::string_view id) {
  return okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) { return gecmisi_oku(db, id); }));
}

common::Sonuc<void> Kutuphane::gecmis_yaz(std::string_view id, const GecmisPenceresi& pencere) {
  return yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) { gecmisi_yaz(db, id, pencere); }));
}

common::Sonuc<Yazim> Kutuphane::ayarlari_kaydet(std::string_view id, const json& ayarlar, const json& onceki,
                                                const GecmisPenceresi& pencere, std::int64_t zaman, Temel temel) {
  bool yok = false;
  auto y = yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) -> Yazim {
    auto s = satir(db, id);
    auto is = s ? kayitli_is(db, id, *s) : std::nullopt;
    if (!is) {
      yok = true;
      return {};
    }
    // A newer stored revision blocks this save only when its settings differ from `onceki`, the
    // settings this save started from. With base 3, stored 4 after a rename elsewhere and equal
    // settings, the save goes ahead.
    if (temel && s->surum > *temel && acik_ayarlar(*is) != onceki) return Yazim{s->surum, is, cakisma_iletisi(*is)};
    (*is)["config"] = ayarlar;
    hafif_yaz(db, id, hafif_kayit(*is, zaman));
    Ifade(db, "UPDATE jobs SET surum = surum + 1 WHERE id = ?").bagla(1, id).calistir();
    listeyi_guncelle(db, id);
    gecmisi_yaz(db, id, pencere);
    return Yazim{s->surum + 1, std::nullopt, {}};
  }));
  if (y && yok) return common::Basarisiz{"İşin kaydı bulunamadı."};
  return y;
}

common::Sonuc<std::vector<json>> Kutuphane::kayitlari_degistir(const std::vector<std::string>& idler,
                                                               const std::function<void(json&)>& degistir,
                                                               std::int64_t an) {
  // Every id is changed in one transaction; an id without a readable job is skipped, so the result
  // can be shorter than `idler`.
  return yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) {
    std::vector<json> degisen;
    for (const std::string& id : idler) {
      auto s = satir(db, id);
      auto is = s ? kayitli_is(db, id, *s) : std::nullopt;
      if (!is) continue;
      degistir(*is);
      (*is)["updated"] = an;
      (*is)["surum"] = s->surum + 1;
      hafif_yaz(db, id, hafif_kayit(*is, an));
      Ifade(db, "UPDATE jobs SET surum = surum + 1 WHERE id = ?").bagla(1, id).calistir();
      listeyi_guncelle(db, id);
      degisen.push_back(std::move(*is));
    }
    return degisen;
  }));
}

common::Sonuc<void> Kutuphane::liste_satirlarini_tamamla() {
  // A job's row leaves with the job, so equal counts mean every job has its row.
  constexpr const char* eksikler = "SELECT id FROM jobs WHERE id NOT IN (SELECT id FROM is_listesi)";
  auto var = okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) {
    // A cheap count comparison in a read transaction; the write below runs only when the counts
    // differ.
    Ifade s(db, "SELECT (SELECT count(*) FROM jobs) <> (SELECT count(*) FROM is_listesi)");
    return s.adim() && s.sayi(0) != 0;
  }));
  // Equal counts, or a failed read, return at once: success for the former, the read failure for
  // the latter.
  if (!var || !*var) return var ? common::Sonuc<void>() : common::Basarisiz{var.hata()};
  return yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) {
    std::vector<std::string> idler;
    for (Ifade s(db, eksikler); s.adim();) idler.push_back(s.metin(0));
    for (const std::string& id : idler) listeyi_guncelle(db, id);
  }));
}

constexpr const char* kGecersizAnahtar = "Geçersiz kayıt anahtarı.";

common::Sonuc<std::optional<json>> Kutuphane::deger_oku(std::string_view anahtar) {
  if (!gecerli_anahtar(anahtar)) return common::Basarisiz{kGecersizAnahtar};
  return okuma(vt_.islem(Tur::Okuma, [&](sqlite3* db) { return json_satiri(db, kDegerSql, anahtar); }));
}

common::Sonuc<void> Kutuphane::deger_yaz(std::string_view anahtar, const json& deger) {
  if (!gecerli_anahtar(anahtar)) return common::Basarisiz{kGecersizAnahtar};
  // A value nested too deeply is refused before any write.
  if (common::json_cok_derin(deger)) return common::Basarisiz{common::cok_derin_iletisi("Değer kaydedilemedi")};
  return yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) { deger_yaz_db(db, anahtar, deger); }));
}

common::Sonuc<void> Kutuphane::deger_sil(std::string_view anahtar) {
  if (!gecerli_anahtar(anahtar)) return common::Basarisiz{kGecersizAnahtar};
  return yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) {
    Ifade(db, "DELETE FROM degerler WHERE anahtar = ?").bagla(1, anahtar).calistir();
  }));
}

common::Sonuc<void> Kutuphane::numarala(std::vector<json>& isler) {
  return yazma(vt_.islem(Tur::Yazma, [&](sqlite3* db) {
    json sayac = sayac_oku(db);
    // `isler` is changed in place; the jobs given new numbers carry them when this returns.
    auto numaralanan = isleri_numarala(isler, sayac);
    // When no job needed a number, nothing is written, including any counter raise from kept
    // numbers.
    if (numaralanan.empty()) return;
    deger_yaz_db(db, kIsNoSayaci, sayac);
    // `?1` is used twice, so the number goes into both the `no` column and the record's `$.no`.
    Ifade tam(db, "UPDATE jobs SET no = ?1, kayit = json_set(kayit, '$.no', ?1) WHERE id = ?2");
    Ifade hafifNo(db, "UPDATE meta SET kayit = json_set(kayit, '$.no', ?1) WHERE id = ?2");
    for (std::size_t i : numaralanan) {
      for (Ifade* s : {&tam, &hafifNo}) {
        s->sifirla();
        s->bagla(1, isler[i]["no"].get<std::string>()).bagla(2, is_kimligi(isler[i]));
        s->calistir();
      }
      // The list row is rewritten after both tables have the number.
      listeyi_guncelle(db, is_kimligi(isler[i]));
    }
  }));
}

void Kutuphane::yetim_pdfleri_temizle() {
  std::vector<std::string> silinecek;
  std::set<std::string> kayitli;
  // The queued ids and the ids still registered are read together in one read transaction.
  auto okundu = vt_.islem(Tur::Okuma, [&](sqlite3* db) {
    for (Ifade s(db, "SELECT id FROM silinecek_pdfler"); s.adim();) silinecek.push_back(s.metin(0));
    for (Ifade s(db, "SELECT id FROM jobs"); s.adim();) kayitli.insert(s.metin(0));
  });
  // A database set aside in this start may still hold every job: its files wait for the user.
  if (!okundu || vt_.kenara_alindi()) return;
  for (const std::string& id : silinecek) {
    // An id that still has a job row, or whose file could not be deleted, stays queued for a later
    // start.
    if (kayitli.count(id) || !store::sil(depo_, id)) continue;
    (void)vt_.islem(Tur::Yazma, [&](sqlite3* db) {
      Ifade(db, "DELETE FROM silinecek_pdfler WHERE id = ?").bagla(1, id).calistir();
    });
  }
}

}  // namespace kolvex::workspace
