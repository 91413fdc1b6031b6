// The set-up hook: clean-ups that run once at start, in order, before any command is served; it
// also sets the journal of writes in flight (`yazimlar` in the data folder) that the next start
// reads.
#pragma once

namespace kolvex::app {

struct Uygulama;

// Every error is ignored: a failed clean-up must never keep the program from starting.
void acilis_temizligi(Uygulama& uygulama);

}  // namespace kolvex::app
