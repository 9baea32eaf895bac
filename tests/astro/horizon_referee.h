// An independent horizon for the checks of rise, set and twilight times: the altitudes of the Sun
// and the Moon at any instant of one local date at a site, and a root search for the instants at
// which they cross an altitude.
//
// The frame is ERFA's CIO-based rotation from the GCRS to the terrestrial frame: the
// celestial-to-intermediate matrix of IAU 2006/2000B precession-nutation (once for the date,
// which moves it by well under an arcsecond), the Earth rotation angle of the instant and no polar
// motion; the observer stands on the WGS84 ellipsoid. The Sun is eraEpv00's (geometric,
// topocentric), the Moon the program's own short lunar series (its ecliptic longitude, latitude
// and horizontal parallax, mean equinox of date) turned to the GCRS with eraEcm06 and made
// topocentric here. Universal time serves as TT, as in the program: Delta T, about a minute in
// these years, would move the Sun by 2.5" and the Moon by 30", a few seconds of time at most.
#pragma once

#include <vector>

#include "astro_state.h"
#include "core/program_state.h"

namespace skyrond::testing {

struct MoonAltitudes {
  double geocentric, topocentric;  // degrees
};

class HorizonReferee {
 public:
  // The local date year-month-day at the site (local time = universal time + site.timeZone).
  // The Moon needs `lunarSeries`, a state whose clock the referee sets (MakeAstroState).
  HorizonReferee(const TestSite& site, int year, int month, int day,
                 ProgramState* lunarSeries = nullptr);

  // Julian day (UT) of 0:00 local time of the date.
  double Midnight() const { return midnight_; }
  double SunAltitude(double jd);
  MoonAltitudes MoonAltitude(double jd);

  // Local clock hours (0 up to 24) of the crossings of `altitudeDeg` on the date, rising or
  // setting, to a tenth of a second.
  std::vector<double> SunCrossings(double altitudeDeg, bool rising);
  std::vector<double> MoonCrossings(double altitudeDeg, bool rising);
  // The Sun's lowest and highest altitude of the date (every 5 minutes).
  double SunLowest();
  double SunHighest();

 private:
  const std::vector<double>& SunSamples();
  void ToHorizon(double jd, double gcrs[3], double& geocentric, double& topocentric);

  double midnight_;
  double latitude_, longitude_;
  double observer_[3];  // metres, terrestrial frame
  double celestialToIntermediate_[3][3];
  double eclipticToGcrs_[3][3];  // transpose of eraEcm06 of the date
  double sun_[3][3];             // geocentric Sun (AU) at 0, 12 and 24 h local, interpolated
  bool sunReady_ = false;
  std::vector<double> sunSamples_, moonSamples_;  // altitudes every 5 and 20 minutes, when needed
  ProgramState* lunarSeries_;
};

// The local clock hours of the crossings of `target` on the local day starting at Julian day
// `midnight` by f, sampled at equal steps over the day (samples.front() at 0:00, samples.back()
// at 24:00), each bracket bisected to 0.1 s.
template <typename Altitude>
std::vector<double> Crossings(Altitude f, const std::vector<double>& samples, double midnight,
                              double target, bool rising) {
  std::vector<double> hours;
  const double step = 1.0 / static_cast<double>(samples.size() - 1);
  for (std::size_t n = 1; n < samples.size(); ++n) {
    const double fa = samples[n - 1] - target, fb = samples[n] - target;
    if (!((rising && fa < 0 && fb >= 0) || (!rising && fa >= 0 && fb < 0))) continue;
    double lo = static_cast<double>(n - 1) * step, hi = static_cast<double>(n) * step;
    while (hi - lo > 0.1 / 86400) {
      const double mid = (lo + hi) / 2;
      ((f(midnight + mid) - target < 0) == rising ? lo : hi) = mid;
    }
    const double t = 24 * (lo + hi) / 2;
    if (t < 24) hours.push_back(t);
  }
  return hours;
}

// Altitudes of f at `count` equal steps from `midnight` to a day later, both ends included.
template <typename Altitude>
std::vector<double> Samples(Altitude f, double midnight, int count) {
  std::vector<double> out(count);
  for (int n = 0; n < count; ++n) out[n] = f(midnight + n / static_cast<double>(count - 1));
  return out;
}

}  // namespace skyrond::testing
