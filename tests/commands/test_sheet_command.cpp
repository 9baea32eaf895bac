// skyrond sheet, run as a separate process: the files it writes are the ones toolbar icon 12
// writes for the same night and shower, the PNG and the PDF hold the same picture, and a shower
// that is not active, bad arguments and data errors end with their exit codes and messages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program/batch_session.h"
#include "run_skyrond.h"
#include "sheet_raster.h"
#include "test_paths.h"
#include "ui/click_dispatch.h"

namespace skyrond {
namespace {

using testing::ReadFile;
using testing::RunResult;

// Runs "skyrond sheet ARGS" in `folder`, so that the default picture folder lies there.
RunResult RunSheet(const std::string& folder, const std::string& args) {
  return testing::RunSkyrondIn(folder, "sheet " + args);
}

const std::string kPerseidNight = "--date 2007-08-12 --time 23:00 --site 0 --catalogue 2007";

TEST(SheetCommand, WritesTheFilesThatIconTwelveWrites) {
  const std::string folder = testing::MakeTempFolder();
  const RunResult r =
      RunSheet(folder, kPerseidNight + " --shower PER --pdf --data " + testing::DataFolder());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "pictures/PER08127.bmp\npictures/PER08127.pdf\n");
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
  EXPECT_EQ(ReadFile(folder + "screen/PER08127.pdf"), ReadFile(folder + "pictures/PER08127.pdf"));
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

// The PDF is one A4 landscape page that holds the picture at 200 dpi: rasterised at 200 dpi by
// poppler, the page gives back every pixel of the BMP, centred with its offset rounded to whole
// pixels ((2339 - 2000) / 2 and (1654 - 1500) / 2), and white around it.
TEST(SheetCommand, PdfIsOneA4PageHoldingThePictureAtTwoHundredDpi) {
  const std::string folder = testing::MakeTempFolder();
  const RunResult r = RunSheet(
      folder, kPerseidNight + " --shower PER --pdf --pictures out --data " + testing::DataFolder());
  ASSERT_EQ(r.code, 0) << r.err;
  const RunResult info = testing::RunShellIn(folder, "pdfinfo out/PER08127.pdf");
  ASSERT_EQ(info.code, 0) << info.err;
  for (const char* line : {"Pages:           1\n", "Page size:       841.89 x 595.28 pts (A4)\n",
                           "Creator:         Skyrond\n",
                           "Title:           Observation sheet: Perseids (PER), night of "
                           "2007-08-12\n"}) {
    EXPECT_NE(info.out.find(line), std::string::npos) << line << info.out;
  }
  const testing::Raster page = testing::PdfRaster(folder + "out/PER08127.pdf");
  ASSERT_EQ(page.width, 2339);
  ASSERT_EQ(page.height, 1654);
  const testing::Raster bmp = testing::BmpRaster(ReadFile(folder + "out/PER08127.bmp"));
  EXPECT_EQ(testing::PixelsDiffering(page, bmp, 169, 77), 0);
  EXPECT_EQ(testing::InkOutside(page, bmp, 169, 77), 0);
  // Drawn without smoothing: the image says so, and a viewer that smooths cannot.
  const RunResult images = testing::RunShellIn(folder, "pdfimages -list out/PER08127.pdf");
  EXPECT_NE(images.out.find("2000  1500  index   1   8  image  no"), std::string::npos)
      << images.out;
  EXPECT_NE(ReadFile(folder + "out/PER08127.pdf").find("/Interpolate false"), std::string::npos);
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
