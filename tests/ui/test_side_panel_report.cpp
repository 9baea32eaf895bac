// The first screen shows the values the night report prints for the same date, time and site.
// The report runs as its own process (the built skyrond); the screen is the page of an
// in-process start, read back cell by cell.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "json_fields.h"
#include "page_text.h"
#include "test_paths.h"
#include "ui/locality_editor.h"
#include "ui/panel_frame.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::JsonNumber;
using testing::JsonObject;
using testing::JsonString;
using testing::TextOnRow;

struct Case {
  std::array<int, 3> date;
  int site;
};

std::string DateText(const std::array<int, 3>& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d[0], d[1], d[2]);
  return text;
}

// Standard output of `skyrond report --json` for 21:00 of the date at the site.
std::string ReportJson(const std::string& folder, const Case& c) {
  const std::string command = std::string(SKYROND_BINARY) + " report --json --date " +
                              DateText(c.date) + " --time 21:00 --site " + std::to_string(c.site) +
                              " --data " + folder;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  std::string out;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const int status = pclose(pipe);
  EXPECT_EQ(status, 0) << command;
  return out;
}

// The program's own weekday texts, Monday first.
std::string WeekdayLine(const std::array<int, 3>& d) {
  static const char* names[7] = {"Sun", "Mon", "Thues", "Wednes", "Thurs", "Fri", "Satur"};
  using namespace std::chrono;
  const weekday w{
      sys_days{year{d[0]} / month{static_cast<unsigned>(d[1])} / day{static_cast<unsigned>(d[2])}}};
  return std::string(names[w.c_encoding()]) + "day";
}

// A number read from the screen; '?' stands for a cell that a unit sign was drawn over (the
// degree sign over the point of the solar longitude, the "d" over the point of the Moon's age).
double ScreenNumber(std::string text) {
  for (char& c : text) {
    if (c == '?') c = '.';
  }
  return std::strtod(text.c_str(), nullptr);
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The panel's form of a report time: "HH:MM", or "  -  " for no event (null).
std::string PanelTime(const std::optional<std::string>& reported) {
  return reported ? *reported : "  -  ";
}

class FirstScreenMatchesReport : public ::testing::TestWithParam<Case> {};

TEST_P(FirstScreenMatchesReport, ClockSunMoonAndSkyState) {
  const Case c = GetParam();
  const std::string folder = skyrond::testing::DataFolder();
  const std::string json = ReportJson(folder, c);
  const std::string clock = JsonObject(json, "clock");
  const std::string sun = JsonObject(json, "sun");
  const std::string moon = JsonObject(json, "moon");
  ASSERT_FALSE(clock.empty() || sun.empty() || moon.empty()) << json;

  auto session = skyrond::testing::StartSession(folder, c.date);
  ProgramState& s = session.s();
  s.siteList.currentSite = static_cast<float>(c.site);
  UseChosenSite(s);
  DrawPanelFrame(s);
  const Screen& scr = s.screen;

  static const char* months[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string date = *JsonString(clock, "date");
  EXPECT_EQ(TextOnRow(scr, 2, 2, 3), months[std::stoi(date.substr(5, 2))]);
  EXPECT_EQ(TextOnRow(scr, 2, 6, 2), date.substr(8, 2));
  EXPECT_EQ(TextOnRow(scr, 2, 9, 4), date.substr(0, 4));
  EXPECT_EQ(TextOnRow(scr, 2, 15, 5), *JsonString(clock, "time"));
  EXPECT_EQ(TextOnRow(scr, 3, 15, 8), *JsonString(clock, "ut") + " UT");
  EXPECT_EQ(Trimmed(TextOnRow(scr, 3, 2, 12)), WeekdayLine(c.date));

  EXPECT_NEAR(ScreenNumber(TextOnRow(scr, 7, 5, 8)), *JsonNumber(sun, "solar_longitude_deg"),
              0.0005 + 1e-6);
  EXPECT_NEAR(ScreenNumber(TextOnRow(scr, 7, 19, 5)), *JsonNumber(sun, "altitude_deg"),
              0.05 + 1e-6);
  EXPECT_NEAR(ScreenNumber(TextOnRow(scr, 12, 19, 5)), *JsonNumber(moon, "altitude_deg"),
              0.05 + 1e-6);
  EXPECT_NEAR(ScreenNumber(TextOnRow(scr, 12, 6, 5)), *JsonNumber(moon, "age_days"), 0.05 + 1e-6);
  EXPECT_EQ(TextOnRow(scr, 8, 7, 5), PanelTime(JsonString(sun, "sunrise")));
  EXPECT_EQ(TextOnRow(scr, 9, 7, 5), PanelTime(JsonString(sun, "sunset")));
  EXPECT_EQ(TextOnRow(scr, 13, 7, 5), PanelTime(JsonString(moon, "rise")));
  EXPECT_EQ(TextOnRow(scr, 14, 7, 5), PanelTime(JsonString(moon, "set")));
  EXPECT_EQ(Trimmed(TextOnRow(scr, 6, 2, 22)), Trimmed(*JsonString(sun, "sky_state")));
}

INSTANTIATE_TEST_SUITE_P(DatesAndSites, FirstScreenMatchesReport,
                         ::testing::Values(Case{{2007, 8, 12}, 1}, Case{{2007, 1, 15}, 0},
                                           Case{{2006, 12, 21}, 4}, Case{{2007, 3, 20}, 3},
                                           Case{{2007, 6, 21}, 2}, Case{{2007, 12, 31}, 1},
                                           Case{{2007, 9, 1}, 1}));

}  // namespace
}  // namespace skyrond
