// The desktop shell: one GTK window showing the page from our own server in a web view. It lives
// in a module of its own beside the program (libkolvex_kabuk.so), loaded only when a window opens
// or the about box asks for its libraries' versions, so the command line and the headless server
// never load the window and web-view libraries.
#pragma once

#include <string>

#include "common/sonuc.h"

namespace kolvex::app {

struct Uygulama;
class Sunucu;

struct KabukGirisi {
  // Opens the window and runs the event loop until it closes. Fails with the shell's error when
  // no window can be opened; the caller then stops with "Kolvex could not start".
  common::Sonuc<void> (*masaustu_calistir)(Uygulama& uygulama, Sunucu& sunucu, const std::string& anahtar);
  std::string (*gtk_surumu)();
  std::string (*webkit_surumu)();
};

// Loads the module once; fails with the loader's reason.
common::Sonuc<const KabukGirisi*> kabuk();

}  // namespace kolvex::app

// The module's one exported symbol.
extern "C" const kolvex::app::KabukGirisi* kolvex_kabuk_girisi();
