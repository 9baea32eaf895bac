// What the screen shows of a sheet: the progress indicator advancing while it is drawn, then the
// written file's path in the indicator's place; the rest of the page is left as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/input.h"
#include "sheet/observation_sheet.h"
#include "sheet_session.h"
#include "test_paths.h"

namespace skyrond {
namespace {

// Counts, every time the page is shown, the filled boxes of the indicator at (60, 100).
class RecordingInput : public Input {
 public:
  std::string PollKey() override { return ""; }
  MouseInfo MouseState() override { return {}; }
  int MouseReset() override { return -1; }
  void Pause(double) override {}
  void WaitIdle() override {}
  bool Closed() const override { return false; }
  void Present(const Screen& screen) override {
    int filled = 0;
    for (int k = 0; k < 10; ++k) {
      // The centre of box k: colour 1 when filled, the indicator's colour 15 when outlined.
      const int px = Screen::ToPx(60 + 10.0f * k + 4), py = Screen::ToPy(104);
      filled += screen.PhysicalPixel(px, py) == 1 ? 1 : 0;
    }
    filledBoxes.push_back(filled);
  }

  std::vector<int> filledBoxes;
};

TEST(SheetScreen, ProgressAdvancesAndThePathIsShownInItsPlace) {
  sheettest::Session run = sheettest::Start(testing::DataFolder(), 2007, 8, 12, 23, 0);
  ProgramState& s = run.s();
  sheettest::Pick(s, "PER");
  RecordingInput recorder;
  s.input = &recorder;
  const std::array<std::uint8_t, Screen::kWidth* Screen::kHeight> before = s.screen.Page();
  const std::string folder = testing::MakeTempFolder();
  const SheetOutcome out = MakeObservationSheet(s, folder + "pictures");
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(out.Written()) << out.error;
  // Eleven steps from no box to ten, then the message.
  ASSERT_EQ(recorder.filledBoxes.size(), 12u);
  for (int k = 0; k <= 10; ++k) EXPECT_EQ(recorder.filledBoxes[k], k) << "step " << k;

  // The message: text cells over the chart from row 9 (physical row 128) on, in colour 1, a long
  // path wrapped into the rows below (at most 52 characters a row); nothing else of the page
  // changed.
  const int rows = static_cast<int>(("Sheet written: " + out.path).size()) / 26 + 1;
  const auto& now = s.screen.Page();
  int messageInk = 0;
  for (int py = 0; py < Screen::kHeight; ++py) {
    for (int px = 0; px < Screen::kWidth; ++px) {
      const int i = py * Screen::kWidth + px;
      if (py >= 128 && py < 128 + 16 * rows && px >= 200) {
        messageInk += now[i] == 1 ? 1 : 0;
        continue;
      }
      ASSERT_EQ(now[i], before[i]) << px << "," << py;
    }
  }
  EXPECT_GT(messageInk, 100);
  s.input = run.input.get();
}

}  // namespace
}  // namespace skyrond
