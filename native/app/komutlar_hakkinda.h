// The about box's list of the open-source libraries built into the program.
#pragma once

#include "app/komut.h"

namespace kolvex::app {

// [{ad, surum, lisans, dosya}]: the version of each library as loaded now, its licence's name, and
// the file under "lisanslar/" (served with the interface's files) that holds its text.
KomutSonucu acik_kaynak_bilesenleri(Uygulama& u);

}  // namespace kolvex::app
