// The database's schema: an ordered list of migrations, the version in `PRAGMA user_version`.
#pragma once

#include <sqlite3.h>

namespace kolvex::workspace {

// The error code of a database written by a newer program (its version is beyond the list).
inline constexpr int kYeniSema = 0x4b56;

// Runs every migration the database has not seen, each in its own transaction. Throws VtHatasi.
void semayi_guncelle(sqlite3* db);

}  // namespace kolvex::workspace
