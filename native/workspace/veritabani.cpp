#include "workspace/veritabani.h"

#include <ctime>
#include <exception>
#include <system_error>

#include "store/kaynak_depo.h"
#include "workspace/sema.h"

namespace kolvex::workspace {

namespace {

// Extended result codes keep the primary code in the low byte, so SQLITE_IOERR_WRITE maps to
// SQLITE_IOERR.
int temel_kod(int kod) { return kod & 0xff; }

bool bozuk_kodu(int kod) { return temel_kod(kod) == SQLITE_CORRUPT || temel_kod(kod) == SQLITE_NOTADB; }

// 20261215-103000 in local time.
std::string damga() {
  std::time_t t = std::time(nullptr);
  std::tm yerel{};
  localtime_r(&t, &yerel);
  char metin[32];
  std::strftime(metin, sizeof metin, "%Y%m%d-%H%M%S", &yerel);
  return metin;
}

}  // namespace

// sqlite3_errmsg gives the connection's latest message; without a connection only the generic text
// for the code is available.
void vt_hatasi_at(sqlite3* db, int kod) { throw VtHatasi{kod, db ? sqlite3_errmsg(db) : sqlite3_errstr(kod)}; }

void sql_calistir(sqlite3* db, const char* sql) {
  char* ileti = nullptr;
  int kod = sqlite3_exec(db, sql, nullptr, nullptr, &ileti);
  if (kod == SQLITE_OK) return;
  // The message is copied into the error before sqlite3_free releases it.
  VtHatasi h{kod, ileti ? ileti : sqlite3_errstr(kod)};
  sqlite3_free(ileti);
  throw h;
}

std::string vt_iletisi(std::string_view kok, const VtHatasi& h) {
  std::string k(kok);
  // The program's own code is tested on the full value, before the primary code is taken from it.
  if (h.kod == kYeniSema)
    return k + ": veritabanı bu programdan yeni bir Kolvex sürümüyle yazılmış. Programı güncelle.";
  switch (temel_kod(h.kod)) {
    case SQLITE_FULL:
      return store::disk_iletisi(kok, std::make_error_code(std::errc::no_space_on_device), std::nullopt);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH: return store::disk_iletisi(kok, std::make_error_code(std::errc::permission_denied), std::nullopt);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return k + ": veritabanı başka bir Kolvex penceresinde meşgul. Biraz sonra yeniden dene.";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return k + ": veritabanı dosyası bozuk. Programı kapatıp yeniden aç; bozuk dosya kenara alınır.";
    case SQLITE_NOMEM: return k + ": bilgisayarın belleği yetmedi. Açık başka programları kapatıp yeniden dene.";
    default: return k + ": veritabanında disk hatası (" + h.ayrinti + ").";
  }
}

Ifade::Ifade(sqlite3* db, std::string_view sql) : db_(db) {
  // The text is passed with its length, so `sql` need not end in a zero byte; only its first
  // statement is prepared.
  int kod = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st_, nullptr);
  if (kod != SQLITE_OK) vt_hatasi_at(db, kod);
}

Ifade::~Ifade() { sqlite3_finalize(st_); }

Ifade& Ifade::bagla(int i, std::string_view metin) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may go away before the
  // statement is stepped.
  int kod = sqlite3_bind_text64(st_, i, metin.data(), metin.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (kod != SQLITE_OK) vt_hatasi_at(db_, kod);
  return *this;
}

Ifade& Ifade::bagla(int i, std::int64_t sayi) {
  int kod = sqlite3_bind_int64(st_, i, sayi);
  if (kod != SQLITE_OK) vt_hatasi_at(db_, kod);
  return *this;
}

Ifade& Ifade::bagla_blob(int i, std::string_view bayt) {
  int kod = sqlite3_bind_blob64(st_, i, bayt.data(), bayt.size(), SQLITE_TRANSIENT);
  if (kod != SQLITE_OK) vt_hatasi_at(db_, kod);
  return *this;
}

Ifade& Ifade::bagla_bos(int i) {
  int kod = sqlite3_bind_null(st_, i);
  if (kod != SQLITE_OK) vt_hatasi_at(db_, kod);
  return *this;
}

bool Ifade::adim() {
  int kod = sqlite3_step(st_);
  if (kod == SQLITE_ROW) return true;
  if (kod == SQLITE_DONE) return false;
  vt_hatasi_at(db_, kod);
}

int Ifade::calistir() {
  // sqlite3_changes counts the rows of the latest INSERT, UPDATE or DELETE on the connection.
  while (adim()) {
  }
  return sqlite3_changes(db_);
}

void Ifade::sifirla() {
  // Parameters are set back to NULL as well, so a reuse that binds fewer of them does not keep the
  // old values.
  sqlite3_reset(st_);
  sqlite3_clear_bindings(st_);
}

std::string Ifade::metin(int sutun) const {
  // The column is read as a blob, so both text and blobs come back byte for byte, zero bytes
  // included. A NULL and an empty value both give an empty string.
  const void* p = sqlite3_column_blob(st_, sutun);
  int n = sqlite3_column_bytes(st_, sutun);
  return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

std::int64_t Ifade::sayi(int sutun) const { return sqlite3_column_int64(st_, sutun); }

bool Ifade::bos_mu(int sutun) const { return sqlite3_column_type(st_, sutun) == SQLITE_NULL; }

// Nothing is opened here: the file is first opened by the first transaction.
Veritabani::Veritabani(fs::path veri) : veri_(std::move(veri)), yol_(veri_ / kVeritabaniAdi) {}

Veritabani::~Veritabani() {
  // Taking the lock waits for a running transaction before the connection is closed.
  std::lock_guard k(kilit_);
  kapat();
}

void Veritabani::kapat() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

common::Sonuc<void, VtHatasi> Veritabani::ac() {
  sqlite3* db = nullptr;
  // NOMUTEX turns SQLite's own locking off, since kilit_ serialises every use of the connection.
  int kod =
      sqlite3_open_v2(yol_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (kod != SQLITE_OK) {
    // A failed open may still hand back a handle, which carries the message and must be closed.
    VtHatasi h{kod, db ? sqlite3_errmsg(db) : sqlite3_errstr(kod)};
    sqlite3_close_v2(db);
    return common::Basarisiz{h};
  }
  db_ = db;
  // A locked database is retried for up to 5000 ms before SQLITE_BUSY is returned.
  sqlite3_busy_timeout(db_, 5000);
  try {
    // The quick check reads every page once; a damaged file is caught here rather than by the
    // first listing, which would otherwise fail on every start.
    {
      Ifade denetim(db_, "PRAGMA quick_check");
      // The first row is "ok" when the check passes, else the first problem found. It is raised as
      // SQLITE_CORRUPT so that kilitli_islem sets the file aside.
      if (denetim.adim() && denetim.metin(0) != "ok") throw VtHatasi{SQLITE_CORRUPT, denetim.metin(0)};
    }
    sql_calistir(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    semayi_guncelle(db_);
  } catch (const VtHatasi& h) {
    // Closing leaves db_ null, so the next transaction tries the open again.
    kapat();
    return common::Basarisiz{h};
  }
  return {};
}

common::Sonuc<void, VtHatasi> Veritabani::kenara_al_ve_ac(const VtHatasi& neden) {
  fs::path kenar = veri_ / (std::string(kVeritabaniAdi) + ".bozuk-" + damga());
  std::error_code hata;
  fs::rename(yol_, kenar, hata);
  if (hata) return common::Basarisiz{neden};  // never made over while the damaged file is still in place
  // The WAL and shared-memory files are moved along with the database so they stay paired with it;
  // a failure to move them is not reported.
  for (const char* ek : {"-wal", "-shm"}) {
    fs::path eski = yol_.string() + ek;
    if (fs::exists(eski, hata)) fs::rename(eski, kenar.string() + ek, hata);
  }
  kenaraAlindi_ = true;
  uyari_ = "Kayıtlı işlerin veritabanı bozuk çıktı; dosya “" + kenar.filename().string() +
           "” adıyla veri klasöründe saklandı ve yeni bir veritabanı açıldı. Eski işler listede görünmez; dosyayı "
           "silmeden Geri bildirim ile bize yaz.";
  // When the fresh open fails too, that failure is returned, while the notice and the set-aside
  // flag stay.
  return ac();
}

common::Sonuc<void, VtHatasi> Veritabani::kilitli_islem(Tur tur, const std::function<void(Baglanti)>& is) {
  std::lock_guard k(kilit_);
  if (!db_) {
    auto a = ac();
    // Only a corrupt or non-database file is set aside. Any other failure is returned with db_
    // still null, so each later call tries again.
    if (!a && bozuk_kodu(a.hata().kod)) a = kenara_al_ve_ac(a.hata());
    if (!a) return a;
  }
  try {
    // BEGIN IMMEDIATE takes the write lock at the start, so any wait for another writer happens
    // before `is` runs.
    sql_calistir(db_, tur == Tur::Yazma ? "BEGIN IMMEDIATE" : "BEGIN");
  } catch (const VtHatasi& h) {
    return common::Basarisiz{h};
  }
  try {
    is(db_);
    // A failed COMMIT throws and is rolled back just like a failure of `is`.
    sql_calistir(db_, "COMMIT");
    return {};
  } catch (const VtHatasi& h) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return common::Basarisiz{h};
  } catch (const std::exception& e) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Other standard exceptions are reported as SQLITE_ERROR carrying their own text.
    return common::Basarisiz{VtHatasi{SQLITE_ERROR, e.what()}};
  }
}

bool Veritabani::kenara_alindi() {
  std::lock_guard k(kilit_);
  return kenaraAlindi_;
}

std::optional<std::string> Veritabani::acilis_uyarisi() {
  std::lock_guard k(kilit_);
  // The exchange empties the notice, so only the first caller receives it.
  return std::exchange(uyari_, std::nullopt);
}

}  // namespace kolvex::workspace
