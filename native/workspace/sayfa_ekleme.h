// A stored job whose PDF changed (pages added, pages re-sized): its source record read again and
// stored with the job. The settings are not touched here: the open editor takes the new pages as
// an edit of its own, reading the changed source because the job's revision moved on.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "common/sonuc.h"
#include "workspace/kutuphane.h"

namespace kolvex::workspace {

// The job's stored PDF changed: it is read again into the job's source record, which is stored
// with the job (settings stored meanwhile by the editor are kept). `kucukResim`: the first page's
// thumbnail is made again, else the old one stays. The stored job is answered.
common::Sonuc<nlohmann::json> kaynagi_yenile(Kutuphane& k, const std::string& id, bool kucukResim);

}  // namespace kolvex::workspace
