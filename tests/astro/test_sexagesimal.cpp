// The packed D.MMSS format of site coordinates and of the clock carry.
#include <gtest/gtest.h>

#include "astro/clock.h"

namespace skyrond {
namespace {

// The minutes and the seconds each take two decimal digits: 48.141667 degrees is 48 degrees 8'
// 30", packed as 48.0830, and 23.999722 is 23.5959.
struct PackCase {
  float decimal;
  float packed;
};

const PackCase kPairs[] = {
    {10.5f, 10.3f},         {48.141667f, 48.083f},  {-48.141667f, -48.083f}, {0, 0},
    {23.999722f, 23.5959f}, {-2.546111f, -2.3246f}, {149.0594f, 149.0334f},  {0.25f, 0.15f},
    {-111.625f, -111.373f}, {37.223611f, 37.1325f},
};

TEST(PackSexagesimal, DecimalToPacked) {
  for (const PackCase& c : kPairs) {
    EXPECT_NEAR(PackSexagesimal(c.decimal), c.packed, 5e-5) << c.decimal;
  }
}

TEST(UnpackSexagesimal, PackedToDecimal) {
  for (const PackCase& c : kPairs) {
    EXPECT_NEAR(UnpackSexagesimal(c.packed), c.decimal, 5e-5) << c.packed;
  }
}

// With whole degrees of 0 the sign cannot come from the integer part: -0.3 packs 30 minutes and
// must give -0.5.
TEST(UnpackSexagesimal, SignIsKeptBothWays) {
  EXPECT_LT(UnpackSexagesimal(-0.3f), 0);
  EXPECT_NEAR(UnpackSexagesimal(-0.3f), -0.5f, 1e-5);
  EXPECT_LT(PackSexagesimal(-0.5f), 0);
  EXPECT_NEAR(PackSexagesimal(-0.5f), -0.3f, 1e-5);
}

TEST(UnpackSexagesimal, UndoesPackSexagesimal) {
  // The bound is 0.18", so packing has to keep fractions of a second; rounding to whole seconds
  // could miss by 0.5".
  for (float x = -180; x <= 180; x += 0.3721f) {
    EXPECT_NEAR(UnpackSexagesimal(PackSexagesimal(x)), x, 5e-5) << x;
  }
}

}  // namespace
}  // namespace skyrond
