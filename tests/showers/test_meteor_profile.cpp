// The reduction of a shower's rates into its ZHR profile: one bin worked out by hand (with the
// referee's altitudes and solar longitudes), an interval split in two, every drop rule and their
// order, fixed and grown bins, and the dates of the bins.
//
// A radiant at the celestial pole (J2000) stands at the site's latitude, within the 0.34 degrees
// the pole has precessed since 2000, all night: the altitude, and so C, is set by the site alone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "astro/planet_file.h"
#include "showers/meteor_profile.h"
#include "test_paths.h"
#include "vmdb_generator.h"

namespace skyrond {
namespace {

// Read once, on the first call, and then shared by the tests as a const reference, so no test can
// change what another one sees.
const PlanetSeries& Series() {
  static const PlanetSeries series = ReadPlanetSeries(testing::DataFolder() + "planet.dat");
  return series;
}

// The drift arrays are filled from index 1, and a table of one position gives the same radiant on
// any date. The maximum at 140 degrees lies by the solar longitude of the August intervals below;
// a test with data from another season has to move it, as the year-end test does.
ProfileShower PoleShower() {
  ProfileShower shower;
  shower.record.code = "POL";
  shower.record.driftCount = 1;
  shower.record.driftRa[1] = 0;
  shower.record.driftDec[1] = 90;
  shower.maximumDeg = 140;
  shower.r = 2.5f;
  return shower;
}

// Hours may run past 24: 46.5 hours on 12 August is 22:30 on the 13th. Tests reach the next day
// that way, without a second date.
Instant Ut(int year, int month, int day, double hours) {
  return {JulianDay0(CalendarDate{year, month, day}), hours};
}

// The cases fill this by position, so the order of the fields matters. The effective time is given
// separately from the length in minutes and is not checked against it. The default latitude puts
// the radiant almost at the zenith, where sin h is nearly 1.
struct Rate {
  double startHours, minutes;  // on 2024-08-12, UT
  float teff, f, lm;
  int meteors;
  float latitude = 90;
  int observer = 0;
  std::string shower = "POL";
};

std::vector<VmdbRate> Rates(const std::vector<Rate>& rates) {
  std::vector<VmdbRate> out;
  for (const Rate& r : rates) {
    VmdbRate v;
    v.start = Ut(2024, 8, 12, r.startHours);
    // Minutes become hours here: a start of 22.25 with 45 minutes ends at 23.0.
    v.end = Ut(2024, 8, 12, r.startHours + r.minutes / 60);
    v.teffHours = r.teff;
    v.f = r.f;
    v.lm = r.lm;
    v.meteors = r.meteors;
    v.site = {r.latitude, 0};
    v.observer = r.observer;
    v.shower = r.shower;
    out.push_back(v);
  }
  return out;
}

// Passes on the used intervals alone. A rate that falls to one of the default rules shows up only
// as a missing bin or a lower count of intervals.
std::vector<ProfileBin> Bins(const std::vector<Rate>& rates, double width) {
  const ProfileIntervals intervals =
      SelectProfileIntervals(Series(), PoleShower(), ProfileRules{}, Rates(rates));
  ProfileBinning binning;
  binning.widthDeg = width;
  return BinProfile(intervals.used, binning);
}

double JulianDayAt(double hoursOnAugust12) {
  return JulianDayOf(Ut(2024, 8, 12, hoursOnAugust12));
}

TEST(MeteorProfile, OneBinWorkedOutByHand) {
  // 30 meteors in an hour at F 1.2 and Lm 6.0, then 10 in half an hour at F 1 and Lm 6.5, by one
  // observer at the North Pole; a third interval, the next day, sees none.
  const std::vector<ProfileBin> bins = Bins({{22, 60, 1.0f, 1.2f, 6.0f, 30},
                                             {23, 30, 0.5f, 1.0f, 6.5f, 10},
                                             {46, 60, 1.0f, 1.0f, 6.5f, 0}},
                                            1.0);
  ASSERT_EQ(bins.size(), 2u);
  const double middleA = JulianDayAt(22.5), middleB = JulianDayAt(23.25),
               middleC = JulianDayAt(46.5);
  // The altitude is taken at the middle of each interval. It is computed rather than set to 90
  // because the J2000 pole is slightly off the pole of date.
  const auto sinH = [](double jd) {
    return std::sin(testing::RefereeAltitude(0, 90, jd, 90, 0) * M_PI / 180);
  };
  // The exponent 0.5 is 6.5 - Lm for Lm 6.0; in the second interval Lm is 6.5 and F is 1, so C is
  // just 1 / sin h.
  const double wA = 1.0 / (1.2 * std::pow(2.5, 0.5) / sinH(middleA));
  const double wB = 0.5 / (1.0 / sinH(middleB));
  const ProfileBin& bin = bins[0];
  EXPECT_NEAR(*bin.zhr, 40 / (wA + wB), 1e-4);
  EXPECT_NEAR(*bin.error, std::sqrt(40.0) / (wA + wB), 1e-4);
  EXPECT_FALSE(bin.upperZhr);
  // The bin's longitude is the mean weighted by w, not by meteors and not the middle of the bin.
  const double lambda = (wA * testing::RefereeSolarLongitude(middleA) +
                         wB * testing::RefereeSolarLongitude(middleB)) /
                        (wA + wB);
  EXPECT_NEAR(bin.longitudeDeg, lambda, 0.001);
  EXPECT_EQ(bin.fromDeg, 140);
  EXPECT_EQ(bin.toDeg, 141);
  EXPECT_EQ(bin.intervals, 2);
  EXPECT_EQ(bin.observers, 1);
  EXPECT_EQ(bin.meteors, 40);
  EXPECT_DOUBLE_EQ(bin.teffHours, 1.5);
  EXPECT_FALSE(bin.partial);

  // With no meteors there is neither a ZHR nor an error, only an upper limit: one meteor over the
  // summed weight. One hour at C = 1 / sin h weighs sin h, hence 1 / sin h.
  const ProfileBin& empty = bins[1];
  EXPECT_FALSE(empty.zhr);
  EXPECT_FALSE(empty.error);
  EXPECT_NEAR(*empty.upperZhr, 1 / sinH(middleC), 1e-4);
  EXPECT_EQ(empty.fromDeg, 141);
}

// The meteors are split unevenly on purpose. The parts alone give 2 / 0.25 = 8 C and 18 / 0.75 =
// 24 C, whose plain mean is 16 C; only summing meteors and weights first gives back 20 C. The
// weighted middles, 0.25 x 22.125 + 0.75 x 22.625 = 22.5 h, also return to the middle of the
// whole.
TEST(MeteorProfile, SplittingAnIntervalLeavesItsBinsZhrUnchanged) {
  const std::vector<ProfileBin> whole = Bins({{22, 60, 1.0f, 1.1f, 6.2f, 20}}, 0.25);
  const std::vector<ProfileBin> split =
      Bins({{22, 15, 0.25f, 1.1f, 6.2f, 2}, {22.25, 45, 0.75f, 1.1f, 6.2f, 18}}, 0.25);
  ASSERT_EQ(whole.size(), 1u);
  ASSERT_EQ(split.size(), 1u);
  EXPECT_NEAR(*split[0].zhr, *whole[0].zhr, 1e-5 * *whole[0].zhr);
  EXPECT_NEAR(*split[0].error, *whole[0].error, 1e-5 * *whole[0].error);
  EXPECT_NEAR(split[0].longitudeDeg, whole[0].longitudeDeg, 1e-4);
  EXPECT_EQ(split[0].intervals, 2);
}

TEST(MeteorProfile, DropsARateUnderTheFirstRuleItFails) {
  // The pole radiant stands at the site's latitude; r = 2.5, so C = F 2.5 ^ (6.5 - Lm) / sin h.
  const struct {
    // The rules are given in the order lowest altitude, lowest Lm, highest F, highest C. Pairs of
    // cases repeat a rate with one limit moved, to show that this limit alone dropped it. Rates
    // that fail several rules fix the order: F 2.0 with Lm 5.4 counts under "lm", not "f".
    Rate rate;
    ProfileRules rules;
    const char* outcome;
  } cases[] = {
      {{22, 60, 1, 1.0f, 6.5f, 5, 60}, {}, "used"},
      {{22, 60, 1, 1.0f, 6.5f, 5, 15}, {}, "radiant_altitude"},
      {{22, 60, 1, 2.0f, 5.0f, 5, 15}, {}, "radiant_altitude"},
      {{22, 60, 1, 1.0f, 6.5f, 5, -90}, {0, 5.5f, 1.5f, 5}, "radiant_altitude"},
      {{22, 60, 1, 1.0f, 6.5f, 5, 15}, {10, 5.5f, 1.5f, 5}, "used"},
      {{22, 60, 1, 2.0f, 5.4f, 5, 60}, {}, "lm"},
      {{22, 60, 1, 1.0f, 5.4f, 5, 60}, {20, 5.0f, 1.5f, 5}, "used"},
      {{22, 60, 1, 1.6f, 6.5f, 5, 60}, {}, "f"},
      {{22, 60, 1, 1.6f, 6.5f, 5, 60}, {20, 5.5f, 2, 5}, "used"},
      {{22, 60, 1, 1.0f, 5.6f, 5, 25}, {}, "c"},  // C = 2.28 / 0.423 = 5.4
      {{22, 60, 1, 1.0f, 5.6f, 5, 25}, {20, 5.5f, 1.5f, 6}, "used"},
      {{22, 60, 1, 1.0f, 6.0f, 5, 25}, {}, "used"},  // C = 1.58 / 0.423 = 3.7
      {{22, 60, 1, 1.0f, 6.5f, 5, 60, 0, "SPO"}, {}, "other"},
  };
  for (const auto& c : cases) {
    const ProfileIntervals intervals =
        SelectProfileIntervals(Series(), PoleShower(), c.rules, Rates({c.rate}));
    // Rule names are appended, so a rate both used and dropped, or dropped under two rules, gives
    // a joined text that matches no expected outcome; one counted nowhere gives an empty text.
    std::string outcome = intervals.used.size() == 1 ? "used" : "";
    if (intervals.otherShowers == 1) outcome = "other";
    for (int rule = 0; rule < kProfileDropCount; ++rule) {
      if (intervals.dropped[rule] == 1) outcome += ProfileDropNames()[rule];
    }
    EXPECT_EQ(outcome, c.outcome) << "latitude " << c.rate.latitude << " F " << c.rate.f << " Lm "
                                  << c.rate.lm;
  }
}

// With weight 1 per interval, a bin's longitude is the plain mean of its intervals' longitudes.
ProfileInterval At(double longitude, int meteors, int observer = 0) {
  ProfileInterval interval;
  interval.longitudeDeg = longitude;
  interval.weight = 1;
  interval.meteors = meteors;
  interval.teffHours = 1;
  interval.observer = observer;
  return interval;
}

// Edges are compared exactly. That holds because multiples of 0.25 are exact in binary and the
// edges of grown bins are the very longitudes put in.
struct BinShape {
  double from, to;
  int meteors;
  bool partial;
  bool operator==(const BinShape&) const = default;
};

std::vector<BinShape> Shapes(const std::vector<ProfileBin>& bins) {
  std::vector<BinShape> shapes;
  for (const ProfileBin& b : bins) shapes.push_back({b.fromDeg, b.toDeg, b.meteors, b.partial});
  return shapes;
}

// The lower edge belongs to the bin and the upper one to the next: 140.0 opens the second bin and
// 140.25 the third. The input is out of order, the bins come out ascending.
TEST(MeteorProfile, FixedBinsHaveTheirEdgesAtMultiplesOfTheWidth) {
  ProfileBinning binning;
  binning.widthDeg = 0.25;
  const std::vector<ProfileBin> bins =
      BinProfile({At(140.25, 1, 2), At(139.99, 3), At(140.0, 2, 1), At(140.24, 4, 2)}, binning);
  EXPECT_EQ(Shapes(bins),
            (std::vector<BinShape>{
                {139.75, 140, 3, false}, {140, 140.25, 6, false}, {140.25, 140.5, 1, false}}));
  EXPECT_EQ(bins[1].observers, 2);
  EXPECT_DOUBLE_EQ(bins[1].longitudeDeg, 140.12);
}

// A bin closes once it holds 10 meteors, or as partial when the next interval lies too far away or
// the data end. Its edges are its first and last interval, so the lone one at 10.3 has no width,
// and the one at 13.6, without meteors, still stretches the last bin.
TEST(MeteorProfile, GrownBinsHoldTheMeteorsAskedForWithinTheirWidth) {
  ProfileBinning binning;
  binning.minMeteors = 10;
  binning.maxWidthDeg = 2;
  const std::vector<ProfileInterval> intervals = {
      At(10.1, 4), At(13.6, 0),  At(10.0, 4), At(10.2, 4),  // 12 meteors from 10.0 to 10.2
      At(10.3, 3), At(12.4, 20),                            // 12.4 lies beyond 10.3 + 2
      At(12.5, 2), At(13.5, 1)};                            // the last bin falls short
  EXPECT_EQ(Shapes(BinProfile(intervals, binning)), (std::vector<BinShape>{{10.0, 10.2, 12, false},
                                                                           {10.3, 10.3, 3, true},
                                                                           {12.4, 12.4, 20, false},
                                                                           {12.5, 13.6, 3, true}}));
}

// The rows must add up: 9 read are 2 skipped and 7 passed on, and those 7 are 1 of another shower,
// 3 dropped and 3 used.
TEST(MeteorProfile, AccountsForEveryRowAndDatesEachBinInTheYearOfItsData) {
  VmdbRates rates;
  rates.read = 9;
  rates.skipped[static_cast<int>(RateSkip::kBadDate)] = 2;
  rates.rows = Rates({{22, 60, 1, 1.0f, 6.5f, 5},
                      {22, 60, 1, 1.0f, 6.5f, 5, 90, 0, "SPO"},
                      {22, 60, 1, 1.0f, 4.0f, 5},
                      {22, 60, 1, 1.0f, 6.5f, 5, 10},
                      {22, 60, 1, 1.0f, 6.5f, 5, 60, 1},
                      {22, 60, 1, 1.0f, 6.5f, 5, 30, 2},
                      {22, 60, 1, 3.0f, 6.5f, 5}});
  VmdbSessions sessions;
  sessions.read = 4;
  sessions.skipped = 1;
  ProfileBinning binning;
  binning.widthDeg = 1;
  const MeteorProfile p =
      ReduceMeteorProfile(Series(), PoleShower(), ProfileRules{}, binning, sessions, rates);
  EXPECT_EQ(p.rowsRead, 9);
  EXPECT_EQ(p.skipped[static_cast<int>(RateSkip::kBadDate)], 2);
  EXPECT_EQ(p.otherShowers, 1);
  EXPECT_EQ(p.used, 3);
  // One each for altitude (latitude 10), Lm 4.0 and F 3.0; none reaches the last rule, on C.
  EXPECT_EQ(p.dropped, (std::array<int, kProfileDropCount>{1, 1, 1, 0}));
  EXPECT_EQ(p.sessionsRead, 4);
  EXPECT_EQ(p.sessionsSkipped, 1);
  ASSERT_EQ(p.bins.size(), 1u);
  EXPECT_EQ(p.bins[0].bin.observers, 3);
  // The Sun reaches the bin's longitude within the hour of the intervals, in 2024.
  const double sunThere = JulianDayOf(p.bins[0].sunAtLongitude);
  // Half an hour is half the length of the intervals, which run from 22 to 23 h.
  EXPECT_NEAR(sunThere, JulianDayAt(22.5), 0.5 / 24);
  EXPECT_NEAR(testing::RefereeSolarLongitude(sunThere), p.bins[0].bin.longitudeDeg, 0.001);
}

TEST(MeteorProfile, ABinOfTheYearsLastHoursIsDatedInThatYear) {
  ProfileShower shower = PoleShower();
  shower.maximumDeg = 280;
  VmdbRates rates;
  rates.rows = Rates({{0, 30, 0.5f, 1.0f, 6.5f, 5}});
  // The helper dates its rates on 12 August, so both ends are overwritten here.
  rates.rows[0].start = Ut(2024, 12, 31, 23.25);
  rates.rows[0].end = Ut(2024, 12, 31, 23.75);
  rates.read = 1;
  ProfileBinning binning;
  binning.widthDeg = 1;
  const MeteorProfile p =
      ReduceMeteorProfile(Series(), shower, ProfileRules{}, binning, VmdbSessions{}, rates);
  ASSERT_EQ(p.bins.size(), 1u);
  // The Sun returns to the same longitude about a year later, so a date in the wrong year would
  // miss by some 365 days against this tolerance of one minute.
  EXPECT_NEAR(JulianDayOf(p.bins[0].sunAtLongitude), JulianDayOf(Ut(2024, 12, 31, 23.5)),
              1.0 / 1440);
}

}  // namespace
}  // namespace skyrond
