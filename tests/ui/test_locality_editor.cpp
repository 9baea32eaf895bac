// Typed input and the locality editor: the input field, the site choice, editing a value, saving
// the site list and starting again with the saved site.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "page_text.h"
#include "platform/script_input.h"
#include "test_paths.h"
#include "ui/locality_editor.h"
#include "ui/panel_frame.h"
#include "ui/text_field.h"
#include "ui_session.h"
#include "unprivileged.h"

namespace skyrond {
namespace {

using testing::AsUnprivilegedUser;
using testing::CellColour;
using testing::CopyOfDataFolder;
using testing::FixtureDataFolder;
using testing::StartSession;
using testing::TextAtPixel;
using testing::TextOnRow;

// Clicks the "Geographic coordinates" icon (13).
const std::string kOpenEditor = "click 255 220\n";

// Opens in binary mode so that the "\r\n" line ends reach the comparisons unchanged. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A script of typed keys and the text the field has to return for it.
struct TypedField {
  const char* script;
  const char* text;
};

// Each case runs in a fresh state. In the first one "12" loses its 2 to Backspace and gains a 3,
// so the field returns "13".
TEST(ReadTextField, ReturnsWhatWasTypedWithCorrections) {
  const TypedField cases[] = {
      {"text 12\nkey Backspace\ntext 3\nkey Enter\n", "13"},
      {"key Backspace\nkey Esc\nkey Left\ntext 7\nkey Enter\n",
       "7"},  // nothing to remove, keys ignored
      {"text -15.30\nkey Enter\n", "-15.30"},
      {"key Enter\n", ""},
      {"text 45\n", "45"},  // the input ends inside the field
  };
  for (const auto& c : cases) {
    auto s = std::make_unique<ProgramState>();
    ScriptInput input(c.script);
    // The state holds only a pointer to the script, so the script object has to live until the
    // field returns.
    s->input = &input;
    EXPECT_EQ(ReadTextField(*s, 9, 47, 17), c.text) << c.script;
  }
}

// The script ends without Enter, so the field returns with its cursor still on the page. Character
// 0xDB is the full block of code page 437; the blank after it shows that nothing else was left in
// the next cell.
TEST(ReadTextField, ShowsTheTextAndTheBlockCursor) {
  auto s = std::make_unique<ProgramState>();
  ScriptInput input("text 1\n");
  s->input = &input;
  ReadTextField(*s, 9, 47, 17);
  EXPECT_EQ(TextOnRow(s->screen, 9, 47, 3), "1\xDB ");
}

// "XY" stands in the two cells right after the field and has to survive 24 typed digits. The field
// takes as many characters as it is wide and drops the rest, then Backspace removes one. With
// width 5, "12345" becomes "1234", hence width - 1 characters in the result.
TEST(ReadTextField, NeverWritesPastTheClearedCells) {
  for (const std::size_t width : {17, 5}) {
    auto s = std::make_unique<ProgramState>();
    const int col = 40;
    s->screen.TextAt(9, col + static_cast<int>(width), "XY");
    ScriptInput input("text 123456789012345678901234\nkey Backspace\nkey Enter\n");
    s->input = &input;
    const std::string text = ReadTextField(*s, 9, col, width);
    EXPECT_EQ(text, std::string("1234567890123456").substr(0, width - 1));
    EXPECT_EQ(TextOnRow(s->screen, 9, col + static_cast<int>(width), 2), "XY");
  }
}

// The fixture has five sites, 0 to 4, so Right on site 4 wraps to 0. Down and Up come first to
// show that the cursor is back on the Locality line, where Right changes the site. The script
// holds no Esc: the editor also closes when its input ends.
TEST(LocalityEditor, RightOnTheLastSiteChoosesTheFirst) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  s.siteList.currentSite = 4;
  ScriptInput input("key Down\nkey Up\nkey Right\n");
  s.input = &input;
  EditLocality(s);
  EXPECT_EQ(s.siteList.currentSite, 0);
  EXPECT_EQ(s.site.name, "Fixture Meadow");
  EXPECT_EQ(s.siteEditorOpen, -1);
  EXPECT_EQ(TextOnRow(s.screen, 8, 35, 26), "Locality:   Fixture Meadow");
  EXPECT_EQ(CellColour(s.screen, 8, 35), 4) << "the panel starts again on the Locality line";
  // Colour 1 marks a line without the cursor, colour 4 the line that has it.
  EXPECT_EQ(CellColour(s.screen, 9, 35), 1);
  EXPECT_EQ(TextOnRow(s.screen, 9, 35, 21), "Longitude:     0.0000");
}

// Three Downs lead from Locality to Elevation. The click on the close box has to end the editor at
// once, so the last "key Up" stays unread and the input does not count as closed.
TEST(LocalityEditor, TheCloseBoxLeavesWithTheEditsKept) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  ScriptInput input(
      "key Down\nkey Down\nkey Down\nkey Enter\ntext 812\nkey Enter\nclick 212 133\nkey Up\n");
  s.input = &input;
  EditLocality(s);
  EXPECT_FALSE(input.Closed()) << "left by the click, before the rest of the script";
  EXPECT_FLOAT_EQ(s.site.elevation, 812);
  // The elevation is held twice, in the site and in the constants used for calculation; an edit
  // has to reach both.
  EXPECT_FLOAT_EQ(s.siteConstants.elevation, 812);
  EXPECT_EQ(s.chartDirty, 1);
}

// The entry is in the form D.MMSS and is stored as typed: 19.3000 means 19 degrees 30 minutes, not
// 19.3 degrees. The constants hold it in hours, 19.5 / 15 = 1.3.
TEST(LocalityEditor, LongitudeTypedAsDegreesMinutes) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  session.Run(kOpenEditor + "key Down\nkey Enter\ntext 19.3000\nkey Enter\nkey Esc\n");
  EXPECT_FLOAT_EQ(s.site.longitude, 19.3f);
  EXPECT_NEAR(s.siteConstants.longitudeHours, 1.3, 1e-5) << "19 degrees 30 minutes";
  // This text lies off the text grid, so it is read by pixel position. Cells 5 and 8, between
  // degrees, minutes and seconds, are left out of the comparison.
  const std::string shown = TextAtPixel(s.screen, 24, 440, 11);
  EXPECT_EQ(shown.substr(0, 5), "= 019");
  EXPECT_EQ(shown.substr(6, 2), "30");
  EXPECT_EQ(shown.substr(9, 2), "00");
}

// The session starts on site 1. Right chooses site 2, Up wraps from the Locality line to the Save
// line, the first Enter asks and the second one writes.
TEST(LocalityEditor, SaveWritesTheSiteListAndTheNextStartUsesIt) {
  const std::string folder = CopyOfDataFolder(FixtureDataFolder());
  {
    auto session = StartSession(folder, {2007, 8, 12});
    session.Run(kOpenEditor + "key Right\nkey Up\nkey Enter\nkey Enter\nkey Esc\n");
    EXPECT_EQ(session.s().siteList.currentSite, 2);
  }
  // The first line is the index of the chosen site, counted from 0, and it is what the next start
  // goes by. Numbers are written without a leading zero or trailing zeros: .5 for half a metre,
  // -15.3 for 15 degrees 30 minutes west.
  EXPECT_EQ(ReadFile(folder + "miesta.dat"),
            "2\r\n"
            "\"Fixture Meadow\",46,0,51.284,0,\"UT\"\r\n"
            "\"Hill, north side\",531,17.1625,48.2222,1,\"CET\"\r\n"
            "\"Coast\",.5,-15.3,28.0745,0,\"WET\"\r\n"
            "\"Southern field\",1200,-70.4412,-30.101,-4,\"CLT\"\r\n"
            "\"East plain\",320,140.05,-35.15,10,\"AEST\"\r\n");

  // A second start from the same folder has to read the file just written, including the index on
  // its first line.
  auto next = StartSession(folder, {2007, 8, 12});
  ProgramState& s = next.s();
  EXPECT_EQ(s.siteList.currentSite, 2);
  EXPECT_EQ(s.site.name, "Coast");
  EXPECT_EQ(TextAtPixel(s.screen, 8, 420, 5), "Coast");
  // Stored 15 degrees 30 minutes west: shown as 344 degrees 30 minutes east, kept as stored.
  EXPECT_FLOAT_EQ(s.siteList.sites[2].longitude, -15.3f);
  const std::string shown = TextAtPixel(s.screen, 24, 440, 11);
  EXPECT_EQ(shown.substr(2, 3), "344");
  EXPECT_EQ(shown.substr(6, 2), "30");
  EXPECT_EQ(shown.substr(9, 2), "00");
  std::filesystem::remove_all(folder);
}

TEST(LocalityEditor, AFailedSaveShowsTheSystemsReasonAndNothingIsLost) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  // The folder is changed only after the start, so the site list is already loaded from the
  // fixture. "missing/" does not exist, which makes the write fail with "No such file or
  // directory".
  s.dataFolder = testing::MakeTempFolder() + "missing/";
  // A list named by --sites: a failed save never goes to the own list instead.
  s.siteListPlace = {s.dataFolder + "miesta.dat", "", false};
  // The longitude is edited first, so there is a change that could be lost. From the Longitude
  // line the first Up goes to Locality and the second wraps to Save.
  ScriptInput input(
      "key Down\nkey Enter\ntext 21.1500\nkey Enter\nkey Up\nkey Up\nkey Enter\nkey Enter\n");
  s.input = &input;
  ::testing::internal::CaptureStderr();
  EditLocality(s);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  // The 28 cells hold only the beginning of the system's reason; the error stream below carries it
  // in full.
  EXPECT_EQ(TextOnRow(s.screen, 14, 40, 28), "not saved: No such file or d");
  EXPECT_EQ(CellColour(s.screen, 14, 40), 4);
  // Comparing the whole error output also shows that no second message, such as one about the own
  // list, follows the failure.
  EXPECT_EQ(errors, "skyrond: " + s.dataFolder +
                        "miesta.dat: the file cannot be written (No such file or directory)\n");
  EXPECT_FALSE(std::filesystem::exists(s.dataFolder + "miesta.dat"));
  EXPECT_FLOAT_EQ(s.siteList.sites[1].longitude, 21.15f) << "the edit stays in memory";
  EXPECT_FLOAT_EQ(s.site.longitude, 21.15f);
}

// The word "Save" begins in column 35 and the note in column 40, so both are read as one text. The
// note is colour 2 after a success, against colour 4 after a failure.
TEST(LocalityEditor, ASaveSaysSavedOnTheSaveLine) {
  const std::string folder = CopyOfDataFolder(FixtureDataFolder());
  auto session = StartSession(folder, {2007, 8, 12});
  ProgramState& s = session.s();
  ScriptInput input("key Up\nkey Enter\nkey Enter\nwait 2\n");
  s.input = &input;
  ::testing::internal::CaptureStderr();
  EditLocality(s);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(TextOnRow(s.screen, 14, 35, 10), "Save saved");
  EXPECT_EQ(CellColour(s.screen, 14, 40), 2);
  EXPECT_EQ(errors, "skyrond: site list saved to " + folder + "miesta.dat\n");
  std::filesystem::remove_all(folder);
}

// An installed data folder belongs to the system: Save writes the user's own list instead, says
// so, and the next start reads it; a second save goes there at once.
TEST(LocalityEditor, ASaveThatCannotWriteTheDataFolderWritesTheOwnList) {
  // Without write permission on the folder an ordinary user can read the list but cannot save
  // there. Root is not held back by permission bits, so the body runs through AsUnprivilegedUser.
  const std::string data = CopyOfDataFolder(FixtureDataFolder());
  const std::string config = testing::MakeTempFolder();
  const std::string own = config + "skyrond/miesta.dat";
  ASSERT_EQ(chmod(data.c_str(), 0555), 0);
  StartOptions found;
  found.dataFolder = data;
  // The options are filled in by hand because the fall-back to the own list is meant for a data
  // folder that was found, not one named with --data.
  found.dataFolderFound = true;
  found.date = {2007, 8, 12};
  AsUnprivilegedUser({config}, [&] {
    // Has to be set before the session starts, as the path of the own list is built from it.
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::string before = ReadFile(data + "miesta.dat");
    {
      auto session = StartSession(found);
      ProgramState& s = session.s();
      // Three Downs reach Elevation for the edit, and three more lead from there to Save, past the
      // time zone and its abbreviation.
      ScriptInput input(
          "key Down\nkey Down\nkey Down\nkey Enter\ntext 812\nkey Enter\n"
          "key Down\nkey Down\nkey Down\nkey Enter\nkey Enter\nwait 2\n");
      s.input = &input;
      ::testing::internal::CaptureStderr();
      EditLocality(s);
      EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                "skyrond: " + data +
                    "miesta.dat: the file cannot be written (Permission denied)\n"
                    "skyrond: site list saved to the own list " +
                    own + " (a start without --data or --sites reads it)\n");
      EXPECT_EQ(TextOnRow(s.screen, 14, 35, 22), "Save saved (own list) ");
      EXPECT_EQ(CellColour(s.screen, 14, 40), 2);
      // From here on the session saves to the own list. The second save below therefore prints a
      // single line, with no new attempt on the data folder.
      EXPECT_EQ(s.siteListPlace.path, own);

      ScriptInput again("key Up\nkey Enter\nkey Enter\n");
      // The first script is used up, so the editor gets a new one for its second run in the same
      // session.
      s.input = &again;
      ::testing::internal::CaptureStderr();
      EditLocality(s);
      EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                "skyrond: site list saved to " + own + "\n");
    }
    EXPECT_EQ(ReadFile(data + "miesta.dat"), before);
    struct stat folder {
    }, file{};
    ASSERT_EQ(stat((config + "skyrond").c_str(), &folder), 0);
    ASSERT_EQ(stat(own.c_str(), &file), 0);
    // The mask 07777 drops the file type that st_mode also carries. The folder is open to its
    // owner only, while the list in it can be read by others.
    EXPECT_EQ(folder.st_mode & 07777, 0700u);
    EXPECT_EQ(file.st_mode & 07777, 0644u);

    // The same options as before now lead to the own list, and the elevation of 812 proves that
    // its contents were read, not only its path found.
    auto next = StartSession(found);
    EXPECT_EQ(next.s().siteListPlace.path, own);
    EXPECT_FLOAT_EQ(next.s().site.elevation, 812);
  });
  // Removing the files in a folder needs write permission on it, so the permission comes back
  // before the clean-up.
  chmod(data.c_str(), 0755);
  std::filesystem::remove_all(data);
  std::filesystem::remove_all(config);
}

// The editor run over a script from a fresh start; returns the edited site 1, and the text of a
// line from column 35 with the colour of its note (column 58).
ObserverSite EditSiteOne(const std::string& script, std::string* row = nullptr, int line = 0,
                         int* noteColour = nullptr) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  ScriptInput input(script);
  s.input = &input;
  EditLocality(s);
  // The 33 cells cover columns 35 to 67. The note begins in column 58, which is character 23 of
  // this text.
  if (row != nullptr) *row = TextOnRow(s.screen, line, 35, 33);
  if (noteColour != nullptr) *noteColour = CellColour(s.screen, line, 58);
  // Returned by value, because the session and its site list end with this function.
  return s.siteList.sites[1];
}

// Of the 22 digits typed the field takes 17, and the number they form is refused. The line then
// has to show the old 531, blanks, and the note from character 23 on; a digit left over from the
// entry would show up between them.
TEST(LocalityEditor, AFieldIsClearedExactlyAsWideAsItTakes) {
  std::string row;
  const ObserverSite site = EditSiteOne(
      "key Down\nkey Down\nkey Down\nkey Enter\ntext 1234567890123456789012\nkey Enter\n", &row,
      11);
  EXPECT_FLOAT_EQ(site.elevation, 531) << "17 digits are far beyond any elevation";
  EXPECT_EQ(row, "Elevation:   531       -500..9000");
}

TEST(LocalityEditor, KeepsItsOwnFieldWidthWhileTheZhrCalculatorIsOpen) {
  auto session = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  ProgramState& s = session.s();
  session.Run("click -250 -72\nclick 180 220\n");  // the Perseids, the calculator (5 characters)
  ASSERT_EQ(s.zhrCalcOpen, 1);
  // The entry has nine characters. Cut to the calculator's five it would be "-111." and still read
  // as a valid number, so only the stored value tells the two widths apart.
  session.Run(kOpenEditor + "key Down\nkey Enter\ntext -111.3600\nkey Enter\nkey Esc\n");
  EXPECT_FLOAT_EQ(s.site.longitude, -111.36f) << "the whole entry, not -111";
}

// The typed name has 24 characters and the field takes 20, which ends it on the blank after
// "Sierra". That blank stays part of the name.
TEST(LocalityEditor, ANameTakesTheWholeWidthOfThePanel) {
  std::string row;
  const ObserverSite site =
      EditSiteOne("key Enter\ntext Observatorio Sierra Alta\nkey Enter\n", &row, 8);
  EXPECT_EQ(site.name, "Observatorio Sierra ");
  EXPECT_EQ(row, "Locality:   Observatorio Sierra  ");
}

TEST(LocalityEditor, AValueOutsideItsRangeIsRefusedWithANote) {
  // The limits themselves are allowed: -90 and -500 are taken. -180.3 means 180 degrees 30 minutes
  // west and is just outside. 1e39 is too large for a float but still gets the range note, while
  // "nan" counts as no number. In 95.75 both the degrees and the minutes are wrong, and the note
  // about the minutes wins.
  const struct {
    int downs;  // from the Locality line
    const char* typed;
    const char* note;  // "" when the value is taken
  } cases[] = {
      {1, "361", "-180..360"},
      {1, "-180.3", "-180..360"},
      {1, "359.59", ""},
      {2, "95", "-90..90"},
      {2, "-90", ""},
      {3, "9001", "-500..9000"},
      {3, "-500", ""},
      {4, "1e16", "-14..14"},
      {4, "25", "-14..14"},
      {4, "5.5", ""},
      {4, "1e39", "-14..14"},
      {4, "nan", "no number"},
      {1, "12abc", "no number"},
      // D.MMSS: minutes and seconds 00..59, whatever degrees they would unpack to.
      {2, "37.75", "mm ss 0-59"},
      {1, "-2.3299", "mm ss 0-59"},
      {1, "-2.6", "mm ss 0-59"},
      {2, "45.5960", "mm ss 0-59"},
      {2, "95.75", "mm ss 0-59"},
      {2, "37.4500", ""},
      {1, "-2.3259", ""},
      {1, "359.5959", ""},
  };
  for (const auto& c : cases) {
    std::string script;
    for (int i = 0; i < c.downs; ++i) script += "key Down\n";
    script += "key Enter\ntext " + std::string(c.typed) + "\nkey Enter\n";
    std::string row;
    int noteColour = 0;
    // The Locality line is on row 8, so a field reached with n Downs is on row 8 + n.
    const ObserverSite site = EditSiteOne(script, &row, 8 + c.downs, &noteColour);
    // Both arrays follow the order of the lines on the panel, so downs - 1 is the index of the
    // edited field. The second one holds the values of fixture site 1.
    const float values[] = {site.longitude, site.latitude, site.elevation, site.timeZone};
    const float old[] = {17.1625f, 48.2222f, 531, 1};
    const float stored = values[c.downs - 1];
    if (*c.note == '\0') {
      EXPECT_FLOAT_EQ(stored, std::stof(c.typed)) << c.typed;
      // An accepted value leaves all ten cells of the note blank.
      EXPECT_EQ(row.substr(23), std::string(10, ' ')) << c.typed;
    } else {
      EXPECT_FLOAT_EQ(stored, old[c.downs - 1]) << c.typed << ": the old value stays";
      EXPECT_EQ(row.substr(23, std::string(c.note).size()), c.note) << c.typed;
      EXPECT_EQ(noteColour, 4) << c.typed << ": the note is red";
    }
  }
}

// Ways to leave a field without a new value: Esc after typing, Enter on an empty field, and Enter
// on blanks alone. The last script goes down five lines to the zone abbreviation, where an empty
// entry has to leave "CET" in place.
TEST(LocalityEditor, EscGivesAFieldUpAndAnEmptyEntryKeepsTheValue) {
  const struct {
    const char* script;
  } cases[] = {
      {"key Enter\ntext Elsewhere\nkey Esc\n"},        // the name field given up
      {"key Enter\nkey Esc\nkey Enter\nkey Enter\n"},  // Enter, Esc, Enter, then an empty Enter
      {"key Down\nkey Enter\nkey Enter\n"},            // an empty longitude
      {"key Down\nkey Enter\ntext    \nkey Enter\n"},  // only blanks
      {"key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\nkey Enter\n"},  // zone
  };
  for (const auto& c : cases) {
    const ObserverSite site = EditSiteOne(c.script);
    EXPECT_EQ(site.name, "Hill, north side") << c.script;
    EXPECT_FLOAT_EQ(site.longitude, 17.1625f) << c.script;
    EXPECT_EQ(site.zoneAbbreviation, "CET") << c.script;
  }
}

// The first Esc ends only the name field. If it closed the editor too, the keys after it would go
// unread and the longitude would stay 17.1625. The last Esc, pressed outside a field, closes the
// editor.
TEST(LocalityEditor, EscInAFieldKeepsTheEditorOpen) {
  auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
  ProgramState& s = session.s();
  ScriptInput input("key Enter\nkey Esc\nkey Down\nkey Enter\ntext 20\nkey Enter\nkey Esc\n");
  s.input = &input;
  EditLocality(s);
  EXPECT_FLOAT_EQ(s.site.longitude, 20) << "the Down after the field's Esc moved to Longitude";
  EXPECT_EQ(s.site.name, "Hill, north side");
}

// Each script changes the longitude, goes to Save and presses Enter once. What follows is not a
// second Enter: the input ends, another character comes, or Esc is pressed. The edit stays in
// memory, but the file must keep its bytes.
TEST(LocalityEditor, OnlyTheSecondEnterOnSaveWritesTheFile) {
  const char* scripts[] = {
      "key Down\nkey Enter\ntext 21.15\nkey Enter\nkey Up\nkey Up\nkey Enter\n",  // input ends
      "key Down\nkey Enter\ntext 21.15\nkey Enter\nkey Up\nkey Up\nkey Enter\ntext 1\n",
      "key Down\nkey Enter\ntext 21.15\nkey Enter\nkey Up\nkey Up\nkey Enter\nkey Esc\nkey Esc\n",
  };
  for (const char* script : scripts) {
    const std::string folder = CopyOfDataFolder(FixtureDataFolder());
    const std::string before = ReadFile(folder + "miesta.dat");
    {
      auto session = StartSession(folder, {2007, 8, 12});
      ProgramState& s = session.s();
      ScriptInput input(script);
      s.input = &input;
      EditLocality(s);
      EXPECT_FLOAT_EQ(s.siteList.sites[1].longitude, 21.15f) << script;
    }
    EXPECT_EQ(ReadFile(folder + "miesta.dat"), before) << script;
    std::filesystem::remove_all(folder);
  }
}

// The stored numbers are read as D.MMSS, with missing digits as zeros: -30.101 is -30.1010 and
// shows 30 10 10, and -35.15 shows 35 15 00. The sign has to appear for north as well as south.
TEST(LocalityEditor, LatitudeSignAndDigitsOnThePanel) {
  const struct {
    int site;
    const char* text;
  } cases[] = {{1, "= +48 22 22"}, {3, "= -30 10 10"}, {4, "= -35 15 00"}};
  for (const auto& c : cases) {
    auto session = StartSession(FixtureDataFolder(), {2007, 8, 12});
    ProgramState& s = session.s();
    s.siteList.currentSite = static_cast<float>(c.site);
    ScriptInput input("");
    s.input = &input;
    // With an empty script the editor takes over the chosen site and returns at once; the frame
    // drawn next shows that site's latitude.
    EditLocality(s);
    DrawPanelFrame(s);
    const std::string shown = TextAtPixel(s.screen, 24, 458, 11);
    EXPECT_EQ(shown.substr(0, 5), std::string(c.text).substr(0, 5)) << c.site;
    EXPECT_EQ(shown.substr(6, 2), std::string(c.text).substr(6, 2)) << c.site;
    EXPECT_EQ(shown.substr(9, 2), std::string(c.text).substr(9, 2)) << c.site;
  }
}

}  // namespace
}  // namespace skyrond
