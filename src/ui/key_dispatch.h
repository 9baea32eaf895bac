// What the main loop does with a key: Esc, Enter, the arrow keys and Alt-X, and the clock-field
// steps.
#pragma once

#include "core/program_state.h"

namespace skyrond {

// Esc (closes every open panel in turn), Enter (closes the shower lists), the arrow keys and Alt-X
// in keyText; other keys are ignored.
void HandleKey(ProgramState& s);

// Adds delta to the selected clock field (1 month, 2 day, 3 year, 4 hour, 5 minute) and runs the
// recompute pass, which carries the change into the other fields. A step that would take the
// clock out of the supported years (1900-2100) is not taken; the pass runs all the same.
void StepClockField(ProgramState& s, int delta);
// Selects the clock field to the left (-1) or right (+1), 1 and 5 wrapping, then the pass.
void SelectClockField(ProgramState& s, int direction);

}  // namespace skyrond
