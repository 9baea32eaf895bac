// The number texts of the side panel: packed angles, clock times and the west-longitude rule.
#include <gtest/gtest.h>

#include "ui/panel_frame.h"
#include "ui/panel_text.h"

namespace skyrond {
namespace {

struct SexagesimalCase {
  float packed;
  int width;
  const char* dm;
  const char* sec;
};

TEST(FormatSexagesimal, SplitsDegreesMinutesAndSeconds) {
  const SexagesimalCase cases[] = {
      {48.5f, 4, "48 50", "00"},     // latitude 48 degrees 50 minutes
      {33.4512f, 4, "33 45", "12"},  // a southern latitude shown without its sign
      {344.30f, 3, "344 30", "00"},  // a longitude with three degree digits
      {19.3f, 3, "019 30", "00"},    // leading zeros for width 3
      {5.0709f, 3, "005 07", "09"}, {0.0001f, 4, "00 00", "01"}, {12.5959f, 4, "12 59", "59"},
  };
  for (const auto& c : cases) {
    const SexagesimalText t = FormatSexagesimal(static_cast<double>(c.packed) + 0.00001, c.width);
    EXPECT_EQ(t.dm, c.dm) << c.packed;
    EXPECT_EQ(t.sec, c.sec) << c.packed;
  }
}

TEST(FormatClockTime, RoundsToTheMinuteAndMarksMissingEvents) {
  const struct {
    float hours;
    const char* text;
  } cases[] = {
      {12.9999f, "13:00"},
      {99.99f, "  -  "},
      {0.0f, "00:00"},
      {6.5f, "06:30"},
      {7.25f, "07:15"},
      {19.99f, "19:59"},
      {4.0083f, "04:00"},
      // A time that rounds to midnight reads 00:00, never 24:00 (23:59.6 and 23:59.994).
      {23.9933f, "00:00"},
      {23.9999f, "00:00"},
      {23.9916f, "23:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatClockTime(c.hours), c.text) << c.hours;
}

TEST(EastLongitude, TurnsWestLongitudesIntoTheSameMeridianEast) {
  const struct {
    float stored;
    float east;
  } cases[] = {
      {-15.30f, 344.30f},     // 15 degrees 30 minutes west
      {-0.0030f, 359.5930f},  // 30 seconds west
      {-179.5959f, 180.0001f},
      {-90.0f, 270.0f},
      {19.3f, 19.3f},  // east longitudes stay as stored
      {0.0f, 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(EastLongitude(c.stored), c.east) << c.stored;
}

}  // namespace
}  // namespace skyrond
