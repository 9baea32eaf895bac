// skyrond sheet, run as a separate process: the file it writes is the one toolbar icon 12 writes
// for the same night and shower, the PNG holds the same picture, and a shower that is not active,
// bad arguments and data errors end with their exit codes and messages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program/batch_session.h"
#include "test_paths.h"
#include "ui/click_dispatch.h"

namespace skyrond {
namespace {

struct RunResult {
  int code = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs "skyrond sheet ARGS" in `folder`, so that the default picture folder lies there.
RunResult RunSheet(const std::string& folder, const std::string& args) {
  const std::string command = "cd '" + folder + "' && env -u DISPLAY '" +
                              std::string(SKYROND_BINARY) + "' sheet " + args +
                              " > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(folder + "out.txt"),
          ReadFile(folder + "err.txt")};
}

const std::string kPerseidNight = "--date 2007-08-12 --time 23:00 --site 0 --catalogue 2007";

TEST(SheetCommand, WritesTheFileThatIconTwelveWrites) {
  const std::string folder = testing::MakeTempFolder();
  const RunResult r =
      RunSheet(folder, kPerseidNight + " --shower PER --data " + testing::DataFolder());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "pictures/PER08127.bmp\n");
  const std::string byCommand = ReadFile(folder + "pictures/PER08127.bmp");
  ASSERT_EQ(byCommand.size(), 1078u + 2000u * 1500u);

  StartOptions options{testing::DataFolder(), std::array<int, 3>{2007, 8, 12}, 2,
                       folder + "screen/"};
  options.time = std::array<int, 2>{23, 0};
  options.site = 0;
  BatchSession session(options);
  ProgramState& s = session.State();
  int entry = 0;
  for (int e = 1; e <= static_cast<int>(s.activeShowers.activeCount); ++e) {
    if (s.catalogue.slots[s.activeShowers.entries[e]].code == "PER") entry = e;
  }
  ASSERT_GT(entry, 0);
  s.listLine = static_cast<float>(entry);
  s.selectedShower = static_cast<float>(entry);
  s.mouseX = 230;  // toolbar icon 12
  s.mouseY = 220;
  LeftClick(s);
  EXPECT_EQ(ReadFile(folder + "screen/PER08127.bmp"), byCommand);
  std::filesystem::remove_all(folder);
}

// Without --shower the first shower of the list is picked (SDA on this night).
TEST(SheetCommand, PngHoldsTheSamePicture) {
  const std::string folder = testing::MakeTempFolder();
  const RunResult r =
      RunSheet(folder, kPerseidNight + " --png --pictures out --data " + testing::DataFolder());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "out/SDA08127.bmp\nout/SDA08127.png\n");
  // ImageMagick compares the two pictures pixel by pixel: no pixel differs.
  const std::string compare = "compare -metric AE '" + folder + "out/SDA08127.bmp' '" + folder +
                              "out/SDA08127.png' null: 2> '" + folder + "ae.txt'";
  if (std::system("command -v compare >/dev/null 2>&1") != 0) GTEST_SKIP() << "no compare";
  EXPECT_EQ(std::system(compare.c_str()), 0);
  EXPECT_EQ(ReadFile(folder + "ae.txt"), "0");
  std::filesystem::remove_all(folder);
}

struct FailedSheet {
  std::string args;
  int code;
  const char* message;
};

TEST(SheetCommand, RefusalsNameTheirCause) {
  const std::string data = " --data " + testing::DataFolder();
  const std::string folder = testing::MakeTempFolder();
  std::ofstream(folder + "a-file") << "x";
  const FailedSheet cases[] = {
      {kPerseidNight + " --shower GEM" + data, 2,
       "the shower GEM is not active at that time; active: SDA, CAP, PER, KCG"},
      {"--date 2007-08-12 --bogus" + data, 2, "unknown argument '--bogus'"},
      {kPerseidNight + " --pictures a-file" + data, 2, "--pictures: 'a-file' is not a folder"},
      {kPerseidNight + " --data " + folder + "none", 1, "none/"},
  };
  for (const FailedSheet& c : cases) {
    const RunResult r = RunSheet(folder, c.args);
    EXPECT_EQ(r.code, c.code) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "") << c.args;
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "pictures"));
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace skyrond
