/*
 * Turns logical chart points into page pixels and sky positions, so that tests can compare what is
 * drawn with where it lies. ForEachChartPixel walks the chart area through PixelAt, and
 * CountInChart counts on top of it, so both leave out the square around the pointer. SkyAt gives
 * radians, which GalacticLatitudeDeg and AltitudeDeg take as they are, while their own results are
 * in degrees.
 */
#include "chart/chart_page.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/transforms.h"
#include "chart/projection.h"

namespace skyrond::chartpage {

int PixelAt(const ProgramState& s, int x, int y) {
  // Logical (0, 0) is physical (320, 239) and y runs upwards, so the chart's top left corner
  // (-119, 173) is physical (201, 66).
  return s.screen.PhysicalPixel(x + 320, 239 - y);
}

void ForEachChartPixel(const ProgramState& s, const std::function<void(int, int, int)>& f) {
  for (int y = kBottom; y <= kTop; ++y) {
    for (int x = kLeft; x <= kRight; ++x) {
      if (std::fabs(x - s.pointerX) <= 8 && std::fabs(y - s.pointerY) <= 8) continue;
      f(x, y, PixelAt(s, x, y));
    }
  }
}

int CountInChart(const ProgramState& s, int colour) {
  int count = 0;
  ForEachChartPixel(s, [&](int, int, int c) { count += c == colour; });
  return count;
}

Sky SkyAt(const ProgramState& s, float x, float y) {
  const ChartSky sky = ChartPointToSky(s, x, y);
  if (s.chartMode == kDetailView) return {sky.lon, sky.lat};
  // The all-sky inverse counts the azimuth from the north point, the transform from the south.
  const Equatorial e = HorizontalToEquatorial(s, sky.lat, sky.lon + kPi);
  return {e.ra, e.dec};
}

double GalacticLatitudeDeg(double ra, double dec) {
  const double poleRa = 192.85948 * kDeg, poleDec = 27.12825 * kDeg;
  const double sinB =
      std::sin(dec) * std::sin(poleDec) + std::cos(dec) * std::cos(poleDec) * std::cos(ra - poleRa);
  return std::asin(sinB) / kDeg;
}

double AltitudeDeg(const ProgramState& s, double ra, double dec) {
  const double hourAngle = s.astroTime.lst - ra;
  const double sinH = s.siteConstants.sinLatitude * std::sin(dec) +
                      s.siteConstants.cosLatitude * std::cos(dec) * std::cos(hourAngle);
  return std::asin(sinH) / kDeg;
}

}  // namespace skyrond::chartpage
