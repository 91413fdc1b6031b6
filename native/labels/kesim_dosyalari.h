// Cut files from a job's sheets: sheets that cut the same way share one file, so the cutter gets
// as few files as the job allows, each listing the sheets it serves, and the report names them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/sonuc.h"
#include "labels/kesim_cizimi.h"

namespace kolvex::labels {

// The formats a cut file is written in from drawings. A cut PDF is composed with the print (it is
// a page description, not a drawing) and enters the list through `kesim_pdf_dosyasi`.
enum class CizimBicimi { dxf, plt };

struct KesimDosyasi {
  std::string ek;      // "kesim", or "kesim-1", "kesim-2"… when the sheets need different files
  std::string uzanti;  // "pdf", "dxf", "plt"
  std::string bytes;
  std::vector<int> tabakalar;  // sheet numbers from 1
  int cizgi = 0;               // lines in the file
};

// "PDF", "DXF", "PLT".
std::string_view bicim_adi(std::string_view uzanti);
// "application/pdf", "application/dxf", "application/vnd.hp-hpgl".
std::string_view ortam_turu(std::string_view uzanti);

// Sheets of the same size, lines (kind, closedness, points) and registration rectangles, all to
// 0.01 mm, share a file; groups are numbered in the order of their first sheet. Fails with the
// user's sentence when no sheet has a line.
common::Sonuc<std::vector<KesimDosyasi>> writeCutFiles(const std::vector<CutDrawing>& cizimler, CizimBicimi bicim);

// The composed cut PDF as the one cut file of all `tabakaSayisi` sheets.
KesimDosyasi kesim_pdf_dosyasi(std::string bytes, int tabakaSayisi, int cizgi);

// "1–4, 6, 8–9": consecutive sheet numbers joined, the rest listed.
std::string tabaka_araliklari(const std::vector<int>& tabakalar);

// The export report's line for saved cut files; `adlar` are the written names, one per file.
std::string kesim_raporu(const std::vector<KesimDosyasi>& dosyalar, const std::vector<std::string>& adlar);

}  // namespace kolvex::labels
