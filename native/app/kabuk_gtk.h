// The desktop shell: one GTK window showing the page from our own server in a web view.
#pragma once

#include <string>

#include "common/sonuc.h"

namespace kolvex {

struct Uygulama;
class Sunucu;

// Opens the window and runs the event loop until it closes. Fails with the shell's error when
// no window can be opened; the caller then stops with "Kolvex could not start".
Sonuc<void> masaustu_calistir(Uygulama& uygulama, Sunucu& sunucu, const std::string& anahtar);

}  // namespace kolvex
