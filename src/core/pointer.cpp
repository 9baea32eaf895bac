/*
 * Draws the pointer's marks around the page origin, keeps that square as an image and XORs it
 * centred on the pointer position, so that a second XOR there restores the page.
 */
#include "core/pointer.h"

namespace skyrond {

void MakePointerImage(ProgramState& s) {
  Screen& scr = s.screen;
  // Three nested corner marks, outermost first: colours 11, 1, 11.
  const int colours[3] = {11, 1, 11};
  for (int k = 0; k < 3; ++k) {
    scr.DrawLine(k, -k, k, -8, colours[k]);
    scr.DrawLine(k, -k, 8, -k, colours[k]);
  }
  s.pointerImage = scr.SaveBlock(-8, -8, 8, 8);
}

void TogglePointer(ProgramState& s) {
  s.screen.PutBlock(s.pointerX - 8, s.pointerY + 8, s.pointerImage, PutMode::kXor);
}

}  // namespace skyrond
