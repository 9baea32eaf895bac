// The texts of the sheet: times, the Moon's age, decoded shower names and the file name.
#include <gtest/gtest.h>

#include <vector>

#include "sheet/sheet_texts.h"

namespace skyrond {
namespace {

TEST(SheetTexts, TimesAsHoursAndMinutes) {
  struct Case {
    float t;
    const char* text;
  };
  for (const Case& k : std::vector<Case>{{20.5f, "20 30"},
                                         {0, "00 00"},
                                         {5.9999f, "06 00"},  // 60 minutes carry into the hour
                                         {23.999f, "00 00"},  // and 24 is midnight
                                         {7.0083f, "07 00"},
                                         {13.26f, "13 16"}}) {
    EXPECT_EQ(SheetTimeText(k.t), k.text) << k.t;
    EXPECT_EQ(SheetEventText(k.t), k.text) << k.t;
  }
  EXPECT_EQ(SheetEventText(kNoEvent), "  -  ");
  EXPECT_TRUE(IsNoEvent(kNoEvent));
  EXPECT_FALSE(IsNoEvent(23.99f));
}

TEST(SheetTexts, MoonAgeWithOneDecimalCut) {
  struct Case {
    float age;
    const char* text;
  };
  for (const Case& k : std::vector<Case>{
           {0.4f, "0.4"}, {12.3f, "12.3"}, {5.67f, "5.6"}, {29.49f, "29.4"}, {9.9f, "9.9"}}) {
    EXPECT_EQ(SheetMoonAgeText(k.age), k.text) << k.age;
  }
}

TEST(SheetTexts, SymbolCodesOfShowerNamesBecomeOneGlyph) {
  EXPECT_EQ(DecodedShowerName("05-Perseids         "), "\x19-Perseids         ");
  EXPECT_EQ(DecodedShowerName("Southern 04-Aquarids"), "Southern \x18-Aquarids");
  EXPECT_EQ(DecodedShowerName("Perseids"), "Perseids");
  EXPECT_EQ(DecodedShowerName("Lone 1 x"), "Lone 1 x");
}

TEST(SheetTexts, FileNameOfShowerAndDate) {
  struct Case {
    const char* code;
    SkyClock clock;
    const char* name;
  };
  for (const Case& k : std::vector<Case>{
           {"PER", {12, 8, 2007, 23, 0}, "PER08127.bmp"},
           {"06-", {21, 6, 2007, 21, 0}, "06-06217.bmp"},  // a daytime stream's first characters
           {"Ari", {7, 6, 2010, 21, 0}, "Ari06070.bmp"},
           // Only letters, digits and "-" reach the name: no folder, no hidden file.
           {"../", {1, 1, 2007, 21, 0}, "___01017.bmp"},
           {"a/b", {1, 12, 2007, 21, 0}, "a_b12017.bmp"},
           {"X\\ ", {31, 12, 2007, 21, 0}, "X__12317.bmp"},
           {"\xC3\xA9t", {3, 3, 2007, 21, 0}, "__t03037.bmp"},
       }) {
    EXPECT_EQ(SheetFileName(k.code, k.clock), k.name) << k.code;
  }
}

}  // namespace
}  // namespace skyrond
