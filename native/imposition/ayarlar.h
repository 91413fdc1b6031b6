// The job's layout settings record (`config`) as stored and as it crosses the bridge: a JSON
// object whose keys are fixed by the job model. Keys this library does not know (owned by marks,
// labels, variable data, …) are carried through every operation unchanged.
#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kolvex::imposition {

using nlohmann::json;

enum class Kip { none, single, multi, booklet, crossfold };
enum class Montaj { unique, repeat, rows, columns, mixed, cut, cutColumn, cutRow };

std::optional<Kip> kip_oku(std::string_view ad);
std::string_view kip_adi(Kip k);
std::optional<Montaj> montaj_oku(std::string_view ad);
std::string_view montaj_adi(Montaj m);
inline bool kitapcik_kipi(Kip k) { return k == Kip::booklet || k == Kip::crossfold; }
inline bool kes_montaji(Montaj m) { return m == Montaj::cut || m == Montaj::cutColumn || m == Montaj::cutRow; }

inline constexpr std::string_view kVarsayilanKunyeKalibi =
    "{Müşteri} · {Referans} · {Dosya} · Tabaka {Tabaka}/{Toplam} · {Yüz} · {Tarih}";

json varsayilan_kunye();
json varsayilan_vdp();

// A new job's settings for `sayfaSayisi` pages of w × h mm.
json defaultSettings(int sayfaSayisi, double w, double h);
// A new job's settings from its source record: the page size is the first non-blank page's media
// box (its trim size when the source has no box record) at 3 decimals, the bleed the detected one.
json kaynaktan_ayarlar(const json& kaynak);
// An empty label job: no pages, the preferred "multi" sheet as page size.
json etiket_isi_ayarlari(const json& tercihler);
// A stored job opened: its settings laid over fresh defaults from its source, the pattern made
// valid, so keys added by later versions always exist; the page geometries are attached.
json kayitli_ayarlari_ac(const json& kaynak, const json& saklanan);
// A loaded pattern (job, backup, layout file, template) that is none of the eight becomes "unique".
void montaji_duzelt(json& ayarlar);
// `pageGeometries` attached for an open job: the source's geometries with `pageOverrides` laid over.
void sayfa_geometrilerini_ekle(json& ayarlar, const json& kaynak);

// Every choice list of the layout settings with its Turkish labels, for the panels that edit them.
const json& secenek_etiketleri();

}  // namespace kolvex::imposition
