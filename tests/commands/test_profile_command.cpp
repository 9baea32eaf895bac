// skyrond profile: the profile it recovers from observations drawn from a known one (ERFA's Sun
// and horizon), a shower across 0 degrees of solar longitude, grown bins, the account of every
// row, the JSON keys, and the errors of bad options, --strict and files of another form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "commands/profile_command.h"
#include "data/scratch_files.h"
#include "png_read_back.h"
#include "test_paths.h"
#include "vmdb_generator.h"

namespace skyrond {
namespace {

using nlohmann::ordered_json;
using testing::GeneratedVmdb;
using testing::ScratchFolder;
using testing::VmdbScenario;

// The tests below expect code 0 for success, 1 for trouble with a file or its rows, and 2 for bad
// options.
struct ProfileRun {
  int code;
  std::string out, err;
};

// A data folder with the made-up showers TST and EQX of tests/fixtures/profile/ as its 2026 list
// (and the planet series, the stroke font and the sheet's palette of skd/), and the files of one
// run.
class ProfileFiles {
 public:
  ProfileFiles() {
    // copy_file does not create folders, so skd has to exist before the copies.
    std::filesystem::create_directory(folder_.Path("skd"));
    for (const char* name : {"planet.dat", "pism.dat", "hlavsk.dat"}) {
      std::filesystem::copy_file(testing::DataFolder() + name, folder_.Path("skd/") + name);
    }
    // Each fixture loses its subfolder on the way: profile/cat2026.tab becomes skd/cat2026.tab,
    // beside the copied program data, so that one --data folder serves the run.
    for (const char* name : {"profile/cat2026.tab", "showers/catday.tab"}) {
      std::filesystem::copy_file(
          testing::FixturePath(name),
          folder_.Path("skd/") + std::filesystem::path(name).filename().string());
    }
  }

  void Write(const GeneratedVmdb& files) { Write(files.rates, files.sessions); }
  // Uses the two names that Run passes to the command. Rates come first and sessions second;
  // FileErrorsNameTheFile swaps the arguments deliberately.
  void Write(const std::string& rates, const std::string& sessions) {
    folder_.Write("rates.csv", rates);
    folder_.Write("sessions.csv", sessions);
  }
  std::string Path(const std::string& name) const { return folder_.Path(name); }

  // Calls the command in-process with the four options it needs already filled in, so a test adds
  // just what it is about. The output is returned unchecked, because many tests expect a failure.
  ProfileRun Run(const std::string& shower, std::vector<std::string> args) const {
    const std::vector<std::string> files = {
        "--rates", Path("rates.csv"), "--sessions", Path("sessions.csv"),
        "--data",  Path("skd"),       "--shower",   shower};
    // The fixed options go in front, so a case that passes --rates itself is the second to give it
    // and gets the "given twice" error.
    args.insert(args.begin(), files.begin(), files.end());
    std::ostringstream out, err;
    const int code = RunProfileCommand(args, out, err);
    return {code, out.str(), err.str()};
  }

  // For runs that should succeed. A failed one is recorded with its error text and yields a null
  // value, since parsing its output would throw and hide that message.
  ordered_json Json(const std::string& shower, std::vector<std::string> args = {}) const {
    args.push_back("--json");
    const ProfileRun run = Run(shower, args);
    EXPECT_EQ(run.code, 0) << run.err;
    return run.code == 0 ? ordered_json::parse(run.out) : ordered_json();
  }

 private:
  ScratchFolder folder_;
};

// Adds up the values of an object of counts, whatever its keys, so a newly added reason or rule
// enters the balance without a change here.
int Sum(const ordered_json& counts) {
  int sum = 0;
  for (const auto& item : counts.items()) sum += item.value().get<int>();
  return sum;
}

// read = sum(skipped) + other showers + used + sum(dropped).
void ExpectEveryRowAccountedFor(const ordered_json& j) {
  const ordered_json& rows = j["rows"];
  // The dropped counts stand beside "rows" at the top level, not inside it. For the fixture files
  // the sum is 8 + 2 + 2 + 4 = 16.
  EXPECT_EQ(rows["read"].get<int>(), Sum(rows["skipped"]) + rows["other_showers"].get<int>() +
                                         rows["used"].get<int>() + Sum(j["dropped"]));
  // A used row is one interval in one bin, so an interval lost between bins or counted in two of
  // them breaks this sum.
  int intervals = 0;
  for (const ordered_json& bin : j["bins"]) intervals += bin["intervals"].get<int>();
  EXPECT_EQ(intervals, rows["used"].get<int>());
}

// Generates observations from a known activity profile and checks that the command finds it again,
// with the sporadic rows and the poor observers kept out.
TEST(ProfileCommand, RecoversTheProfileTheObservationsWereDrawnFrom) {
  ProfileFiles files;
  const VmdbScenario scenario;
  const GeneratedVmdb generated = testing::GenerateVmdb(scenario);
  files.Write(generated);
  const ordered_json j = files.Json("TST");
  ExpectEveryRowAccountedFor(j);
  EXPECT_EQ(j["rows"]["read"], generated.rateRows);
  EXPECT_EQ(j["rows"]["other_showers"], generated.rateRows / 2);  // the sporadic rows
  // The observer at Lm 5.3 and the one at F 1.6 are dropped, and so is every interval with the
  // radiant low.
  EXPECT_GT(j["dropped"]["radiant_altitude"].get<int>(), 10);
  EXPECT_GT(j["dropped"]["lm"].get<int>(), 10);
  EXPECT_GT(j["dropped"]["f"].get<int>(), 10);

  int counted = 0, within = 0;
  const ordered_json* peak = nullptr;
  // Below any solar longitude, so the first bin passes the order check. Plain increasing order
  // works here because this shower stays clear of 0 degrees; the equinox test has to unwrap its
  // longitudes.
  double previous = -1;
  for (const ordered_json& bin : j["bins"]) {
    const double lambda = bin["solar_longitude_deg"].get<double>();
    EXPECT_GT(lambda, previous);
    previous = lambda;
    // A bin includes its lower edge and excludes its upper one, so a longitude on a shared edge
    // belongs to the bin that starts there.
    EXPECT_GE(lambda, bin["from_deg"].get<double>());
    EXPECT_LT(lambda, bin["to_deg"].get<double>());
    // Bins with few meteors are checked for order and edges but not for their rate, and they
    // cannot become the peak either.
    if (bin["meteors"].get<int>() < 20) continue;
    ++counted;
    const double known = scenario.profile.ZhrAt(lambda);
    // Agreement means within three of the bin's own stated errors, so errors stated too small fail
    // the test just as wrong rates do.
    if (std::fabs(bin["zhr"].get<double>() - known) <= 3 * bin["error"].get<double>()) ++within;
    if (peak == nullptr || bin["zhr"].get<double>() > (*peak)["zhr"].get<double>()) peak = &bin;
  }
  ASSERT_GT(counted, 20);
  // A small share may miss by chance: with 21 counted bins the limit is 19.95, so 20 must agree.
  EXPECT_GE(within, 0.95 * counted) << within << " of " << counted;
  ASSERT_NE(peak, nullptr);
  // The bin with the highest rate has to contain the known peak longitude; being in the bin next
  // to it is not enough.
  EXPECT_LE((*peak)["from_deg"].get<double>(), scenario.profile.peakLongitudeDeg);
  EXPECT_GT((*peak)["to_deg"].get<double>(), scenario.profile.peakLongitudeDeg);
}

// A made-up shower at its maximum when the Sun passes 0 degrees (the March equinox).
VmdbScenario EquinoxScenario() {
  VmdbScenario s;
  s.showerCode = "EQX";
  s.profile = {40, 0.5, 1.0, 3};
  s.radiant = {2024, 3, 9, 195, -3, 1, -0.2};
  s.r = 3;  // as the catalogue lists it
  s.month = 3;
  // Eight nights from 16 March lie on both sides of the equinox near 20 March. The Sun moves about
  // one degree a day, so the longitudes start some degrees below 360 and end some degrees above 0.
  s.firstDay = 16;
  s.nights = 8;
  return s;
}

// Checks that bins on both sides of the equinox come out in order of time, not sorted by bare
// longitude, which would put the later half first.
TEST(ProfileCommand, AShowerAcrossZeroDegreesBinsInOneRun) {
  ProfileFiles files;
  const VmdbScenario scenario = EquinoxScenario();
  files.Write(testing::GenerateVmdb(scenario));
  const ordered_json j = files.Json("EQX", {"--bin", "0.5"});
  ExpectEveryRowAccountedFor(j);
  std::vector<double> continuous;
  int within = 0, counted = 0;
  for (const ordered_json& bin : j["bins"]) {
    const double lambda = bin["solar_longitude_deg"].get<double>();
    const double from = bin["from_deg"].get<double>(), to = bin["to_deg"].get<double>();
    EXPECT_GE(from, 0);
    EXPECT_LT(from, 360);
    // The upper edge is not wrapped: the last bin before the equinox runs from 359.5 to 360. An
    // end written as 0 would give -359.5 here.
    EXPECT_DOUBLE_EQ(to - from, 0.5);
    // Edges are whole multiples of the width. The exact comparison works because 0.5 and its
    // multiples have exact binary forms.
    EXPECT_EQ(std::fmod(from, 0.5), 0);
    // Unwraps the longitude to one rising scale: 359.7 stays, while 0.3 becomes 360.3. The split
    // at 180 is far from either side of this shower.
    continuous.push_back(lambda < 180 ? lambda + 360 : lambda);
    if (bin["meteors"].get<int>() < 20) continue;
    ++counted;
    if (std::fabs(bin["zhr"].get<double>() - scenario.profile.ZhrAt(lambda)) <=
        3 * bin["error"].get<double>()) {
      ++within;
    }
  }
  EXPECT_TRUE(std::is_sorted(continuous.begin(), continuous.end()));
  ASSERT_GT(continuous.size(), 10u);
  // Together with the next check this proves that the data reach at least two degrees to each side
  // of the equinox, so the order check did cross it.
  EXPECT_LT(continuous.front(), 358);
  EXPECT_GT(continuous.back(), 362);
  // The bin that ends at the equinox point, and the one that starts there.
  const auto at = [&](double from) {
    // Counts exact matches of the lower edge. A count of 0 would mean a gap at the equinox, and 2
    // a bin that was split or listed twice.
    return std::count_if(j["bins"].begin(), j["bins"].end(),
                         [&](const ordered_json& b) { return b["from_deg"] == from; });
  };
  EXPECT_EQ(at(359.5), 1);
  EXPECT_EQ(at(0), 1);
  ASSERT_GT(counted, 10);
  EXPECT_GE(within, 0.95 * counted) << within << " of " << counted;
}

// tests/fixtures/profile/rates.csv: one row for every reason a row is skipped and every rule that
// drops one (its Method column says which), two used rows and two of other showers.
void WriteEveryReason(ProfileFiles& files) {
  // Copies the fixtures into the scratch folder, so tests may overwrite or remove their copies and
  // error messages carry scratch paths.
  files.Write(testing::ReadBytes(testing::FixturePath("profile/rates.csv")),
              testing::ReadBytes(testing::FixturePath("profile/sessions.csv")));
}

TEST(ProfileCommand, AccountsForEveryRowInJsonWithStableKeys) {
  ProfileFiles files;
  WriteEveryReason(files);
  // The code is given in lower case, and the JSON has to answer with TST.
  const ordered_json j = files.Json("tst");
  // ordered_json keeps the keys as they were written, so the comparisons below fix their order as
  // well as their names. Plain json would sort them and hide a change of order.
  const auto keys = [](const ordered_json& object) {
    std::vector<std::string> names;
    for (const auto& item : object.items()) names.push_back(item.key());
    return names;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(keys(j), (Names{"shower", "catalogue", "r", "rows", "sessions", "dropped", "bins"}));
  EXPECT_EQ(j["shower"], "TST");
  EXPECT_EQ(j["catalogue"], "cat2026.tab");
  EXPECT_EQ(j["r"], 2.5);
  EXPECT_EQ(keys(j["rows"]), (Names{"read", "used", "other_showers", "skipped"}));
  EXPECT_EQ(j["rows"]["read"], 16);
  EXPECT_EQ(j["rows"]["used"], 2);
  EXPECT_EQ(j["rows"]["other_showers"], 2);
  EXPECT_EQ(keys(j["rows"]["skipped"]),
            (Names{"missing_field", "not_a_number", "bad_date", "end_before_start",
                   "unknown_session", "teff_range", "f_range", "lm_range"}));
  // The key list above has already been compared, so this loop is known to cover the eight
  // reasons.
  for (const auto& reason : j["rows"]["skipped"].items())
    EXPECT_EQ(reason.value(), 1) << reason.key();
  // The skipped session is the one with latitude 95, which StrictMakesTheFirstUnusableRowAnError
  // meets as an error.
  EXPECT_EQ(j["sessions"], (ordered_json{{"read", 2}, {"skipped", 1}}));
  EXPECT_EQ(keys(j["dropped"]), (Names{"radiant_altitude", "lm", "f", "c"}));
  for (const auto& rule : j["dropped"].items()) EXPECT_EQ(rule.value(), 1) << rule.key();
  ExpectEveryRowAccountedFor(j);
  ASSERT_EQ(j["bins"].size(), 1u);
  const ordered_json& bin = j["bins"][0];
  EXPECT_EQ(keys(bin),
            (Names{"solar_longitude_deg", "from_deg", "to_deg", "ut", "zhr", "error", "upper_zhr",
                   "intervals", "observers", "meteors", "teff_h", "partial"}));
  // No --bin is given, so this pins the default width of 0.25: 263.113 / 0.25 is 1052.45, and 1052
  // * 0.25 gives the lower edge 263.
  EXPECT_EQ(bin["from_deg"], 263);
  EXPECT_EQ(bin["to_deg"], 263.25);
  // The Sun stands at the bin's mean longitude (263.113, the intervals' at 22:30 and 23:30
  // weighted by sin h, 0.777 and 0.823) at 23:00 UT by the referee.
  EXPECT_EQ(bin["ut"].get<std::string>().substr(0, 15), "2024-12-14 23:0") << bin["ut"];
  // With 45 meteors counted there is a rate with an error, and the upper limit stays null; the CSV
  // writes that as an empty field.
  EXPECT_TRUE(bin["upper_zhr"].is_null());
  EXPECT_EQ(bin["meteors"], 45);
  // Both used intervals come from one observer, who is counted once, while the observing time of
  // the two adds up to 2 hours.
  EXPECT_EQ(bin["observers"], 1);
  EXPECT_EQ(bin["teff_h"], 2);
  EXPECT_EQ(bin["partial"], false);
}

TEST(ProfileCommand, TheTableSaysWhereEveryRowWent) {
  ProfileFiles files;
  WriteEveryReason(files);
  const ProfileRun run = files.Run("TST", {});
  EXPECT_EQ(run.code, 0) << run.err;
  // The printed sum shows the same balance as ExpectEveryRowAccountedFor, with the skip reasons
  // and the drop rules each added up to one number.
  EXPECT_NE(run.out.find("Rows      16 read = 8 skipped + 2 other showers + 2 used + 4 dropped\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Sessions  2 read, 1 skipped\n"), std::string::npos);
  EXPECT_NE(run.out.find("Dropped   radiant_altitude 1, lm 1, f 1, c 1\n"), std::string::npos);
}

// Here the width follows the data: a bin grows until it holds 100 meteors or would become wider
// than 1 degree.
TEST(ProfileCommand, GrownBinsHoldTheMeteorsAskedFor) {
  ProfileFiles files;
  files.Write(testing::GenerateVmdb(VmdbScenario{}));
  const ordered_json j = files.Json("TST", {"--min-meteors", "100", "--bin-max", "1"});
  ExpectEveryRowAccountedFor(j);
  const ordered_json& bins = j["bins"];
  ASSERT_GT(bins.size(), 5u);
  for (std::size_t i = 0; i < bins.size(); ++i) {
    const ordered_json& bin = bins[i];
    // The margin allows for rounding when two edges near 260 degrees are subtracted.
    EXPECT_LE(bin["to_deg"].get<double>() - bin["from_deg"].get<double>(), 1 + 1e-9);
    // The flag has to match in both directions: set on a bin that stopped short of 100 meteors,
    // and clear on one that reached them.
    EXPECT_EQ(bin["partial"], bin["meteors"].get<int>() < 100) << i;
    if (i > 0) {
      // Strictly greater: grown bins do not share an edge, unlike fixed bins, where one ends at
      // the value at which the next starts.
      EXPECT_GT(bin["from_deg"].get<double>(), bins[i - 1]["to_deg"].get<double>());
    }
  }
}

TEST(ProfileCommand, CsvHasOneRowPerBinUnderTheBinKeys) {
  ProfileFiles files;
  WriteEveryReason(files);
  const ProfileRun run = files.Run("TST", {"--csv", "--bin", "1"});
  EXPECT_EQ(run.code, 0) << run.err;
  // Computed values are taken from a JSON run with the same bins, so the test requires equal
  // digits in both formats without fixing the numbers themselves.
  const ordered_json bin = files.Json("TST", {"--bin", "1"})["bins"][0];
  // Records end in CR LF. The two commas in a row enclose the empty upper_zhr, and 2,1,45 are the
  // intervals, observers and meteors. With a width of 1 the mean 263.113 falls in 263.0 to 264.0.
  EXPECT_EQ(run.out,
            "solar_longitude_deg,from_deg,to_deg,ut,zhr,error,upper_zhr,intervals,observers,"
            "meteors,teff_h,partial\r\n" +
                bin["solar_longitude_deg"].dump() + ",263.0,264.0," + bin["ut"].get<std::string>() +
                "," + bin["zhr"].dump() + "," + bin["error"].dump() + ",,2,1,45,2.0,false\r\n");
  // --csv=FILE writes the same records into the file, beside the JSON on standard output.
  const ProfileRun both =
      files.Run("TST", {"--csv=" + files.Path("bins.csv"), "--json", "--bin", "1"});
  EXPECT_EQ(both.code, 0) << both.err;
  // The file must match the earlier standard output byte for byte, line ends included.
  EXPECT_EQ(testing::ReadBytes(files.Path("bins.csv")), run.out);
  EXPECT_EQ(ordered_json::parse(both.out)["bins"][0], bin);
  const std::string missing = files.Path("no-such-folder/bins.csv");
  const ProfileRun failed = files.Run("TST", {"--csv=" + missing});
  EXPECT_EQ(failed.code, 1);
  EXPECT_NE(failed.err.find(missing + ": the file cannot be written"), std::string::npos);
  // When the file cannot be written, the run prints no table either, so a caller never gets half a
  // result.
  EXPECT_EQ(failed.out, "");
}

TEST(ProfileCommand, DrawsThePlotIntoAPngWrittenWhole) {
  ProfileFiles files;
  files.Write(testing::GenerateVmdb(VmdbScenario{}));
  // A link at the picture's name is replaced; what it points to stays as it was.
  testing::WriteBytes(files.Path("target.png"), "old");
  // With the link in place, opening profile.png for writing would follow it and overwrite
  // target.png; the checks after the run tell the two behaviours apart.
  std::filesystem::create_symlink(files.Path("target.png"), files.Path("profile.png"));
  const ProfileRun run = files.Run("TST", {"--png", files.Path("profile.png")});
  EXPECT_EQ(run.code, 0) << run.err;
  // The picture comes in addition to the table, which still goes to standard output.
  EXPECT_NE(run.out.find("Rows "), std::string::npos);
  EXPECT_FALSE(std::filesystem::is_symlink(files.Path("profile.png")));
  EXPECT_EQ(testing::ReadBytes(files.Path("target.png")), "old");
  const testing::ReadBack png = testing::ReadPng(files.Path("profile.png"));
  EXPECT_EQ(png.width, 1200);
  EXPECT_EQ(png.height, 800);
  // Fatal, because entry 15 is read below and a shorter palette would be read past its end.
  ASSERT_GT(png.palette.size(), 15u);
  EXPECT_EQ(png.palette[4], (std::array<std::uint8_t, 3>{200, 0, 0}));  // the sheet's red
  EXPECT_EQ(png.palette[15], (std::array<std::uint8_t, 3>{255, 255, 255}));
  // Pixels are palette indices, so this counts colour 1 and the next line colour 4. Lower bounds
  // leave room for small changes in the drawing while still catching an empty plot.
  EXPECT_GT(std::count(png.pixels.begin(), png.pixels.end(), 1), 1000);  // the marks
  EXPECT_GT(std::count(png.pixels.begin(), png.pixels.end(), 4), 100);   // the maximum

  const std::string missing = files.Path("no-such-folder/profile.png");
  const ProfileRun failed = files.Run("TST", {"--png", missing});
  EXPECT_EQ(failed.code, 1);
  EXPECT_NE(failed.err.find(missing + ": the file cannot be written"), std::string::npos)
      << failed.err;
  EXPECT_EQ(failed.out, "");
}

// rates.csv holds unusable rows too, but the error comes from sessions.csv, so the sessions are
// the first to be judged.
TEST(ProfileCommand, StrictMakesTheFirstUnusableRowAnError) {
  ProfileFiles files;
  WriteEveryReason(files);
  const ProfileRun run = files.Run("TST", {"--strict"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "skyrond profile: " + files.Path("sessions.csv") +
                         ": line 3, column 4 (Latitude): '95' is outside -90..90 degrees\n");
  EXPECT_EQ(run.out, "");
}

TEST(ProfileCommand, FileErrorsNameTheFile) {
  ProfileFiles files;
  WriteEveryReason(files);
  const std::string rates = testing::ReadBytes(files.Path("rates.csv"));
  const std::string sessions = testing::ReadBytes(files.Path("sessions.csv"));
  // Both files now have the wrong form, and the message names sessions.csv; the rates file is
  // tested next, with a good sessions file beside it.
  files.Write(sessions, rates);  // each where the other belongs
  ProfileRun run = files.Run("TST", {});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "skyrond profile: " + files.Path("sessions.csv") +
                         ": not a sessions file of the Visual Meteor Database: the header row has "
                         "no column Session ID, Latitude, Longitude\n");
  // The sessions file is right again and the rates file holds sessions, so the complaint moves to
  // rates.csv.
  files.Write(sessions, sessions);
  run = files.Run("TST", {});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find(files.Path("rates.csv") + ": not a rates file"), std::string::npos);
  // A missing file gets its own message, distinct from that for a file of the wrong form.
  std::filesystem::remove(files.Path("rates.csv"));
  run = files.Run("TST", {});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "skyrond profile: " + files.Path("rates.csv") + ": the file is missing\n");
}

TEST(ProfileCommand, BadOptionsExitWithTwo) {
  ProfileFiles files;
  WriteEveryReason(files);
  // Each message is a part of the expected error text. 0x10 would be 16 and in range if
  // hexadecimal were read, so that case requires plain decimal numbers. The out and ./out pair
  // requires paths to be compared by the file they name, not by their spelling.
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--bin", "0"}, "--bin: '0' is not a bin width from 0.01 to 10 degrees"},
      {{"--bin", "11"}, "--bin: '11' is not a bin width from 0.01 to 10 degrees"},
      {{"--bin", "wide"}, "--bin: 'wide' is not a bin width from 0.01 to 10 degrees"},
      {{"--max-c", "0x10"}, "--max-c: '0x10' is not a correction C from 0.1 to 1000"},
      {{"--bin", "0.5", "--min-meteors", "10"}, "give either --bin or --min-meteors"},
      {{"--bin-max", "3"}, "--bin-max is the widest a grown bin may be"},
      {{"--min-meteors", "0"}, "--min-meteors: '0' is not a whole number of meteors from 1 to"},
      {{"--min-meteors", "2.5"}, "--min-meteors: '2.5' is not a whole number of meteors"},
      {{"--min-meteors", "5", "--bin-max", "0"},
       "--bin-max: '0' is not a bin width from 0.01 to 10 degrees"},
      {{"--r", "6"}, "--r: '6' is not a population index from 1 to 5"},
      {{"--min-altitude", "-5"}, "--min-altitude: '-5' is not an altitude from 0 to 90 degrees"},
      {{"--min-lm", "9"}, "--min-lm: '9' is not a limiting magnitude from 0 to 8"},
      {{"--max-f", "0.5"}, "--max-f: '0.5' is not a cloud correction F from 1 to 10"},
      {{"--max-c", "0"}, "--max-c: '0' is not a correction C from 0.1 to 1000"},
      {{"--json", "--csv"}, "--json and --csv both print on standard output"},
      {{"--csv=" + files.Path("out"), "--png", files.Path("./out")},
       "--csv and --png name the same file"},
      {{"--catalogue", "1999"}, "--catalogue: '1999' is not one of the lists"},
      {{"--strict=yes"}, "--strict takes no value"},
      {{"--colour", "red"}, "unknown argument '--colour'"},
      {{"--rates", "x.csv"}, "--rates is given twice"},
      {{"--png", files.Path("skd")}, "--png: '" + files.Path("skd") + "' is a folder, not a file"},
  };
  // The files are valid and the arguments are added to a complete set, so the exit code 2 can be
  // put down to the case itself.
  for (const auto& c : cases) {
    const ProfileRun run = files.Run("TST", c.args);
    EXPECT_EQ(run.code, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // A shower that cannot be profiled counts as a bad option, with code 2, whether its code is
  // absent from the list or belongs to a daytime stream.
  const struct {
    const char* shower;
    const char* message;
  } showers[] = {
      {"PER", "--shower: PER is not in cat2026.tab (its showers: TST EQX)"},
      {"JST", "--shower: JST is a daytime radio stream"},
  };
  for (const auto& c : showers) {
    const ProfileRun run = files.Run(c.shower, {});
    EXPECT_EQ(run.code, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  std::ostringstream out, err;
  // Calls the command directly, because Run would supply the --rates whose absence is tested here.
  EXPECT_EQ(RunProfileCommand({"--shower", "TST"}, out, err), 2);
  EXPECT_NE(err.str().find("--rates is needed"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace skyrond
