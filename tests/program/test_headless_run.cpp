// The headless run: its picture shows the page as the script left it - a panel that waits for
// input included - and the end of the script saves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "png_read_back.h"
#include "program/run_program.h"
#include "test_paths.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct HeadlessRun {
  int code = -1;
  testing::ReadBack picture;
  bool siteListKept = false;

  // The colour index of the logical point (x, y).
  int Pixel(int x, int y) const {
    return picture.pixels[static_cast<std::size_t>((239 - y) * 640 + (x + 320))];
  }
  // The number of pixels of `colour` in the text cells (row, col) .. (row, col + n - 1).
  int InCells(int row, int col, int n, int colour) const {
    int count = 0;
    for (int py = 16 * (row - 1); py < 16 * row; ++py) {
      for (int px = 8 * (col - 1); px < 8 * (col - 1 + n); ++px) {
        count += picture.pixels[static_cast<std::size_t>(py * 640 + px)] == colour;
      }
    }
    return count;
  }
};

// Runs the program headless on a copy of the fixture data folder on 12 August 2007.
HeadlessRun RunScript(const std::string& script) {
  const std::string folder = testing::MakeTempFolder();
  const std::string data = folder + "skd/";
  fs::copy(testing::FixturePath("skd"), data);
  const std::string before = ReadFile(data + "miesta.dat");
  std::ofstream(folder + "script.txt") << script;
  RunOptions options;
  options.headless = true;
  options.scriptFile = folder + "script.txt";
  options.screenshotFile = folder + "page.png";
  options.start.dataFolder = data;
  options.start.date = std::array<int, 3>{2007, 8, 12};
  HeadlessRun run;
  run.code = RunProgram(options, "skyrond");
  run.picture = testing::ReadPng(options.screenshotFile);
  run.siteListKept = ReadFile(data + "miesta.dat") == before;
  fs::remove_all(folder);
  return run;
}

// Icon 13 opens the site editor; three Downs reach the Elevation line (row 11).
const std::string kEditElevation = "click 255 220\nkey Down\nkey Down\nkey Down\nkey Enter\n";

TEST(HeadlessRun, PicturesTheSiteEditorWithAHalfTypedField) {
  const HeadlessRun run = RunScript(kEditElevation + "text 812\n");
  EXPECT_EQ(run.code, 0);
  ASSERT_EQ(run.picture.pixels.size(), 640u * 480u);
  EXPECT_EQ(run.Pixel(150, 15), 0) << "the editor's panel, not the chart";
  EXPECT_GT(run.InCells(11, 47, 3, 7), 20) << "the typed digits in the field";
  EXPECT_EQ(run.InCells(11, 50, 1, 7), 0);
  EXPECT_TRUE(run.siteListKept);
}

TEST(HeadlessRun, PicturesTheSiteEditorAsTheClickOnItsIconLeavesIt) {
  const HeadlessRun run = RunScript("click 255 220\n");
  EXPECT_EQ(run.code, 0);
  ASSERT_EQ(run.picture.pixels.size(), 640u * 480u);
  EXPECT_GT(run.InCells(8, 35, 9, 4), 20) << "\"Locality:\", the highlighted line";
  for (int row = 9; row <= 14; ++row) EXPECT_GT(run.InCells(row, 35, 4, 1), 10) << "row " << row;
}

TEST(HeadlessRun, TheEndOfTheScriptSavesNothing) {
  const char* ends[] = {
      "text 812\nkey Enter\nkey Up\nkey Up\nkey Up\nkey Up\nkey Enter\n",  // Save waits
      "text 812\n",                                                        // a field open
      "text 812\nkey Enter\n",                                             // edited, not saved
  };
  for (const char* end : ends) {
    const HeadlessRun run = RunScript(kEditElevation + end);
    EXPECT_EQ(run.code, 0) << end;
    EXPECT_TRUE(run.siteListKept) << end;
    EXPECT_EQ(run.Pixel(150, 15), 0) << end << ": the editor is still in the picture";
  }
}

TEST(HeadlessRun, ARunThatEndsBeforeItsScriptIsPicturedAsItEnds) {
  const HeadlessRun run = RunScript("key Alt-X\nclick 255 220\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.Pixel(150, 15), 0) << "the editor was never opened";
}

}  // namespace
}  // namespace skyrond
