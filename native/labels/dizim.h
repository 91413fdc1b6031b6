// Sticker nesting: packs traced cut lines onto press sheets as tightly as their outlines allow.
// Each outline, dilated by half the gap, becomes row spans on a fine grid once per allowed angle
// (`dizim_rasteri`); the sheet is a bitmap of occupied cells (`tabaka_bitmapi`); copies go one by
// one to the lowest, then leftmost, free position, optionally with a slope (`yer_arama`); four
// strategies (`dizim_stratejisi`) are tried and the best by a fixed score wins. The result passes an
// independent geometric check (`denetim`).
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/sonuc.h"
#include "labels/izgara.h"
#include "labels/kontur.h"

namespace kolvex::labels {

struct KenarBosluklari {
  double ust = 5;
  double alt = 5;
  double sol = 5;
  double sag = 5;
};

struct DizimTabakasi {
  double w = 0;
  double h = 0;
  KenarBosluklari kenarBosluklari;
  std::vector<Kutu> yasakAlanlar;  // forbidden rectangles
};

struct DizimOgesi {
  std::string id;
  // A count (must be a whole number ≥ 0), "doldur", or neither.
  std::optional<double> adet;
  bool doldur = false;
  std::vector<Cokgen> yollar;  // outer cut lines, mm
  double olcek = 1;
  std::optional<double> sabitAci;  // a non-finite value leaves the item without any angle
  std::optional<std::vector<double>> donmeler;
};

enum class Yon { satir, sutun };
enum class Sira { alan, uzunKenar };

struct Strateji {
  Yon yon = Yon::satir;
  Sira sira = Sira::alan;
  double egim = 0;
};

enum class DonmeKipi { yok, dik, serbest };

struct DizimGirdisi {
  DizimTabakasi tabaka;
  double aralik = 2;
  std::vector<DizimOgesi> ogeler;
  std::optional<double> hucre;
  bool tabakayiDoldur = false;
  std::optional<std::vector<double>> donmeler;
  DonmeKipi donmeKipi = DonmeKipi::serbest;
  double aciAdimi = 15;
  std::optional<std::size_t> tabakaSayisiSiniri;
  std::optional<std::vector<Strateji>> denemeler;
  bool hizli = false;
};

struct Yerlesim {
  std::string id;
  std::size_t tabaka = 0;  // from 0
  double x = 0;            // top-left of the placed, turned outline's box, mm
  double y = 0;
  double donme = 0;  // degrees, clockwise on screen
  double olcek = 1;
};

struct TabakaOzeti {
  std::size_t no = 0;
  std::size_t adet = 0;
  double doluluk = 0;
};

struct Sigmayan {
  std::string id;
  std::optional<std::size_t> adet;  // none: "doldur"
  std::string neden;                // "gecersiz", "buyuk" or "tabakaSiniri"
};

struct DizimSonucu {
  std::vector<Yerlesim> yerlesimler;
  std::vector<TabakaOzeti> tabakalar;
  std::vector<Sigmayan> sigmayanlar;
  double hucre = 0;
  double sureMs = 0;
};

struct Denetim {
  double enKisaAralik = std::numeric_limits<double>::infinity();
  double enYakinYasak = std::numeric_limits<double>::infinity();
  std::vector<std::string> ihlaller;
};

struct Dizim {
  DizimSonucu sonuc;
  Denetim denetim;
};

// Called with the share done, 0..1.
using DizimIlerlemesi = std::function<void(double)>;

inline constexpr const char* kDizimIptal = "Dizim iptal edildi.";

// The strategies run on up to `isciSayisi` threads; the choice between them does not depend on
// how many. Fails with the input checks' messages, or with kDizimIptal soon after `iptal` is set
// (it is looked at before every placement).
common::Sonuc<Dizim> nestStickers(const DizimGirdisi& girdi, const DizimIlerlemesi& ilerleme = {},
                                  std::size_t isciSayisi = 1, const std::atomic<bool>* iptal = nullptr);

}  // namespace kolvex::labels
