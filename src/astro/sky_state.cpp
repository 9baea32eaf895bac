#include "astro/rise_set.h"

namespace skyrond {
namespace {

struct SkyStateRow {
  float from;  // degrees; the row holds for from <= sunAltitude < the previous row's from
  const char* text;
  int colour;
};

// Labels are 21 characters, padded with blanks.
constexpr SkyStateRow kRows[] = {
    {-0.817f, "day                  ", 11},
    {-6, "civil twilight       ", 3},
    {-12, "nautical twilight    ", 9},
    {-18, "astronomical twilight", 1},
};

}  // namespace

void SetSkyState(ProgramState& s) {
  const float altitude = s.sunMoon.sunAltitude;
  for (const SkyStateRow& row : kRows) {
    if (altitude >= row.from) {
      s.riseSet.skyStateText = row.text;
      s.riseSet.skyStateColour = row.colour;
      return;
    }
  }
  s.riseSet.skyStateText = "astronomical night   ";
  s.riseSet.skyStateColour = 7;
}

}  // namespace skyrond
