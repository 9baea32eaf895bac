// The program as the benchmarks start it: the committed data folder, 2007-08-12 at Calar Alto
// (or another date and site of the locality list) with the IMO 2007 list, the first screen drawn
// at 21:00, no input source.
#pragma once

#include <array>
#include <memory>

#include "core/program_state.h"

namespace skyrond::bench {

std::unique_ptr<ProgramState> StartedProgram(const std::array<int, 3>& date = {2007, 8, 12},
                                             int site = 0);

// The Perseids' entry of the side panel's list, picked as a click on its row picks it
// (selectedShower and listLine).
void PickPerseids(ProgramState& s);

}  // namespace skyrond::bench
