// Observations of a made-up shower in the form of the Visual Meteor Database's rates and sessions
// exports, drawn from a known ZHR profile, so that a reduction can be checked against the profile
// it should recover.
//
// Observers watch at their sites night after night, in intervals of the local mean time, each
// with a limiting magnitude and a cloud correction F of their own. For each interval the expected
// count is Teff x ZHR(lambda) x sin h / (F r ^ (6.5 - Lm)), lambda and h at the interval's middle,
// and the count reported is a Poisson number of that mean from a fixed seed (the generator's own
// sampler over std::mt19937_64, so that every standard library draws the same numbers). Sporadic
// meteors ("SPO") may be reported beside each interval. The solar longitude and the radiant's
// altitude come from ERFA, not from the program: the Sun of eraEpv00 on the J2000 ecliptic
// (eraEcm06), the radiant through IAU 2000B precession-nutation (eraPnm00b), Greenwich apparent
// sidereal time (eraGst00b, UT1 taken as UTC) and eraHd2ae, no refraction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skyrond::testing {

// ZHR(lambda) = background + peak exp(-(lambda - peakLongitude)^2 / (2 sigma^2)), degrees, lambda
// taken within 180 degrees of the peak.
struct GaussianProfile {
  double peakZhr = 80;
  double peakLongitudeDeg = 262.1;
  double sigmaDeg = 0.4;
  double backgroundZhr = 5;

  double ZhrAt(double longitudeDeg) const;
};

// A radiant moving linearly over the sky, J2000, degrees: (ra, dec) at 21:00 local mean time of
// the reference date, and its motion per day.
struct LinearRadiant {
  int year = 2024, month = 12, day = 2;
  double raDeg = 90, decDeg = 17;
  double raPerDay = 1, decPerDay = -0.2;
};

struct GeneratedObserver {
  double latitudeDeg = 0, longitudeDeg = 0;  // east positive
  double lm = 6.5;  // the night's limiting magnitude varies about it by up to 0.2
  double f = 1;
  int firstHour = 21;    // local mean time the watch starts, 18..23 (an evening watch begins
                         // with the radiant low)
  int watchHours = 7;    // its length
  double teffShare = 1;  // Teff over the interval's length (breaks)
};

// Ten observers, at sites from 49 degrees north to 33 south around the world, with limiting
// magnitudes from 5.3 to 7.0, F from 1.0 to 1.6 and watches of their own.
std::vector<GeneratedObserver> TenObservers();

struct VmdbScenario {
  std::string showerCode = "TST";
  GaussianProfile profile;
  LinearRadiant radiant;
  double r = 2.5;
  int year = 2024, month = 12, firstDay = 10;  // the evening of the first night
  int nights = 8;
  std::vector<GeneratedObserver> observers = TenObservers();
  int observersPerSite = 1;  // copies of each observer with their own User ID
  int intervalMinutes = 60;
  bool sporadics = true;  // an "SPO" row beside each interval
  double sporadicZhr = 10;
  std::uint64_t seed = 20240813;
};

struct GeneratedVmdb {
  std::string rates;     // the rates export, with its header row
  std::string sessions;  // the sessions export
  int rateRows = 0;
};

GeneratedVmdb GenerateVmdb(const VmdbScenario& scenario);

// The referee's values: the Sun's longitude on the J2000 ecliptic (degrees 0..360) and the
// altitude of a J2000 place at a site (degrees), at Julian day jd (UT).
double RefereeSolarLongitude(double jd);
double RefereeAltitude(double raDeg, double decDeg, double jd, double latitudeDeg,
                       double longitudeDeg);

}  // namespace skyrond::testing
