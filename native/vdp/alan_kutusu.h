// A field's box placed onto one cell of the sheet: the trim, turned with the cell, is centred in
// the cell, and the box inside it turns with it.
#pragma once

#include "imposition/isaretler/isaret_geometrisi.h"
#include "vdp/alan.h"

namespace kolvex::vdp {

struct HucreKutusu {
  imposition::Alan kutu;   // the field's box on the sheet, mm, y down
  imposition::Alan kesim;  // the cell's trim on the sheet
  int donus = 0;           // the content's turn on the sheet: field rotation + cell rotation
};

// `hucre` is the cell on the sheet, `kesimW` × `kesimH` the trim size and `donus` the cell's
// rotation (0, 90, 180 or 270).
HucreKutusu fieldBox(const Alan& a, const imposition::Alan& hucre, double kesimW, double kesimH, int donus);

}  // namespace kolvex::vdp
