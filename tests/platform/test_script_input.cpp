/*
 * Checks ScriptInput, which plays a text script as keyboard and mouse input. Each PollKey call
 * moves on by one turn, and MouseState then reports the pointer and buttons of that same turn.
 * Once the events are used up, polling answers Alt-X and the input counts as closed. Malformed
 * scripts are reported as a DataError while the input is being built, before any turn is played,
 * with the script's name and the line at fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/data_error.h"
#include "core/input.h"
#include "platform/script_input.h"
#include "test_paths.h"

namespace skyrond {
namespace {

// What one poll must give: the key it returns, then the mouse state read after it, in page pixels
// counted from the top left.
struct Turn {
  std::string key;
  int buttons;
  int px;
  int py;
};

struct ScriptCase {
  const char* name;
  const char* script;
  std::vector<Turn> turns;  // every turn until the script is used up
};

// The key of a turn in which nothing is typed. It stands before kScripts because that table copies
// it while being initialised, and objects in a file are initialised in order of definition.
const std::string kNone;

// Script coordinates have their origin at mid-page with Y upwards, so px = 320 + X and py = 239 -
// Y: "click -64 220" lands on (256, 19). Before any move the pointer is at (320, 240), one pixel
// row below where "move 0 0" puts it. A move or click takes a turn of its own, so "move 5 5" and
// "wait 3" together make four turns without a key.
const ScriptCase kScripts[] = {
    {"KeysOneATurn",
     "key Up\nkey Enter\n",
     {{keys::kUp, 0, 320, 240}, {keys::kEnter, 0, 320, 240}}},
    {"KeyNamesIgnoreCase",
     "key esc\nkey ALT-X\nkey backspace\nkey Space\nkey Down\nkey Left\nkey Right\n",
     {{keys::kEsc, 0, 320, 240},
      {keys::kAltX, 0, 320, 240},
      {keys::kBackspace, 0, 320, 240},
      {" ", 0, 320, 240},
      {keys::kDown, 0, 320, 240},
      {keys::kLeft, 0, 320, 240},
      {keys::kRight, 0, 320, 240}}},
    {"SingleCharactersKeepTheirCase",
     "key x\nkey X\nkey 7\n",
     {{"x", 0, 320, 240}, {"X", 0, 320, 240}, {"7", 0, 320, 240}}},
    {"MoveUsesLogicalCoordinates",
     "move 0 0\nmove -320 239\nmove 319 -240\n",
     {{kNone, 0, 320, 239}, {kNone, 0, 0, 0}, {kNone, 0, 639, 479}}},
    {"ClickPressesForOneTurn", "click -64 220\nkey a\n", {{kNone, 1, 256, 19}, {"a", 0, 256, 19}}},
    {"RightClick", "click 100 -100 right\nwait 1\n", {{kNone, 2, 420, 339}, {kNone, 0, 420, 339}}},
    {"ClicksInARowEachPress",
     "click 1 1\nclick 2 2\n",
     {{kNone, 1, 321, 238}, {kNone, 1, 322, 237}}},
    {"TextTypesTheRestOfTheLineVerbatim",
     "text a #b \n",
     {{"a", 0, 320, 240},
      {" ", 0, 320, 240},
      {"#", 0, 320, 240},
      {"b", 0, 320, 240},
      {" ", 0, 320, 240}}},
    {"TextAfterIndentation", "  text 12\r\n", {{"1", 0, 320, 240}, {"2", 0, 320, 240}}},
    {"WaitGivesEmptyTurns",
     "move 5 5\nwait 3\nkey Esc\n",
     {{kNone, 0, 325, 234},
      {kNone, 0, 325, 234},
      {kNone, 0, 325, 234},
      {kNone, 0, 325, 234},
      {keys::kEsc, 0, 325, 234}}},
    {"WaitZeroTakesNoTurn", "wait 0\nkey Esc\n", {{keys::kEsc, 0, 320, 240}}},
    {"CommentsAndBlankLines",
     "# heading\n\n   \nkey Down # step back\r\n#key Up\n",
     {{keys::kDown, 0, 320, 240}}},
    {"EmptyScript", "", {}},
};

class ScriptTurns : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTurns, EachPollIsOneTurnThenTheScriptCloses) {
  ScriptInput input(GetParam().script);
  const std::vector<Turn>& turns = GetParam().turns;
  for (std::size_t i = 0; i < turns.size(); ++i) {
    SCOPED_TRACE("turn " + std::to_string(i + 1));
    // Asked before the poll: while a turn is still due, the input must not report itself closed.
    EXPECT_FALSE(input.Closed());
    EXPECT_EQ(input.PollKey(), turns[i].key);
    // Has to follow PollKey, since reading the mouse first would give the state of the turn
    // before.
    MouseInfo mouse = input.MouseState();
    EXPECT_EQ(mouse.buttons, turns[i].buttons);
    EXPECT_EQ(mouse.px, turns[i].px);
    EXPECT_EQ(mouse.py, turns[i].py);
  }
  // The poll after the last turn closes the input; for the empty script that is the very first
  // poll.
  EXPECT_EQ(input.PollKey(), keys::kAltX);
  EXPECT_TRUE(input.Closed());
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// each ScriptCase name must keep to that.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTurns, ::testing::ValuesIn(kScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// The pointer stays where the last click left it, (320 + 10, 239 - 10), while the button is let
// go.
TEST(ScriptEnd, KeepsAnsweringAltXWithTheButtonsReleased) {
  ScriptInput input("click 10 10\n");
  EXPECT_EQ(input.PollKey(), kNone);
  EXPECT_EQ(input.MouseState().buttons, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(input.PollKey(), keys::kAltX);
    EXPECT_TRUE(input.Closed());
    MouseInfo mouse = input.MouseState();
    EXPECT_EQ(mouse.buttons, 0);
    EXPECT_EQ(mouse.px, 330);
    EXPECT_EQ(mouse.py, 229);
  }
}

// Reading the button twice gives 1 both times: a scripted press lasts until the next PollKey, not
// until it is first read.
TEST(ScriptTurnModel, MouseStateAndPauseDoNotAdvanceTheScript) {
  ScriptInput input("click 0 0\nkey a\n");
  input.PollKey();
  input.Pause(0.1);
  EXPECT_EQ(input.MouseState().buttons, 1);
  EXPECT_EQ(input.MouseState().buttons, 1);
  EXPECT_EQ(input.PollKey(), "a");
  EXPECT_EQ(input.MouseReset(), -1);
}

struct BadScript {
  const char* script;
  const char* message;  // the whole report for a script named "demo.txt"
};

const BadScript kBadScripts[] = {
    {"key Up\nkey Upp\n",
     "demo.txt: line 2: key: unknown key 'Upp' (Up, Down, Left, Right, Enter, Esc, Backspace, "
     "Alt-X, Space or one character)"},
    {"key\n", "demo.txt: line 1: key: expected 'key NAME'"},
    {"key #\n", "demo.txt: line 1: key: expected 'key NAME'"},
    {"key a b\n", "demo.txt: line 1: key: expected 'key NAME'"},
    {"move 320 0\n",
     "demo.txt: line 1: move: X must be a whole number from -320 to 319, not '320'"},
    {"move 0 -241\n",
     "demo.txt: line 1: move: Y must be a whole number from -240 to 239, not '-241'"},
    {"click 1.5 0\n",
     "demo.txt: line 1: click: X must be a whole number from -320 to 319, not '1.5'"},
    {"move 1\n", "demo.txt: line 1: move: expected 'move X Y'"},
    {"move 1 2 right\n", "demo.txt: line 1: move: expected 'move X Y'"},
    {"click 1 2 left\n", "demo.txt: line 1: click: expected 'click X Y [right]'"},
    {"wait -1\n", "demo.txt: line 1: wait: N must be a whole number from 0 to 1000000, not '-1'"},
    {"wait many\n",
     "demo.txt: line 1: wait: N must be a whole number from 0 to 1000000, not 'many'"},
    {"wait\n", "demo.txt: line 1: wait: expected 'wait N'"},
    {"text\n", "demo.txt: line 1: text: expected 'text ' followed by the characters to type"},
    {"text \n", "demo.txt: line 1: text: nothing to type"},
    {"text caf\xc3\xa9\n", "demo.txt: line 1: text: only printable ASCII characters can be typed"},
    {"\n# note\nkey Up\njump 1 2\n",
     "demo.txt: line 4: unknown event 'jump' (key, text, move, click or wait)"},
};

class BadScripts : public ::testing::TestWithParam<BadScript> {};

TEST_P(BadScripts, ReportTheFileLineAndProblem) {
  try {
    ScriptInput input(GetParam().script, "demo.txt");
    // Reached only if the constructor accepts the script; without it such a case would pass
    // unnoticed.
    FAIL() << "no error for: " << GetParam().script;
  } catch (const DataError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BadScripts, ::testing::ValuesIn(kBadScripts));

TEST(ScriptFile, ReadsTheEventsAndNamesTheFileInErrors) {
  std::string folder = testing::MakeTempFolder();
  std::string good = folder + "good.txt";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before FromFile opens it.
  std::ofstream(good) << "key Enter\n";
  ScriptInput input = ScriptInput::FromFile(good);
  EXPECT_EQ(input.PollKey(), keys::kEnter);

  std::string bad = folder + "bad.txt";
  std::ofstream(bad) << "key Enter\nmove\n";
  EXPECT_THROW(
      {
        try {
          ScriptInput::FromFile(bad);
        } catch (const DataError& error) {
          EXPECT_EQ(std::string(error.what()), bad + ": line 2: move: expected 'move X Y'");
          // Thrown again after the text is compared, because EXPECT_THROW must still see the
          // DataError leave the block.
          throw;
        }
      },
      DataError);
}

TEST(ScriptFile, MissingFileIsAnError) {
  std::string missing = testing::MakeTempFolder() + "missing.txt";
  try {
    ScriptInput::FromFile(missing);
    FAIL() << "no error for a missing script";
  } catch (const DataError& error) {
    EXPECT_EQ(std::string(error.what()), missing + ": the file is missing");
  }
}

}  // namespace
}  // namespace skyrond
