#include "workspace/sema.h"

#include <array>
#include <string>

#include "common/turkce.h"
#include "workspace/veritabani.h"

namespace kolvex::workspace {

namespace {

// Migration i brings the database from version i to i + 1. Never edit a step that has shipped:
// add the next one.
constexpr std::array kGocler = {
    // 1: the job library (full and light records), job images, undo histories, the stored
    // "kolvex-…" entries, and the job ids whose PDF is still to be removed from the store.
    R"(CREATE TABLE jobs (
         id TEXT PRIMARY KEY,
         kayit TEXT NOT NULL,
         no TEXT,
         surum INTEGER NOT NULL
       ) WITHOUT ROWID;
       CREATE INDEX jobs_no ON jobs (no);
       CREATE TABLE meta (
         id TEXT PRIMARY KEY REFERENCES jobs (id) ON DELETE CASCADE,
         kayit TEXT NOT NULL
       ) WITHOUT ROWID;
       CREATE TABLE images (
         job TEXT NOT NULL,
         key TEXT NOT NULL,
         name TEXT NOT NULL,
         kind TEXT NOT NULL,
         bytes BLOB NOT NULL,
         PRIMARY KEY (job, key)
       );
       CREATE TABLE history (
         id TEXT PRIMARY KEY,
         kayit TEXT NOT NULL
       ) WITHOUT ROWID;
       CREATE TABLE degerler (
         anahtar TEXT PRIMARY KEY,
         deger TEXT NOT NULL
       ) WITHOUT ROWID;
       CREATE TABLE silinecek_pdfler (
         id TEXT PRIMARY KEY
       ) WITHOUT ROWID;)",
    // 2: undo histories as steps of shared parts (gecmis_deposu.h); the one-record histories of
    // version 1 are dropped. Parts can be large, so their table keeps its row ids.
    R"(DROP TABLE history;
       CREATE TABLE gecmis (
         job TEXT PRIMARY KEY,
         imlec INTEGER NOT NULL,
         adimlar TEXT NOT NULL
       ) WITHOUT ROWID;
       CREATE TABLE gecmis_parcalari (
         job TEXT NOT NULL,
         ozet TEXT NOT NULL,
         deger TEXT NOT NULL,
         PRIMARY KEY (job, ozet)
       );)",
    // 3: the user's ICC colour profiles, one row per distinct profile (its id is made from its
    // bytes, so two profiles that share a name never overwrite each other).
    R"(CREATE TABLE renk_profilleri (
         id TEXT PRIMARY KEY,
         ad TEXT NOT NULL,
         renkUzayi TEXT NOT NULL,
         sinif TEXT NOT NULL,
         surum TEXT NOT NULL,
         dosya TEXT NOT NULL,
         boyut INTEGER NOT NULL,
         eklenme INTEGER NOT NULL,
         bytes BLOB NOT NULL
       ) WITHOUT ROWID;)",
    // 4: the jobs list's row of each job (is_listesi.h), filled for the jobs already stored by
    // the first list query, and the first page's thumbnail apart from it, so a scan of the rows
    // stays within a few pages.
    R"(CREATE TABLE is_listesi (
         id TEXT PRIMARY KEY REFERENCES jobs (id) ON DELETE CASCADE,
         ad TEXT NOT NULL,
         no TEXT NOT NULL,
         musteri TEXT NOT NULL,
         referans TEXT NOT NULL,
         arama TEXT NOT NULL,
         olusma INTEGER NOT NULL,
         duzenleme INTEGER NOT NULL,
         sabit INTEGER NOT NULL,
         teslim TEXT NOT NULL,
         teslim_edildi INTEGER,
         boyut INTEGER NOT NULL,
         sayfa INTEGER NOT NULL,
         duzen TEXT NOT NULL
       );
       CREATE TABLE is_kucuk_resmi (
         id TEXT PRIMARY KEY REFERENCES jobs (id) ON DELETE CASCADE,
         adres TEXT NOT NULL
       );)",
    // 5: the name's Turkish sort key kept in the jobs list's row, so sorting by name compares bytes
    // instead of collating every name at each query.
    R"(ALTER TABLE is_listesi ADD COLUMN sira_anahtari BLOB NOT NULL DEFAULT x'';
       UPDATE is_listesi SET sira_anahtari = tr_sira_anahtari(ad);)",
};

// The SQL function tr_sira_anahtari(text): the Turkish sort key of common::tr_sira_anahtari, for
// the migrations that fill it.
void sira_anahtari_islevi(sqlite3_context* c, int, sqlite3_value** d) {
  const auto* m = reinterpret_cast<const char*>(sqlite3_value_text(d[0]));
  std::string anahtar = common::tr_sira_anahtari(
      m ? std::string_view(m, static_cast<std::size_t>(sqlite3_value_bytes(d[0]))) : std::string_view());
  sqlite3_result_blob(c, anahtar.data(), static_cast<int>(anahtar.size()), SQLITE_TRANSIENT);
}

int surum(sqlite3* db) {
  Ifade s(db, "PRAGMA user_version");
  s.adim();
  return static_cast<int>(s.sayi(0));
}

}  // namespace

void semayi_guncelle(sqlite3* db) {
  sqlite3_create_function(db, "tr_sira_anahtari", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, sira_anahtari_islevi,
                          nullptr, nullptr);
  // The version is read again inside each write transaction: another instance of the program may
  // have migrated the same file meanwhile.
  for (;;) {
    sql_calistir(db, "BEGIN IMMEDIATE");
    try {
      int mevcut = surum(db);
      if (mevcut > static_cast<int>(kGocler.size()))
        throw VtHatasi{kYeniSema, "user_version " + std::to_string(mevcut)};
      if (mevcut == static_cast<int>(kGocler.size())) {
        sql_calistir(db, "COMMIT");
        return;
      }
      sql_calistir(db, kGocler[static_cast<std::size_t>(mevcut)]);
      sql_calistir(db, ("PRAGMA user_version = " + std::to_string(mevcut + 1)).c_str());
      sql_calistir(db, "COMMIT");
    } catch (...) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }
}

}  // namespace kolvex::workspace
