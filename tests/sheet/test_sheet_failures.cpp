// A sheet that cannot be made or written: the reason is reported and shown, no file (not even a
// partial one) is left, and the program goes on with the user's state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/scratch_files.h"
#include "sheet/observation_sheet.h"
#include "sheet_session.h"
#include "test_paths.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
    names.push_back(fs::relative(e.path(), folder).string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class FailedSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = sheettest::Start(testing::DataFolder(), 2007, 8, 12, 23, 0);
    sheettest::Pick(s(), "PER");
    before_ = std::make_unique<ProgramState>(s());
    work_ = testing::MakeTempFolder();
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(work_, ignored);
  }
  ProgramState& s() { return run_.s(); }

  // Nothing of the user's state has changed, and the page differs only in the message rows
  // (text rows 9 onwards, physical rows 128 and below them).
  void ExpectUntouched() {
    const ProgramState& b = *before_;
    EXPECT_EQ(s().clock.day, b.clock.day);
    EXPECT_EQ(s().clock.hour, b.clock.hour);
    EXPECT_EQ(s().clock.minute, b.clock.minute);
    EXPECT_EQ(s().astroTime.jdUT, b.astroTime.jdUT);
    EXPECT_EQ(s().riseSet.sunEvents, b.riseSet.sunEvents);
    EXPECT_EQ(s().chartMode, b.chartMode);
    EXPECT_EQ(s().zoomStep, b.zoomStep);
    EXPECT_EQ(s().chartView.target, ChartTarget::kScreen);
    EXPECT_EQ(s().chartView.centreRa, b.chartView.centreRa);
    EXPECT_EQ(s().chartView.scale, b.chartView.scale);
    EXPECT_EQ(s().starList.entries.size(), b.starList.entries.size());
    EXPECT_EQ(s().listLine, b.listLine);
    const auto& now = s().screen.Page();
    const auto& then = b.screen.Page();
    int changedAbove = 0, changedMessage = 0;
    for (int py = 0; py < Screen::kHeight; ++py) {
      for (int px = 0; px < Screen::kWidth; ++px) {
        const bool changed = now[py * Screen::kWidth + px] != then[py * Screen::kWidth + px];
        (py < 128 ? changedAbove : changedMessage) += changed ? 1 : 0;
      }
    }
    EXPECT_EQ(changedAbove, 0);
    EXPECT_GT(changedMessage, 0) << "the reason is shown";
  }

  // The program goes on: the next sheet, into a usable folder, is written.
  void ExpectNextSheetWritten() {
    s().dataFolder = testing::DataFolder();
    const SheetOutcome next = MakeObservationSheet(s(), work_ + "good");
    EXPECT_TRUE(next.Written()) << next.error;
    EXPECT_TRUE(fs::is_regular_file(work_ + "good/PER08127.bmp"));
  }

  sheettest::Session run_;
  std::unique_ptr<ProgramState> before_;
  std::string work_;
};

TEST_F(FailedSheet, MissingTemplateStopsBeforeAnythingIsWritten) {
  s().dataFolder = work_ + "empty/";
  fs::create_directories(s().dataFolder);
  const SheetOutcome out = MakeObservationSheet(s(), work_ + "pictures");
  EXPECT_FALSE(out.Written());
  EXPECT_NE(out.error.find("hlavsk.dat"), std::string::npos) << out.error;
  EXPECT_NE(out.error.find("missing"), std::string::npos) << out.error;
  EXPECT_FALSE(fs::exists(work_ + "pictures")) << "not even the folder is made";
  ExpectUntouched();
  ExpectNextSheetWritten();
}

// A template whose header does not describe the sheet gives a picture that image readers refuse:
// it stops the sheet before anything is written, naming the field.
TEST_F(FailedSheet, TemplateHeaderThatDoesNotFitTheSheet) {
  const struct {
    const char* what;
    std::size_t offset;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"wrong magic", 0, "MB", "hlavsk.dat: the magic (offset 0) is not \"BM\""},
      {"pixels at 1024", 10, std::string("\x00\x04", 2),
       "hlavsk.dat: the pixel data offset (offset 10) is 1024, not 1078"},
      {"4 bits per pixel", 28, std::string("\x04\x00", 2),
       "hlavsk.dat: the bits per pixel (offset 28) is 4, not 8"},
      {"16 colours", 46, std::string("\x10\x00\x00\x00", 4),
       "hlavsk.dat: the number of palette colours (offset 46) is 16, not 256"},
      {"top-down height", 22, std::string("\x24\xFA\xFF\xFF", 4),
       "hlavsk.dat: the height (offset 22) is -1500, not within 1..65535"},
      {"width above 65535", 18, std::string("\xD0\x07\x01\x00", 4),
       "hlavsk.dat: the width (offset 18) is 67536, not within 1..65535"},
  };
  for (const auto& c : cases) {
    const std::string folder = work_ + "bad-head/";
    fs::create_directories(folder);
    std::string head = testing::ReadBytes(testing::DataFolder() + "hlavsk.dat");
    head.replace(c.offset, c.bytes.size(), c.bytes);
    testing::WriteBytes(folder + "hlavsk.dat", head);
    s().dataFolder = folder;
    const SheetOutcome out = MakeObservationSheet(s(), work_ + "pictures");
    EXPECT_FALSE(out.Written()) << c.what;
    EXPECT_NE(out.error.find(folder + c.message), std::string::npos) << c.what << ": " << out.error;
    EXPECT_FALSE(fs::exists(work_ + "pictures")) << c.what;
  }
  ExpectUntouched();
  ExpectNextSheetWritten();
}

TEST_F(FailedSheet, FolderThatCannotBeCreated) {
  std::ofstream(work_ + "plain-file") << "not a folder";
  const SheetOutcome out = MakeObservationSheet(s(), work_ + "plain-file/pictures");
  EXPECT_FALSE(out.Written());
  EXPECT_NE(out.error.find("plain-file/pictures"), std::string::npos) << out.error;
  EXPECT_EQ(FilesIn(work_), std::vector<std::string>{"plain-file"});
  ExpectUntouched();
  ExpectNextSheetWritten();
}

// The finished file cannot take its name (a folder has it): the temporary file goes again.
TEST_F(FailedSheet, FileThatCannotBeWrittenLeavesNoTemporaryFile) {
  fs::create_directories(work_ + "pictures/PER08127.bmp/inside");
  const SheetOutcome out = MakeObservationSheet(s(), work_ + "pictures");
  EXPECT_FALSE(out.Written());
  EXPECT_NE(out.error.find("pictures/PER08127.bmp: the file cannot be written"), std::string::npos)
      << out.error;
  EXPECT_EQ(FilesIn(work_ + "pictures"),
            (std::vector<std::string>{"PER08127.bmp", "PER08127.bmp/inside"}));
  ExpectUntouched();
  ExpectNextSheetWritten();
}

TEST_F(FailedSheet, NoShowerPicked) {
  s().listLine = 0;
  before_->listLine = 0;
  const SheetOutcome out = MakeObservationSheet(s(), work_ + "pictures");
  EXPECT_FALSE(out.Written());
  EXPECT_NE(out.error.find("pick a shower"), std::string::npos) << out.error;
  EXPECT_FALSE(fs::exists(work_ + "pictures"));
  ExpectUntouched();
}

// The PDF that icon 12 writes beside the BMP cannot take its name (a folder has it): the BMP is
// written, the PDF's failure is shown as an error (in red, colour 4) and no temporary file is
// left.
TEST_F(FailedSheet, APdfThatCannotBeWrittenIsReportedAndTheBmpStays) {
  fs::create_directories(work_ + "pictures/PER08127.pdf/inside");
  const SheetOutcome out = MakeObservationSheet(s(), work_ + "pictures", SheetCopies{.pdf = true});
  EXPECT_FALSE(out.Written());
  EXPECT_EQ(out.path, work_ + "pictures/PER08127.bmp");
  EXPECT_TRUE(out.copies.empty());
  EXPECT_NE(out.error.find("pictures/PER08127.pdf: the file cannot be written (Is a directory)"),
            std::string::npos)
      << out.error;
  EXPECT_EQ(fs::file_size(out.path), 1078u + 2000u * 1500u);
  EXPECT_EQ(FilesIn(work_ + "pictures"),
            (std::vector<std::string>{"PER08127.bmp", "PER08127.pdf", "PER08127.pdf/inside"}));
  int red = 0;
  for (const std::uint8_t pixel : s().screen.Page()) red += pixel == 4 ? 1 : 0;
  int redBefore = 0;
  for (const std::uint8_t pixel : before_->screen.Page()) redBefore += pixel == 4 ? 1 : 0;
  EXPECT_GT(red, redBefore + 100) << "the reason is shown in red";
}

// An old sheet of the same name is replaced whole.
TEST_F(FailedSheet, AnOldSheetIsReplaced) {
  fs::create_directories(work_ + "pictures");
  std::ofstream(work_ + "pictures/PER08127.bmp") << std::string(5000000, 'x');
  const SheetOutcome out = MakeObservationSheet(s(), work_ + "pictures");
  ASSERT_TRUE(out.Written()) << out.error;
  EXPECT_EQ(fs::file_size(out.path), 1078u + 2000u * 1500u);
  EXPECT_EQ(FilesIn(work_ + "pictures"), std::vector<std::string>{"PER08127.bmp"});
}

}  // namespace
}  // namespace skyrond
