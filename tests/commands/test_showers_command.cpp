// skyrond showers: every shower of the chosen list in the file's order and then the daytime
// streams, marked; the columns as the list prints them; the JSON form; the errors of a damaged
// catalogue and of bad arguments.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands/showers_command.h"
#include "test_paths.h"

namespace skyrond {
namespace {

// Runs the showers command inside the test process, with string streams in place of the terminal,
// and compares what it prints with the catalogue files themselves. Showers() makes the run and
// returns its exit code and both outputs; Lines() and FileCodes() supply the two sides of the
// order check. The text form then serves as the reference for the JSON form, shower by shower.
// Tests that need a changed or missing catalogue work on a temporary copy, so the fixture folder
// stays as it is.
struct ShowersRun {
  int code;
  std::string out, err;
};

ShowersRun Showers(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunShowersCommand(args, out, err);
  return {code, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the newline and gives no extra entry after the last one, so the number of
  // entries less the two heading lines is the number of showers.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The codes of a catalogue file's shower lines, columns 21-23, read straight from the file.
std::vector<std::string> FileCodes(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  // The first line of a catalogue holds the number of showers. The loop below reads no further
  // than that, so whatever follows the last shower is not taken for a code.
  const int count = std::stoi(line);
  std::vector<std::string> codes;
  for (int i = 0; i < count && std::getline(in, line); ++i) codes.push_back(line.substr(20, 3));
  return codes;
}

const std::string kFixture = testing::FixturePath("skd/");

TEST(ShowersCommand, ListsTheCataloguesShowersInOrderThenTheDaytimeStreams) {
  const ShowersRun run = Showers({"--data", kFixture, "--catalogue", "2006"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Catalogue cat2006.tab (IMO 2006), daytime streams catday.tab");
  EXPECT_EQ(lines[1], "code  name                    activity       maximum        zhr");

  std::vector<std::string> expected = FileCodes(kFixture + "cat2006.tab");
  // Taken before the daytime codes are appended, so it is also the index of the first daytime
  // stream.
  const std::size_t mainCount = expected.size();
  for (const std::string& code : FileCodes(kFixture + "catday.tab")) expected.push_back(code);
  std::vector<std::string> codes;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    codes.push_back(lines[i].substr(0, 3));
    // The marker with its two spaces is 9 characters long. The size test comes first because
    // size() - 9 is unsigned and would wrap round on a shorter line.
    const bool daytime = lines[i].size() > 8 && lines[i].substr(lines[i].size() - 9) == "  daytime";
    // Checked both ways: a daytime stream without the mark fails, and so does a main shower that
    // has it. The 2 takes off the heading lines.
    EXPECT_EQ(daytime, i - 2 >= mainCount) << lines[i];
  }
  EXPECT_EQ(codes, expected);

  // Greek letters spelled out, an uncertain maximum in parentheses, a ZHR that is not a number
  // or missing, a daytime stream's maximum range.
  for (const char* line : {
           "DCA   delta-Cancrids          Jan 01-Jan 24  Jan 17           4",
           "VIR   Virginids               Jan 25-Apr 15  (Mar 24)         5",
           "JPE   Pegasids                Jul 07-Jul 13  Jul 09           -",
           "PPU   pi-Puppids              Apr 15-Apr 28  Apr 23         var",
           "LEO   Leonids                 Nov 10-Nov 23  Nov 18         >15",
           "XOR   chi-Orionids            Dec 02-Dec 18  Dec 02           3",
           "OCE   omicron-Cetids          May 07-Jun 09  May 14-May 25    -  daytime",
       }) {
    // Whole lines are compared, so a column that moves by one space fails as well as a wrong
    // value.
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

TEST(ShowersCommand, JsonHoldsTheSameShowersWithNumbersWhereTheListHasThem) {
  const ShowersRun text = Showers({"--data", kFixture, "--catalogue", "2006"});
  // The list is chosen with --catalogue=2006 here and as two arguments above, so both spellings
  // have to lead to the same showers.
  const ShowersRun run = Showers({"--data", kFixture, "--catalogue=2006", "--json"});
  ASSERT_EQ(run.code, 0) << run.err;
  // ordered_json keeps the keys as they were written; plain json would sort them, and the
  // comparison with `keys` could not see their order.
  const nlohmann::ordered_json j = nlohmann::ordered_json::parse(run.out);
  EXPECT_EQ(j["catalogue"], "cat2006.tab");
  EXPECT_EQ(j["daytime_catalogue"], "catday.tab");
  const std::vector<std::string> lines = Lines(text.out);
  ASSERT_EQ(j["showers"].size(), lines.size() - 2);
  const std::vector<std::string> keys = {"code", "name",     "activity", "maximum",
                                         "zhr",  "zhr_text", "daytime"};
  for (std::size_t i = 0; i < j["showers"].size(); ++i) {
    const nlohmann::ordered_json& shower = j["showers"][i];
    std::vector<std::string> found;
    for (const auto& item : shower.items()) found.push_back(item.key());
    EXPECT_EQ(found, keys);
    EXPECT_EQ(shower["code"], lines[i + 2].substr(0, 3));
  }
  const struct {
    std::size_t index;
    // zhr is a number or null, zhr_text the text of the list: "var" and ">15" give null and the
    // text, a dash in the list gives null in both. nullptr stands for JSON null.
    nlohmann::ordered_json zhr, zhrText, maximum;
  } cases[] = {
      {0, 120, "120", "Jan 03"},                // QUA
      {5, 5, "5", "(Mar 24)"},                  // VIR
      {7, nullptr, "var", "Apr 23"},            // PPU
      {11, nullptr, nullptr, "Jul 09"},         // JPE
      {26, nullptr, ">15", "Nov 18"},           // LEO
      {36, nullptr, nullptr, "May 14-May 25"},  // OCE, a daytime stream
  };
  for (const auto& c : cases) {
    const nlohmann::ordered_json& shower = j["showers"][c.index];
    EXPECT_EQ(shower["zhr"], c.zhr) << shower;
    EXPECT_EQ(shower["zhr_text"], c.zhrText) << shower;
    EXPECT_EQ(shower["maximum"], c.maximum) << shower;
  }
  EXPECT_EQ(j["showers"][36]["daytime"], true);
  EXPECT_EQ(j["showers"][36]["name"], "omicron-Cetids");
}

// Names in code page 437 come out in UTF-8 in both forms (JSON would otherwise refuse the bytes),
// a control byte in the text form as the symbol the screen shows, and the columns stay in place.
TEST(ShowersCommand, NamesOfTheCatalogueComeOutInUtf8) {
  const std::string folder = testing::MakeTempFolder();
  for (const auto& entry : std::filesystem::directory_iterator(kFixture)) {
    std::filesystem::copy_file(entry.path(), folder + entry.path().filename().string());
  }
  std::string list;
  {
    std::ifstream in(folder + "cat2026.tab", std::ios::binary);
    list.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The new name is 20 bytes long like the old one, 12 of name and 8 of padding, so the code JBO
  // and the columns after it do not move. In code page 437 byte 81 is u umlaut, 94 is o umlaut and
  // 01 shows as a smiling face.
  list.replace(list.find("June Bootids        JBO"), 20, "J\x81ne B\x94\x01tids        ");
  std::ofstream(folder + "cat2026.tab", std::ios::binary | std::ios::trunc) << list;

  const ShowersRun text = Showers({"--data", folder});
  ASSERT_EQ(text.code, 0) << text.err;
  // The name column is 24 characters wide, not 24 bytes: the name has 12 characters but takes 16
  // bytes in UTF-8, and 12 spaces must follow it. Padding by bytes would leave 8.
  EXPECT_NE(text.out.find("JBO   J\u00fcne B\u00f6\u263atids            Jun 22-Jul 02  "),
            std::string::npos)
      << text.out;
  const ShowersRun json = Showers({"--data", folder, "--json"});
  ASSERT_EQ(json.code, 0) << json.err;
  bool found = false;
  // Kept in a variable because the loop walks a part of it; a temporary would be gone before the
  // first step.
  const nlohmann::json parsed = nlohmann::json::parse(json.out);
  for (const auto& shower : parsed["showers"]) {
    if (shower["code"] != "JBO") continue;
    // JSON keeps the control byte as U+0001, where the text form shows the symbol U+263A.
    EXPECT_EQ(shower["name"], "J\u00fcne B\u00f6\u0001tids");
    found = true;
  }
  EXPECT_TRUE(found) << json.out;
  std::filesystem::remove_all(folder);
}

TEST(ShowersCommand, ADamagedCatalogueOrABadArgumentIsReported) {
  const std::string folder = testing::MakeTempFolder();
  for (const auto& entry : std::filesystem::directory_iterator(kFixture)) {
    std::filesystem::copy_file(entry.path(), folder + entry.path().filename().string());
  }
  // The main list is still whole: a missing daytime file alone must fail the run.
  std::filesystem::remove(folder + "catday.tab");
  ShowersRun run = Showers({"--data", folder});
  EXPECT_EQ(run.code, 1);
  // rfind from position 0 compares only the start, so the reason after the file name is left open.
  EXPECT_EQ(run.err.rfind("skyrond showers: " + folder + "catday.tab: ", 0), 0u) << run.err;
  // Not even the headings may come out before the failure is found.
  EXPECT_EQ(run.out, "");

  const struct {
    std::vector<std::string> args;
    std::string message;
  } bad[] = {
      {{"--catalogue", "1999"}, "skyrond showers: --catalogue: '1999' is not one of the lists"},
      {{"--site", "0"}, "skyrond showers: unknown argument '--site'"},
      {{"--json=yes"}, "skyrond showers: --json takes no value"},
  };
  for (const auto& c : bad) {
    run = Showers(c.args);
    // Bad arguments end with 2 and the usage text, the unreadable catalogue above with 1.
    EXPECT_EQ(run.code, 2) << c.message;
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
    EXPECT_NE(run.err.find("usage: skyrond showers"), std::string::npos) << run.err;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace skyrond
