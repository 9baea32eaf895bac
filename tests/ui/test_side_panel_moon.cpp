// The Moon picture of the side panel for the phases the observer must tell apart.
#include <gtest/gtest.h>

#include <memory>

#include "ui/moon_picture.h"

namespace skyrond {
namespace {

constexpr int kYellow = 14;
constexpr int kGrey = 8;

int YellowPixels(const Screen& scr) {
  int n = 0;
  for (int x = -120; x <= -80; ++x) {
    for (int y = 195; y <= 235; ++y) n += scr.GetPixel(x, y) == kYellow;
  }
  return n;
}

TEST(MoonPicture, ShowsThePhaseOfTheElongation) {
  const struct {
    float elongation;
    int rightOfCentre;  // colour at (-92, 215)
    int leftOfCentre;   // colour at (-108, 215)
    int centre;         // colour at (-100, 215)
    bool anyYellow;
  } cases[] = {
      {5, kGrey, kGrey, kGrey, false},         // new Moon: the grey disc only
      {12, kGrey, kGrey, kGrey, true},         // thin crescent: outline arcs, no fill
      {90, kYellow, kGrey, kYellow, true},     // first quarter: terminator on the diameter
      {180, kYellow, kYellow, kYellow, true},  // full Moon: the whole disc
      {270, kGrey, kYellow, kYellow, true},    // last quarter: the left half
  };
  for (const auto& c : cases) {
    auto s = std::make_unique<ProgramState>();
    DrawMoonPicture(*s, c.elongation);
    const Screen& scr = s->screen;
    EXPECT_EQ(scr.GetPixel(-92, 215), c.rightOfCentre) << c.elongation;
    EXPECT_EQ(scr.GetPixel(-108, 215), c.leftOfCentre) << c.elongation;
    EXPECT_EQ(scr.GetPixel(-100, 215), c.centre) << c.elongation;
    EXPECT_EQ(YellowPixels(scr) > 0, c.anyYellow) << c.elongation;
    EXPECT_EQ(scr.GetPixel(-119, 234), 7) << "the black square around the disc";
  }
}

TEST(MoonPicture, CrescentLeavesTheDiscGreyInside) {
  auto s = std::make_unique<ProgramState>();
  DrawMoonPicture(*s, 12);
  // Only the two outline arcs: far fewer yellow pixels than a lit half disc.
  EXPECT_LT(YellowPixels(s->screen), 150);
  EXPECT_EQ(s->screen.GetPixel(-86, 215), kGrey);
}

}  // namespace
}  // namespace skyrond
