/*
 * Pins down the exact text that numbers turn into, comparing whole strings so that a stray blank,
 * zero or sign fails. NumberText is the basic form with a leading sign column, PlainNumber and
 * PrintNumber vary its blanks, FormatUsing fits a value to a pattern of # signs, and TwoDigit
 * gives two-character fields. Most tests walk a table of cases and print the input value when one
 * fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/number_text.h"

namespace skyrond {
namespace {

struct TextCase {
  double value;
  const char* text;
};

TEST(NumberText, PrintsSevenSignificantDigitsWithoutNeedlessZeros) {
  const TextCase cases[] = {
      {0, " 0"},
      {-0.0, " 0"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {19.3, " 19.3"},
      {100, " 100"},
      {-7, "-7"},
      {2007, " 2007"},
      {1.0 / 3.0, " .3333333"},
      {2.0 / 3.0, " .6666667"},
      {123.456789, " 123.4568"},
      {1234567, " 1234567"},
      {0.000123, " .000123"},
      {1e-7, " .0000001"},
      {359.99999, " 360"},
      {23.999999999, " 24"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

// Seven digits is the limit on both sides of the point: 1e-7 still fits as .0000001, while 1.5e-7
// would need eight decimals and turns to the exponent form. 9999999.6 rounds up to 10000000, which
// has eight digits, so it prints as 1E+07.
TEST(NumberText, UsesTheExponentFormWhenTheFixedFormNeedsMoreThanSevenDigits) {
  const TextCase cases[] = {
      {1e7, " 1E+07"},       {-1.5e7, "-1.5E+07"},
      {9999999.6, " 1E+07"}, {12345678, " 1.234568E+07"},
      {1e-8, " 1E-08"},      {-1.5e-8, "-1.5E-08"},
      {1.5e-7, " 1.5E-07"},  {0.0001234567, " 1.234567E-04"},
      {3e38, " 3E+38"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, ValuesBeyondSinglePrecisionDoNotCrash) {
  // A float ends near 3.4e38, so 1e40 has no finite single-precision value and is shown as
  // infinity.
  EXPECT_EQ(NumberText(1e40), " Inf");
  EXPECT_EQ(NumberText(-1e40), "-Inf");
  EXPECT_EQ(NumberText(std::nan("")), " NaN");
}

TEST(NumberText, PlainAndPrintFormsDifferOnlyInTheBlanks) {
  const TextCase plain[] = {{0.5, ".5"}, {-0.25, "-.25"}, {19.3, "19.3"}, {0, "0"}, {-12, "-12"}};
  for (const auto& c : plain) EXPECT_EQ(PlainNumber(c.value), c.text) << c.value;
  const TextCase printed[] = {{2007, " 2007 "}, {-3.5, "-3.5 "}, {0, " 0 "}};
  for (const auto& c : printed) EXPECT_EQ(PrintNumber(c.value), c.text) << c.value;
}

struct UsingCase {
  const char* pattern;
  double value;
  const char* text;
};

// Halves round away from zero: 6.125 gives 6.13 and -5.25 gives -5.3. The sign takes up one of the
// pattern's places, so -123 just fills ####.
TEST(FormatUsing, RoundsAndRightAlignsInThePatternWidth) {
  const UsingCase cases[] = {
      {"####.###", 123.4567, " 123.457"},
      {"####.###", 0, "   0.000"},
      {"####.###", 359.9999, " 360.000"},
      {"###.#", 45.26, " 45.3"},
      {"###.#", -5.25, " -5.3"},
      {"###.#", -0.04, " -0.0"},
      {"##.##", 0.5, " 0.50"},
      {"##.##", 6.125, " 6.13"},
      {"##.###", 0.7071068, " 0.707"},
      {"#####", 12.5, "   13"},
      {"#####", 0.4, "    0"},
      {"####.####", 1.23456, "   1.2346"},
      {"####", -123, "-123"},
      {"###", 7.5, "  8"},
      {"###", 999.4, "999"},
      {"##.##", 9.999, "10.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatUsing(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
  }
}

// The width is judged after rounding: 99.999 becomes 100.00, six characters for a pattern of five,
// while 9.999 becomes 10.00 and still fits.
TEST(FormatUsing, TooWideValueGetsAPercentPrefixAndTheWholeNumber) {
  const UsingCase cases[] = {
      {"##.##", 123.456, "%123.46"},   {"##.##", 99.999, "%100.00"}, {"###", -123, "%-123"},
      {"###.#", 12345.67, "%12345.7"}, {"#####", 1e7, "%10000000"},  {"##.##", -12.5, "%-12.50"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatUsing(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
  }
}

TEST(FormatUsing, RejectsPatternsWithOtherCharacters) {
  EXPECT_THROW(FormatUsing("##,##", 1), std::invalid_argument);
  EXPECT_THROW(FormatUsing("#.#.#", 1), std::invalid_argument);
}

TEST(TwoDigit, GivesTheLastTwoCharactersOfTheHundredOffsetText) {
  // 7 becomes 107 and gives 07; -1 becomes 99, and 100 becomes 200 and gives 00.
  const TextCase cases[] = {{7, "07"}, {24, "24"}, {0, "00"}, {59, "59"}, {-1, "99"}, {100, "00"}};
  for (const auto& c : cases) EXPECT_EQ(TwoDigit(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace skyrond
