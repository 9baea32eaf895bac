#include "ui/panel_text.h"

#include <cmath>

#include "core/number_text.h"

namespace skyrond {
namespace {

// The characters of text from position `start` (counted from 1), at most `length` of them.
std::string Mid(const std::string& text, std::size_t start, std::size_t length) {
  if (start > text.size()) return "";
  return text.substr(start - 1, length);
}

}  // namespace

void PlaceText(ProgramState& s, const std::string& text, int column, float x, float y) {
  Screen& scr = s.screen;
  scr.TextAt(4, column, text);
  ImageBlock strip = scr.SaveBlock(-314, 190, -130, 176);
  scr.TextAt(4, 2, std::string(20, ' '));
  scr.PutBlock(x, y, strip, PutMode::kXor);
}

void CopyGlyph(ProgramState& s, int n, float x, float y, int colour) {
  Screen& scr = s.screen;
  const float cellX = -319.0f + 8.0f * static_cast<float>(n - 1);
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j <= 12; ++j) {
      if (scr.GetPixel(cellX + i, 176.0f + j) == 13) scr.SetPixel(x - 1 + i, y + j, colour);
    }
  }
}

void DrawAngleMarks(ProgramState& s, float x, float y, bool withSeconds) {
  s.screen.DrawCircle(x, y, 2, 1);
  s.screen.DrawTurtle(withSeconds ? "c1bl-23bd+1e2bl-23bd+2e2bl-2g2" : "c1bl-23bd+1e2bl");
}

SexagesimalText FormatSexagesimal(double v, int width) {
  const double whole = std::floor(v);
  const double minutes = 1000.0 + 100.0 * (v - whole);
  // " 1048" and " 1050.001": the digits sit at fixed places behind the leading blank.
  const std::string degreeDigits = NumberText(1000.0 + whole);
  const std::string minuteDigits = NumberText(minutes);
  SexagesimalText t;
  t.dm = Mid(degreeDigits, static_cast<std::size_t>(width), 3) + " " + Mid(minuteDigits, 4, 2);
  // A value whose seconds end in zeros prints fewer decimals: " 1050.1" is 10 seconds.
  t.sec = Mid(minuteDigits, 7, 2);
  t.sec.resize(2, '0');
  return t;
}

std::string FormatClockTime(float t) {
  if (t > 99) return "  -  ";
  return HoursMinutesText(t, ':');
}

}  // namespace skyrond
