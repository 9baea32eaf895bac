// The events of a local date (local_date_events.h, searches.h) against the independent horizon
// of horizon_referee.h, over 1950-2050 at the five stored sites and at five more sites up to 60
// degrees of latitude: every 37th day (all seasons and lunar phases), every event of the date.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "astro/local_date_events.h"
#include "astro/searches.h"
#include "astro_state.h"
#include "horizon_referee.h"

namespace skyrond {
namespace {

using testing::HorizonReferee;
using testing::TestSite;

struct NamedSite {
  const char* name;
  TestSite site;
};

// The five stored sites (skd/miesta.dat, D.MMSS turned to degrees), then sites at 60 N and S and
// in zones whose evenings or mornings fall on the neighbouring universal date.
const NamedSite kSites[] = {
    {"Calar Alto", {37.223611, -2.546111, 1, 2168}},
    {"Kitt Peak", {31.963333, -111.6, -7, 2120}},
    {"Sutherland", {-32.379444, 20.810556, 2, 1798}},
    {"Kavalur", {12.576667, 78.826667, 5.5f, 725}},
    {"Siding Spring", {-31.273333, 149.061111, 10, 1149}},
    {"60 N 25 E", {60, 25, 2, 0}},
    {"60 S 65 W", {-60, -65, -4, 0}},
    {"50 N 120 W", {50, -120, -8, 0}},
    {"45 S 170 E", {-45, 170, 12, 0}},
    {"equator 100 E", {0, 100, 7, 0}},
};

constexpr int kStepDays = 37;
constexpr double kSameEvent = 0.5;  // hours: a time further from every crossing is another event

// The distance in minutes from a local time to the nearer end of its date.
double MinutesFromMidnight(double t) {
  return 60 * std::min(t, 24 - t);
}

// Errors in minutes of the times that meet a crossing of the referee, and the cases that do
// not: an event that one side has and the other has not, or a time on the other side of
// midnight, as each says why.
struct Errors {
  std::vector<double> minutes;
  int disagreements = 0;

  // Returns false when the program's time t meets none of the crossings.
  bool Add(const std::optional<float>& t, const std::vector<double>& crossings) {
    if (!t) return crossings.empty();
    double best = 24;
    for (double c : crossings) best = std::min(best, std::fabs(c - *t));
    if (best > kSameEvent) return false;
    minutes.push_back(60 * best);
    return true;
  }
  double Median() {
    std::sort(minutes.begin(), minutes.end());
    return minutes[minutes.size() / 2];
  }
  double Max() const { return *std::max_element(minutes.begin(), minutes.end()); }
};

// Dates on which the program and the referee disagree about an event are allowed only where the
// time is ill-defined. The Sun grazes the altitude: its lowest or highest point of the date lies
// within half a degree of it, where a hundredth of a degree moves the time by minutes.
bool Grazes(double target, double lowest, double highest) {
  return std::fabs(lowest - target) < 0.5 || std::fabs(highest - target) < 0.5;
}

// Or the event lies within 10 minutes of midnight, where an error of a few minutes moves it to
// the neighbouring date.
bool NearMidnight(const std::optional<float>& t, const std::vector<double>& crossings) {
  if (t && MinutesFromMidnight(*t) < 10) return true;
  return std::any_of(crossings.begin(), crossings.end(),
                     [](double c) { return MinutesFromMidnight(c) < 10; });
}

// Every 37th date from 1 January 1950 to 2050.
template <typename Check>
void ForEachDate(Check check) {
  for (int n = 0; n * kStepDays < 36525; ++n) check(DateAfter({1950, 1, 1}, n * kStepDays));
}

TEST(EventAccuracy, SunEventsWithinThreeMinutesOfTheReferee) {
  Errors all;
  int events = 0;
  for (const NamedSite& site : kSites) {
    Errors here;
    ForEachDate([&](const CalendarDate& date) {
      const SunEventsOfDate sun =
          SunEventsOfLocalDate(testing::CommittedSeries(), date, testing::SiteOf(site.site));
      HorizonReferee referee(site.site, date.year, date.month, date.day);
      for (int k = 0; k < 8; ++k) {
        const float altitude = kEventAltitudes[k % 4];
        const std::optional<float>& t = k < 4 ? sun.evening[k] : sun.morning[k - 4];
        const std::vector<double> crossings = referee.SunCrossings(altitude, k >= 4);
        ++events;
        if (here.Add(t, crossings)) continue;
        ++here.disagreements;
        EXPECT_TRUE(Grazes(altitude, referee.SunLowest(), referee.SunHighest()) ||
                    NearMidnight(t, crossings))
            << site.name << " " << date.year << "-" << date.month << "-" << date.day << " entry "
            << k << ": " << t.value_or(-1) << ", referee "
            << (crossings.empty() ? -1 : crossings[0]);
      }
    });
    std::printf("Sun, %s: median %.2f min, largest %.2f min, %d dates disagree\n", site.name,
                here.Median(), here.Max(), here.disagreements);
    all.minutes.insert(all.minutes.end(), here.minutes.begin(), here.minutes.end());
    all.disagreements += here.disagreements;
  }
  std::printf("Sun, all %zu events met: median %.2f min, largest %.2f min; %d of %d disagree\n",
              all.minutes.size(), all.Median(), all.Max(), all.disagreements, events);
  EXPECT_LE(all.Median(), 1);
  EXPECT_LE(all.Max(), 3);
  EXPECT_LT(all.disagreements, events / 1000);
}

// The Moon's rise and set that happen on the date, everywhere including 60 degrees, as the events
// of the date show them (local_date_events.h) and as MoonRiseSetOnLocalDate gives them: every date
// with a crossing of the referee's has the first of them within half a minute (0.29 measured; the
// referee takes the same lunar series at every instant), and no other date has one: no real
// event is hidden, none is shown on two dates.
TEST(EventAccuracy, MoonRiseAndSetOnTheDateMeetEveryCrossingOfTheReferee) {
  Errors shown, alone;
  int events = 0;
  for (const NamedSite& site : kSites) {
    auto series = testing::MakeAstroState(site.site);
    Errors siteShown, siteAlone;
    ForEachDate([&](const CalendarDate& date) {
      const Site at = testing::SiteOf(site.site);
      const MoonEventsOfDate moon = MoonEventsOfLocalDate(date, at);
      const MoonRiseSet onDate = MoonRiseSetOnLocalDate(date, at);
      HorizonReferee referee(site.site, date.year, date.month, date.day, series.get());
      for (bool rising : {true, false}) {
        std::vector<double> crossings = referee.MoonCrossings(-0.817, rising);
        if (!crossings.empty()) crossings.resize(1);  // the first of the date
        const std::pair<Errors*, std::optional<float>> checks[] = {
            {&siteShown, rising ? moon.riseShown : moon.setShown},
            {&siteAlone, rising ? onDate.rise : onDate.set}};
        for (const auto& [errors, t] : checks) {
          if (!t && crossings.empty()) continue;
          ++events;
          if (errors->Add(t, crossings)) continue;
          ADD_FAILURE() << site.name << " " << date.year << "-" << date.month << "-" << date.day
                        << (rising ? " rise " : " set ") << t.value_or(-1) << ", referee "
                        << (crossings.empty() ? -1 : crossings[0]);
        }
      }
    });
    std::printf("Moon on the date, %s: shown median %.2f min, largest %.2f min\n", site.name,
                siteShown.Median(), siteShown.Max());
    shown.minutes.insert(shown.minutes.end(), siteShown.minutes.begin(), siteShown.minutes.end());
    alone.minutes.insert(alone.minutes.end(), siteAlone.minutes.begin(), siteAlone.minutes.end());
  }
  std::printf(
      "Moon on the date, all %d events: shown median %.2f min, largest %.2f min; one date alone "
      "median %.2f min, largest %.2f min\n",
      events, shown.Median(), shown.Max(), alone.Median(), alone.Max());
  EXPECT_LE(shown.Max(), 0.5);
  EXPECT_LE(alone.Max(), 0.5);
}

// The events of the date before and after are those dates' own: the same events as those dates
// show, over two months at 60 degrees where the Moon's times move fastest, within the few seconds
// by which the cubic through other nodes differs.
TEST(EventAccuracy, TheMoonOfTheNeighbouringDatesIsTheirOwn) {
  const Site site = testing::SiteOf({60, 25, 2, 0});
  for (int n = 0; n < 60; ++n) {
    const CalendarDate date = DateAfter({2025, 1, 1}, n);
    const MoonEventsOfDate today = MoonEventsOfLocalDate(date, site);
    const MoonEventsOfDate tomorrow = MoonEventsOfLocalDate(DateAfter(date, 1), site);
    for (const auto& [a, b] : {std::pair{today.rise[2], tomorrow.rise[1]},
                               {today.set[2], tomorrow.set[1]},
                               {tomorrow.rise[0], today.rise[1]},
                               {tomorrow.set[0], today.set[1]}}) {
      ASSERT_EQ(a.has_value(), b.has_value()) << date.year << "-" << date.month << "-" << date.day;
      if (a) {
        EXPECT_NEAR(*a, *b, 5.0 / 3600) << date.year << "-" << date.month << "-" << date.day;
      }
    }
  }
}

}  // namespace
}  // namespace skyrond
