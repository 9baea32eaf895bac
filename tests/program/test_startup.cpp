// Start-up on the committed data folder: the toolbar, its buttons and the screen frame as the
// start-up draws them, the pointer image, and the start values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/data_error.h"
#include "platform/script_input.h"
#include "program/startup.h"
#include "stopped_writer.h"
#include "test_paths.h"

namespace skyrond {
namespace {

// Each test gets its own program, started on 12 August 2007 with an empty script as its input, and
// then reads the finished state without driving it further.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = std::make_unique<ProgramState>();
    // StartProgram takes only the state and the options, so the input has to be attached to the
    // state before the call.
    state_->input = &input_;
    // No time and no site are given here, so the clock test sees the default hour.
    StartOptions options{testing::DataFolder(), std::array<int, 3>{2007, 8, 12}};
    StartProgram(*state_, options);
  }

  // Logical coordinates: x runs from -320 to 319, and y from -240 at the bottom to 239 at the top.
  int Pixel(int x, int y) const { return state_->screen.GetPixel(x, y); }

  // Declared before state_, which holds a pointer to it: members are destroyed in reverse order,
  // so the input outlives the state.
  ScriptInput input_{""};
  std::unique_ptr<ProgramState> state_;
};

// One probe: a logical point and the colour index expected there; `what` only labels a failure.
struct PixelCase {
  const char* what;
  int x, y, colour;
};

// The probes pair a point on each shape with one just off it, so a shape that is filled, shifted
// or flipped shows up. The step-up box spans x -314..-304 and y 225..235 around (-309, 230): its
// triangle has its base low, at y 227, and the step-down triangle has it high, at y 233. The exit
// cross reaches (306, 227), three pixels out on the diagonal, while (309, 234), straight above its
// centre, stays 0.
TEST_F(StartupTest, ToolbarButtonsAndFrameArePaintedAsDrawn) {
  const PixelCase cases[] = {
      {"step-up box corner", -314, 225, 7},
      {"step-up box corner", -304, 235, 7},
      {"step-up triangle inside", -309, 230, 2},
      {"step-up box inside, off triangle", -313, 234, 0},
      {"step-up triangle base", -312, 227, 2},
      {"step-down box corner", -300, 225, 7},
      {"step-down triangle inside", -295, 230, 2},
      {"step-down triangle base", -298, 233, 2},
      {"step-down box inside, off triangle", -299, 226, 0},
      {"redraw box corner", -276, 235, 7},
      {"redraw dot centre", -281, 230, 4},
      {"redraw dot rim", -281, 233, 4},
      {"redraw box inside", -285, 234, 0},
      {"exit cross centre", 309, 230, 4},
      {"exit cross arm", 306, 227, 4},
      {"exit box corner", 304, 225, 7},
      {"exit box edge", 314, 230, 7},
      {"exit box inside, off cross", 309, 234, 0},
      {"outer frame", -320, -240, 7},
      {"outer frame", 319, 239, 7},
      {"outer frame", 0, 239, 7},
      {"inner frame", -319, -239, 7},
      {"inner frame", 318, 238, 7},
      {"inner frame", 318, 0, 7},
  };
  for (const PixelCase& c : cases) {
    EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.what << " at (" << c.x << ", " << c.y << ")";
  }
}

TEST_F(StartupTest, IconsAreXoredOntoTheBackground) {
  const ImageBlock& icons = state_->iconStrip;
  // Icons 23 wide repeat every 26 columns: the last starts at 13 * 26 = 338, so the strip needs at
  // least 361 columns.
  ASSERT_GE(icons.width, 13 * 26 + 23);
  ASSERT_EQ(icons.height, 23);
  for (int y = 0; y < icons.height; ++y) {
    for (int x = 0; x < icons.width; ++x) {
      // Image rows count downwards and logical y upwards, so rows 0..22 land on y 235..213. An XOR
      // onto colour 0 leaves the icon's own value, which is why plain equality is enough.
      ASSERT_EQ(Pixel(-64 + x, 235 - y), icons.At(x, y)) << "icon pixel " << x << ", " << y;
    }
  }
}

TEST_F(StartupTest, PointerImageIsThreeNestedCornerMarks) {
  const ImageBlock& pointer = state_->pointerImage;
  ASSERT_EQ(pointer.width, 17);
  ASSERT_EQ(pointer.height, 17);
  for (int py = 0; py < 17; ++py) {
    for (int px = 0; px < 17; ++px) {
      // Offsets from the centre pixel (8, 8). Only the quadrant with both offsets from 0 to 8
      // holds marks; the rest of the image must be 0.
      int dx = px - 8, dy = py - 8;
      int expected = 0;
      if (dx >= 0 && dx <= 8 && dy >= 0 && dy <= 8) {
        const int byDistance[3] = {11, 1, 11};
        // The smaller offset tells which nested mark a pixel is on: (5, 1) gives 1, the middle
        // mark in colour 1, and (5, 4) gives 4, beyond the third mark, so 0.
        int inner = std::min(dx, dy);
        if (inner <= 2) expected = byDistance[inner];
      }
      ASSERT_EQ(pointer.At(px, py), expected) << "offset " << dx << ", " << dy;
    }
  }
}

TEST_F(StartupTest, StartValuesAndClock) {
  const ProgramState& s = *state_;
  EXPECT_EQ(s.chartMode, kAllSkyView);
  EXPECT_EQ(s.zoomStep, 1);  // the all-sky view forces zoom 1 when it is drawn
  EXPECT_EQ(s.chartOptions.equipmentLevel, 1);
  EXPECT_EQ(s.chartOptions.showBoundaries, -1);  // set by equipment level 1 at the first redraw
  EXPECT_EQ(s.chartOptions.showMilkyWay, 1);
  EXPECT_EQ(s.chartOptions.showFigures, 1);
  EXPECT_EQ(s.listLine, 1);
  EXPECT_EQ(s.selectedClockField, 2);
  EXPECT_EQ(s.catalogueFile, "cat2026.tab");  // the newest list
  EXPECT_EQ(s.catalogueChoice, 3);
  EXPECT_EQ(s.clock.year, 2007);
  EXPECT_EQ(s.clock.month, 8);
  EXPECT_EQ(s.clock.day, 12);
  // The fixture passes no time, so 21:00 is the start-up's own default.
  EXPECT_EQ(s.clock.hour, 21);
  EXPECT_EQ(s.clock.minute, 0);
  EXPECT_EQ(s.selectedShower, 1);
  EXPECT_EQ(s.chartDirty, 0);
}

// How far the start-up got is read from the screen after the exception: the pointer is already
// there, the frame is not yet.
TEST(StartupErrors, MissingSiteListStopsBeforeTheToolbar) {
  std::string folder = testing::MakeTempFolder();
  // These six are supplied so that the error can be about miesta.dat, the file left out, and not
  // about one of them.
  for (const char* name :
       {"mtgra.dat", "ntri.dat", "pism.dat", "mttri.dat", "hranice.dat", "suhv.dat"}) {
    std::filesystem::copy_file(testing::DataFolder() + name, folder + name);
  }
  auto s = std::make_unique<ProgramState>();
  ScriptInput input("");
  s->input = &input;
  try {
    StartProgram(*s, StartOptions{folder});
    // FAIL returns from the test, so the screen checks below run only after a DataError was
    // caught.
    FAIL() << "start-up went on without miesta.dat";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("miesta.dat"), std::string::npos) << e.what();
  }
  EXPECT_EQ(s->screen.GetPixel(-320, -240), 0) << "the frame is drawn with the toolbar";
  // Eight pixels below the centre is offset (0, 8) of the pointer image, on the outer mark, hence
  // colour 11.
  EXPECT_EQ(s->screen.GetPixel(0, -8), 11) << "the pointer shape stays at the page centre";
}

}  // namespace
}  // namespace skyrond

namespace skyrond {
namespace {

// Binary mode keeps the bytes as stored; a file that cannot be opened gives an empty string.
std::string FileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(StartOptions, TimeAndSiteReplaceTheStartValuesButNotTheStoredSite) {
  // The program runs on the committed folder itself, not on a copy, so the bytes are taken first
  // to show that choosing a site by option does not rewrite the list.
  const std::string before = FileBytes(testing::DataFolder() + "miesta.dat");
  auto s = std::make_unique<ProgramState>();
  ScriptInput input("");
  s->input = &input;
  StartOptions options{testing::DataFolder(), std::array<int, 3>{2007, 8, 13}};
  options.time = std::array<int, 2>{3, 45};
  options.site = 2;
  StartProgram(*s, options);
  EXPECT_EQ(s->clock.day, 13);
  EXPECT_EQ(s->clock.hour, 3);
  EXPECT_EQ(s->clock.minute, 45);
  EXPECT_EQ(s->siteList.currentSite, 2);
  // The site number is a zero-based index: site 2 is sites[2], and both the current site and its
  // derived constants must come from that entry.
  EXPECT_EQ(s->site.name, s->siteList.sites[2].name);
  EXPECT_EQ(s->siteConstants.timeZone, s->siteList.sites[2].timeZone);
  EXPECT_EQ(FileBytes(testing::DataFolder() + "miesta.dat"), before);
}

// A sheet killed before its rename leaves named temporary files in the picture folder: the next
// start removes them, but not those of a sheet another run is writing at the same time.
TEST(StartOptions, TheStartRemovesStaleTemporaryFilesOfThePictureFolder) {
  const std::string pictures = testing::MakeTempFolder();
  testing::HeldFolder held(pictures);
  testing::StoppedWriter killed(held, {pictures + "PER08127.bmp", pictures + "PER08127.pdf"},
                                "old");
  // The first writer must be dead and the second still at work when StartProgram runs; that
  // difference decides which temporary files go.
  killed.Kill();
  testing::StoppedWriter live(held, {pictures + "GEM12147.bmp"}, "live");
  auto s = std::make_unique<ProgramState>();
  ScriptInput input("");
  s->input = &input;
  StartOptions options{testing::DataFolder(), std::array<int, 3>{2007, 8, 13}};
  options.pictureFolder = pictures;
  StartProgram(*s, options);
  // Listed before the release, while the live writer is still held and its temporary file has not
  // been renamed.
  const std::vector<std::string> left = testing::TempFileNames(pictures);
  ASSERT_EQ(left.size(), 1u);
  // rfind from position 0 tests for a prefix; what follows ".tmp" in the name is left open.
  EXPECT_EQ(left[0].rfind("GEM12147.bmp.tmp", 0), 0u) << left[0];
  held.Release();
  // The writer has to finish before its folder is removed.
  EXPECT_EQ(live.Wait(), 0);
  std::filesystem::remove_all(pictures);
}

}  // namespace
}  // namespace skyrond
