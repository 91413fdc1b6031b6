// The booklet modes' helpers outside the page order: the creep calculator and the texts that
// describe the binding.
#pragma once

#include <string>

#include "common/uzunluk.h"
#include "imposition/ayar.h"

namespace kolvex::imposition {

// Bulk factor of a paper kind ("Kuşe", "1. hamur", "Hamur / kitap kağıdı"); 1.25 for others.
double kagit_hacmi(std::string_view kagit);
// Leaf thickness in mm from a grammage and paper kind, at 3 decimals.
double yaprak_kalinligi(double gramaj, std::string_view kagit);

struct KaymaHesabi {
  int tabaka = 0;
  double yaprak = 0, tabakaBasina = 0, toplam = 0;  // mm
  std::string satir;
};
// Creep for `sayfa` pages (the signature size, or the whole list without signatures).
KaymaHesabi kayma_hesapla(int sayfa, double yaprakMm, common::Birim birim = common::Birim::mm);
// The pages the calculator counts for these settings.
int kayma_sayfa_sayisi(const Ayar& a);

// The settings hint and the "Cilt" / "Katlama" line of the summary.
std::string kitapcik_ipucu(const Ayar& a);
std::string cilt_ozeti(const Ayar& a);

}  // namespace kolvex::imposition
