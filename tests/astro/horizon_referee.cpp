/*
 * Computes altitudes of the Sun and Moon for one local date without the program's own horizon
 * code. The constructor fixes the observer and the slowly changing rotations; SunAltitude and
 * MoonAltitude each produce a geocentric vector in metres and pass it to ToHorizon. The crossing
 * searches scan a day of altitudes, sampled once and kept, then call the same functions again to
 * refine each bracket.
 */
#include "horizon_referee.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

#include "astro/clock.h"
#include "astro/sun_moon.h"

namespace skyrond::testing {
namespace {

constexpr double kMetresPerAu = 1.495978707e11;
constexpr double kEarthRadius = 6378137;  // metres, WGS84
constexpr double kJ2000Midnight = 2451544.5;

void GeocentricSun(double jd, double out[3]) {
  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(jd, 0, heliocentric, barycentric);
  // Seen from the Earth, the Sun lies opposite to the Earth's heliocentric position; row 0 holds
  // the position and row 1 the velocity.
  for (int i = 0; i < 3; ++i) out[i] = -heliocentric[0][i];
}

}  // namespace

HorizonReferee::HorizonReferee(const TestSite& site, int year, int month, int day,
                               ProgramState* lunarSeries)
    : midnight_(CivilJulianDay(year, month, day) - site.timeZone / 24.0),
      latitude_(site.latitudeDeg * M_PI / 180),
      longitude_(site.longitudeDeg * M_PI / 180),
      lunarSeries_(lunarSeries) {
  eraGd2gc(1, longitude_, latitude_, site.elevation, observer_);
  // Taking the matrices at local noon keeps each instant of the date within half a day of them.
  const double noon = midnight_ + 0.5;
  eraC2i00b(noon, 0, celestialToIntermediate_);
  double ecm[3][3];
  eraEcm06(noon, 0, ecm);
  eraTr(ecm, eclipticToGcrs_);
}

const std::vector<double>& HorizonReferee::SunSamples() {
  if (sunSamples_.empty()) {
    // 24 hours of 12 steps need 289 samples, because both midnights are included.
    sunSamples_ = Samples([this](double jd) { return SunAltitude(jd); }, midnight_, 289);
  }
  return sunSamples_;
}

void HorizonReferee::ToHorizon(double jd, double gcrs[3], double& geocentric, double& topocentric) {
  double noPolarMotion[3][3], c2t[3][3], itrs[3];
  eraIr(noPolarMotion);
  eraC2tcio(celestialToIntermediate_, eraEra00(jd, 0), noPolarMotion, c2t);
  eraRxp(c2t, gcrs, itrs);
  // The ellipsoid's normal at the site points to the zenith.
  const double up[3] = {std::cos(latitude_) * std::cos(longitude_),
                        std::cos(latitude_) * std::sin(longitude_), std::sin(latitude_)};
  // The vector must be in metres like observer_; this subtraction is the only difference between
  // the two altitudes.
  const double topo[3] = {itrs[0] - observer_[0], itrs[1] - observer_[1], itrs[2] - observer_[2]};
  auto altitude = [&](const double v[3]) {
    return std::asin((v[0] * up[0] + v[1] * up[1] + v[2] * up[2]) /
                     std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])) *
           180 / M_PI;
  };
  geocentric = altitude(itrs);
  topocentric = altitude(topo);
}

double HorizonReferee::SunAltitude(double jd) {
  // Quadratic through the places at 0, 12 and 24 h: the Sun's path bends by under 0.1" a day
  // from a parabola.
  if (!sunReady_) {
    for (int k = 0; k < 3; ++k) GeocentricSun(midnight_ + 0.5 * k, sun_[k]);
    sunReady_ = true;
  }
  const double t = jd - midnight_;
  // Lagrange weights for the nodes 0, 0.5 and 1 day, which sum to 1: at t = 0.25 they are 0.375,
  // 0.75 and -0.125.
  const double w0 = 2 * (t - 0.5) * (t - 1), w1 = -4 * t * (t - 1), w2 = 2 * t * (t - 0.5);
  double sun[3];
  for (int i = 0; i < 3; ++i) {
    sun[i] = (w0 * sun_[0][i] + w1 * sun_[1][i] + w2 * sun_[2][i]) * kMetresPerAu;
  }
  double geocentric, topocentric;
  ToHorizon(jd, sun, geocentric, topocentric);
  return topocentric;
}

MoonAltitudes HorizonReferee::MoonAltitude(double jd) {
  // The series at universal time jd, through the program's clock in zone 0.
  ProgramState& s = *lunarSeries_;
  // This overwrites the zone and clock of the caller's state, so a test that shares the state must
  // set them again afterwards.
  s.siteConstants.timeZone = 0;
  const double days = jd - kJ2000Midnight, whole = std::floor(days);
  // The date is given as a day of January 2000, however large: 0h on 12 August 2007 is day 2781.
  // The whole fraction goes into the hour, so 0.75 becomes 18 and the minute stays 0.
  s.clock = {static_cast<float>(1 + whole), 1, 2000, static_cast<float>(24 * (days - whole)), 0};
  ComputeAstroTime(s);
  ComputeMoon(s, true);
  const double lambda = s.sunMoon.moonLongitude, beta = s.sunMoon.moonLatitude;
  // The horizontal parallax is the angle the Earth's radius fills at the Moon: 0.95 degrees gives
  // about 385 million metres.
  const double distance = kEarthRadius / std::sin(s.sunMoon.moonParallax);
  double ecliptic[3] = {distance * std::cos(beta) * std::cos(lambda),
                        distance * std::cos(beta) * std::sin(lambda), distance * std::sin(beta)};
  double gcrs[3];
  eraRxp(eclipticToGcrs_, ecliptic, gcrs);
  MoonAltitudes a;
  ToHorizon(jd, gcrs, a.geocentric, a.topocentric);
  return a;
}

std::vector<double> HorizonReferee::SunCrossings(double altitudeDeg, bool rising) {
  return Crossings([this](double jd) { return SunAltitude(jd); }, SunSamples(), midnight_,
                   altitudeDeg, rising);
}

std::vector<double> HorizonReferee::MoonCrossings(double altitudeDeg, bool rising) {
  auto moon = [this](double jd) { return MoonAltitude(jd).topocentric; };
  // 73 samples are 20 minutes apart; a rise and a set that both fall between two neighbours would
  // go unnoticed.
  if (moonSamples_.empty()) moonSamples_ = Samples(moon, midnight_, 73);
  return Crossings(moon, moonSamples_, midnight_, altitudeDeg, rising);
}

double HorizonReferee::SunLowest() {
  return *std::min_element(SunSamples().begin(), SunSamples().end());
}

double HorizonReferee::SunHighest() {
  return *std::max_element(SunSamples().begin(), SunSamples().end());
}

}  // namespace skyrond::testing
