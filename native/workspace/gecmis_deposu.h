// The stored undo history of a job, inside the library's transactions.
//
// Table `gecmis` holds one row per job: the cursor and the steps as a JSON array of step hashes.
// Table `gecmis_parcalari` holds, per job and once per hash, every top-level settings value and
// every step (a JSON object from settings key to value hash). Fifty steps that share a large data
// table keep it once. A write adds the parts it lacks and deletes those no step refers to.
#pragma once

#include <optional>
#include <string_view>

#include <sqlite3.h>

#include "workspace/gecmis.h"

namespace kolvex::workspace {

// Throw VtHatasi like every statement helper; call them inside Veritabani::islem.
void gecmisi_yaz(sqlite3* db, std::string_view id, const GecmisPenceresi& pencere);
// Nothing when the job has no stored history or it cannot be decoded (a missing part, a cursor
// outside the steps): such a history is ignored.
std::optional<GecmisPenceresi> gecmisi_oku(sqlite3* db, std::string_view id);
void gecmisi_sil(sqlite3* db, std::string_view id);

}  // namespace kolvex::workspace
