// The night graph: its dark bands and Moon bars stand at the times that `skyrond report` prints
// for the same date and site, and a polar night keeps the colour of the noon altitude.
#include <erfa.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "astro/clock.h"
#include "chart/chart_page.h"
#include "chart/sky_chart.h"
#include "program/chart_scenes.h"
#include "referee/sky_referee.h"
#include "showers/activity.h"
#include "test_paths.h"
#include "ui/recompute_pass.h"

namespace skyrond {
namespace {

using chartpage::PixelAt;

// The graph's origin: 10 pixels per hour from 12:00, altitude h degrees at y0 + 10 + h.
constexpr int kX0 = -50, kY0 = 0;
// A row of the graph clear of the altitude lines (y0 + 10, 40, 70, 100) and the Moon bars.
constexpr int kBandRow = kY0 + 55;
// A row through the upper Moon bar.
constexpr int kMoonRow = kY0 + 105;

std::string ReportJson(const std::string& date, int site) {
  const std::string command = std::string(SKYROND_BINARY) + " report --json --date " + date +
                              " --site " + std::to_string(site) + " --data " +
                              testing::DataFolder();
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// The clock time "HH:MM" of `key` in the report's sun or moon section, as decimal hours;
// nullopt for null.
std::optional<double> ReportTime(const std::string& json, const std::string& key) {
  const nlohmann::json report = nlohmann::json::parse(json);
  for (const char* section : {"sun", "moon"}) {
    const nlohmann::json& values = report[section];
    if (!values.contains(key)) continue;
    if (values[key].is_null()) return std::nullopt;
    const std::string hhmm = values[key];
    return std::stoi(hhmm.substr(0, 2)) + std::stoi(hhmm.substr(3, 2)) / 60.0;
  }
  return std::nullopt;
}

// The page x of a clock time on the strip: evening times count from 12:00, morning times from
// the next midnight.
int StripX(double hour, bool evening) {
  const double strip = evening ? hour - 12 : hour + 12;
  return kX0 + static_cast<int>(std::lround(strip * 10));
}

ProgramState& DrawGraph(scenes::SceneRun& run) {
  ProgramState& s = *run.state;
  s.selectedShower = 0;  // no radiant dots over the bands
  s.chartOptions.graphicInfoOpen = 1;
  DrawSkyChart(s);
  return s;
}

struct NightCase {
  int year, month, day, site;
};
constexpr NightCase kNights[] = {{2007, 8, 12, 0}, {2007, 8, 12, 2}, {2007, 12, 14, 4},
                                 {2007, 6, 21, 0}, {2007, 8, 20, 0}, {2007, 8, 28, 3},
                                 {2007, 9, 4, 0},  {2007, 1, 10, 1}};

std::string DateText(const NightCase& c) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
  return text;
}

TEST(NightGraph, DarkBandsStartAndEndAtTheReportedTwilightTimes) {
  const struct {
    const char* evening;
    const char* morning;
    int colour;
  } bands[] = {{"sunset", "sunrise", 3},
               {"civil_end", "civil_start", 9},
               {"nautical_end", "nautical_start", 1},
               {"astronomical_end", "astronomical_start", 7}};
  for (const NightCase& night : kNights) {
    const std::string json = ReportJson(DateText(night), night.site);
    ASSERT_NE(json.find("\"sunset\""), std::string::npos) << DateText(night);
    scenes::SceneRun run =
        scenes::StartAt(testing::DataFolder(), night.year, night.month, night.day, night.site);
    const ProgramState& s = DrawGraph(run);
    int outer = PixelAt(s, kX0 + 2, kBandRow);  // the colour of the noon altitude
    for (const auto& band : bands) {
      const auto evening = ReportTime(json, band.evening);
      const auto morning = ReportTime(json, band.morning);
      if (!evening || !morning) continue;
      const int a = StripX(*evening, true), b = StripX(*morning, false);
      EXPECT_EQ(PixelAt(s, a - 2, kBandRow), outer) << DateText(night) << " " << band.evening;
      EXPECT_EQ(PixelAt(s, a + 2, kBandRow), band.colour) << DateText(night) << " " << band.evening;
      EXPECT_EQ(PixelAt(s, b - 2, kBandRow), band.colour) << DateText(night) << " " << band.morning;
      EXPECT_EQ(PixelAt(s, b + 2, kBandRow), outer) << DateText(night) << " " << band.morning;
      outer = band.colour;
    }
  }
}

TEST(NightGraph, MoonBarsStartAndEndAtTheReportedMoonTimes) {
  const struct {
    const char* key;
    bool evening;  // on the first half of the strip (this afternoon and evening)
    bool rise;
  } events[] = {{"rise_today", true, true},
                {"set_today", true, false},
                {"rise_tomorrow", false, true},
                {"set_tomorrow", false, false}};
  int checked = 0;
  for (const NightCase& night : kNights) {
    const std::string json = ReportJson(DateText(night), night.site);
    scenes::SceneRun run =
        scenes::StartAt(testing::DataFolder(), night.year, night.month, night.day, night.site);
    const ProgramState& s = DrawGraph(run);
    for (const auto& event : events) {
      const auto t = ReportTime(json, event.key);
      // A bar shorter than an hour is not drawn, so events near noon and midnight are left out.
      if (!t || (event.evening ? (*t < 13.2 || *t > 22.8) : (*t < 1.2 || *t > 10.8))) continue;
      const int x = StripX(*t, event.evening);
      const int up = event.rise ? x + 2 : x - 2, down = event.rise ? x - 2 : x + 2;
      EXPECT_EQ(PixelAt(s, up, kMoonRow), 14) << DateText(night) << " " << event.key;
      EXPECT_EQ(PixelAt(s, down, kMoonRow), 8) << DateText(night) << " " << event.key;
      ++checked;
    }
  }
  EXPECT_GE(checked, 8);
}

// Far north in December the Sun stays below -0.817 and -6 degrees all day: the graph keeps the
// colour of the noon altitude (-11.6 degrees: 9) and shows only the nautical and astronomical
// bands.
TEST(NightGraph, PolarNightKeepsTheNoonColour) {
  scenes::SceneRun run = scenes::StartAt(testing::DataFolder(), 2007, 12, 21);
  ProgramState& s = *run.state;
  s.site.latitude = 78.13f;  // 78 13' N
  s.site.longitude = 15.38f;
  DeriveSiteConstants(s);
  s.chartDirty = 1;
  RecomputeAndRedraw(s);
  ASSERT_EQ(s.riseSet.sunEvents[0], kNoEvent);
  ASSERT_EQ(s.riseSet.sunEvents[5], kNoEvent);
  DrawGraph(run);
  EXPECT_EQ(PixelAt(s, kX0 + 2, kBandRow), 9);
  EXPECT_EQ(PixelAt(s, kX0 + 238, kBandRow), 9);
  EXPECT_EQ(PixelAt(s, kX0 + 120, kBandRow), 7);
  for (int x = kX0; x <= kX0 + 240; ++x) {
    const int c = PixelAt(s, x, kBandRow);
    EXPECT_TRUE(c == 9 || c == 1 || c == 7 || c == 8) << x << " " << c;
  }
}

// The radiant curve: one dot every 20 minutes from 12:20 to 12:00 while the radiant of the night
// (the side panel's, of the clock's instant) is above the horizon, at its altitude from ERFA's
// precession and sidereal time. The Perseids on 2026-08-12 from 23:00 at Calar Alto stand at 19.8
// degrees at 23:20 and 54 at 03:56 (as the report gives them then); the curve of their first
// tabulated position had 40 and 79.
TEST(NightGraph, RadiantDotsFollowTheAltitudeOfTheRadiantOfTheNight) {
  const struct {
    std::array<int, 3> date;
    int hour;
    const char* code;
  } cases[] = {{{2026, 8, 12}, 23, "PER"},
               {{2007, 8, 12}, 21, "PER"},
               {{2007, 8, 12}, 21, "SDA"},
               {{2007, 8, 12}, 21, "CAP"}};
  for (const auto& c : cases) {
    StartOptions options;
    options.dataFolder = testing::DataFolder();
    options.date = c.date;
    options.time = std::array<int, 2>{c.hour, 0};
    options.site = 0;
    scenes::SceneRun run = scenes::StartWith(options);
    ProgramState& s = *run.state;
    const int entry = ActiveEntryWithCode(s, c.code);
    ASSERT_GT(entry, 0) << c.code;
    s.selectedShower = s.listLine = static_cast<float>(entry);
    s.chartOptions.graphicInfoOpen = 1;
    DrawSkyChart(s);
    const double ra = s.radiants.ra[entry] / chartpage::kDeg,
                 dec = s.radiants.dec[entry] / chartpage::kDeg;
    const double latitude = std::asin(s.siteConstants.sinLatitude) / chartpage::kDeg;
    const double longitude = s.siteConstants.longitudeHours * 15;
    int dots = 0;
    for (int k = 0; k < 72; ++k) {
      double jd0 = 0, day = 0;
      eraCal2jd(c.date[0], c.date[1], c.date[2], &jd0, &day);
      const double ut = 12 + 20.0 * (k + 1) / 60 - s.site.timeZone;
      const double alt =
          testing::PlaceAltitudeDeg(ra, dec, jd0 + day + ut / 24, latitude, longitude);
      const int x = static_cast<int>(std::lround(kX0 + 10.0 * k / 3));
      int ink = 0;
      for (int y = kY0 + 1; y <= kY0 + 109; ++y) {
        ink += PixelAt(s, x, y) == 4 || PixelAt(s, x + 1, y) == 4;
      }
      if (alt < -0.5) {
        EXPECT_EQ(ink, 0) << c.code << " " << k;
      }
      if (alt < 0.5) continue;
      ++dots;
      const int y = static_cast<int>(std::lround(kY0 + 10 + alt));
      bool near = false;
      for (int dy = -1; dy <= 2; ++dy) {
        for (int dx = -1; dx <= 2; ++dx) near = near || PixelAt(s, x + dx, y + dy) == 4;
      }
      EXPECT_TRUE(near) << c.code << " step " << k << " altitude " << alt;
    }
    EXPECT_GT(dots, 10) << c.code;
  }
}

// The shower's name under the graph, from (x0 + 84, y0 + 114), 6 pixels a character: only its
// letters show, in the pen colour, and the blanks after the name draw nothing.
TEST(NightGraph, TheShowerNameIsDrawnCleanAndItsBlanksDrawNothing) {
  for (const char* code : {"PER", "SDA"}) {
    scenes::SceneRun run = scenes::StartAt(testing::DataFolder(), 2007, 8, 12);
    ProgramState& s = *run.state;
    const int entry = ActiveEntryWithCode(s, code);
    ASSERT_GT(entry, 0) << code;
    s.selectedShower = s.listLine = static_cast<float>(entry);
    s.chartOptions.graphicInfoOpen = 1;
    s.screen.SetTextColour(1);
    DrawSkyChart(s);
    std::string name = s.catalogue.slots[s.activeShowers.entries[entry]].name;
    name.erase(name.find_last_not_of(' ') + 1);
    const int nameEnd = kX0 + 84 + 6 * static_cast<int>(name.size());
    int letters = 0;
    // Up to the second date label at x0 + 200.
    for (int x = kX0 + 84; x < kX0 + 199; ++x) {
      for (int y = kY0 + 111; y <= kY0 + 126; ++y) {
        const int c = PixelAt(s, x, y);
        if (x >= nameEnd) {
          EXPECT_EQ(c, 15) << code << " blank at " << x << "," << y;
        } else {
          EXPECT_TRUE(c == 15 || c == 4) << code << " at " << x << "," << y << ": " << c;
        }
        letters += c == 4;
      }
    }
    EXPECT_GT(letters, 20) << code;
  }
}

// A name of the whole 20 characters still ends a blank before the next day's date label (at
// x0 + 200): it starts further left, after the first date label, and is drawn whole.
TEST(NightGraph, ALongShowerNameStaysBetweenTheDateLabels) {
  const std::string folder = testing::MakeTempFolder() + "skd/";
  std::filesystem::copy(testing::DataFolder(), folder);
  {
    std::stringstream read;
    read << std::ifstream(folder + "cat2026.tab", std::ios::binary).rdbuf();
    std::string list = read.str();
    const std::size_t at = list.find("Perseids            PER");
    ASSERT_NE(at, std::string::npos);
    list.replace(at, 20, "Perseids of Augustus");
    std::ofstream(folder + "cat2026.tab", std::ios::binary) << list;
  }
  scenes::SceneRun run = scenes::StartAt(folder, 2026, 8, 12);
  ProgramState& s = *run.state;
  const int entry = ActiveEntryWithCode(s, "PER");
  ASSERT_GT(entry, 0);
  s.selectedShower = s.listLine = static_cast<float>(entry);
  s.chartOptions.graphicInfoOpen = 1;
  DrawSkyChart(s);
  int first = 1000, last = -1000;
  for (int x = kX0 - 20; x <= kX0 + 275; ++x) {
    for (int y = kY0 + 111; y <= kY0 + 126; ++y) {
      if (PixelAt(s, x, y) != 4) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  EXPECT_GT(first, kX0 + 6 + 6 * 6) << "after the first date label";
  EXPECT_LT(last, kX0 + 200 - 6) << "a blank before the next day's label";
  EXPECT_GT(last - first, 6 * 19 - 2) << "all 20 letters";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace skyrond
