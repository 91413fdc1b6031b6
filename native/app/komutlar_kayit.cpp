/*
 * Writes what the page sends for saving in one of three ways: through a save dialog, into a
 * per-batch export folder created on demand, or as a numbered companion beside the last PDF saved
 * through a dialog. The export folder and the last saved PDF are shared state on Uygulama, each
 * read and set under its own lock. So pick_export_folder has to succeed before save_export_into,
 * and a PDF save through save_export before save_export_yanina.
 */
#include "app/komutlar_kayit.h"

#include <sys/stat.h>

#include <cerrno>

#include "app/dosya_adi.h"
#include "app/kesim_klasoru.h"
#include "app/uygulama.h"
#include "common/utf8.h"
#include "common/yerine_yaz.h"

namespace kolvex::app {

namespace fs = std::filesystem;

std::optional<fs::path> yan_dosya(const fs::path& son, std::string_view ek, std::string_view uzanti) {
  if (!gecerli_dosya_eki(ek, uzanti)) return std::nullopt;
  // A bare file name such as "is.pdf" has no parent path, so it gets no companion rather than one
  // placed relative to the current directory.
  if (!son.has_parent_path() || !son.has_stem()) return std::nullopt;
  return son.parent_path() / safe_name(son.stem().string() + "_" + std::string(ek) + "." + std::string(uzanti));
}

std::string onerilen_ad(std::string_view ad, std::string_view bosken) {
  // An empty name also counts as blank, since find_first_not_of then returns npos; only space,
  // tab, CR and LF are skipped, so "  " proposes `bosken`, e.g. "kolvex.pdf".
  bool bos = ad.find_first_not_of(" \t\r\n") == std::string_view::npos;
  return bos ? std::string(bosken) : safe_name(ad);
}

using nlohmann::json;

namespace {

// A failed write reports the error code's message; success answers {"saved": true}, the same shape
// save_export uses with false for a cancelled dialog.
KomutSonucu govdeyi_yaz(const fs::path& hedef, const std::string& govde) {
  auto y = common::yerine_yaz(hedef, [&](common::Dosya& d) { return d.yaz(govde); });
  if (!y) return common::Basarisiz{"Dosya yazılamadı: " + y.hata().message()};
  return Yanit{json{{"saved", true}}};
}

}  // namespace

// `**d` is the held optional path and `***d` the path itself; a lock failure and an unset folder
// give different errors.
common::Sonuc<fs::path> secilen_klasor(Uygulama& u) {
  auto d = u.exportDir.kilitle();
  if (!d) return common::Basarisiz{d.hata()};
  if (!**d) return common::Basarisiz{"Önce hedef klasör seçilmeli."};
  return ***d;
}

common::Sonuc<fs::path> son_kayit(Uygulama& u) {
  auto s = u.sonKayit.kilitle();
  if (!s) return common::Basarisiz{s.hata()};
  if (!**s) return common::Basarisiz{"Önce baskı PDF'i kaydedilmeli."};
  return ***s;
}

// Any earlier path is overwritten without a check.
common::Sonuc<void> son_kayit_yap(Uygulama& u, const fs::path& yol) {
  auto s = u.sonKayit.kilitle();
  if (!s) return common::Basarisiz{s.hata()};
  **s = yol;
  return {};
}

// An "x-kind" of "pdf" picks the PDF filter and the default name "kolvex.pdf"; any other or
// missing value means JSON.
KomutSonucu save_export(Uygulama& u, const HamIstek& istek) {
  bool pdf = istek.metin("x-kind") == "pdf";
  std::string uzanti = pdf ? "pdf" : "json";
  auto hedef = u.diyaloglar->kaydet(onerilen_ad(istek.yuzdeli("x-file-name"), "kolvex." + uzanti),
                                    DosyaSuzgeci{pdf ? "PDF" : "JSON", {uzanti}});
  if (!hedef) return common::Basarisiz{"Kayıt yeri kullanılamıyor: " + hedef.hata()};
  // A cancelled dialog is an answer, not an error.
  if (!*hedef) return Yanit{json{{"saved", false}}};
  auto sonuc = govdeyi_yaz(**hedef, istek.govde);
  // Only a PDF that was written becomes the last saved PDF, so companions are placed beside a file
  // that exists; if recording it fails, the command fails although the file is on disk.
  if (sonuc && pdf) {
    if (auto son = son_kayit_yap(u, **hedef); !son) return common::Basarisiz{son.hata()};
  }
  return sonuc;
}

common::Sonuc<std::optional<fs::path>> disa_klasoru_sec(Uygulama& u, std::string_view ad) {
  auto secilen = u.diyaloglar->klasor_sec("Dışa aktarım klasörünü seç");
  if (!secilen) return common::Basarisiz{"Klasör kullanılamıyor: " + secilen.hata()};
  if (!*secilen) return std::optional<fs::path>();

  // Each batch gets a folder of its own: the name is taken only by creating it, so two exports
  // never share one, and when every number is taken that is an error, not a reuse.
  std::string taban = safe_name(ad);
  std::optional<fs::path> klasor;
  // For taban "Toplu" the names tried are "Toplu", "Toplu (2)", "Toplu (3)" and so on; mkdir both
  // tests and claims the name in one step.
  for (int n = 1; n <= 999 && !klasor; ++n) {
    fs::path aday = **secilen / (n == 1 ? taban : taban + " (" + std::to_string(n) + ")");
    if (::mkdir(aday.c_str(), 0777) == 0) {
      klasor = aday;
    } else if (errno != EEXIST) {
      return common::Basarisiz{"Klasör oluşturulamadı: " + common::sistem_hatasi(errno).message()};
    }
  }
  if (!klasor) return common::Basarisiz{"Klasör oluşturulamadı: " + taban + " adıyla 999 klasör zaten var"};
  // The export folder changes only after a new folder was actually created.
  auto d = u.exportDir.kilitle();
  if (!d) return common::Basarisiz{d.hata()};
  **d = *klasor;
  return klasor;
}

KomutSonucu pick_export_folder(Uygulama& u, const KlasorAdiArg& a) {
  auto klasor = disa_klasoru_sec(u, a.name);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  // Cancel answers null; otherwise the created folder's path, repaired by utf8_onar.
  if (!*klasor) return Yanit{nullptr};
  return Yanit{json(common::utf8_onar((*klasor)->string()))};
}

KomutSonucu save_export_into(Uygulama& u, const HamIstek& istek) {
  // The percent-decoded name passes through safe_name, and a file of that name already in the
  // folder is replaced.
  std::string ad = safe_name(istek.yuzdeli("x-file-name"));
  auto klasor = secilen_klasor(u);
  if (!klasor) return common::Basarisiz{klasor.hata()};
  return govdeyi_yaz(*klasor / ad, istek.govde);
}

KomutSonucu save_export_yanina(Uygulama& u, const HamIstek& istek) {
  auto son = son_kayit(u);
  if (!son) return common::Basarisiz{son.hata()};
  std::string uzanti(istek.metin("x-uzanti").value_or(""));
  auto hedef = yan_dosya(*son, istek.metin("x-ek").value_or(""), uzanti);
  if (!hedef) return common::Basarisiz{"Geçersiz dosya eki."};
  // Anything but a PDF is taken as a cut file and must pass kesim_metni_mi.
  if (uzanti != "pdf" && !kesim_metni_mi(istek.govde)) return common::Basarisiz{"Kesim dosyası düz metin olmalı."};
  // A companion file never replaces one already there: an earlier job's cut file keeps its name
  // and this one is numbered.
  auto ad = numarali_yaz(hedef->parent_path(), hedef->filename().string(), uzanti, istek.govde);
  if (!ad) return common::Basarisiz{"Dosya yazılamadı: " + ad.hata().message()};
  return Yanit{json{{"saved", true}, {"ad", *ad}}};
}

}  // namespace kolvex::app
