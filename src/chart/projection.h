// The chart projection shared by the screen and the observation sheet: the forward projection of
// a sky position onto the chart, the cosine of its distance from the chart centre, and the inverse
// of a screen point used by the pointer read-out and by click-to-centre.
//
// All-sky view: azimuthal equidistant around the zenith, south down, west to the right; the
// horizon lies at 127 x pi / 2 = 199.5 from the centre. Detail chart: gnomonic around
// (centreRa, centreDec), right ascension growing to the left, north up. Angles in radians.
#pragma once

#include "astro/frames.h"
#include "astro/site.h"
#include "astro/time_scales.h"
#include "core/program_state.h"

namespace skyrond {

// A point in logical screen coordinates (Screen target) or sheet pixels (Sheet target).
struct ChartPoint {
  float x = 0;
  float y = 0;
};

// A sky position read back from the chart. Detail chart: lon = right ascension (not wrapped),
// lat = declination. All-sky view: lon = azimuth from the north point through the east
// (0..2 pi), lat = altitude.
struct ChartSky {
  float lon = 0;
  float lat = 0;
};

// Centres the view on (ra, dec), radians, with the sine and cosine of the declination and the
// directions (the centre's, and those of growing right ascension and declination there) that
// the projection uses.
void SetChartCentre(ChartView& v, float ra, float dec);

// The instant a view shows, from its time scales at the site: the screen's view takes the
// clock's after every pass, each chart of the sheet its own.
void SetChartInstant(ChartView& v, const TimeScales& t, const Site& site);
// The J2000 place of a point of the view's sky (ra 0..2 pi; azimuth from the south towards the
// west).
Equatorial ChartEquatorial(const ChartView& v, float alt, float az);

// The cosine of the angular distance from the chart centre, sin(centreDec) sin(dec) +
// cos(centreDec) cos(dec) cos(ra - centreRa), as the scalar product of the directions (in the
// all-sky view the sine of the altitude).
float CosFromCentre(const ChartView& v, const SkyDirection& place);
float CosFromCentre(const ChartView& v, float ra, float dec);
float CosFromCentre(const ProgramState& s, float ra, float dec);
float CosFromCentre(const ProgramState& s, const SkyDirection& place);

// Projects (ra, dec), or a place given by its direction (a fixed place whose direction is kept),
// in the view mode (kAllSkyView or kDetailView). The caller sets v.visible to true first; on the
// detail chart a point with CosFromCentre below 0.2 clears it and the result is then meaningless
// (the caller keeps its previous point). The all-sky view never rejects a point. The all-sky view
// turns the direction with the horizon rotation of the view's instant (made once for it,
// astro/frames.h); the detail chart takes its components along the centre's directions.
ChartPoint ProjectToChart(ChartView& v, int viewMode, const SkyDirection& place);
ChartPoint ProjectToChart(ChartView& v, int viewMode, float ra, float dec);
// The screen's chart: chartView in the view mode chartMode.
ChartPoint ProjectToChart(ProgramState& s, float ra, float dec);
ChartPoint ProjectToChart(ProgramState& s, const SkyDirection& place);

// The sine of the altitude of a place at the view's instant, from the horizon rotation the
// all-sky projection uses.
float SinAltitude(ChartView& v, const SkyDirection& place);

// The sky position under a point of the screen chart, in the view mode chartMode.
ChartSky ChartPointToSky(const ProgramState& s, float x, float y);

}  // namespace skyrond
