// Unit conversions and the clamped inverse functions.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"

namespace skyrond {
namespace {

struct ArcCase {
  float x;
  float arcSin;
  float arcCos;
};

// 1.0000001f is the next float above 1, where plain std::asin would already return NaN. The last
// row guards the other side: its arc cosine is about 0.0005, so clamping too early to 0 would
// exceed the 2e-6 tolerance.
const ArcCase kArcCases[] = {
    {1.0000001f, kPi / 2, 0},
    {1.2f, kPi / 2, 0},
    {1, kPi / 2, 0},
    {-1, -kPi / 2, kPi},
    {-1.2f, -kPi / 2, kPi},
    {-1.0000001f, -kPi / 2, kPi},
    {0, 0, kPi / 2},
    {0.5f, kPi / 6, kPi / 3},
    {-0.5f, -kPi / 6, 2 * kPi / 3},
    {0.9999999f, std::asin(0.9999999f), std::acos(0.9999999f)},
};

TEST(ArcFunctions, ClampedOutsideTheDomainAndExactInside) {
  for (const ArcCase& c : kArcCases) {
    EXPECT_NEAR(ArcSin(c.x), c.arcSin, 2e-6) << c.x;
    EXPECT_NEAR(ArcCos(c.x), c.arcCos, 2e-6) << c.x;
    EXPECT_FALSE(std::isnan(ArcSin(c.x)));
    EXPECT_FALSE(std::isnan(ArcCos(c.x)));
  }
}

TEST(Conversions, DegreesHoursRadians) {
  EXPECT_FLOAT_EQ(DegToRad(180), kPi);
  EXPECT_FLOAT_EQ(RadToDeg(kPi), 180);
  EXPECT_FLOAT_EQ(HoursToRad(12), kPi);
  EXPECT_FLOAT_EQ(DegToRad(-90), -kPi / 2);
  EXPECT_FLOAT_EQ(HoursToRad(6), DegToRad(90));
  // Compared exactly, so kPi must be the very float nearest to pi.
  EXPECT_EQ(kPi, static_cast<float>(3.1415926536));
}

}  // namespace
}  // namespace skyrond
