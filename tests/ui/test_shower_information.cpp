// The shower information panel: the catalogue fields of the selected shower and the date and time
// of its maximum, to which the clock moves (the night report finds the same), the clock's own
// month after a search across a month end, and the refusal for a daytime stream.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "commands/report_command.h"
#include "page_text.h"
#include "test_paths.h"
#include "ui_session.h"

namespace skyrond {
namespace {

using testing::CellColour;
using testing::StartSession;
using testing::TextOnRow;

constexpr const char* kInformationIcon = "click 154 220\n";

// The side-panel row of entry e.
std::string RowClick(int entry) {
  return "click -250 " + std::to_string(-40 - 16 * (entry - 1)) + "\n";
}

TEST(ShowerInformation, ShowsTheCatalogueFieldsAndTheMaximum) {
  auto session = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  ProgramState& s = session.s();
  session.Run(RowClick(3) + kInformationIcon + "move 250 -150\n");  // the Perseids
  EXPECT_EQ(s.showerInfoOpen, 1);
  const struct {
    int row, column;
    const char* text;
    int colour;
  } fields[] = {
      {9, 35, "Activity", 7},
      {9, 48, " Jul 17-Aug 24", 2},
      {10, 35, "Maximum 2007", 7},
      {10, 49, "Aug 13  06:12", 4},
      {11, 35, "Solar longitude (J2000)", 7},
      {11, 59, "140", 2},
      {11, 63, "00", 2},
      {12, 35, "R.A.=", 7},
      {12, 40, " 46", 2},
      {12, 48, "Decl.=", 7},
      {12, 54, "+58", 2},
      {13, 40, "59", 2},
      {13, 50, "2.6", 2},
      {13, 63, "100", 2},
  };
  // (The degree sign stands over the decimal point of the solar longitude.)
  for (const auto& f : fields) {
    const int n = static_cast<int>(std::string(f.text).size());
    EXPECT_EQ(TextOnRow(s.screen, f.row, f.column, n), f.text);
    EXPECT_EQ(CellColour(s.screen, f.row, f.column + n - 1), f.colour) << f.text;
  }
  // The shower's side-panel row, copied to the top of the panel.
  EXPECT_EQ(testing::TextAtPixel(s.screen, 320 - 48, 239 - 129, 8), "Perseids");
  // The clock keeps the time of the maximum, and the side panel shows it.
  EXPECT_EQ(s.clock.month, 8);
  EXPECT_EQ(s.clock.day, 13);
  EXPECT_EQ(s.clock.hour, 6);
  EXPECT_EQ(s.clock.minute, 12);
  EXPECT_EQ(TextOnRow(s.screen, 2, 15, 5), "06:12");
  EXPECT_EQ(s.catalogue.slots[s.activeShowers.entries[static_cast<int>(s.selectedShower)]].code,
            "PER");
  EXPECT_GT(s.sunMoon.sunAltitude, -6) << "the Sun of the morning of the 13th";
}

TEST(ShowerInformation, TheNightReportFindsTheSameMaximum) {
  auto session = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  session.Run(RowClick(3) + kInformationIcon);
  std::ostringstream out, err;
  ASSERT_EQ(RunNightReport({"--date", "2007-08-12", "--catalogue", "2007", "--time", "21:00",
                            "--site", "0", "--data", testing::DataFolder(), "--json"},
                           out, err),
            0)
      << err.str();
  const nlohmann::json report = nlohmann::json::parse(out.str());
  const nlohmann::json& perseids = report["showers"][2];
  ASSERT_EQ(perseids["code"], "PER");
  const ProgramState& s = session.s();
  EXPECT_EQ(perseids["maximum"]["date"], "2007-08-13");
  EXPECT_EQ(perseids["maximum"]["time"], TextOnRow(s.screen, 10, 57, 5));
}

TEST(ShowerInformation, ASearchAcrossAMonthEndShowsTheClocksMonth) {
  // The alpha-Capricornids listed on 1 August: the Sun reaches 127.00 degrees on 30 July.
  const std::string folder = testing::CopyOfDataFolder(testing::DataFolder());
  std::ifstream in(folder + "cat2007.tab", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  const std::string listed = "CAP Jul 03-Aug 15 Jul 30";
  const std::size_t at = text.find(listed);
  ASSERT_NE(at, std::string::npos);
  text.replace(at + listed.size() - 6, 6, "Aug 01");
  std::ofstream(folder + "cat2007.tab", std::ios::binary) << text;

  auto session = StartSession(folder, {2007, 7, 29}, testing::kImo2007);
  ProgramState& s = session.s();
  ASSERT_EQ(s.catalogue.slots[s.activeShowers.entries[3]].code, "CAP");
  session.Run(RowClick(3) + kInformationIcon);
  EXPECT_EQ(s.clock.month, 7);
  EXPECT_EQ(s.clock.day, 30);
  EXPECT_EQ(TextOnRow(s.screen, 10, 49, 6), "Jul 30");
}

TEST(ShowerInformation, NothingForADaytimeStream) {
  auto session = StartSession(testing::DataFolder(), {2007, 6, 7}, testing::kImo2007);
  ProgramState& s = session.s();
  ASSERT_GT(s.activeShowers.entries[2], kMainShowerSlots);  // the Arietids
  session.Run(RowClick(2) + "move 250 -150\n");
  const Screen before = s.screen;
  session.Run(kInformationIcon + std::string("move 250 -150\n"));
  EXPECT_EQ(s.showerInfoOpen, -1) << "no panel is shown";
  EXPECT_EQ(s.clock.day, 7);
  EXPECT_EQ(s.clock.hour, 21);
  EXPECT_TRUE(before.Page() == s.screen.Page()) << "nothing is drawn";
}

TEST(ShowerInformation, WithTheZhrCalculatorOpenNothingIsDrawn) {
  auto session = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  ProgramState& s = session.s();
  session.Run(RowClick(3) + "click 180 220\nmove 250 -150\n");  // the calculator
  ASSERT_EQ(s.zhrCalcOpen, 1);
  const Screen before = s.screen;
  session.Run(kInformationIcon + std::string("move 250 -150\n"));
  EXPECT_EQ(s.clock.day, 12);
  EXPECT_TRUE(before.Page() == s.screen.Page());
}

TEST(ShowerInformation, EscClosesIt) {
  auto session = StartSession(testing::DataFolder(), {2007, 8, 12}, testing::kImo2007);
  ProgramState& s = session.s();
  session.Run(RowClick(3) + kInformationIcon + "key Esc\n");
  EXPECT_EQ(s.showerInfoOpen, -1);
  EXPECT_NE(TextOnRow(s.screen, 9, 35, 8), "Activity");
  EXPECT_EQ(s.clock.day, 13) << "the clock stays at the maximum";
}

}  // namespace
}  // namespace skyrond
