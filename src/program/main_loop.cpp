#include "program/main_loop.h"

#include "core/input.h"
#include "ui/click_dispatch.h"
#include "ui/key_dispatch.h"
#include "ui/mouse_input.h"

namespace skyrond {

void MainLoop(ProgramState& s) {
  Input& input = *s.input;
  while (!s.exitRequested && !input.Closed()) {
    s.keyText = input.PollKey();
    const bool moved = PollMouse(s);
    if (s.buttons == 1) LeftClick(s);
    if (s.buttons == 2) RightClick(s);
    HandleKey(s);
    input.Present(s.screen);
    // A held left button repeats through the pause in PollMouse; anything else waits for input.
    if (s.keyText.empty() && !moved && s.buttons != 1) input.WaitIdle();
  }
}

}  // namespace skyrond
