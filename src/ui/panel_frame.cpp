/*
 * Draws the fixed labels and the site's data on the side panel, then starts the recompute pass.
 * DrawLocalityBlock must come before the other label functions: it puts the glyph strip on the
 * screen, and CopyGlyph takes its letters from there by reading pixels. EastLongitude stands apart
 * as plain arithmetic on packed values.
 */
#include "ui/panel_frame.h"

#include <cmath>

#include "core/pointer.h"
#include "ui/panel_text.h"
#include "ui/recompute_pass.h"

namespace skyrond {
namespace {

// Glyph numbers of the strip: lambda marks the longitude, phi the latitude; alpha, delta and
// epsilon label the read-out.
constexpr int kLongitudeGlyph = 11;
constexpr int kLatitudeGlyph = 21;
constexpr int kAlphaGlyph = 1;
constexpr int kDeltaGlyph = 4;
constexpr int kEpsilonGlyph = 5;

void DrawLocalityBlock(ProgramState& s) {
  Screen& scr = s.screen;
  scr.SetTextColour(7);
  PlaceText(s, "Locality:", 2, -314, -166);
  scr.SetTextColour(1);
  PlaceText(s, s.site.name, 2, -314, -182);

  // In D.MMSS the added 0.00001 is a tenth of an arcsecond. It lifts a float lying just below its
  // digits, such as 17.30 held as 17.299999, before the digits are cut out as text.
  const SexagesimalText lon = FormatSexagesimal(EastLongitude(s.site.longitude) + 0.00001, 3);
  PlaceText(s, "= " + lon.dm + " " + lon.sec, 4, -314, -202);

  const float latitude = s.site.latitude;
  const std::string sign = latitude < 0 ? "-" : "+";
  // The sign is set apart because floor would take -48.30 down to -49.
  const SexagesimalText lat =
      FormatSexagesimal(std::fabs(static_cast<double>(latitude)) + 0.00001, 4);
  PlaceText(s, "= " + sign + lat.dm + " " + lat.sec, 4, -314, -220);

  // This has to follow the PlaceText calls, which use the same text row as scratch space and blank
  // it. The strip's pixels have colour 13, the same grey as the background, so it doesn't stand
  // out.
  scr.PutBlock(-318, 188, s.glyphStrip, PutMode::kXor);
  CopyGlyph(s, kLongitudeGlyph, -311, -213, 1);
  CopyGlyph(s, kLatitudeGlyph, -311, -231, 1);
  DrawAngleMarks(s, -254, -201, true);
  DrawAngleMarks(s, -254, -219, true);
}

void DrawSunLabels(ProgramState& s) {
  Screen& scr = s.screen;
  scr.SetTextColour(7);
  scr.TextAt(5, 2, "Sun:");
  scr.SetTextColour(1);
  scr.TextAt(7, 4, "=");
  CopyGlyph(s, kLongitudeGlyph, -311, 132, 1);
  scr.TextAt(7, 16, "h =");
  // The Sun's sign, a circle with a centre dot, before the longitude and the altitude.
  for (float x : {-300.0f, -189.0f}) {
    scr.DrawCircle(x, 132, 2, 1);
    scr.SetPixel(x, 132, 1);
  }
  scr.TextAt(8, 2, "rise");
  scr.TextAt(9, 2, "set ");
}

void DrawMoonLabels(ProgramState& s) {
  Screen& scr = s.screen;
  scr.SetTextColour(7);
  scr.TextAt(11, 2, "Moon:");
  scr.SetTextColour(1);
  scr.TextAt(12, 2, "age");
  scr.TextAt(12, 16, "h =");
  // A small crescent as the Moon's sign before its altitude.
  scr.SetPixel(-191, 48, 1);
  scr.DrawTurtle("c1r2e2u2h2l2d5");
}

void DrawShowerAndReadoutLabels(ProgramState& s) {
  Screen& scr = s.screen;
  scr.SetTextColour(7);
  scr.TextAt(17, 2, "Showers           :");
  CopyGlyph(s, kAlphaGlyph, 120, 178, 2);
  CopyGlyph(s, kDeltaGlyph, 200, 178, 2);
  scr.SetTextColour(2);
  scr.TextAt(4, 32, "A      h      ");
  // Drawn after the text, whose trailing blanks cover this spot and would wipe the glyph.
  CopyGlyph(s, kEpsilonGlyph, 32, 178, 2);
}

}  // namespace

float EastLongitude(float packedLongitude) {
  if (packedLongitude >= 0) return packedLongitude;
  // Work in tenths of an arcsecond on the packed digits, so that 15.30 W gives exactly 344.30 E.
  const double a = std::fabs(static_cast<double>(packedLongitude));
  const double degrees = std::floor(a);
  const double minuteDigits = (a - degrees) * 100;
  const double minutes = std::floor(minuteDigits + 1e-6);
  const double seconds = (minuteDigits - minutes) * 100;
  const double west = std::nearbyint((degrees * 3600 + minutes * 60 + seconds) * 10);
  // A full circle in tenths of an arcsecond. For -15.30, west is 558000 and east 12402000, which
  // splits into 344 degrees and a rest of 18000, or 30 minutes: 344.30.
  const double east = 360.0 * 36000 - west;
  const double eastDegrees = std::floor(east / 36000);
  const double rest = east - eastDegrees * 36000;
  const double eastMinutes = std::floor(rest / 600);
  const double eastSeconds = (rest - eastMinutes * 600) / 10;
  return static_cast<float>(eastDegrees + eastMinutes / 100 + eastSeconds / 10000);
}

void DrawPanelFrame(ProgramState& s) {
  Screen& scr = s.screen;
  TogglePointer(s);
  // The two boxes clear the ground to colour 0. The locality texts and the strip are put on with
  // XOR, which gives the plain picture only over 0 and would mix with an older one.
  scr.DrawLine(-318, 190, -100, 173, 0, LineShape::kFilledBox);
  scr.DrawLine(-318, -166, -130, -237, 0, LineShape::kFilledBox);
  DrawLocalityBlock(s);
  DrawSunLabels(s);
  DrawMoonLabels(s);
  DrawShowerAndReadoutLabels(s);
  TogglePointer(s);
  s.selectedShower = 1;
  RecomputeAndRedraw(s);
}

}  // namespace skyrond
