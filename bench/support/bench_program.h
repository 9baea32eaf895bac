// The program as the benchmarks start it: the committed data folder, 2007-08-12 at Calar Alto
// with the IMO 2007 list, the first screen drawn at 21:00, no input source.
#pragma once

#include <memory>

#include "core/program_state.h"

namespace skyrond::bench {

std::unique_ptr<ProgramState> StartedProgram();

// The Perseids' entry of the side panel's list, picked as a click on its row picks it
// (selectedShower and listLine).
void PickPerseids(ProgramState& s);

}  // namespace skyrond::bench
