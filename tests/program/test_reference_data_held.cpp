// The reference files the chart and the sheet draw from are read once, at start-up: a program
// whose data folder is emptied after its start (all but the sheet's header template, which each
// sheet reads) draws every chart scene and a sheet exactly as one that keeps its folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/whole_file.h"
#include "program/chart_scenes.h"
#include "sheet/observation_sheet.h"
#include "showers/activity.h"
#include "test_paths.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;

constexpr int kYear = 2007, kMonth = 8, kDay = 12;

// The data folder copied into a temporary folder, with a trailing slash.
std::string CopiedDataFolder() {
  const std::string copy = testing::MakeTempFolder() + "skd/";
  fs::copy(testing::DataFolder(), copy, fs::copy_options::recursive);
  return copy;
}

// Removes every file of the folder but the sheet's header template.
void EmptyAllButTheSheetTemplate(const std::string& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != "hlavsk.dat") fs::remove_all(entry.path());
  }
}

// The sheet of the Perseids, picked in the side panel, written into the folder: its BMP's bytes.
std::vector<std::uint8_t> PerseidSheet(ProgramState& s, const std::string& pictures) {
  const int entry = ActiveEntryWithCode(s, "PER");
  s.listLine = static_cast<float>(entry);
  s.selectedShower = static_cast<float>(entry);
  const SheetOutcome out = MakeObservationSheet(s, pictures);
  EXPECT_TRUE(out.Written()) << out.error;
  return out.Written() ? ReadWholeFile(out.path) : std::vector<std::uint8_t>{};
}

TEST(ReferenceDataHeld, ChartsAndASheetDrawNoFileAgain) {
  const std::string copy = CopiedDataFolder();
  scenes::SceneRun kept = scenes::StartAt(testing::DataFolder(), kYear, kMonth, kDay);
  scenes::SceneRun emptied = scenes::StartAt(copy, kYear, kMonth, kDay);
  EmptyAllButTheSheetTemplate(copy);
  int shown = 0;
  for (const scenes::SceneSetting& scene : scenes::FixedScenes()) {
    if (scene.year != kYear || scene.month != kMonth || scene.day != kDay) continue;
    for (scenes::SceneRun* run : {&kept, &emptied}) {
      scenes::SetSiteAndHour(run->s(), scene.site, scene.hour);
      scenes::ShowScene(run->s(), scene);
    }
    EXPECT_EQ(emptied.s().screen.Page(), kept.s().screen.Page()) << scene.name;
    ++shown;
  }
  EXPECT_GT(shown, 20);
  const std::string pictures = testing::MakeTempFolder();
  const std::vector<std::uint8_t> sheet = PerseidSheet(kept.s(), pictures + "kept/");
  EXPECT_FALSE(sheet.empty());
  EXPECT_EQ(PerseidSheet(emptied.s(), pictures + "emptied/"), sheet);
  fs::remove_all(fs::path(copy).parent_path().parent_path());
  fs::remove_all(pictures);
}

}  // namespace
}  // namespace skyrond
