/*
 * Computes paper bulk, leaf thickness and the creep a folded booklet needs, and picks the binding
 * hint and summary texts by mode and signature setting.
 */
#include <algorithm>
#include <cmath>

#include "common/sayi.h"
#include "imposition/kitapcik.h"

namespace kolvex::imposition {

double kagit_hacmi(std::string_view kagit) {
  if (kagit == "Kuşe") return 0.9;
  if (kagit == "Hamur / kitap kağıdı") return 1.5;
  return 1.25;
}

double yaprak_kalinligi(double gramaj, std::string_view kagit) {
  // The leaf thickness is grammage times bulk over 1000. For example, 80 g Kuşe gives 80 × 0.9 /
  // 1000 = 0.072 mm.
  return common::ondalik_yuvarla(gramaj * kagit_hacmi(kagit) / 1000, 3);
}

KaymaHesabi kayma_hesapla(int sayfa, double yaprakMm, common::Birim birim) {
  KaymaHesabi k;
  // Counts four pages per sheet, rounded up, with at least 1, so 0 pages still count one sheet.
  k.tabaka = std::max(1, (sayfa + 3) / 4);
  k.yaprak = yaprakMm;
  k.tabakaBasina = common::ondalik_yuvarla(2 * yaprakMm, 3);
  // Only sheets inside the outermost one shift. For example, 16 pages with a 0.1 mm leaf give 4
  // sheets, 0.2 mm per sheet and 0.6 mm in total.
  k.toplam = common::ondalik_yuvarla(k.tabakaBasina * (k.tabaka - 1), 3);
  k.satir = std::to_string(k.tabaka) + " tabaka · yaprak " + common::uzunluk_yazisi(k.yaprak, birim, true) +
            " · tabaka başına " + common::uzunluk_yazisi(k.tabakaBasina, birim, true) +
            " · en içteki tabakada toplam " + common::uzunluk_yazisi(k.toplam, birim, true) + " kayma.";
  return k;
}

// The signature size when one is set; otherwise the full page list.
int kayma_sayfa_sayisi(const Ayar& a) { return a.signature > 0 ? a.signature : static_cast<int>(a.order.size()); }

std::string kitapcik_ipucu(const Ayar& a) {
  if (a.mode == Kip::crossfold) return "8 sayfalık çapraz katlama. Üst sıra 180° döner.";
  if (a.signature > 0)
    return "Formalar sırayla toplanır (sırtlı / iplik dikişli cilt). Tel dikiş için Forma: Tüm sayfalar seç. Eksik "
           "sayfalar boş tamamlanır.";
  return "Tel dikiş sayfa sırası (formalar iç içe). Eksik sayfalar boş tamamlanır.";
}

std::string cilt_ozeti(const Ayar& a) {
  if (a.mode == Kip::crossfold) return "Fransız (8 sayfa, çapraz katlama)";
  if (a.signature > 0) return "formalı (" + std::to_string(a.signature) + " sayfalık forma) · sırtlı / dikişli cilt";
  return "tel dikiş";
}

}  // namespace kolvex::imposition
