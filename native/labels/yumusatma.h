// Taubin smoothing of a closed outline: passes that alternately shrink (λ = 0.5) and inflate
// (μ = −0.53) move each point toward or away from the midpoint of its neighbours, removing the
// staircase of the grid without shrinking the outline as plain averaging would.
#pragma once

#include "labels/izgara.h"

namespace kolvex::labels {

// Smooths a closed loop of at least 5 points in place with 8 passes; shorter loops stay as they are.
void taubin_yumusat(Cokgen& halka);

}  // namespace kolvex::labels
