// The showers of the sheet when more are active than its table holds: any active shower can be
// picked, the table keeps a place for the picked one and its last place says how many more are
// active.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "sheet/observation_sheet.h"
#include "sheet/sheet_drawing.h"
#include "sheet_picture.h"
#include "sheet_session.h"
#include "test_paths.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;
namespace colour = sheettest::colour;

TEST(SheetShowers, EveryActiveShowerWhileTheyFitElseNineWithThePickedOne) {
  const struct {
    int active, picked;
    std::vector<int> entries;
  } cases[] = {
      {5, 3, {1, 2, 3, 4, 5}},
      {10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {13, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {13, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {13, 12, {1, 2, 3, 4, 5, 6, 7, 8, 12}},
      {13, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  auto s = std::make_unique<ProgramState>();
  for (const auto& c : cases) {
    s->activeShowers.activeCount = static_cast<float>(c.active);
    s->listLine = static_cast<float>(c.picked);
    std::vector<int> entries, colours, places;
    for (const SheetShower& shower : SheetShowers(*s)) {
      entries.push_back(shower.entry);
      colours.push_back(shower.colour);
    }
    for (int k = 1; k <= static_cast<int>(c.entries.size()); ++k) places.push_back(159 + k);
    EXPECT_EQ(entries, c.entries) << c.active << " active, picked " << c.picked;
    EXPECT_EQ(colours, places) << "the colour of each place";
  }
}

// The committed data folder with the June fixture list: twelve main showers and a daytime stream
// active on 15 June.
std::string ThirteenActiveInJune() {
  const std::string folder = testing::MakeTempFolder();
  for (const auto& entry : fs::directory_iterator(testing::DataFolder())) {
    fs::create_symlink(entry.path(), folder + entry.path().filename().string());
  }
  for (const auto& [fixture, name] : {std::pair{"showers/twelve_in_june.tab", "cat2007.tab"},
                                      {"showers/catday.tab", "catday.tab"}}) {
    fs::remove(folder + name);
    fs::copy_file(testing::FixturePath(fixture), folder + name);
  }
  return folder;
}

TEST(SheetShowers, ASheetForTheTwelfthOfThirteenActiveShowers) {
  const std::string folder = ThirteenActiveInJune();
  sheettest::Session run = sheettest::Start(folder, 2007, 6, 15, 23);
  ProgramState& s = run.s();
  ASSERT_EQ(s.activeShowers.activeCount, 13);
  sheettest::Pick(s, "LLL");
  const SheetOutcome out = MakeObservationSheet(s, folder + "pictures");
  ASSERT_TRUE(out.Written()) << out.error;
  const sheettest::SheetPicture p = sheettest::ReadSheetPicture(out.path);
  // The rows of the table, 24 pixels apart from y = 514.
  const auto row = [&](int colour, int place) {
    const int y = 514 - 24 * (place - 1);
    return p.CountIn(colour, 60, y - 2, 580, y + 18);
  };
  for (int place = 1; place <= 8; ++place) EXPECT_GT(row(159 + place, place), 100) << place;
  EXPECT_GT(row(colour::kPicked, 9), 100) << "the twelfth shower in the ninth place";
  EXPECT_GT(row(colour::kBlack, 10), 100) << "and 5 more showers";
  for (int c = 160; c <= 169; ++c) EXPECT_EQ(row(c, 10), 0) << c;
  EXPECT_GT(p.CountIn(colour::kAntihelion, 60, 266, 580, 286), 100) << "the antihelion row";
  EXPECT_GT(p.CountIn(colour::kPicked, 1230, 450, 1330, 550), 0) << "its radiant, red, in the "
                                                                 << "middle of the detail chart";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace skyrond
