#include "chart/bodies_layer.h"

#include <cmath>

#include "astro/angles.h"
#include "chart/chart_projection_use.h"
#include "chart/chart_text.h"
#include "chart/planet_symbols.h"

namespace skyrond {
namespace {

void DrawSun(Screen& scr, float x, float y) {
  scr.DrawCircle(x, y, 6, 8);
  scr.FloodFill(x, y, 8);
  scr.DrawCircle(x, y, 6, 6);
  scr.FloodFill(x, y, 6);
  scr.DrawCircle(x, y, 6, 4);
}

using BodyPainter = void (*)(Screen&, float, float);

void DrawBody(ProgramState& s, float ra, float dec, BodyPainter paint) {
  ChartPoint p;
  if (ProjectVisible(s, ra, dec, p)) paint(s.screen, p.x, p.y);
}

// The Sun, Mercury and Venus farthest first, so that a nearer body covers a farther one. A tie
// for the largest remaining distance leaves the tied bodies undrawn, as the strict tests imply.
void DrawInnerBodies(ProgramState& s) {
  float dS = s.sunMoon.sunDistance, dM = s.planets.geoDistance[1];
  float dV = s.planets.geoDistance[2];
  for (int round = 0; round < 3; ++round) {
    if (dM < dS && dV < dS) {
      DrawBody(s, s.sunMoon.sunRA, s.sunMoon.sunDec, DrawSun);
      dS = 0;
    }
    if (dS < dM && dV < dM) {
      DrawBody(s, s.planets.planetRA[1], s.planets.planetDec[1], DrawMercurySymbol);
      dM = 0;
    }
    if (dS < dV && dM < dV) {
      DrawBody(s, s.planets.planetRA[2], s.planets.planetDec[2], DrawVenusSymbol);
      dV = 0;
    }
  }
}

// Signed elongation of the Moon from the Sun: positive while the Moon is east of the Sun.
float SignedElongation(const SunMoonState& m) {
  float e = ArcCos(std::sin(m.sunDec) * std::sin(m.moonDec) +
                   std::cos(m.sunDec) * std::cos(m.moonDec) * std::cos(m.moonRA - m.sunRA));
  float a = m.sunRA;
  float b = m.moonRA < 0 ? m.moonRA + 2 * kPi : m.moonRA;
  if (std::fabs(b - a) > kPi && a < b) a += 2 * kPi;
  if (std::fabs(b - a) > kPi && a > b) b += 2 * kPi;
  return a > b ? -e : e;
}

// Position angle chi of the lit side (radians, principal value; the elongation's sign picks the
// half). When the denominator is exactly 0 (the Moon straight north or south of the Sun's
// meridian) the limit is taken: plus or minus pi/2 by the sign of the numerator (plus for a
// numerator of 0), which keeps the lit side towards the Sun.
float LitSideAngle(float ra, float dec, float eps, float sunLongitude) {
  float num = (std::cos(dec) * std::sin(eps) - std::sin(dec) * std::cos(eps) * std::sin(ra)) *
                  std::sin(sunLongitude) -
              std::sin(dec) * std::cos(sunLongitude) * std::cos(ra);
  float den =
      std::sin(ra) * std::cos(sunLongitude) - std::cos(eps) * std::sin(sunLongitude) * std::cos(ra);
  if (den == 0) return num < 0 ? -kPi / 2 : kPi / 2;
  return std::atan(num / den);
}

float WrapAngle(float a) {
  const float twoPi = 2 * kPi;
  a = std::fmod(a, twoPi);
  return a < 0 ? a + twoPi : a;
}

}  // namespace

void DrawBodies(ProgramState& s) {
  const PlanetState& p = s.planets;
  DrawBody(s, p.planetRA[5], p.planetDec[5], DrawSaturnSymbol);
  DrawBody(s, p.planetRA[4], p.planetDec[4], DrawJupiterSymbol);
  DrawBody(s, p.planetRA[3], p.planetDec[3], DrawMarsSymbol);
  DrawInnerBodies(s);
  ChartPoint moon;
  if (ProjectVisible(s, s.sunMoon.moonRA, s.sunMoon.moonDec, moon)) {
    DrawMoonPhase(s, moon.x, moon.y);
  }
}

void DrawMoonPhase(ProgramState& s, float x, float y) {
  const float r = 6;
  Screen& scr = s.screen;
  float sunLongitude = s.sunMoon.sunEclipticLongitude;
  if (sunLongitude >= 2 * kPi) sunLongitude -= 2 * kPi;
  float e = SignedElongation(s.sunMoon);
  scr.DrawCircle(x, y, r, 13);
  scr.FloodFill(x, y, 13);
  if (std::fabs(e) < 0.2f) return;

  float chi =
      LitSideAngle(s.sunMoon.moonRA, s.sunMoon.moonDec, s.astroTime.obliquity, sunLongitude);
  float cosChi = std::cos(chi), sinChi = std::sin(chi);
  float off = e >= 0 ? kPi : 0;
  // The lit limb: the half circle centred on the direction chi + off + pi. Its ends are brought
  // into 0..2 pi: a negative angle would make the arc draw a radius as well.
  scr.DrawArc(x, y, r, 14, WrapAngle(kPi / 2 + chi + off - 0.01f),
              WrapAngle(3 * kPi / 2 + chi + off + 0.01f));

  float side = std::sin(e) > 0 ? 1.0f : (std::sin(e) < 0 ? -1.0f : 0.0f);
  auto point = [&](float t, float squeeze) {
    float u = -r * std::cos(t) * side;
    float v = r * std::sin(t);
    float w = -u * std::cos(e / squeeze);
    return ChartPoint{cosChi * w - sinChi * v + x, sinChi * w + cosChi * v + y};
  };
  bool first = true;
  for (float t = -kPi / 2 - 0.01f; t <= kPi / 2 + 0.01f; t += kPi / 120) {
    ChartPoint q = point(t, 1);
    if (first) {
      scr.SetPixel(q.x, q.y, 14);
      first = false;
    } else {
      scr.DrawLineTo(q.x, q.y, 14);
    }
  }
  for (float t = -kPi / 4; t <= kPi / 4; t += kPi / 15) {
    ChartPoint q = point(t, 1.35f);
    if (scr.GetPixel(q.x, q.y) == 13) scr.FloodFill(q.x, q.y, 14);
  }
}

void DrawAntihelion(ProgramState& s) {
  ChartPoint p;
  if (!ProjectMarkVisible(s, s.sunMoon.antRA, s.sunMoon.antDec, p)) return;
  float radius = s.chartView.scale / 11;
  s.screen.DrawCircle(p.x, p.y, radius, 6);
  s.screen.DrawCircle(p.x, p.y, radius - 2, 6);
  s.screen.DrawTurtle("c2");
  DrawChartText(s, p.x - 8, p.y - 3, "ANT");
}

void DrawRadiants(ProgramState& s) {
  const int count = static_cast<int>(s.activeShowers.activeCount);
  const float radius = s.chartView.scale / 22;
  for (int i = 1; i <= count && i <= kMaxActive; ++i) {
    if (!s.radiants.known[i]) continue;
    ChartPoint p;
    if (!ProjectMarkVisible(s, s.radiants.ra[i], s.radiants.dec[i], p)) continue;
    int slot = s.activeShowers.entries[i];
    int pen = i == static_cast<int>(s.selectedShower) ? 4 : 1;
    int circle = slot > kMainShowerSlots ? 2 : pen;
    s.screen.DrawTurtle(pen == 4 ? "c4" : "c1");
    s.screen.DrawCircle(p.x, p.y, radius, circle);
    s.screen.DrawCircle(p.x, p.y, radius - 2, circle);
    const std::string& code = s.catalogue.slots[slot].code;
    float x = p.x + radius, y = p.y + radius;
    for (std::size_t k = 0; k < 3 && k < code.size(); ++k) {
      DrawGlyphAt(s, x, y, 15, static_cast<unsigned char>(code[k]));
      x += 6;
    }
  }
}

}  // namespace skyrond
