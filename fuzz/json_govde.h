// The work of the bridge-body fuzz target, shared with the test that replays its seeds.
#pragma once

#include <string_view>

namespace kolvex::fuzz {

// Reads the bytes as the dispatcher reads a JSON body, then writes the value as an answer is
// written and reads it back. False when the two readings disagree (a value that passed the depth
// check of the text but not that of the value, or one that does not survive being written).
bool json_govdesi_tutarli(std::string_view govde);

}  // namespace kolvex::fuzz
