// skyrond report: the JSON object parses and holds the documented keys, the text form, the
// no-event form of times, the exit codes of bad arguments and of missing data files.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "commands/report_command.h"
#include "data/scratch_files.h"
#include "test_paths.h"

namespace skyrond {
namespace {

// Output and errors are kept apart, so that a test can show a failed run wrote nothing to the
// output.
struct ReportRun {
  int code;
  std::string out, err;
};

// Calls the report's function inside the test process, without starting the program. The arguments
// are therefore those after the word "report".
ReportRun Report(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunNightReport(args, out, err);
  return {code, out.str(), err.str()};
}

// A small JSON reader: enough to prove the text is one valid JSON value and to look at it.
struct Json {
  // A fresh Json is null, which is why reading the word null has nothing to set. For true and
  // false just the kind is kept, not which of the two it was.
  enum Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = kNull;
  double number = 0;
  std::string text;
  std::vector<Json> items;
  // An object's keys and their values (a vector of pairs would need Json complete here).
  std::vector<std::string> keys;
  std::vector<Json> values;

  // Searches in the order of the text, so the first of two equal keys wins. It gives nullptr for
  // an absent key; otherwise the pointer leads into this object and is good as long as the object
  // lives unchanged.
  const Json* Field(const std::string& key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return &values[i];
    }
    return nullptr;
  }
};

// A recursive-descent reader: Value looks at one character and hands over to the function for that
// kind, and arrays and objects call Value again for what they hold. They share one read position,
// i_, and don't go back: after the first false the whole parse is given up, with the value perhaps
// half filled.
class JsonParser {
 public:
  // Keeps a reference, so the text must outlive the parser.
  explicit JsonParser(const std::string& text) : t_(text) {}
  bool Parse(Json& value) {
    if (!Value(value)) return false;
    Blanks();
    // Anything but blanks after the value makes the text invalid, so "{} x" is refused.
    return i_ == t_.size();
  }

 private:
  void Blanks() {
    while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
  }
  bool Literal(const char* word) {
    const std::string w(word);
    // Leaves the position alone when the word doesn't match. Value relies on that when it tries
    // "true" first and then "false".
    if (t_.compare(i_, w.size(), w) != 0) return false;
    i_ += w.size();
    return true;
  }
  bool String(std::string& out) {
    if (t_[i_] != '"') return false;
    for (++i_; i_ < t_.size() && t_[i_] != '"'; ++i_) {
      // JSON allows no bare control characters in a string, so a site name with an ESC must arrive
      // escaped. The cast matters: where char is signed, the bytes of UTF-8 letters would be
      // negative and look smaller than 0x20.
      if (static_cast<unsigned char>(t_[i_]) < 0x20) return false;
      if (t_[i_] == '\\') {
        ++i_;
        if (i_ >= t_.size() || std::string("\"\\/bfnrtu").find(t_[i_]) == std::string::npos)
          return false;
        if (t_[i_] == 'u') i_ += 4;
        continue;
      }
      out += t_[i_];
    }
    if (i_ >= t_.size()) return false;
    ++i_;
    return true;
  }
  bool Number(double& out) {
    const std::size_t start = i_;
    if (t_[i_] == '-') ++i_;
    if (i_ >= t_.size() || !std::isdigit(static_cast<unsigned char>(t_[i_]))) return false;
    // JSON forbids a leading zero before another digit: 0.5 and 0 pass, 05 doesn't.
    if (t_[i_] == '0' && i_ + 1 < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_ + 1])))
      return false;
    while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
    if (i_ < t_.size() && t_[i_] == '.') {
      ++i_;
      if (i_ >= t_.size() || !std::isdigit(static_cast<unsigned char>(t_[i_]))) return false;
      while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
    }
    // Exponents are not read: 1e5 stops at the e, and the caller then finds neither a comma nor a
    // closing bracket.
    out = std::stod(t_.substr(start, i_ - start));
    return true;
  }
  bool Value(Json& v) {
    Blanks();
    if (i_ >= t_.size()) return false;
    const char c = t_[i_];
    if (c == '{') return Object(v);
    if (c == '[') return Array(v);
    if (c == '"') {
      v.kind = Json::kString;
      return String(v.text);
    }
    if (c == 'n') return Literal("null");
    if (c == 't' || c == 'f') {
      v.kind = Json::kBool;
      return Literal("true") || Literal("false");
    }
    // What is none of the other kinds must be a number. Words such as nan or inf fail as well, the
    // first as a misspelt null and the second for want of a digit.
    v.kind = Json::kNumber;
    return Number(v.number);
  }
  bool Array(Json& v) {
    v.kind = Json::kArray;
    ++i_;
    Blanks();
    if (i_ < t_.size() && t_[i_] == ']') return ++i_, true;
    for (;;) {
      Json item;
      // After a comma a value has to follow, so "[1,]" fails here: Value meets the bracket and
      // takes it for a bad number.
      if (!Value(item)) return false;
      v.items.push_back(item);
      Blanks();
      if (i_ < t_.size() && t_[i_] == ',') {
        ++i_;
        continue;
      }
      // The position moves on past the bracket just when there is a character left, because &&
      // stops before i_++ at the end of the text.
      return i_ < t_.size() && t_[i_++] == ']';
    }
  }
  bool Object(Json& v) {
    v.kind = Json::kObject;
    ++i_;
    Blanks();
    if (i_ < t_.size() && t_[i_] == '}') return ++i_, true;
    for (;;) {
      Blanks();
      std::string key;
      if (i_ >= t_.size() || !String(key)) return false;
      Blanks();
      if (i_ >= t_.size() || t_[i_++] != ':') return false;
      Json item;
      if (!Value(item)) return false;
      // The key and its value are added together, after the value has been read, so the two lists
      // keep the same length and order. Field depends on that.
      v.keys.push_back(key);
      v.values.push_back(item);
      Blanks();
      if (i_ < t_.size() && t_[i_] == ',') {
        ++i_;
        continue;
      }
      return i_ < t_.size() && t_[i_++] == '}';
    }
  }

  const std::string& t_;
  std::size_t i_ = 0;
};

Json ParseReport(const std::string& text) {
  Json root;
  // An EXPECT because the ASSERT macros need a function that returns nothing. After a failure the
  // caller goes on with whatever was read.
  EXPECT_TRUE(JsonParser(text).Parse(root)) << text;
  return root;
}

// Tells a time such as "21:30" from the null that stands for an event that doesn't happen that
// day. It looks at the length, the colon and the outer digits, not at the range of hours.
bool IsClockTime(const Json& v) {
  return v.kind == Json::kString && v.text.size() == 5 && v.text[2] == ':' &&
         std::isdigit(static_cast<unsigned char>(v.text[0])) &&
         std::isdigit(static_cast<unsigned char>(v.text[4]));
}

// The keys each section must hold. Further keys in the report do no harm, but dropping or renaming
// one of these fails the test. The planets are a list, not a section, and are checked apart.
const std::map<std::string, std::vector<std::string>> kKeys = {
    {"site",
     {"index", "name", "longitude_deg", "latitude_deg", "elevation_m", "time_zone_h", "zone"}},
    {"clock", {"date", "time", "ut", "jd", "mjd", "lst_h"}},
    {"sun",
     {"ra_deg", "dec_deg", "distance_au", "solar_longitude_deg", "altitude_deg", "sky_state",
      "noon_altitude_deg", "sunset", "civil_end", "nautical_end", "astronomical_end", "sunrise",
      "civil_start", "nautical_start", "astronomical_start"}},
    {"moon",
     {"ra_deg", "dec_deg", "altitude_deg", "elongation_deg", "age_days", "rise", "set",
      "rise_yesterday", "rise_today", "rise_tomorrow", "set_yesterday", "set_today",
      "set_tomorrow"}},
};

// Shared by two tests: on an ordinary day each of these must be a clock time, on a polar day each
// must be null.
const std::vector<std::string> kEventKeys = {
    "sunset",  "civil_end",   "nautical_end",   "astronomical_end",
    "sunrise", "civil_start", "nautical_start", "astronomical_start"};

TEST(NightReportJson, ParsesAndHoldsTheDocumentedKeys) {
  const ReportRun r = Report({"--json", "--date", "2007-08-12", "--time", "21:30", "--site", "0",
                              "--data", testing::DataFolder()});
  ASSERT_EQ(r.code, 0) << r.err;
  const Json root = ParseReport(r.out);
  for (const auto& [section, keys] : kKeys) {
    const Json* object = root.Field(section);
    ASSERT_NE(object, nullptr) << section;
    // ASSERT, since the code after the loop uses the sections without checking again that they
    // exist.
    ASSERT_EQ(object->kind, Json::kObject) << section;
    for (const std::string& key : keys)
      EXPECT_NE(object->Field(key), nullptr) << section << "." << key;
  }
  const Json& clock = *root.Field("clock");
  EXPECT_EQ(clock.Field("date")->text, "2007-08-12");
  EXPECT_EQ(clock.Field("time")->text, "21:30");
  EXPECT_EQ(clock.Field("ut")->text, "20:30");  // site 0 keeps UT + 1 h
  // JD of 2007-08-12 20:30 UT.
  EXPECT_NEAR(clock.Field("jd")->number, 2454324.5 + 20.5 / 24, 1e-5);
  // The program keeps the MJD in single precision (steps of 1/256 day).
  EXPECT_NEAR(clock.Field("mjd")->number, 54324 + 20.5 / 24, 4e-3);
  const double lst = clock.Field("lst_h")->number;
  // The range is half open: a sidereal time of 24 must come out as 0.
  EXPECT_GE(lst, 0);
  EXPECT_LT(lst, 24);

  const Json& sun = *root.Field("sun");
  EXPECT_NEAR(sun.Field("solar_longitude_deg")->number, 139.6, 0.2);  // Perseids' maximum
  for (const std::string& key : kEventKeys) EXPECT_TRUE(IsClockTime(*sun.Field(key))) << key;
  EXPECT_EQ(sun.Field("sky_state")->text, "astronomical twilight");

  const Json* planets = root.Field("planets");
  ASSERT_NE(planets, nullptr);
  // The order and the number are part of the format: the seven planets from Mercury outwards
  // without the Earth. Checking the size with an ASSERT keeps the indexing below within the list.
  ASSERT_EQ(planets->items.size(), 7u);
  const char* names[7] = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
  for (int i = 0; i < 7; ++i) {
    const Json& p = planets->items[i];
    EXPECT_EQ(p.Field("name")->text, names[i]);
    for (const char* key : {"ra_deg", "dec_deg", "helio_distance_au", "geo_distance_au"}) {
      ASSERT_NE(p.Field(key), nullptr) << names[i] << " " << key;
      EXPECT_EQ(p.Field(key)->kind, Json::kNumber) << names[i] << " " << key;
    }
    EXPECT_GE(p.Field("ra_deg")->number, 0);
    EXPECT_LT(p.Field("ra_deg")->number, 360);
  }
}

// A copy of the committed data folder's files the report reads, with a locality list of one
// polar site.
std::string PolarFolder() {
  // Copies, not links, because a test below rewrites the catalogue in this folder. The 2026 list
  // is the one the report takes when no --catalogue is given.
  const std::string folder = testing::MakeTempFolder();
  for (const char* name : {"planet.dat", "cat2026.tab", "catday.tab"}) {
    std::filesystem::copy_file(testing::DataFolder() + name, folder + name);
  }
  // The list opens with the number of the current site, 0, followed by five sites of six items: 1
  // + 5 * 6 = 31. Four of the sites are fillers. The latitude 69.39 reads as 69 degrees 39
  // minutes, north of the polar circle, where the Sun stays up in late June. The blanks before "B"
  // show that an item may be indented.
  std::ofstream(folder + "miesta.dat")
      << "0\r\n\"Tromso\",100,18.57,69.39,1,\"CET\"\r\n"
      << std::string(4, ' ') << "\"B\",0,0,0,0,\"UT\"\r\n\"C\",0,0,0,0,\"UT\"\r\n"
      << "\"D\",0,0,0,0,\"UT\"\r\n\"E\",0,0,0,0,\"UT\"\r\n";
  return folder;
}

TEST(NightReport, PolarDayHasNoSunsetInEitherForm) {
  const std::string folder = PolarFolder();
  const ReportRun json = Report({"--json", "--date", "2007-06-25", "--data", folder});
  ASSERT_EQ(json.code, 0) << json.err;
  const Json root = ParseReport(json.out);
  const Json& sun = *root.Field("sun");
  // With the Sun up all day there is no twilight either, so the twilight times are null along with
  // sunset and sunrise.
  for (const std::string& key : kEventKeys) EXPECT_EQ(sun.Field(key)->kind, Json::kNull) << key;
  EXPECT_EQ(root.Field("site")->Field("name")->text, "Tromso");
  const ReportRun text = Report({"--date", "2007-06-25", "--data", folder});
  ASSERT_EQ(text.code, 0) << text.err;
  // The text form writes a dash where the JSON form has null.
  EXPECT_NE(text.out.find("sunset -"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("sunrise -"), std::string::npos) << text.out;
}

// Python's json module reads the report of a site named with a control character (ESC) and
// code-page-437 letters (0x82 e acute, 0x94 o diaeresis), and gives the name back in UTF-8.
TEST(NightReportJson, ANameWithControlCharactersAndAccentsReadsBackInPython) {
  const std::string folder = PolarFolder();
  // Overwrites the polar list with a site at latitude 45.39; the name is what matters here.
  std::ofstream(folder + "miesta.dat", std::ios::trunc)
      << "0\r\n\"Obs\x1b\x82\x94\",100,18.57,45.39,1,\"CET\"\r\n"
      << "\"B\",0,0,0,0,\"UT\"\r\n\"C\",0,0,0,0,\"UT\"\r\n"
      << "\"D\",0,0,0,0,\"UT\"\r\n\"E\",0,0,0,0,\"UT\"\r\n";
  const std::string out = folder + "report.json";
  // This test runs the real program through the shell, so that the bytes Python reads are those a
  // user would get in a file.
  const std::string report = std::string(SKYROND_BINARY) + " report --json --date 2007-06-25" +
                             " --data " + folder + " > " + out;
  ASSERT_EQ(std::system(report.c_str()), 0);
  // Loading the file would already fail on invalid JSON and give a code other than 0. The name is
  // written as escapes in plain ASCII, so the terminal's or system's encoding can't change the
  // result.
  const std::string python =
      "python3 -c \"import json,sys; n=json.load(open(sys.argv[1]))"
      "['site']['name']; sys.stdout.buffer.write(n.encode('unicode_escape'))"
      "\" " +
      out + " > " + folder + "name.txt";
  ASSERT_EQ(std::system(python.c_str()), 0);
  std::ifstream name(folder + "name.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(name), {}), "Obs\\x1b\\xe9\\xf6");
}

// The text form shows the texts of the data files as the screen does, in UTF-8: code-page-437
// letters as letters, a control byte as the font's symbol, a NUL as a blank, and the columns after
// a name stay where they are.
TEST(NightReport, TextsOfTheDataFilesAreShownInUtf8) {
  const std::string folder = PolarFolder();
  // The NUL is sent as a single char, because a string literal sent to a stream would end at it.
  std::ofstream(folder + "miesta.dat", std::ios::trunc)
      << "0\r\n\"Obs" << '\0' << "\x82\x94\",100,18.57,45.39,1,\"C\x8ET\"\r\n"
      << "\"B\",0,0,0,0,\"UT\"\r\n\"C\",0,0,0,0,\"UT\"\r\n"
      << "\"D\",0,0,0,0,\"UT\"\r\n\"E\",0,0,0,0,\"UT\"\r\n";
  std::string list = testing::ReadBytes(folder + "cat2026.tab");
  // Swaps 23 bytes for 23 bytes, so the columns that follow in this row stay where they are. If
  // the catalogue no longer held this text, replace would throw and the test would fail.
  list.replace(list.find("June Bootids        JBO"), 23, "J\x81ne B\x94\x01tids        J\x8EO");
  std::ofstream(folder + "cat2026.tab", std::ios::binary | std::ios::trunc) << list;

  // No --time is given; the expected clock line below shows 21:00 for that case.
  const ReportRun r = Report({"--date", "2007-06-25", "--data", folder});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.find('\0'), std::string::npos);
  // The padding after a name has to count letters, not bytes: the first shower's name has 12
  // letters but takes 16 bytes in UTF-8, and its RA must still stand in the same column as in the
  // row below.
  for (const char* shown :
       {"Site      0 Obs \u00e9\u00f6: longitude", "zone C\u00c4T (UT+1 h)",
        "2007-06-25 21:00 C\u00c4T (Monday)",
        "Showers  1 J\u00c4O J\u00fcne B\u00f6\u263atids             RA  221.000",
        "         2 ZPE zeta-Perseids            RA   63.000"}) {
    EXPECT_NE(r.out.find(shown), std::string::npos) << shown << "\n" << r.out;
  }
}

TEST(NightReport, TextFormHasEverySection) {
  // Site 1 keeps UT - 7 h, so 02:05 on its clock is 09:05 UT. The words are looked for one by one,
  // and their order is not checked.
  const ReportRun r = Report(
      {"--date", "2007-12-14", "--time", "02:05", "--site", "1", "--data", testing::DataFolder()});
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* word : {"Site", "Kitt Peak", "Clock", "2007-12-14 02:05", "09:05 UT", "Sun",
                           "sunset", "Moon", "Planets", "Mercury", "Neptune"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word << "\n" << r.out;
  }
}

struct BadArguments {
  std::vector<std::string> args;
  const char* message;
};

// Among the cases are times just past the end (24:00, 12:60), an hour without its leading zero,
// and an option given twice in its two spellings, which must count as the same option. A new case
// needs at least one argument, because the first one labels a failure.
TEST(NightReport, BadArgumentsExitWithCode2) {
  const BadArguments cases[] = {
      {{"--date", "2007-02-29"}, "--date"},
      {{"--date", "2007-8-12"}, "--date"},
      {{"--date"}, "--date needs a value"},
      {{"--time", "24:00"}, "--time"},
      {{"--time", "12:60"}, "--time"},
      {{"--time", "9:30"}, "--time"},
      {{"--site", "5"}, "--site"},
      {{"--site", "x"}, "--site"},
      {{"--bogus"}, "unknown argument '--bogus'"},
      {{"json"}, "unknown argument"},
      {{"--catalogue", "2008"}, "--catalogue: '2008' is not one of the lists 2006, 2007, 2026"},
      {{"--date", "2007-08-12", "--date=2007-08-13"}, "--date is given twice"},
  };
  for (const BadArguments& c : cases) {
    const ReportRun r = Report(c.args);
    EXPECT_EQ(r.code, 2) << c.args[0];
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: skyrond report"), std::string::npos) << r.err;
    // The usage goes to the error stream with the message, and the output stays empty.
    EXPECT_TRUE(r.out.empty());
  }
}

// The newest list by default; --catalogue names another, in both spellings of an option.
TEST(NightReport, CatalogueOptionChoosesTheList) {
  // The row without arguments stands for the default list, so it has to change when a newer list
  // is added.
  const struct {
    std::vector<std::string> args;
    const char* file;
  } cases[] = {
      {{}, "cat2026.tab"},
      {{"--catalogue", "2006"}, "cat2006.tab"},
      {{"--catalogue=2007"}, "cat2007.tab"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--date", "2007-08-12", "--data", testing::DataFolder()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ReportRun r = Report(args);
    ASSERT_EQ(r.code, 0) << r.err;
    // The report names the list it used, which shows the choice without looking at the showers.
    EXPECT_NE(r.out.find(std::string("Catalogue ") + c.file), std::string::npos) << r.out;
  }
}

TEST(NightReport, MissingFilesExitWithCode1AndNameTheFile) {
  const std::string empty = testing::MakeTempFolder();
  const ReportRun noSites = Report({"--data", empty});
  EXPECT_EQ(noSites.code, 1);
  // No file is there at all, yet the error must name the site list. With that list in place the
  // next run must name the planet file.
  EXPECT_NE(noSites.err.find("miesta.dat"), std::string::npos) << noSites.err;

  const std::string sitesOnly = testing::MakeTempFolder();
  std::filesystem::copy_file(testing::DataFolder() + "miesta.dat", sitesOnly + "miesta.dat");
  const ReportRun noPlanets = Report({"--data", sitesOnly});
  EXPECT_EQ(noPlanets.code, 1);
  EXPECT_NE(noPlanets.err.find("planet.dat"), std::string::npos) << noPlanets.err;
  // The sites were read by then, but nothing of the report may have been written.
  EXPECT_TRUE(noPlanets.out.empty());
}

}  // namespace
}  // namespace skyrond
