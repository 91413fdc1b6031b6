// The one SQLite database of the data folder ("kolvex.db"): the job library and the small stored
// entries. One connection per process, behind one mutex: every use is a transaction run by
// `islem`, so a reader never sees half of a write and a failed write leaves nothing behind.
// Inside a transaction the statement helpers throw `VtHatasi`; `islem` catches it, rolls back and
// returns it as a value, so nothing outside this folder ever sees an exception from here.
//
// Opening sets WAL mode, waits up to five seconds for another program instance's write, and
// brings the schema up to date (sema.cpp). A file that is not a database, or fails the quick
// check, is renamed aside with a dated suffix and a fresh database is made; the rename is told
// to the user once (`acilis_uyarisi`). A file that cannot be opened for other reasons (rights, a
// newer schema) is left alone and the reason is given to every caller until an open succeeds.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/sonuc.h"

namespace kolvex::workspace {

namespace fs = std::filesystem;

inline constexpr const char* kVeritabaniAdi = "kolvex.db";

// A failed SQLite call: its result code and SQLite's own text.
struct VtHatasi {
  int kod = SQLITE_ERROR;
  std::string ayrinti;
};

// The user's sentence for a failed database call, beginning with `kok` ("İş kaydedilemedi").
std::string vt_iletisi(std::string_view kok, const VtHatasi& h);

// One prepared statement. Parameters are bound by position from 1; text and blobs are copied.
class Ifade {
 public:
  Ifade(sqlite3* db, std::string_view sql);
  ~Ifade();
  Ifade(const Ifade&) = delete;
  Ifade& operator=(const Ifade&) = delete;

  Ifade& bagla(int i, std::string_view metin);
  Ifade& bagla(int i, std::int64_t sayi);
  Ifade& bagla_blob(int i, std::string_view bayt);
  Ifade& bagla_bos(int i);
  // Steps once: true while a row is there.
  bool adim();
  // Runs to the end; returns the number of rows changed.
  int calistir();
  void sifirla();

  std::string metin(int sutun) const;
  std::int64_t sayi(int sutun) const;
  bool bos_mu(int sutun) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

class Veritabani {
 public:
  explicit Veritabani(fs::path veri);
  ~Veritabani();
  Veritabani(const Veritabani&) = delete;
  Veritabani& operator=(const Veritabani&) = delete;

  using Baglanti = sqlite3*;

  // Runs `is(Baglanti)` in one transaction (BEGIN IMMEDIATE when it writes), committed when it
  // returns; its value is the result.
  enum class Tur { Okuma, Yazma };
  template <class F>
  auto islem(Tur tur, F&& is) -> common::Sonuc<std::invoke_result_t<F&, Baglanti>, VtHatasi>;

  // The notice of a database set aside at open, handed out once.
  std::optional<std::string> acilis_uyarisi();
  // Whether this process set a damaged database aside.
  bool kenara_alindi();
  const fs::path& yol() const { return yol_; }

 private:
  common::Sonuc<void, VtHatasi> ac();  // with kilit_ held
  common::Sonuc<void, VtHatasi> kenara_al_ve_ac(const VtHatasi& neden);
  void kapat();
  common::Sonuc<void, VtHatasi> kilitli_islem(Tur tur, const std::function<void(Baglanti)>& is);

  fs::path veri_;
  fs::path yol_;
  std::mutex kilit_;
  sqlite3* db_ = nullptr;
  std::optional<std::string> uyari_;
  bool kenaraAlindi_ = false;
};

template <class F>
auto Veritabani::islem(Tur tur, F&& is) -> common::Sonuc<std::invoke_result_t<F&, Baglanti>, VtHatasi> {
  using T = std::invoke_result_t<F&, Baglanti>;
  if constexpr (std::is_void_v<T>) {
    return kilitli_islem(tur, [&](Baglanti b) { is(b); });
  } else {
    std::optional<T> sonuc;
    auto s = kilitli_islem(tur, [&](Baglanti b) { sonuc.emplace(is(b)); });
    if (!s) return common::Basarisiz{s.hata()};
    return std::move(*sonuc);
  }
}

// Throws VtHatasi for a failed call on `db`.
[[noreturn]] void vt_hatasi_at(sqlite3* db, int kod);
void sql_calistir(sqlite3* db, const char* sql);

}  // namespace kolvex::workspace
