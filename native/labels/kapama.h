// Bridges between separate pieces and the morphological closing that rounds the offset outline.
// Bridges form the minimum spanning tree of the pieces over their closest pixel pairs; the closing
// dilates by q then erodes by q, and its result replaces the precise offset field only within 2 px
// of where it changed the mask, so the sub-pixel outline survives everywhere else.
#pragma once

#include <vector>

#include "labels/izgara.h"

namespace kolvex::labels {

// A bridge between the centres of two grid pixels (their indices).
struct Kopru {
  std::size_t a;
  std::size_t b;
};

// The shortest links that join all 8-connected pieces of `maske` (none for one piece): per pair of
// pieces the closest pair of their pixels across their common Voronoi boundary, then Kruskal.
std::vector<Kopru> kopruler(const Maske& maske, const Izgara& g);

// Closes the offset field `f` (mask `S` where it is negative) with radius `q` px, bridges drawn as
// capsules of radius `kopruYaricapi` px.
void kapat(Alan& f, const Maske& S, const Izgara& g, const std::vector<Kopru>& kopruler, double q, double kopruYaricapi,
           const Maske& tutulanDelik);

}  // namespace kolvex::labels
