// skyrond year: the options and their refusals, the table, the JSON keys, the CSV and the calendar
// read back by independent parsers (Python's csv module, libical, python3-icalendar), the chart,
// the filters, and the errors of data files and of files that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_read_back.h"
#include "commands/year_command.h"
#include "png_read_back.h"
#include "run_skyrond.h"
#include "test_paths.h"
#include "unprivileged.h"

namespace skyrond {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Calls RunYearCommand inside the test process with string streams in place of standard output and
// error, and checks the exit code, the printed text and the files it leaves. Year fills in the
// options that a test does not give and returns both streams; YearJson builds on it and parses the
// JSON form. Files go to a fresh temporary folder, removed after the checks, where the CSV and the
// calendar are read back by parsers outside the program. Two tests call RunYearCommand directly
// with their own streams, and the last one starts the program itself.
struct YearRun {
  int code;
  std::string out, err;
};

// The plan of 2026 at Calar Alto (site 0) from the committed data, for each of these options not
// given.
YearRun Year(std::vector<std::string> args) {
  // A default is left out only when the option's own word stands in args. The joined form
  // --year=2027 would not be recognised and would get --year 2026 beside it, so tests give these
  // three as two words.
  const std::pair<std::string, std::string> defaults[] = {
      {"--data", testing::DataFolder()}, {"--site", "0"}, {"--year", "2026"}};
  for (const auto& [option, value] : defaults) {
    if (std::find(args.begin(), args.end(), option) == args.end()) {
      // The pair goes to the front, so an option that a test leaves without its value stays last:
      // {"--ics"} becomes --year 2026 --site 0 --data FOLDER --ics, and --ics cannot take a
      // default as its value.
      args.insert(args.begin(), {option, value});
    }
  }
  std::ostringstream out, err;
  const int code = RunYearCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// A run that fails marks the test as failed with its error text and gives an empty object, so the
// parser is not handed the output of a failed run.
Json YearJson(std::vector<std::string> args = {}) {
  args.push_back("--json");
  const YearRun r = Year(args);
  EXPECT_EQ(r.code, 0) << r.err;
  return r.code == 0 ? Json::parse(r.out) : Json::object();
}

// The line end after the last line adds no empty entry, so the size is the number of printed
// lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// An ordered_json keeps its keys as they stand in the text, so comparing this list checks the
// printed order as well as the names.
std::vector<std::string> Keys(const Json& j) {
  std::vector<std::string> keys;
  for (const auto& item : j.items()) keys.push_back(item.key());
  return keys;
}

// Runs a Python script of Debian's interpreter (which has python3-icalendar) on a file and gives
// what it prints.
std::string Python(const std::string& script, const std::string& file) {
  // The script is written by a temporary stream that closes at the end of its own statement, so
  // the file is complete before the interpreter opens it.
  const std::string folder = testing::MakeTempFolder();
  { std::ofstream(folder + "check.py") << script; }
  // The shell gets the path in single quotes, so the path may hold blanks but no single quote.
  const testing::RunResult r = testing::RunShellIn(
      ".", std::string(SKYROND_PYTHON3) + " " + folder + "check.py '" + file + "'");
  // An assert that fails in the script, or an exception, ends the interpreter with a code other
  // than 0 and its traceback in err.
  EXPECT_EQ(r.code, 0) << r.err;
  fs::remove_all(folder);
  return r.out;
}

// First come the rules that hold for each of the 37 showers, then single values of a few: PER as
// the ordinary case, PUP for a maximum by reference date, PPU for a ZHR without a number, ACE and
// ARI for showers without useful time.
TEST(YearCommand, JsonHoldsEveryShowerOfTheListInTheOrderOfItsMaxima) {
  const Json j = YearJson();
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"site", "year", "catalogue", "lm",
                                               "min_altitude_deg", "showers"}));
  EXPECT_EQ(j["site"]["name"], "Calar Alto");
  EXPECT_EQ(j["year"], 2026);
  EXPECT_EQ(j["catalogue"], "cat2026.tab");
  EXPECT_EQ(j["lm"], 6.5);
  EXPECT_EQ(j["min_altitude_deg"], 20);
  ASSERT_EQ(j["showers"].size(), 37u);
  std::string previous;
  for (const Json& shower : j["showers"]) {
    EXPECT_EQ(Keys(shower), (std::vector<std::string>{"code", "name", "maximum", "zhr", "zhr_text",
                                                      "r", "night", "useful", "useful_hours",
                                                      "moonless_hours", "best", "note"}));
    const std::string time = shower["maximum"]["time"];
    EXPECT_EQ(time.substr(0, 5), "2026-") << shower["code"];
    // This compares text, which gives the order of time because the times are written from the
    // year down. The empty start value is below any time, and two equal maxima pass.
    EXPECT_LE(previous, time);
    previous = time;
    // Three fields go together: a shower without useful time has a null best and a note with the
    // reason, and one with useful time has a best and a null note.
    EXPECT_EQ(shower["useful"].empty(), shower["best"].is_null()) << shower["code"];
    EXPECT_EQ(shower["useful"].empty(), !shower["note"].is_null()) << shower["code"];
    // The moonless hours are a part of the useful hours, so they may equal them but not exceed
    // them.
    EXPECT_LE(shower["moonless_hours"].get<double>(), shower["useful_hours"].get<double>());
  }
  // Gives a copy of the shower's object, or a null value when no shower has the code.
  const auto shower = [&](const std::string& code) {
    for (const Json& s : j["showers"]) {
      if (s["code"] == code) return s;
    }
    return Json();
  };
  const Json per = shower("PER");
  EXPECT_EQ(per["name"], "Perseids");
  EXPECT_EQ(Keys(per["maximum"]),
            (std::vector<std::string>{"time", "solar_longitude_deg", "reference_date"}));
  EXPECT_EQ(per["maximum"]["solar_longitude_deg"], 140.0);
  EXPECT_EQ(per["maximum"]["reference_date"], false);
  EXPECT_EQ(per["zhr"], 100);
  EXPECT_EQ(per["zhr_text"], "100");
  EXPECT_EQ(per["r"], 2.2);
  EXPECT_EQ(Keys(per["night"]), (std::vector<std::string>{"date", "sky"}));
  EXPECT_EQ(per["night"]["sky"], "astronomical");
  EXPECT_EQ(Keys(per["best"]),
            (std::vector<std::string>{"time", "radiant_altitude_deg", "hr", "moon_illuminated_pct",
                                      "moon_altitude_deg"}));
  EXPECT_EQ(Keys(per["useful"][0]), (std::vector<std::string>{"start", "end"}));
  EXPECT_EQ(shower("PUP")["maximum"]["reference_date"], true);
  EXPECT_TRUE(shower("PPU")["zhr"].is_null());
  // This text also shows that PPU was found: for a code that is not listed, the null value would
  // pass the is_null checks around this line.
  EXPECT_EQ(shower("PPU")["zhr_text"], "var");
  // Without a number for the ZHR there is no hourly rate to work out.
  EXPECT_TRUE(shower("PPU")["best"]["hr"].is_null());
  // The 20 in these notes is the min_altitude_deg of the run, not a fixed text; the table test
  // runs with 25 and finds 25 in the same note.
  EXPECT_EQ(shower("ACE")["note"], "radiant never above 20 deg");
  EXPECT_EQ(shower("ARI")["note"], "radiant above 20 deg only in daylight");
}

TEST(YearCommand, TableHasTheSiteTheSettingsAndALineAShower) {
  // Both values differ from the 6.5 and 20 that the JSON test finds without these options, so the
  // heading can show them only if the options took effect. The 6 is printed as 6.0.
  const YearRun r = Year({"--lm", "6", "--min-altitude", "25"});
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines = Lines(r.out);
  // Three heading lines stand above the 37 showers.
  ASSERT_EQ(lines.size(), 3u + 37u);
  // rfind from position 0 can match only at the start, so a result of 0 means that the line begins
  // with this text. The tests use this form for all their prefix checks.
  EXPECT_EQ(lines[0].rfind("Site      0 Calar Alto: longitude -2.5461", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1],
            "Year      2026, catalogue cat2026.tab (IMO 2026), limiting magnitude 6.0, radiant "
            "at least 25 deg, times CET");
  EXPECT_EQ(lines[2].rfind("code name", 0), 0u) << lines[2];
  // The date is cut after the first digit of the day, so any maximum from January 1 to 9 passes.
  EXPECT_EQ(lines[3].rfind("QUA  Quadrantids              2026-01-0", 0), 0u) << lines[3];
  EXPECT_NE(r.out.find("radiant never above 25 deg"), std::string::npos);
}

TEST(YearCommand, ShowerAndZhrFiltersChooseTheShowers) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> codes;
  };
  // The order of the result is that of the maxima, not of the option: gem,PER gives PER before
  // GEM, and small letters are accepted. The least ZHR is inclusive, as PER with its 100 passes
  // --min-zhr 100. Two filters must both hold, which drops LYR in the last case.
  const std::vector<Case> cases = {
      {{"--shower", "gem,PER"}, {"PER", "GEM"}},
      {{"--min-zhr", "80"}, {"QUA", "PER", "GEM"}},
      {{"--min-zhr", "100", "--shower", "PER,LYR"}, {"PER"}},
  };
  for (const Case& k : cases) {
    const Json j = YearJson(k.args);
    std::vector<std::string> codes;
    for (const Json& shower : j["showers"]) codes.push_back(shower["code"]);
    EXPECT_EQ(codes, k.codes) << k.args[1];
  }
}

TEST(YearCommand, CsvIsReadBackByPythonsCsvModule) {
  const std::string folder = testing::MakeTempFolder();
  const YearRun printed = Year({"--csv"});
  ASSERT_EQ(printed.code, 0) << printed.err;
  const YearRun written = Year({"--csv=" + folder + "plan.csv"});
  ASSERT_EQ(written.code, 0) << written.err;
  // --csv alone prints the records on standard output; with a file name the same bytes go to the
  // file and standard output keeps the table.
  EXPECT_EQ(testing::ReadFile(folder + "plan.csv"), printed.out);
  EXPECT_EQ(written.out.rfind("Site ", 0), 0u) << "the table still goes to standard output";
  // The script prints the heading, then the number of records without it and the set of their
  // lengths: {19} means that the heading and all the records have 19 fields. The columns 1, 3, 4,
  // 5, 6 and 8 of PER are name, solar longitude, reference date, ZHR, r and sky. Opening with
  // newline='' leaves the line ends to the csv module.
  const std::string summary = Python(
      "import csv, sys\n"
      "rows = list(csv.reader(open(sys.argv[1], newline='')))\n"
      "print(','.join(rows[0]))\n"
      "print(len(rows) - 1, set(len(r) for r in rows))\n"
      "per = [r for r in rows if r[0] == 'PER'][0]\n"
      "print(per[1], per[3], per[4], per[5], per[6], per[8])\n",
      folder + "plan.csv");
  EXPECT_EQ(summary,
            "code,name,maximum,solar_longitude_deg,reference_date,zhr,r,night,sky,useful_start,"
            "useful_end,useful_hours,moonless_hours,best,radiant_altitude_deg,hr,"
            "moon_illuminated_pct,moon_altitude_deg,note\n37 {19}\nPerseids 140 false 100 2.2 "
            "astronomical\n");
  fs::remove_all(folder);
}

TEST(YearCommand, CalendarIsReadBackByLibicalAndPythonIcalendarEveryEventWithItsTimes) {
  const std::string folder = testing::MakeTempFolder();
  // One run gives both the calendar and the JSON, so the events are compared with the very plan
  // they were written from.
  const YearRun r = Year({"--ics", folder + "plan.ics", "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  const Json plan = Json::parse(r.out);
  const std::string text = testing::ReadFile(folder + "plan.ics");
  const testing::ReadCalendar ical = testing::ParseCalendar(text);
  ASSERT_TRUE(ical.parsed);
  EXPECT_EQ(ical.errors, 0);
  ASSERT_EQ(ical.events.size(), 37u);
  std::set<std::string> uids;
  std::string fromLibical;
  for (std::size_t i = 0; i < ical.events.size(); ++i) {
    const testing::ReadEvent& e = ical.events[i];
    // Events and showers are matched by position, so the calendar has to keep the order of the
    // JSON.
    const Json& shower = plan["showers"][i];
    EXPECT_TRUE(e.utcTimes);
    // Showers without useful time, such as ACE, have an event too, and it must also last longer
    // than zero.
    EXPECT_LT(e.start, e.end) << e.summary;
    uids.insert(e.uid);
    EXPECT_EQ(e.location, "Calar Alto");
    // A null zhr_text drops the whole bracket, while the text var stays in it as (ZHR var).
    const std::string zhr =
        shower["zhr_text"].is_null() ? "" : " (ZHR " + shower["zhr_text"].get<std::string>() + ")";
    EXPECT_EQ(e.summary, shower["name"].get<std::string>() + " maximum" + zhr);
    EXPECT_NE(e.description.find(shower["maximum"]["time"].get<std::string>()), std::string::npos);
    // The line has the same form as the one the Python script prints, UID, start and end in
    // seconds, so one string comparison covers all the events and their order.
    fromLibical += e.uid + " " + std::to_string(e.start) + " " + std::to_string(e.end) + "\n";
  }
  EXPECT_EQ(uids.size(), 37u);
  // The Perseids' event runs over their useful time: 2026-08-12 evening to the morning (CET, UT+1).
  const std::string fromPython = Python(
      "import icalendar, sys\n"
      "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
      "for e in cal.walk('VEVENT'):\n"
      "    s, t = e.decoded('DTSTART'), e.decoded('DTEND')\n"
      "    assert s.utcoffset().total_seconds() == 0 and t.utcoffset().total_seconds() == 0\n"
      "    print(e['UID'], int(s.timestamp()), int(t.timestamp()))\n",
      folder + "plan.ics");
  // In the script a time without a zone has no utcoffset() and stops it with an error, so the
  // texts can be equal only when both times of each event are in UTC.
  EXPECT_EQ(fromPython, fromLibical);
  fs::remove_all(folder);
}

TEST(YearCommand, ChartIsAPictureOfTheMonthsAndOneRowAShower) {
  const std::string folder = testing::MakeTempFolder();
  const YearRun r = Year({"--png", folder + "year.png", "--min-zhr", "20"});
  ASSERT_EQ(r.code, 0) << r.err;
  const testing::ReadBack png = testing::ReadPng(folder + "year.png");
  EXPECT_EQ(png.width, 1600);
  // Seven rows of 28 pixels between the fixed 200 and 20 make 416. The height follows the number
  // of showers, so a filter that lets another one through changes it. ARI has its row although it
  // has no useful time.
  EXPECT_EQ(png.height, 200 + 7 * 28 + 20);  // QUA ETA SDA PER ORI GEM ARI: seven rows
  EXPECT_EQ(png.palette.size(), 256u);
  fs::remove_all(folder);
}

// The args come on top of the defaults of Year. The message is looked up as a part of the error
// text, so it may stop early, as in the XYZ case, where the list of showers goes on after QUA.
struct BadYear {
  std::vector<std::string> args;
  const char* message;
};

TEST(YearCommand, RefusesBadArgumentsWithExitCode2) {
  // Numbers are tried just outside their range, such as 61 for a limit of 60 and 1899 for a first
  // year of 1900. The names a.ics and ./a.ics count as the same file although their texts differ.
  const std::vector<BadYear> cases = {
      {{"--year", "1899"}, "--year: 1899 is outside the supported dates 1900-01-01 to 2100-12-31"},
      {{"--year", "26"}, "--year: '26' is not a year YYYY"},
      {{"--lm", "9"}, "--lm: '9' is not a limiting magnitude from 1 to 8"},
      {{"--lm", "six"}, "--lm: 'six' is not a limiting magnitude from 1 to 8"},
      {{"--min-altitude", "61"}, "--min-altitude: '61' is not an altitude from 0 to 60 degrees"},
      {{"--min-altitude", "-1"}, "--min-altitude: '-1' is not an altitude from 0 to 60 degrees"},
      {{"--min-zhr", "-3"}, "--min-zhr: '-3' is not a ZHR from 0 to 100000"},
      {{"--shower", "PE"}, "--shower: 'PE' is not a list of shower codes"},
      {{"--shower", "PER,,GEM"}, "--shower: 'PER,,GEM' is not a list of shower codes"},
      {{"--shower", "XYZ"}, "--shower: XYZ is not a shower of cat2026.tab; its showers are QUA"},
      {{"--shower", "ZPE"}, "--shower: ZPE is not a shower of cat2026.tab"},
      {{"--json", "--csv"}, "--json and --csv both print on standard output"},
      {{"--csv="}, "--csv= needs a value after the ="},
      {{"--ics", "a.ics", "--png", "./a.ics"}, "--ics and --png name the same file 'a.ics'"},
      {{"--png", "/"}, "--png: '/' is a folder, not a file"},
      {{"--date", "2026-01-01"}, "unknown argument '--date'"},
      {{"--ics"}, "--ics needs a value"},
  };
  for (const BadYear& k : cases) {
    const YearRun r = Year(k.args);
    EXPECT_EQ(r.code, 2) << k.args[0];
    // A refusal comes before any output, so standard output stays empty.
    EXPECT_EQ(r.out, "") << k.args[0];
    EXPECT_NE(r.err.find(std::string("skyrond year: ") + k.message), std::string::npos) << r.err;
  }
}

// A data folder with the committed files but one, damaged.
std::string DamagedData(const std::string& file, const std::string& content) {
  // The caller removes the folder. It exists already, so the copy puts the contents of the data
  // folder straight into it.
  const std::string folder = testing::MakeTempFolder();
  fs::copy(testing::DataFolder(), folder, fs::copy_options::recursive);
  // Truncating replaces the whole content of the copied file, and the stream closes at the end of
  // the statement.
  std::ofstream(folder + file, std::ios::trunc) << content;
  return folder;
}

TEST(YearCommand, ADataErrorEndsWithExitCode1NamingTheFileAndWritesNothing) {
  for (const char* file : {"planet.dat", "cat2026.tab", "pism.dat", "hlavsk.dat"}) {
    const std::string data = DamagedData(file, "1 x\r\n");
    const std::string out = testing::MakeTempFolder();
    std::ostringstream printed, err;
    // Both output files are asked for, so one written before the data error was found would show
    // in the folder.
    const int code = RunYearCommand(
        {"--data", data, "--year", "2026", "--ics", out + "p.ics", "--png", out + "p.png"}, printed,
        err);
    EXPECT_EQ(code, 1) << file;
    EXPECT_NE(err.str().find(data + file), std::string::npos) << err.str();
    EXPECT_TRUE(fs::is_empty(out)) << file << ": no file is written";
    fs::remove_all(data);
    fs::remove_all(out);
  }
}

TEST(YearCommand, AFileThatCannotBeWrittenEndsWithExitCode1AndLeavesNothing) {
  const std::string folder = testing::MakeTempFolder();
  fs::create_directory(folder + "locked");
  std::ofstream(folder + "locked/old.ics") << "the old calendar";
  // Reading and entering are allowed but writing is not, so no entry of this folder can be
  // created, replaced or removed, while old.ics can still be found.
  fs::permissions(folder + "locked", fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
  struct Case {
    std::string option, file, reason;
  };
  // Each option that writes a file is tried on a new name, --ics also on a file that exists, and
  // --png on a missing folder, which gives another reason.
  const std::vector<Case> cases = {
      {"--ics", folder + "locked/plan.ics", "Permission denied"},
      {"--ics", folder + "locked/old.ics", "Permission denied"},
      {"--csv=", folder + "locked/plan.csv", "Permission denied"},
      {"--png", folder + "locked/year.png", "Permission denied"},
      {"--png", folder + "missing/year.png", "No such file or directory"},
  };
  // The superuser passes the permission checks of the file system, so the locked folder stops the
  // writing only for a user without those rights.
  testing::AsUnprivilegedUser({}, [&] {
    for (const Case& k : cases) {
      std::vector<std::string> args = {"--data", testing::DataFolder(), "--year", "2026"};
      // --csv takes its file joined on after the equals sign, the other two as the next word.
      if (k.option == "--csv=") {
        args.push_back("--csv=" + k.file);
      } else {
        args.insert(args.end(), {k.option, k.file});
      }
      std::ostringstream out, err;
      EXPECT_EQ(RunYearCommand(args, out, err), 1) << k.file;
      // The table is not printed when a file fails, and the error text is compared whole, so
      // nothing else may stand beside that one line.
      EXPECT_EQ(out.str(), "");
      EXPECT_EQ(err.str(),
                "skyrond year: " + k.file + ": the file cannot be written (" + k.reason + ")\n");
    }
  });
  EXPECT_EQ(testing::ReadFile(folder + "locked/old.ics"), "the old calendar");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder + "locked")) {
    names.push_back(entry.path().filename().string());
  }
  // The old calendar is the only entry left, so no partly written or temporary file stays behind.
  EXPECT_EQ(names, std::vector<std::string>{"old.ics"});
  // Removing the entries needs the right to write in their folder, so it is given back first.
  fs::permissions(folder + "locked", fs::perms::owner_all);
  fs::remove_all(folder);
}

TEST(YearCommand, RunsAsAProgramWithItsHelp) {
  const testing::RunResult help = testing::RunSkyrond("year --help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("usage: skyrond year [--year YYYY]", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--csv[=FILE]"), std::string::npos) << help.out;
  // No --year and no --site are given, so the program's own defaults apply and only the number of
  // showers is checked.
  const testing::RunResult plan =
      testing::RunSkyrond("year --data " + testing::DataFolder() + " --shower PER --json");
  EXPECT_EQ(plan.code, 0) << plan.err;
  EXPECT_EQ(Json::parse(plan.out)["showers"].size(), 1u);
}

}  // namespace
}  // namespace skyrond
