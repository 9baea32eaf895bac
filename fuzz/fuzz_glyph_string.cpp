// The glyph-string check on arbitrary strings: it never fails to answer, and every string it
// accepts the screen's turtle draws without an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "core/glyph_string.h"
#include "core/screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view glyph(reinterpret_cast<const char*>(data), size);
  if (!skyrond::GlyphStringProblem(glyph).empty()) return 0;
  static skyrond::Screen* const screen = new skyrond::Screen;
  try {
    screen->DrawTurtle(glyph);
  } catch (const std::invalid_argument&) {
    std::abort();
  }
  return 0;
}
