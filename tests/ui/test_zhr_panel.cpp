// The ZHR calculator panel: every input field clicked and typed (5 characters), what the panel
// shows for values not given and for a result, the recomputation by the side-panel refresh, the
// closing by a chart drawing and by Esc, the inputs kept for the same shower, and the same numbers
// as the `zhr` command for the same inputs.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "commands/zhr_command.h"
#include "core/number_text.h"
#include "page_text.h"
#include "test_paths.h"
#include "ui/recompute_pass.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::CellColour;
using testing::StartSession;
using testing::TextOnRow;

// Clicks and moves count from the middle of the 640 x 480 screen with y upwards, so a click at (x,
// y) lands on pixel (320 + x, 239 - y). Text rows are 16 pixels high and counted from 1: y = -72
// is pixel 311, row 20.
constexpr const char* kPerseidsRow = "click -250 -72\n";
constexpr const char* kZhrIcon = "click 180 220\n";
// Takes the pointer away from the panel's fields before a test reads the screen.
constexpr const char* kAway = "move 250 -200\n";

// One complete entry into a field: the click picks it, the text line types into it and Enter ends
// it. Entries can be joined, and they take effect in the order they are joined.
std::string Type(int x, int y, const std::string& text) {
  return "click " + std::to_string(x) + " " + std::to_string(y) + "\ntext " + text +
         "\nkey Enter\n";
}

// Selects the Perseids first, since the calculator opens for the selected shower. The row clicked
// holds the Perseids for this date and the 2007 list; another date or catalogue may put another
// shower there.
testing::Session OpenCalculator(std::array<int, 3> date = {2007, 8, 12}) {
  auto session = StartSession(testing::DataFolder(), date, testing::kImo2007);
  session.Run(std::string(kPerseidsRow) + kZhrIcon + kAway);
  return session;
}

TEST(ZhrPanel, EveryFieldStoresWhatIsTyped) {
  // The predicates see the whole input record, so a case can also check what follows from the
  // entry: with the start at 21:00, the end 22:15 must give a duration of 75 minutes. The sixth
  // character of "123456" is dropped, which leaves 12345.
  const struct {
    const char* field;
    int x, y;
    const char* typed;
    std::function<bool(const ZhrInputs&)> stored;
  } cases[] = {
      {"end", 60, 88, "22:15",
       [](const ZhrInputs& in) { return in.endText == "22:15" && in.duration == 75; }},
      {"duration", 30, 73, "45", [](const ZhrInputs& in) { return in.duration == 45; }},
      {"breaks", 30, 58, "10", [](const ZhrInputs& in) { return in.breaks == 0; }},  // no interval
      {"lm", -24, 40, "6.3", [](const ZhrInputs& in) { return in.lm == 6.3f; }},
      {"triangle", 70, 40, "12/3", [](const ZhrInputs& in) { return in.triangleText == "12/3"; }},
      {"r", -30, 25, "2.4", [](const ZhrInputs& in) { return in.userR == 2.4f; }},
      {"clouds", -4, 9, "20", [](const ZhrInputs& in) { return in.clouds == 20; }},
      {"meteors", 0, -23, "123456", [](const ZhrInputs& in) { return in.meteorCount == 12345; }},
  };
  for (const auto& c : cases) {
    // A new session for each case, because entries affect each other: a duration left from an
    // earlier case would let the breaks be accepted.
    auto session = OpenCalculator();
    ProgramState& s = session.s();
    // Stops the test when the panel did not open, as the clicks would then land on whatever else
    // is drawn there. The flag is 1 for open and -1 for closed.
    ASSERT_EQ(s.zhrCalcOpen, 1);
    session.Run(Type(c.x, c.y, c.typed));
    EXPECT_TRUE(c.stored(s.zhr)) << c.field;
    EXPECT_EQ(s.zhrCalcOpen, 1) << c.field;
  }
}

TEST(ZhrPanel, TypingAnLmClearsTheTriangleAndBreaksNeedAnInterval) {
  auto session = OpenCalculator();
  ProgramState& s = session.s();
  // The order matters twice: the lm comes after the triangle so that it has something to clear,
  // and the duration comes before the breaks, which stay 0 without an interval.
  session.Run(Type(70, 40, "5/3") + Type(-24, 40, "6.3") + Type(30, 73, "60") + Type(30, 58, "10") +
              kAway);
  EXPECT_EQ(s.zhr.triangleText, "");
  EXPECT_EQ(s.zhr.lm, 6.3f);
  EXPECT_EQ(s.zhr.breaks, 10);
  // With the triangle cleared, its placeholder is back between the parentheses.
  EXPECT_EQ(TextOnRow(s.screen, 13, 48, 5), "tri/n");
  EXPECT_EQ(TextOnRow(s.screen, 12, 44, 4), " 10 ");
}

// The typed triangle text is shown as the calculator reads it, padded to the field's five
// characters, so nothing of the "tri/n" placeholder stays between the parentheses.
TEST(ZhrPanel, TheTriangleTextCoversThePlaceholder) {
  // A one-digit triangle number before a slash gets a leading blank, so "5/3" fills the five cells
  // as " 5/3 " and "5/12" as " 5/12"; a text without a slash starts at the left, as "7" does.
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"5/3", "( 5/3 )"}, {"5/12", "( 5/12)"}, {"7", "(7    )"}, {"12/10", "(12/10)"}};
  for (const auto& c : cases) {
    auto session = OpenCalculator();
    ProgramState& s = session.s();
    session.Run(Type(70, 40, c.typed) + kAway);
    // The padding belongs to the display alone: the stored text stays as typed.
    EXPECT_EQ(s.zhr.triangleText, c.typed);
    // Seven cells from column 47 take in both parentheses, so a text that ran over them would fail
    // here too.
    EXPECT_EQ(TextOnRow(s.screen, 13, 47, 7), c.shown) << c.typed;
  }
}

TEST(ZhrPanel, ShowsWhatIsNotGivenAndTheResult) {
  // First the panel as it opens, with a question mark or a placeholder for what is missing, then
  // the same panel after the end, the count and the lm are given.
  auto session = OpenCalculator();
  ProgramState& s = session.s();
  EXPECT_EQ(TextOnRow(s.screen, 8, 40, 14), "ZHR Calculator");
  EXPECT_EQ(TextOnRow(s.screen, 9, 52, 9), "Aug 12/13");
  EXPECT_EQ(TextOnRow(s.screen, 10, 33, 21), "interval   21:00 - ? ");
  EXPECT_EQ(TextOnRow(s.screen, 11, 33, 18), "duration   ?    mi");
  EXPECT_EQ(TextOnRow(s.screen, 13, 33, 21), "lm= ?         (tri/n)");
  EXPECT_EQ(TextOnRow(s.screen, 14, 33, 7), "r=  2.6");
  EXPECT_EQ(TextOnRow(s.screen, 17, 40, 1), "?");
  EXPECT_EQ(TextOnRow(s.screen, 17, 53, 10), "          ") << "no result";
  // This pixel lies in column 58 of row 17, between the rate (columns 53 to 57) and its error
  // (from column 59). It belongs to the plus-minus sign, which must not be drawn without a result.
  EXPECT_EQ(s.screen.GetPixel(139, -22), 0);
  // The shower's name is placed by pixel and not by text cell; the two differences turn the point
  // (-63, 111) into pixels counted from the top left corner.
  EXPECT_EQ(testing::TextAtPixel(s.screen, 320 - 63, 239 - 111, 8), "Perseids");

  // Three entries are enough for a result, since r already stands at 2.6 without being typed.
  session.Run(Type(60, 88, "22:00") + Type(0, -23, "16") + Type(-24, 40, "6.5") + kAway);
  EXPECT_EQ(TextOnRow(s.screen, 10, 44, 13), "21:00 - 22:00");
  EXPECT_EQ(TextOnRow(s.screen, 11, 43, 4), " 60 ");
  EXPECT_EQ(TextOnRow(s.screen, 13, 36, 5), " 6.50");
  EXPECT_EQ(TextOnRow(s.screen, 17, 40, 4), " 16 ");
  // Column 40 holds the blank before the number, so the colour is read at column 41, its first
  // digit.
  EXPECT_EQ(CellColour(s.screen, 17, 41), 4);
  EXPECT_NE(TextOnRow(s.screen, 17, 53, 5), "     ") << "a result";
  // The rate is right-aligned in its five cells, so column 57 holds its last digit whatever its
  // length.
  EXPECT_EQ(CellColour(s.screen, 17, 57), 4);
  // Two points of the upright stroke and two of the lower bar, all within column 58.
  for (const auto& [x, y] : {std::pair{139, -22}, {139, -20}, {137, -26}, {141, -26}}) {
    EXPECT_EQ(s.screen.GetPixel(x, y), 4) << "the plus-minus sign";
  }
}

// 3e38 meteors in an hour at lm 1 give a rate beyond the single-precision range.
TEST(ZhrPanel, ARateThatIsNotFiniteShowsAQuestionMark) {
  auto session = OpenCalculator();
  ProgramState& s = session.s();
  // The count is still below the single-precision limit of about 3.4e38, but the correction for
  // the limiting magnitude is 3.9 ^ (6.5 - 1), about 1800, which takes the rate far past it.
  session.Run(Type(30, 73, "60") + Type(0, -23, "3e38") + Type(-24, 40, "1") +
              Type(-30, 25, "3.9") + kAway);
  EXPECT_EQ(TextOnRow(s.screen, 17, 40, 6), " 3E+38") << "the count itself is finite";
  // The question mark is right-aligned like a rate, while the one for the error stands at the left
  // of its field.
  EXPECT_EQ(TextOnRow(s.screen, 17, 53, 5), "    ?");
  EXPECT_EQ(TextOnRow(s.screen, 17, 59, 4), "?   ") << "after the plus-minus sign";
}

TEST(ZhrPanel, AWholeDayLasts1440Minutes) {
  auto session = OpenCalculator();
  ProgramState& s = session.s();
  // 21:00 plus 1440 minutes is 21:00 on the next day, so the two clock times are equal. The
  // duration must stay 1440 and not become 0.
  session.Run(Type(30, 73, "1440") + kAway);
  EXPECT_EQ(s.zhr.duration, 1440);
  EXPECT_EQ(TextOnRow(s.screen, 10, 44, 13), "21:00 - 21:00");
  EXPECT_EQ(TextOnRow(s.screen, 11, 43, 6), " 1440 ");
}

TEST(ZhrPanel, FollowsTheClockAndClosesWithAChartDrawing) {
  auto session = OpenCalculator();
  ProgramState& s = session.s();
  // Moves the clock from 12 to 13 August; the calculator must stay open and its night must follow.
  session.Run("key Up\n");  // the day field: the pass refreshes the side panel only
  EXPECT_EQ(s.zhrCalcOpen, 1);
  EXPECT_EQ(TextOnRow(s.screen, 9, 52, 9), "Aug 13/14");
  session.Run("click -281 230\n");  // the redraw button
  EXPECT_EQ(s.zhrCalcOpen, -1);
  // The flag alone would not show that the panel is gone from the screen, so its title row is read
  // as well.
  EXPECT_NE(TextOnRow(s.screen, 8, 40, 14), "ZHR Calculator");
}

TEST(ZhrPanel, EscClosesItAndTheInputsStayForTheSameShower) {
  auto session = OpenCalculator();
  ProgramState& s = session.s();
  session.Run(Type(0, -23, "16") + Type(-30, 25, "2.4") + "key Esc\n");
  EXPECT_EQ(s.zhrCalcOpen, -1);
  // No click on a shower row here: the Perseids are still selected, and the icon alone brings the
  // panel back with the count.
  session.Run(std::string(kZhrIcon) + kAway);
  EXPECT_EQ(TextOnRow(s.screen, 17, 40, 4), " 16 ");
  // Another shower: its own inputs, but the typed r stays.
  session.Run(std::string("click -250 -88\n") + kZhrIcon + kAway);  // the kappa-Cygnids
  // The count starts again at 0, which the panel shows as a question mark, not as a number.
  EXPECT_EQ(s.zhr.meteorCount, 0);
  EXPECT_EQ(s.zhr.userR, 2.4f);
  EXPECT_EQ(TextOnRow(s.screen, 17, 40, 1), "?");
  EXPECT_EQ(TextOnRow(s.screen, 14, 33, 7), "r=  2.4");
}

TEST(ZhrPanel, AListViewOrTheHelpClosesIt) {
  for (const char* icon : {"click 102 220\n", "click 128 220\n", "click 284 220\n"}) {
    auto session = OpenCalculator();
    ProgramState& s = session.s();
    session.Run(icon);
    EXPECT_EQ(s.zhrCalcOpen, -1) << icon;
  }
  // On the list, a click in the place of the calculator's lm field is a click on a line.
  auto session = OpenCalculator();
  ProgramState& s = session.s();
  // y = 40 is pixel 199, which is row 13, the row of the lm field on the panel. The click must
  // close the list and set the clock's day to 13, and lm must keep its 0.
  session.Run("click 102 220\nmove -24 40\nclick -24 40\n");  // line 13: the Perseids
  EXPECT_EQ(s.showerListOpen, -1);
  EXPECT_EQ(s.clock.day, 13);
  EXPECT_EQ(s.zhr.lm, 0);
}

TEST(ZhrPanel, StaysClosedForADaytimeStream) {
  auto session = StartSession(testing::DataFolder(), {2007, 6, 7}, testing::kImo2007);
  ProgramState& s = session.s();
  session.Run(std::string("click -250 -56\n") + kAway);  // the Arietids
  // Both pages are taken with the pointer at the same place, so the comparison of the whole page
  // sees nothing but the effect of the icon.
  const Screen before = s.screen;
  session.Run(std::string(kZhrIcon) + kAway);
  EXPECT_EQ(s.zhrCalcOpen, -1);
  EXPECT_TRUE(before.Page() == s.screen.Page());
}

TEST(ZhrPanel, GivesTheNumbersOfTheZhrCommand) {
  auto session = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  ProgramState& s = session.s();
  // The clock is set directly and not by keys, so the recomputation has to follow before the
  // script runs. From 23:30 to 00:30 the interval crosses midnight.
  s.clock.hour = 23;
  s.clock.minute = 30;
  RecomputeAndRedraw(s);
  // The end goes in before the breaks, which need an interval. The lm is never typed: both sides
  // must derive it from the triangle count 5/3.
  session.Run(std::string(kPerseidsRow) + kZhrIcon + Type(60, 88, "00:30") + Type(30, 58, "5") +
              Type(70, 40, "5/3") + Type(-30, 25, "2.4") + Type(-4, 9, "10") + Type(0, -23, "16") +
              kAway);

  std::ostringstream out, err;
  ASSERT_EQ(RunZhrCommand({"--date",    "2007-08-12", "--catalogue", "2007",
                           "--time",    "23:30",      "--data",      testing::DataFolder(),
                           "--shower",  "PER",        "--end",       "00:30",
                           "--breaks",  "5",          "--triangle",  "5/3",
                           "--r",       "2.4",        "--clouds",    "10",
                           "--meteors", "16",         "--json"},
                          out, err),
            0)
      << err.str();
  const nlohmann::json j = nlohmann::json::parse(out.str());
  // A null rate could not be read as a number below, so the test stops here and prints the whole
  // answer.
  ASSERT_FALSE(j["zhr"].is_null()) << j;
  EXPECT_EQ(TextOnRow(s.screen, 9, 52, 9), j["night"]);
  EXPECT_EQ(TextOnRow(s.screen, 10, 44, 13),
            j["start"].get<std::string>() + " - " + j["end"].get<std::string>());
  // PrintNumber puts a blank on both sides of a positive number: 60 minutes fill four cells and 5
  // minutes of breaks three.
  EXPECT_EQ(TextOnRow(s.screen, 11, 43, 4), PrintNumber(j["duration_min"].get<double>()));
  EXPECT_EQ(TextOnRow(s.screen, 12, 44, 3), PrintNumber(j["breaks_min"].get<double>()));
  EXPECT_EQ(TextOnRow(s.screen, 13, 36, 5), FormatUsing("##.##", j["lm"].get<double>()));
  EXPECT_EQ(TextOnRow(s.screen, 14, 36, 4), FormatUsing("##.#", j["r"].get<double>()));
  EXPECT_EQ(TextOnRow(s.screen, 15, 39, 4), PrintNumber(j["clouds_pct"].get<double>()));
  EXPECT_EQ(TextOnRow(s.screen, 16, 36, 5),
            FormatUsing("###.#", j["radiant_altitude_deg"].get<double>()));
  EXPECT_EQ(TextOnRow(s.screen, 17, 53, 5), FormatUsing("#####", j["zhr"].get<double>()));
  // The plus-minus sign stands in the leading blank of the error.
  const std::string error = PrintNumber(j["error"].get<double>()).substr(1);
  EXPECT_EQ(TextOnRow(s.screen, 17, 59, static_cast<int>(error.size())), error);
}

}  // namespace
}  // namespace skyrond
