// Bad reference files, as a hostile user would make them, given to the program and to the
// report: every one ends the run at once with exit code 1 and an error that names the file, the
// record, line or item, and the field; none hangs, crashes or passes as good data.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "data/scratch_files.h"
#include "run_skyrond.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using testing::DataFolder;
using testing::ReadBytes;
using testing::RunResult;
using testing::RunSkyrond;
using testing::WriteBytes;

// The committed data folder as links, except the file `name`, which make(path) creates.
std::string FolderWith(const std::string& name,
                       const std::function<void(const std::string&)>& make) {
  const std::string folder = testing::MakeTempFolder();
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
    const std::string file = entry.path().filename().string();
    // The file to be spoiled gets no link: writing through one would change the committed file
    // itself.
    if (file != name) std::filesystem::create_symlink(entry.path(), folder + file);
  }
  // Runs last, on a path where nothing exists yet. It may leave a FIFO, a link to a device or
  // nothing at all there, so don't assume a regular file afterwards.
  make(folder + name);
  return folder;
}

// The committed file with the first `from` replaced by `to`.
std::function<void(const std::string&)> Replaced(const std::string& name, const std::string& from,
                                                 const std::string& to) {
  // Captures copies, because the closures are stored in the table of cases and run long after the
  // arguments of this call are gone.
  return [=](const std::string& path) {
    std::string text = ReadBytes(DataFolder() + name);
    // The first match is the one replaced, so `from` has to be long enough to hit the intended
    // place first. The planet file's "\n1.000003529\n" takes in both line ends to match a whole
    // line.
    const std::size_t at = text.find(from);
    // A failed ASSERT leaves just this closure. The file is then not written and the program still
    // runs on the folder without it, but the test is already marked as failed.
    ASSERT_NE(at, std::string::npos) << from << " is not in " << name;
    // The new text may have another length, which suits the comma-separated lists. In the shower
    // rows the replacements keep the length ("Feb 21" to "Feb 30"), so that the later columns stay
    // in place and the intended field is the one refused.
    WriteBytes(path, text.replace(at, from.size(), to));
  };
}

// The committed file with `bytes` written over it at `offset`.
std::function<void(const std::string&)> Patched(const std::string& name, std::size_t offset,
                                                std::string bytes) {
  return [=](const std::string& path) {
    std::string data = ReadBytes(DataFolder() + name);
    // Overwrites as many bytes as it puts in, so the file keeps its length and the other records
    // stay intact. For the case of 4.2e6 the offset is 4 * 12 + 8 = 56: record 5 starts at byte 48
    // and its third number takes bytes 56 to 59. An offset beyond the end of the file throws
    // std::out_of_range.
    data.replace(offset, bytes.size(), bytes);
    WriteBytes(path, data);
  };
}

std::string Single(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  std::string bytes(4, '\0');
  for (int k = 0; k < 4; ++k) bytes[k] = static_cast<char>(bits >> (8 * k));
  return bytes;
}

// Two bytes, low one first, for signed and unsigned values alike: 65535 and -1 both give FF FF,
// and the field that is read decides which of the two it means.
std::string Int16(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// Replaces the whole file, whatever the committed one holds. Bytes with a NUL in them must come as
// a std::string with its length given, as in the case of the star counts; a plain literal would
// end at the first NUL.
std::function<void(const std::string&)> Written(const std::string& bytes) {
  return [=](const std::string& path) { WriteBytes(path, bytes); };
}

std::function<void(const std::string&)> RandomBytes(std::size_t size, unsigned seed) {
  return [=](const std::string& path) {
    // Seeded anew in each call, so a given seed makes the same file on each run and a failure can
    // be repeated. The table asks for 9672 bytes, which is 806 whole records of 12: no cut-off
    // record is left at the end, and it is the values that must be refused. Which record fails
    // first depends on the bytes, so that case expects no record number.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    WriteBytes(path, bytes);
  };
}

// Both commands end with "--data " so that the folder can be appended directly. They name the 2007
// catalogue because the shower cases spoil cat2007.tab; with another list chosen, the bad file
// would not be the one read.
constexpr const char* kProgram = "--headless --date 2007-08-12 --catalogue 2007 --data ";
// Used for the files the report reads: sites, planets and showers. A spoiled image or star file
// needs the headless program instead, since the report runs without those files.
constexpr const char* kReport = "report --date 2007-08-12 --catalogue 2007 --data ";

// One row of the table: which file is spoiled, how, which command reads it, and how the error must
// go on after the path. A new case needs a command that really reads the file, or the run would
// succeed.
struct BadFile {
  // Labels the case in the failure messages and in GoogleTest's own output.
  const char* what;
  const char* name;
  // Gets the full path at which to create the file. It returns nothing, which is what lets the
  // closures use the ASSERT macros.
  std::function<void(const std::string&)> make;
  const char* command;  // the data folder follows
  const char* message;  // after the file's path
};

// hranice.dat records of 12 bytes: first, last, fixed; odd records up to 725 are parallels.
// katalog.dat records of 52 bytes: ra, dec, magnitude. pism.dat records of 20 bytes. Memory
// images: a 7-byte header, then the image table's width and height.
const BadFile kBadFiles[] = {
    {"a boundary value of 4.2e6", "hranice.dat", Patched("hranice.dat", 4 * 12 + 8, Single(4.2e6f)),
     kProgram, ": record 5: the fixed declination is 4200000, not within -1.570796..1.570796"},
    {"an infinite boundary value", "hranice.dat",
     Patched("hranice.dat", 5 * 12 + 4, Single(INFINITY)), kProgram,
     ": record 6: the last declination is Inf, not within"},
    {"random boundary bytes", "hranice.dat", RandomBytes(9672, 16), kProgram, ": record "},
    {"a planet file of words", "planet.dat", Written("abc,def\r\nghi\r\n"), kReport,
     ": item 1: \"abc\" is not a number"},
    {"the Earth's semi-major axis 0", "planet.dat",
     Replaced("planet.dat", "\n1.000003529\n", "\n0\n"), kReport,
     ": item 19: the semi-major axis (AU) of the Earth record is 0, not within .1..100"},
    {"the Earth 0.5 AU from the Sun", "planet.dat",
     Replaced("planet.dat", "\n1.000003529\n", "\n.5\n"), kReport,
     ": the series puts the Earth .49"},
    {"latitude 95", "miesta.dat", Replaced("miesta.dat", "37.1325", "95"), kReport,
     ": item 5 of 31: the latitude of site 0 is 95 (D.MMSS, 95 degrees), not within -90..90 "
     "degrees"},
    {"latitude 37.75 (75 minutes)", "miesta.dat", Replaced("miesta.dat", "37.1325", "37.75"),
     kReport,
     ": item 5 of 31: the latitude of site 0 is 37.75, whose minutes or seconds (D.MMSS) are not "
     "00..59"},
    {"time zone 1e30", "miesta.dat", Replaced("miesta.dat", "37.1325,1,", "37.1325,1e30,"), kReport,
     ": item 6 of 31: the time zone of site 0 is 1E+30, not within -14..14"},
    {"elevation inf", "miesta.dat", Replaced("miesta.dat", "2168", "inf"), kReport,
     ": item 3 of 31: \"inf\" is not a number"},
    {"current site 2.6", "miesta.dat", Replaced("miesta.dat", "0\r\n", "2.6\r\n"), kReport,
     ": item 1 of 31: the current site is 2.6, not one of 0..4"},
    {"Feb 30", "cat2007.tab", Replaced("cat2007.tab", "Jan 28-Feb 21", "Jan 28-Feb 30"), kReport,
     ": line 3: columns 36-37 (the day of the end of activity): 30 is not a day of Feb (1..29)"},
    {"Feb 99", "cat2007.tab", Replaced("cat2007.tab", "Jan 28-Feb 21", "Jan 28-Feb 99"), kReport,
     ": line 3: columns 36-37 (the day of the end of activity): 99 is not a day of Feb"},
    {"day xx", "cat2007.tab", Replaced("cat2007.tab", "Jan 28-Feb 21", "Jan xx-Feb 21"), kReport,
     ": line 3: columns 29-30 (the day of the start of activity): \"xx\" is not a number"},
    {"day -5", "cat2007.tab", Replaced("cat2007.tab", "Jan 28-Feb 21", "Jan -5-Feb 21"), kReport,
     ": line 3: columns 29-30 (the day of the start of activity): -5 is not a day of Jan (1..31)"},
    {"a radiant of 999 degrees", "cat2007.tab",
     Replaced("cat2007.tab", "ACE  7 Jan 23  192 -55", "ACE  7 Jan 23  999 -55"), kReport,
     ": line 39: columns 16-18 (the right ascension of position 1): 999 is not within 0..720"},
    {"a radiant of 9e9 degrees", "cat2007.tab",
     Replaced("cat2007.tab", "ACE  7 Jan 23  192 -55", "ACE  7 Jan 23  9e9 -55"), kReport,
     ": line 39: columns 16-18 (the right ascension of position 1): 9e9 is not within 0..720"},
    {"a radiant at maximum of 999 degrees", "cat2007.tab",
     Replaced("cat2007.tab", "230 +49 41 2.1 120", "999 +49 41 2.1 120"), kReport,
     ": line 2: columns 53-55 (the right ascension of the radiant at the maximum): 999 is not "
     "within 0..360"},
    {"a radiant at maximum at declination +95", "cat2007.tab",
     Replaced("cat2007.tab", "230 +49 41 2.1 120", "230 +95 41 2.1 120"), kReport,
     ": line 2: columns 57-59 (the declination of the radiant at the maximum): +95 is not within "
     "-90..90"},
    {"a velocity of 99 km/s", "cat2007.tab",
     Replaced("cat2007.tab", "230 +49 41 2.1 120", "230 +49 99 2.1 120"), kReport,
     ": line 2: columns 61-62 (the velocity v in km/s): 99 is not within 10..75"},
    {"r abc", "cat2007.tab", Replaced("cat2007.tab", "230 +49 41 2.1 120", "230 +49 41 abc 120"),
     kReport, ": line 2: columns 64-66 (the population index r): \"abc\" is not a number"},
    {"r 1000", "cat2007.tab", Replaced("cat2007.tab", "230 +49 41 2.1 120", "230 +49 41 1e3 120"),
     kReport, ": line 2: columns 64-66 (the population index r): 1e3 is not within 1..5"},
    {"a ZHR of -10", "cat2007.tab",
     Replaced("cat2007.tab", "230 +49 41 2.1 120", "230 +49 41 2.1 -10"), kReport,
     ": line 2: columns 68-70 (the ZHR): -10 is not within 0..1000"},
    {"a ZHR of many", "cat2007.tab",
     Replaced("cat2007.tab", "230 +49 41 2.1 120", "230 +49 41 2.1 lot"), kReport,
     ": line 2: columns 68-70 (the ZHR): \"lot\" is not a number, \">\" and a number, \"var\" or "
     "blank"},
    {"a ZHR of >-1", "cat2007.tab", Replaced("cat2007.tab", "+22 71 2.5 >15", "+22 71 2.5 >-1"),
     kReport, ": line 25: columns 68-70 (the ZHR): >-1 is not within 0..1000"},
    {"a stream radiant at declination -92", "catday.tab",
     Replaced("catday.tab", "152   0", "152 -92"), kReport,
     ": line 5: columns 56-58 (the declination of the radiant): -92 is not within -90..90"},
    {"a star of magnitude 1e30", "katalog.dat", Patched("katalog.dat", 8, Single(1e30f)), kProgram,
     ": record 1: the magnitude is 1E+30, not within -2..25"},
    {"a star at right ascension NaN", "katalog.dat", Patched("katalog.dat", 52, Single(NAN)),
     kProgram, ": record 2: the right ascension is NaN, not within 0..6.283185"},
    {"a glyph string with Q", "pism.dat", Patched("pism.dat", 44 * 20, "Q6bdf4ndu5"), kProgram,
     ": record 45 (the glyph of character code 65): glyph string \"Q6bdf4ndu5"},
    {"15 daytime streams", "catday.tab", Replaced("catday.tab", "4 Stream", "15 Stream"), kReport,
     ": line 1: the number of streams is not a whole number from 0 to 13"},
    {"41 main showers", "cat2007.tab", Replaced("cat2007.tab", "32 Shower", "41 Shower"), kReport,
     ": line 1: the number of showers is not a whole number from 0 to 40"},
    {"icons of 0 x 0 pixels", "ikn.obr", Patched("ikn.obr", 7, Int16(0) + Int16(0)), kProgram,
     ": the image is 0 x 0 pixels; it must be 339..384 wide and 1..23 high"},
    {"glyph cells of 0 rows", "mtgra.dat", Patched("mtgra.dat", 9, Int16(0)), kProgram,
     ": the image is 192 x 0 pixels; it must be 168..638 wide and 13 high"},
    {"glyph cells 65535 wide", "mtgra.dat", Patched("mtgra.dat", 7, Int16(65535)), kProgram,
     ": the image table of 65535 x 13 pixels needs"},
    {"star counts of length 0", "ntri.dat", Written(std::string("\xFD\0\0\0\0\0\0", 7)), kProgram,
     ": the memory image holds no star counts"},
    {"a Milky Way outline of 0 pieces", "mw1.dat", Patched("mw1.dat", 0, Int16(0)), kProgram,
     ": record 1: the count is 0, not one of 1..32767"},
    {"Milky Way seeds counted -1", "mw3.dat", Patched("mw3.dat", 0, Int16(-1)), kProgram,
     ": record 1: the count is -1, not one of 1..32767"},
    {"a help text of two lines", "ttt.txt", Written("One\r\nTwo\r\n"), kProgram,
     ": item 3 of 12: the file ends early"},
    {"no help text", "ttt.txt", [](const std::string&) {}, kProgram, ": the file is missing"},
    {"a FIFO as the site list", "miesta.dat",
     [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, kReport,
     ": the file is a FIFO, not a regular file"},
    {"/dev/zero as the planet file", "planet.dat",
     [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }, kReport,
     ": the file is a device, not a regular file"},
    {"a star file of 65 MB", "katalog.dat",
     [](const std::string& path) {
       // truncate() changes the length of an existing file but doesn't create one, hence the empty
       // file first.
       WriteBytes(path, "");
       // 65 << 20 is 68157440 bytes, one MiB above the limit of 67108864 (64 << 20). Extending a
       // file this way writes no data, so the case stays quick and takes little disk space where
       // the file system supports sparse files.
       ASSERT_EQ(::truncate(path.c_str(), 65 << 20), 0);
     },
     kProgram, ": the file holds 68157440 bytes, more than the 67108864 a file may hold"},
};

// GoogleTest finds this by its name and the argument's type. Without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* out) {
  *out << c.what;
}

class BadDataFile : public ::testing::TestWithParam<BadFile> {};

// Goes from a table row to a folder with one spoiled file, runs the program on it as a separate
// process and checks exit code, error text and output. The checks are EXPECTs, so one run shows
// everything that is off.
TEST_P(BadDataFile, EndsTheRunWithCode1NamingTheFileAndField) {
  const BadFile& c = GetParam();
  const std::string folder = FolderWith(c.name, c.make);
  const RunResult result = RunSkyrond(c.command + folder);
  EXPECT_EQ(result.code, 1) << c.what << "\n" << result.err;
  // The path and the message are searched as one string: the position and the field have to follow
  // the file's path directly. What comes before or after is left open, so a row may give just the
  // start of a long message.
  EXPECT_NE(result.err.find(folder + c.name + c.message), std::string::npos) << c.what << "\n"
                                                                             << result.err;
  // Nothing may reach standard output before the error, so a caller can't take half a report for a
  // whole one.
  EXPECT_EQ(result.out, "") << c.what;
}

// The prefix makes this suite Files/BadDataFile, so the plain test with the suite name BadDataFile
// below is registered apart from it.
INSTANTIATE_TEST_SUITE_P(Files, BadDataFile, ::testing::ValuesIn(kBadFiles));

// A UTF-8 byte-order mark before the catalogue, the site list and the planet file is skipped:
// the report is the same as without it.
TEST(BadDataFile, AByteOrderMarkChangesNothing) {
  // The run on the committed files is the yardstick for the three marked ones. If it fails there
  // is nothing to compare with, hence the ASSERT.
  const RunResult plain = RunSkyrond(kReport + DataFolder());
  ASSERT_EQ(plain.code, 0) << plain.err;
  for (const char* name : {"cat2007.tab", "miesta.dat", "planet.dat"}) {
    // Capturing by reference is enough here, since FolderWith calls the closure before it returns.
    const std::string folder = FolderWith(name, [&](const std::string& path) {
      WriteBytes(path, "\xEF\xBB\xBF" + ReadBytes(DataFolder() + name));
    });
    const RunResult marked = RunSkyrond(kReport + folder);
    EXPECT_EQ(marked.code, 0) << name << "\n" << marked.err;
    // Compares the whole report, which works because the two runs differ in nothing but the data
    // folder; a report that printed that folder's path would fail here.
    EXPECT_EQ(marked.out, plain.out) << name;
  }
}

// Each command reads only the files it needs: with every other file of the data folder gone it
// still runs, and without one it needs it ends with code 1 naming it. The window's images, the
// help text, the stroke font, the stars and the chart files are the screen's and the sheet's.
TEST(DataFolder, EachCommandReadsOnlyTheFilesItNeeds) {
  const std::string night = "--date 2007-08-12 --time 23:00 --site 0 --catalogue 2007 ";
  const struct {
    const char* what;
    std::string args;
    // The list has to be exact in both directions. A file left out makes the first run fail, and a
    // file too many makes the run without it succeed where code 1 is expected.
    std::vector<std::string> needs;
  } commands[] = {
      {"report", "report " + night, {"miesta.dat", "planet.dat", "cat2007.tab", "catday.tab"}},
      {"zhr",
       "zhr " + night + "--shower PER --duration 60 --lm 6 --meteors 10",
       {"miesta.dat", "planet.dat", "cat2007.tab", "catday.tab", "ntri.dat"}},
      {"showers", "showers --catalogue 2007", {"cat2007.tab", "catday.tab"}},
      {"sheet",
       "sheet " + night + "--shower PER --pictures " + testing::MakeTempFolder(),
       {"miesta.dat", "planet.dat", "cat2007.tab", "catday.tab", "pism.dat", "hranice.dat",
        "suhv.dat", "katalog.dat", "ki.dat", "const.txt", "mw1.dat", "mw3.dat", "hlavsk.dat"}},
  };
  for (const auto& c : commands) {
    // Starts empty for each command and gets links to the listed files alone, so reading another
    // file of the data folder shows up as a failed first run. One run more than there are files is
    // made per command: 14 for the sheet with its 13.
    const std::string folder = testing::MakeTempFolder();
    for (const std::string& file : c.needs) {
      std::filesystem::create_symlink(DataFolder() + file, folder + file);
    }
    const RunResult alone = RunSkyrond(c.args + " --data " + folder);
    EXPECT_EQ(alone.code, 0) << c.what << "\n" << alone.err;
    for (const std::string& file : c.needs) {
      // Removes the link, not the committed file it points to.
      std::filesystem::remove(folder + file);
      const RunResult without = RunSkyrond(c.args + " --data " + folder);
      EXPECT_EQ(without.code, 1) << c.what << " without " << file;
      EXPECT_NE(without.err.find(folder + file), std::string::npos)
          << c.what << " without " << file << "\n"
          << without.err;
      // Puts the link back so that the next round lacks exactly one file. Otherwise the error
      // could name the file removed earlier and the check of the path would fail.
      std::filesystem::create_symlink(DataFolder() + file, folder + file);
    }
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace skyrond
