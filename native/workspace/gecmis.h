// The undo history of one open job editor: the steps (complete settings records), the cursor on
// the step in force, and the last edit typed into a text box, which later keystrokes in the same
// box may merge into. Plain data: reading and writing it is gecmis_deposu's concern.
//
// Invariants kept by `Gecmis` alone: there is always at least one step, the cursor names one of
// them, and no step holds `pageGeometries` (they belong to the source and are attached while a
// job is open).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace kolvex::workspace {

using nlohmann::json;

// One top-level value of a settings record and the hash of its content. Steps that hold an equal
// value share one `Parca`, so fifty steps keep one copy of a large data table or eye-mark image.
struct Parca {
  json deger;
  std::string ozet;  // 16 bytes of SHA-256 over deger.dump(), in hexadecimal
};
using ParcaPtr = std::shared_ptr<const Parca>;
ParcaPtr parca_yap(json deger);

// A step: a complete settings record held as its top-level values.
class Adim {
 public:
  using Parcalar = std::map<std::string, ParcaPtr, std::less<>>;

  Adim() = default;
  explicit Adim(Parcalar parcalar);
  // `ayarlar` without `pageGeometries`; values equal to those of `onceki` are shared, not hashed again.
  static Adim yap(json ayarlar, const Adim* onceki = nullptr);

  json ayarlar() const;
  const Parcalar& parcalar() const { return parcalar_; }
  // Deep equality: the same keys, each value equal (shared, the same hash, or equal as JSON, where
  // 2 and 2.0 are one number as on the page).
  bool operator==(const Adim& o) const;

 private:
  Parcalar parcalar_;
};

// Where a typed edit came from: the box, the document's focus count when it was typed, the time
// (milliseconds on one clock the page keeps) and whether it was the platform's own undo or redo.
struct KutuGirdisi {
  std::string kutu;
  std::int64_t odak = 0;
  double zaman = 0;
  bool geriAl = false;
};

// The part of a history that is stored: at most kSaklananAdim steps and the cursor among them.
struct GecmisPenceresi {
  std::vector<Adim> adimlar;
  std::size_t imlec = 0;
};
inline constexpr std::size_t kSaklananAdim = 50;
inline constexpr double kBirlesmeSuresi = 1000;  // ms within which typing in one box makes one step

class Gecmis {
 public:
  explicit Gecmis(Adim ilk);

  // An editor opened on `simdiki` (the job's stored settings) with the stored window, if one could
  // be read: taken as it is when its step at the cursor equals the settings; otherwise its steps
  // up to the cursor with the settings appended and the cursor on them.
  static Gecmis ac(Adim simdiki, std::optional<GecmisPenceresi> saklanan);

  const Adim& simdiki() const { return adimlar_[imlec_]; }
  std::size_t imlec() const { return imlec_; }
  std::size_t uzunluk() const { return adimlar_.size(); }

  // New settings made from the step in force. A typed edit (`kutu`) continues the remembered one
  // when it is in the same box under the same focus, the cursor has not moved since, and it came
  // within kBirlesmeSuresi or by the platform's undo: it then replaces the steps after that edit's
  // base, and typing back to the base's settings removes the step. Any other edit forgets the
  // remembered one, cuts the redo steps and appends. False when the settings equal the step in force.
  bool kaydet(Adim yeni, const std::optional<KutuGirdisi>& kutu);
  // The cursor one step back or forward; false at either end.
  bool geri_al();
  bool yinele();

  // The window that is stored: the last kSaklananAdim steps, moved back to start at the cursor
  // when it lies before them.
  GecmisPenceresi saklanacak() const;

 private:
  struct KutuDuzenlemesi {
    KutuGirdisi girdi;
    std::size_t taban = 0;  // the step the typing started from
    std::size_t imlec = 0;  // the cursor after the edit
  };

  std::vector<Adim> adimlar_;
  std::size_t imlec_ = 0;
  std::optional<KutuDuzenlemesi> kutu_;
};

}  // namespace kolvex::workspace
