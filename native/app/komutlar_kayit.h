// Saving what the program produces: through a save dialog, into the export folder picked for a
// batch, or beside the last print PDF. Every file is written through a temporary name and renamed
// into place, so a failed save never destroys the file it was replacing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/komut.h"

namespace kolvex::app {

// The path beside `son` for a companion file: parent / safe_name(stem + "_" + ek + "." + uzanti).
// Nothing when the suffix or extension is not allowed or `son` has no folder or stem.
std::optional<std::filesystem::path> yan_dosya(const std::filesystem::path& son, std::string_view ek,
                                               std::string_view uzanti);

// The proposed name of a save dialog: safe_name(ad), or `bosken` when `ad` holds only spaces.
std::string onerilen_ad(std::string_view ad, std::string_view bosken);

struct KlasorAdiArg {
  std::string name;
  static KlasorAdiArg oku(const Argumanlar& a) { return {a.metin("name")}; }
};

// Asks for the folder of a batch and creates a new one named after `ad` inside it (numbered when
// taken); it becomes the export folder. Nothing when the user cancelled.
common::Sonuc<std::optional<std::filesystem::path>> disa_klasoru_sec(Uygulama& u, std::string_view ad);
// The export folder picked for the current batch; "Önce hedef klasör seçilmeli." without one.
common::Sonuc<std::filesystem::path> secilen_klasor(Uygulama& u);
// The last PDF saved through a dialog; "Önce baskı PDF'i kaydedilmeli." without one.
common::Sonuc<std::filesystem::path> son_kayit(Uygulama& u);
// `yol` becomes the last PDF saved through a dialog.
common::Sonuc<void> son_kayit_yap(Uygulama& u, const std::filesystem::path& yol);

KomutSonucu save_export(Uygulama& u, const HamIstek& istek);
KomutSonucu pick_export_folder(Uygulama& u, const KlasorAdiArg& a);
KomutSonucu save_export_into(Uygulama& u, const HamIstek& istek);
KomutSonucu save_export_yanina(Uygulama& u, const HamIstek& istek);

inline constexpr std::string_view kKaydedilecekVeriYok = "Kaydedilecek veri alınamadı.";
// Whole files sent for saving: anything larger goes through an export session.
inline constexpr std::size_t kKayitGovdeSiniri = std::size_t{2} << 30;

}  // namespace kolvex::app
