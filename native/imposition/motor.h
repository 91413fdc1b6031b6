// Shared by the parts of the layout engine (grid, booklet, mixed flow, quantities); not for callers
// outside it.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "imposition/duzen.h"

namespace kolvex::imposition {

// The list the engine lays out: the user's page list, or its expansion by quantities and records.
struct Liste {
  std::vector<int> sira;       // source page per entry, 0 for a blank
  std::vector<int> kullanici;  // user position per entry (−1: a padding blank); empty: the user's list itself
  bool genisledi = false;      // quantities or records changed the list
  int kullanici_konumu(int i) const { return kullanici.empty() ? i : kullanici[i]; }
  int boy() const { return static_cast<int>(sira.size()); }
};

// Variable-data records as the layout applies them.
struct Kayitlar {
  bool acik = false;  // variable data on: cells carry `copy`
  int sayi = 0;       // records to print
  int kitapcik = 1;   // booklet modes: how many times the whole booklet is laid out
};
// The record count, with the page list expanded so that there is one card per record.
Kayitlar kayitlari_uygula(const Ayar& a, Liste& l);

inline int dik_aci(int derece) { return ((derece % 360) + 360) % 360; }
inline bool yan_donuk(int derece) { return dik_aci(derece) % 180 == 90; }

// Space kept around the block for crop marks.
double isaret_payi(const Ayar& a, double tasma);

struct Nokta {
  double x = 0, y = 0;
};
// The block's top-left corner on the sheet: margin and mark room, the anchor, the offset.
Nokta blok_kokeni(const Ayar& a, double blokW, double blokH, double isaretPayi);

// The rotation of a page position outside "cell:" and "slot:" keys: "page:{N}" or `rotation`.
int sayfa_donusu(const Ayar& a, const Liste& l, int girdi);

// The front slot a back cell of a cols × rows grid is printed behind (its own inverse): the sheet
// turned on its side edge (`dikeyCevrilir` false) mirrors the columns, turned on its top edge the
// rows.
int arka_yuvasi(bool dikeyCevrilir, int cols, int rows, int hucre);

// Writes the faces of the uniform grid: cell rectangles from the block placement, pages, rotations,
// copy overrides. Callers decide which entry each cell shows.
class IzgaraYazici {
 public:
  // `kendiEbadi`: mode "none" of a mixed-size job with `sourceSize`, where each face is its page.
  IzgaraYazici(const Ayar& a, const Liste& l, YuzListesi& cikti, bool kendiEbadi);
  const HucreOlcusu& olcu() const { return olcu_; }
  int hucre_sayisi() const { return olcu_.cols * olcu_.rows; }
  // The front slot a back cell is printed behind (its own inverse).
  int arkasi(int hucre) const;
  // One face. Per cell: the entry shown (−1 empty), its record (kKopyaYok without variable data),
  // and its creep shift (booklets; empty span for none).
  void yuz(int tabaka, bool arka, std::span<const int> girdiler, std::span<const int> kopyalar,
           std::span<const double> kaymalar, int imza = -1);

 private:
  int donus(int tabaka, bool arka, int hucre, int girdi) const;
  void kendi_ebadinda(Yuz& yuz, Hucre& h, int girdi);

  const Ayar& a_;
  const Liste& l_;
  YuzListesi& cikti_;
  bool kendiEbadi_;
  HucreOlcusu olcu_;
  Nokta on_, arka_;
  std::unordered_map<int, int> kirpmaNo_;  // user position → its crop override in the output
};

// Uniform grid (modes "none", "single", "multi").
void izgara_diz(const Ayar& a, const Liste& l, const Kayitlar& k, bool karisik, YuzListesi& cikti);
void kitapcik_diz(const Ayar& a, const Liste& l, const Kayitlar& k, YuzListesi& cikti);
common::Sonuc<void> karma_diz(const Ayar& a, const Liste& l, const Kayitlar& k, common::Birim birim, YuzListesi& cikti);

// Per page position, the copies of it that the mixed-size flow fits on a sheet.
std::vector<int> karma_kopya_sayilari(const Ayar& a);

}  // namespace kolvex::imposition
