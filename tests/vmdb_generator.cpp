/*
 * Draws meteor counts from a known rate profile and writes them as two tables. GenerateVmdb goes
 * through sites, copies of observers, nights and intervals; for each interval it asks the referee
 * functions for the Sun's longitude and the radiant's altitude, turns the profile's rate into an
 * expected count and draws a Poisson number from it. One random generator serves the whole run, so
 * adding, removing or reordering a draw changes the numbers after it.
 */
#include "vmdb_generator.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace skyrond::testing {
namespace {

constexpr double kDegToRad = M_PI / 180;
constexpr int kDaySeconds = 86400;

// Julian day of 0h UT of a calendar date, by ERFA.
double Jd0(int year, int month, int day) {
  // ERFA returns the date in two parts, the fixed offset 2400000.5 and the modified Julian day;
  // their sum ends in .5, as Julian days begin at noon.
  double mjd0 = 0, mjd = 0;
  eraCal2jd(year, month, day, &mjd0, &mjd);
  return mjd0 + mjd;
}

// "YYYY-MM-DD HH:MM:SS" of `seconds` after 0h UT of the Julian day jd0.
std::string UtText(double jd0, long seconds) {
  // Rounding down keeps the rest within 0 to 86399, for negative seconds too. A watch from 21h at
  // longitude -111.6 starts at 28.44 h UT, or 102384 s: one day and 15984 s, written as 04:26:24
  // of the next date.
  const long days = static_cast<long>(std::floor(static_cast<double>(seconds) / kDaySeconds));
  const int rest = static_cast<int>(seconds - days * kDaySeconds);
  int y = 0, m = 0, d = 0;
  double fraction = 0;
  eraJd2cal(jd0 + static_cast<double>(days), 0, &y, &m, &d, &fraction);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, rest / 3600,
                rest / 60 % 60, rest % 60);
  return text;
}

// Uniform in [0, 1), from the top 53 bits.
double Uniform(std::mt19937_64& random) {
  return static_cast<double>(random() >> 11) * 0x1.0p-53;
}

// A Poisson number of mean `mean` by inversion of the distribution.
int Poisson(double mean, std::mt19937_64& random) {
  // Takes one random number per call and adds up the probabilities of 0, 1, 2... until the sum
  // reaches it. With mean 2 and u = 0.5 the sums are 0.135, 0.406 and 0.677, so the result is 2.
  // The test p > 0 ends the loop if rounding keeps the sum below u.
  const double u = Uniform(random);
  double p = std::exp(-mean), cumulative = p;
  int k = 0;
  while (u > cumulative && p > 0) {
    ++k;
    p *= mean / k;
    cumulative += p;
  }
  return k;
}

std::string Fixed(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

}  // namespace

double GaussianProfile::ZhrAt(double longitudeDeg) const {
  // The remainder lies within -180 to 180, so longitude 359 is 2 degrees from a peak at 1, not
  // 358.
  const double d = std::remainder(longitudeDeg - peakLongitudeDeg, 360.0);
  return backgroundZhr + peakZhr * std::exp(-d * d / (2 * sigmaDeg * sigmaDeg));
}

std::vector<GeneratedObserver> TenObservers() {
  // The values follow the order of the struct's fields: latitude, longitude, lm, F, first hour,
  // hours of watch and share of Teff.
  return {
      {48.4, 17.3, 6.3, 1.00, 21, 7, 1.00},   {49.9, 14.8, 5.9, 1.10, 22, 6, 0.95},
      {37.2, -2.5, 6.6, 1.00, 18, 10, 1.00},  {28.3, -16.5, 6.8, 1.05, 20, 8, 0.90},
      {32.0, -111.6, 6.5, 1.00, 21, 7, 1.00}, {45.0, -77.0, 5.3, 1.00, 22, 5, 1.00},
      {35.0, 138.0, 6.1, 1.60, 21, 6, 1.00},  {-23.3, 16.5, 6.9, 1.00, 21, 6, 0.95},
      {-30.2, -70.8, 7.0, 1.00, 22, 5, 1.00}, {-33.0, 149.0, 6.4, 1.20, 21, 6, 1.00},
  };
}

double RefereeSolarLongitude(double jd) {
  double pvh[2][3], pvb[2][3], ecliptic[3][3], sun[3], inEcliptic[3];
  eraEpv00(jd, 0, pvh, pvb);
  // The first row of pvh is the Earth's position seen from the Sun; reversed, it points from the
  // Earth to the Sun.
  for (int i = 0; i < 3; ++i) sun[i] = -pvh[0][i];
  eraEcm06(ERFA_DJ00, 0, ecliptic);
  eraRxp(ecliptic, sun, inEcliptic);
  const double lambda = std::atan2(inEcliptic[1], inEcliptic[0]) / kDegToRad;
  return lambda < 0 ? lambda + 360 : lambda;
}

double RefereeAltitude(double raDeg, double decDeg, double jd, double latitudeDeg,
                       double longitudeDeg) {
  double toDate[3][3], place[3], ofDate[3], ra = 0, dec = 0, az = 0, el = 0;
  eraPnm00b(jd, 0, toDate);
  eraS2c(raDeg * kDegToRad, decDeg * kDegToRad, place);
  eraRxp(toDate, place, ofDate);
  eraC2s(ofDate, &ra, &dec);
  // The sidereal time refers to the true equinox of date, so the right ascension must be the one
  // turned to date above, not the J2000 one.
  const double hourAngle = eraGst00b(jd, 0) + longitudeDeg * kDegToRad - ra;
  eraHd2ae(hourAngle, dec, latitudeDeg * kDegToRad, &az, &el);
  return el / kDegToRad;
}

GeneratedVmdb GenerateVmdb(const VmdbScenario& s) {
  std::mt19937_64 random(s.seed);
  GeneratedVmdb out;
  out.rates =
      "Rate ID;User ID;Obs Session ID;Start Date;End Date;Ra;Decl;Teff;F;Lm;Shower;Method;Number\n";
  out.sessions =
      "Session ID;Observer ID;Actual Observer Name;Latitude;Longitude;Elevation;City;"
      "Country;Submitter ID;Submitted by\n";
  const double radiantReference = Jd0(s.radiant.year, s.radiant.month, s.radiant.day) + 21.0 / 24;
  const double firstEvening = Jd0(s.year, s.month, s.firstDay);
  int rateId = 1;
  auto addRate = [&](int user, int session, const std::string& start, const std::string& end,
                     double teff, double f, double lm, const std::string& shower, int count) {
    // The three semicolons after the end time leave the Ra and Decl columns empty.
    out.rates += std::to_string(rateId++) + ";" + std::to_string(user) + ";" +
                 std::to_string(session) + ";" + start + ";" + end + ";;;" + Fixed(teff, 3) + ";" +
                 Fixed(f, 2) + ";" + Fixed(lm, 2) + ";" + shower + ";Visual;" +
                 std::to_string(count) + "\n";
    ++out.rateRows;
  };
  int user = 100;
  for (const GeneratedObserver& o : s.observers) {
    for (int copy = 0; copy < s.observersPerSite; ++copy, ++user) {
      for (int night = 0; night < s.nights; ++night) {
        // Session numbers stay unique for up to 1000 nights per user.
        const int session = user * 1000 + night;
        out.sessions += std::to_string(session) + ";" + std::to_string(user) + ";Observer " +
                        std::to_string(user) + ";" + Fixed(o.latitudeDeg, 4) + ";" +
                        Fixed(o.longitudeDeg, 4) + ";100;Site " + std::to_string(user) +
                        ";Nowhere;" + std::to_string(user) + ";Observer " + std::to_string(user) +
                        "\n";
        // Rounded to the two decimals that are written out, so the count is drawn for exactly the
        // lm a reader of the table finds. Teff is rounded to its three decimals for the same
        // reason.
        const double lm = std::round((o.lm + 0.4 * (Uniform(random) - 0.5)) * 100) / 100;
        const double evening = firstEvening + night;
        // Seconds after 0h UT of the evening's date at which local mean time is firstHour.
        const long watchStart = std::lround((o.firstHour - o.longitudeDeg / 15) * 3600);
        // Whole intervals only: a 7-hour watch in steps of 45 minutes gives 9 and leaves the last
        // 15 minutes out.
        for (long t = 0; t + s.intervalMinutes * 60 <= o.watchHours * 3600;
             t += s.intervalMinutes * 60) {
          const long start = watchStart + t, end = start + s.intervalMinutes * 60;
          const double middle = evening + (start + end) / 2.0 / kDaySeconds;
          const double teff = std::round(s.intervalMinutes / 60.0 * o.teffShare * 1000) / 1000;
          // Adding longitude / 360 turns UT into local mean time, in which the radiant's reference
          // is given.
          const double days = middle + o.longitudeDeg / 360 - radiantReference;
          const double h = RefereeAltitude(s.radiant.raDeg + s.radiant.raPerDay * days,
                                           s.radiant.decDeg + s.radiant.decPerDay * days, middle,
                                           o.latitudeDeg, o.longitudeDeg);
          const double lambda = RefereeSolarLongitude(middle);
          const double sinH = std::sin(h * kDegToRad);
          // With Teff 1, a rate of 80, sin h 0.5, F 1, r 2.5 and lm 5.5 this is 80 x 0.5 / 2.5 =
          // 16. A radiant below the horizon gives 0, and the row is still written.
          const double expected =
              sinH > 0 ? teff * s.profile.ZhrAt(lambda) * sinH / (o.f * std::pow(s.r, 6.5 - lm))
                       : 0;
          const std::string startText = UtText(evening, start), endText = UtText(evening, end);
          addRate(user, session, startText, endText, teff, o.f, lm, s.showerCode,
                  Poisson(expected, random));
          if (s.sporadics) {
            // Sporadic meteors have no radiant, so sin h does not enter.
            addRate(user, session, startText, endText, teff, o.f, lm, "SPO",
                    Poisson(teff * s.sporadicZhr / (o.f * std::pow(s.r, 6.5 - lm)), random));
          }
        }
      }
    }
  }
  return out;
}

}  // namespace skyrond::testing
