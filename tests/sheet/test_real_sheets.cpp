#include <gtest/gtest.h>

#include <filesystem>

#include "sheet/observation_sheet.h"
#include "sheet_session.h"
#include "test_paths.h"

namespace skyrond {
namespace {

TEST(RealSheet, PerseidsAtCalarAlto) {
  sheettest::Session run = sheettest::Start(testing::DataFolder(), 2007, 8, 12, 23, 0);
  sheettest::Pick(run.s(), "PER");
  const std::string folder = testing::MakeTempFolder();
  const SheetOutcome out = MakeObservationSheet(run.s(), folder + "pictures");
  ASSERT_TRUE(out.Written()) << out.error;
  EXPECT_EQ(out.path, folder + "pictures/PER08127.bmp");
  std::filesystem::copy_file(out.path, "/tmp/PER08127.bmp",
                             std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace skyrond
