// The program's command line, run as a separate process: exit codes and messages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "run_skyrond.h"
#include "test_paths.h"

namespace skyrond {
namespace {

using testing::ReadFile;
using testing::RunResult;
using testing::RunSkyrond;

// A command line as it would be typed after the program's name, and a piece of the error it must
// give.
struct BadArguments {
  const char* args;
  const char* message;
};

class UnusableCommandLine : public ::testing::TestWithParam<BadArguments> {};

// Code 2 stands for a command line that can't be used, as against code 1 for data or a script that
// can't be read. The message is looked for anywhere in the error text, so a row may leave out the
// program's name before it.
TEST_P(UnusableCommandLine, SaysWhyAndExitsWithCode2) {
  RunResult result = RunSkyrond(GetParam().args);
  EXPECT_EQ(result.code, 2);
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
  EXPECT_EQ(result.out, "");
}

// The rows cover both spellings, "--date X" and "--date=X", and the edges of the supported dates:
// 1899-12-31 is the day before the first, 2101-01-01 the day after the last. A real day outside
// the range, such as 1582-10-15, gets another message than a day that doesn't exist, such as
// 2023-02-29.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UnusableCommandLine,
    ::testing::Values(
        BadArguments{"--bogus", "skyrond: unknown argument '--bogus'"},
        BadArguments{"--headless extra", "unknown argument 'extra'"},
        BadArguments{"--date 2023-02-29", "--date: 2023-02-29 is not a day of the calendar"},
        BadArguments{"--date 2024-13-01", "--date: 2024-13-01 is not a day of the calendar"},
        BadArguments{"--date 0000-01-01", "--date: 0000-01-01 is not a day of the calendar"},
        BadArguments{"--date 2024-2-01",
                     "--date: '2024-2-01' is not a date of the form YYYY-MM-DD"},
        BadArguments{"--date=tomorrow", "'tomorrow' is not a date of the form YYYY-MM-DD"},
        BadArguments{"--data", "--data needs a value"},
        BadArguments{"--time 24:00", "--time: '24:00' is not a time of day HH:MM"},
        BadArguments{"--headless --site 5", "--site: '5' is not a site number 0..4"},
        BadArguments{"zhr --shower PER", "skyrond zhr: give either --duration or --end"},
        BadArguments{"--headless --script", "--script needs a value"},
        BadArguments{"--data a --data b", "--data is given twice"},
        BadArguments{"--script s.txt", "--script is for headless runs: add --headless"},
        BadArguments{"--screenshot s.png", "--screenshot is for headless runs: add --headless"},
        BadArguments{"--headless --script .", "--script: '.' is a folder, not a file"},
        BadArguments{"--headless --screenshot=/", "--screenshot: '/' is a folder, not a file"},
        BadArguments{"--date 1899-12-31",
                     "--date: 1899-12-31 is outside the supported dates 1900-01-01 to 2100-12-31"},
        BadArguments{"--date=2101-01-01", "2101-01-01 is outside the supported dates"},
        BadArguments{"report --date 9999-01-01",
                     "skyrond report: --date: 9999-01-01 is outside the supported dates "
                     "1900-01-01 to 2100-12-31"},
        BadArguments{"report --date=1582-10-15", "1582-10-15 is outside the supported dates"},
        BadArguments{"report --date 0001-08-12", "0001-08-12 is outside the supported dates"}));

TEST(CommandLine, HelpShowsTheUsage) {
  // Help has to work after another option too, and its short form as well.
  for (const char* args : {"--help", "--date 2024-02-29 --help", "-h"}) {
    RunResult result = RunSkyrond(args);
    EXPECT_EQ(result.code, 0) << args;
    // rfind with position 0 can match nowhere but at the start, so this asks whether the output
    // begins with the text.
    EXPECT_EQ(result.out.rfind("usage: skyrond [--data DIR]", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("\nCommands "), std::string::npos) << result.out;
  }
}

TEST(CommandLine, VersionNamesTheProgramTheDataFolderAndTheSiteListInUse) {
  // The program prints absolute paths, so the expected folder is made absolute before the texts
  // are compared whole.
  const std::string data = std::filesystem::absolute(testing::DataFolder()).string();
  RunResult result = RunSkyrond("--version --data " + testing::DataFolder());
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.out,
            "skyrond 1.0\ndata folder: " + data + "\nsite list: " + data + "miesta.dat\n");

  // This folder exists but holds no data, and it must still be shown as not found. The missing
  // files are no error for --version, which ends with code 0, and --sites replaces the default
  // list in the data folder.
  const std::string empty = testing::MakeTempFolder();
  result = RunSkyrond("--version --data " + empty + " --sites " + empty + "mine.dat");
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.out, "skyrond 1.0\ndata folder: " + empty + " (not found)\nsite list: " + empty +
                            "mine.dat (not found)\n");

  // Without --data: the tests run in the source folder, whose skd/ comes first.
  result = RunSkyrond("--version");
  EXPECT_EQ(result.out,
            "skyrond 1.0\ndata folder: " + data + "\nsite list: " + data + "miesta.dat\n");
}

TEST(CommandLine, TheZhrCommandWordRunsTheCalculator) {
  // Help after a command word shows that command's usage, not the general one.
  RunResult result = RunSkyrond("zhr --help");
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.out.rfind("usage: skyrond zhr", 0), 0u) << result.out;
  result = RunSkyrond("zhr --data " + testing::DataFolder() +
                      " --date 2007-08-12 --time 23:00 --shower PER --duration 60 --lm 6.5"
                      " --meteors 20 --json");
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(result.out.rfind("{\"shower\":\"PER\",", 0), 0u) << result.out;
}

TEST(CommandLine, AnUnreadableScriptIsADataError) {
  std::string folder = testing::MakeTempFolder();
  // The folder is new, so none.txt can't exist in it.
  RunResult result = RunSkyrond("--headless --script " + folder + "none.txt");
  EXPECT_EQ(result.code, 1);
  EXPECT_NE(result.err.find(folder + "none.txt: the file is missing"), std::string::npos)
      << result.err;

  // The stream is a temporary that closes at the end of the statement, so the whole script is on
  // disk before the program starts.
  std::ofstream(folder + "bad.txt") << "key Up\nclick here\n";
  result = RunSkyrond("--headless --script " + folder + "bad.txt");
  EXPECT_EQ(result.code, 1);
  EXPECT_NE(result.err.find(folder + "bad.txt: line 2: click:"), std::string::npos) << result.err;
}

TEST(CommandLine, AStartUpErrorStillLeavesTheScreenshot) {
  std::string folder = testing::MakeTempFolder();
  // The folder "empty" is not created, so loading the data fails at once. The page must be written
  // all the same, which the next checks show.
  RunResult result =
      RunSkyrond("--headless --data " + folder + "empty --screenshot " + folder + "page.png");
  EXPECT_EQ(result.code, 1);
  EXPECT_NE(result.err.find(folder + "empty/"), std::string::npos) << result.err;
  // These eight bytes are the signature that opens a PNG file. The picture's contents are not
  // looked at.
  EXPECT_EQ(ReadFile(folder + "page.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST(CommandLine, AHeadlessRunFollowsTheScriptAndWritesThePage) {
  std::string folder = testing::MakeTempFolder();
  // The script holds three kinds of steps, among them a move with a negative coordinate. Code 0
  // shows that they were accepted; where the pointer ended up is not checked.
  std::ofstream(folder + "steps.txt") << "move 100 -100\nkey Up\nwait 2\n";
  RunResult result =
      RunSkyrond("--headless --data " + testing::DataFolder() + " --date 2024-08-12 --script " +
                 folder + "steps.txt" + " --screenshot " + folder + "page.png");
  EXPECT_EQ(result.code, 0) << result.err;
  EXPECT_EQ(ReadFile(folder + "page.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
}

}  // namespace
}  // namespace skyrond
