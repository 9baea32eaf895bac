/*
 * Keeps the 16 colours in s.paletteTable and sends them to the screen. FillPaletteTable must run
 * first, since the other two functions rely on the register places and don't set them.
 * ToggleNightVision changes the intensities in the table, then has ApplyPalette send the whole
 * set.
 */
#include "ui/palette.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/input.h"

namespace skyrond {
namespace {

// The program's palette constants: the 16 dacOffsets (register 0..5, 20, 7, 56..63), then
// red, green, blue (0..63) of the indices 0..15.
constexpr std::array<float, 64> kPaletteConstants = {
    1,  4,  7,  10, 13, 16, 61, 22, 169, 172, 175, 178, 181, 184, 187, 190,  //
    50, 50, 50,  // 0 light grey (background)
    0,  0,  40,  // 1 dark blue
    0,  30, 0,   // 2 green
    0,  43, 53,  // 3 blue-green
    47, 0,  0,   // 4 red
    55, 60, 63,  // 5 very light blue-grey
    63, 41, 0,   // 6 orange
    0,  0,  0,   // 7 black
    31, 31, 31,  // 8 grey
    0,  30, 50,  // 9 medium blue
    58, 60, 58,  // 10 near white
    21, 63, 63,  // 11 light cyan
    50, 30, 50,  // 12 mauve
    50, 50, 50,  // 13 the background grey again
    63, 50, 0,   // 14 yellow
    63, 63, 63,  // 15 white
};

constexpr double kTogglePause = 0.2;  // seconds

// Leaves dacOffset alone. The colours follow the 16 offsets, three to an entry: entry 2 reads
// places 22, 23 and 24, which hold 0, 30, 0.
void ReadColours(ProgramState& s) {
  for (int i = 0; i < 16; ++i) {
    PaletteEntry& e = s.paletteTable[i];
    e.red = kPaletteConstants[16 + 3 * i];
    e.green = kPaletteConstants[17 + 3 * i];
    e.blue = kPaletteConstants[18 + 3 * i];
  }
}

std::uint8_t Intensity(float v) {
  const float clamped = std::fmin(std::fmax(v, 0.0f), 63.0f);
  return static_cast<std::uint8_t>(std::nearbyint(clamped));
}

}  // namespace

void FillPaletteTable(ProgramState& s) {
  for (int i = 0; i < 16; ++i) s.paletteTable[i].dacOffset = kPaletteConstants[i];
  ReadColours(s);
}

void ApplyPalette(ProgramState& s) {
  std::array<std::uint8_t, 768> registers{};
  for (int i = 0; i < 16; ++i) {
    const PaletteEntry& e = s.paletteTable[i];
    // Turns the count from 1 into an index from 0: entry 6 has 61 and fills bytes 60..62, which is
    // register 20.
    const int first = static_cast<int>(std::nearbyint(e.dacOffset)) - 1;
    if (first < 0 || first + 2 >= static_cast<int>(registers.size())) {
      throw std::out_of_range("palette entry " + std::to_string(i) + ": dacOffset " +
                              std::to_string(e.dacOffset) + " is outside the register table");
    }
    registers[first] = Intensity(e.red);
    registers[first + 1] = Intensity(e.green);
    registers[first + 2] = Intensity(e.blue);
  }
  s.screen.SetPalette(registers);
}

void ToggleNightVision(ProgramState& s) {
  // The switch holds 1 or -1, and -1 means normal vision. Normal colours are read again from the
  // constants because rounding can't be undone: a red of 21 is dimmed to 10, and doubling that
  // gives 20.
  s.nightVision = -s.nightVision;
  if (s.nightVision == -1) {
    ReadColours(s);
  } else {
    for (PaletteEntry& e : s.paletteTable) {
      e.red = std::nearbyint(e.red / 2);
      e.green = std::nearbyint(e.green / 3);
      e.blue = std::nearbyint(e.blue / 3);
    }
  }
  ApplyPalette(s);
  if (s.input != nullptr) s.input->Pause(kTogglePause);
}

}  // namespace skyrond
