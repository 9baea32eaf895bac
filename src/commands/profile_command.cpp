/*
 * Runs one shower profile from the command line to the printed result. The arguments become
 * ProfileOptions; Profile then opens a batch session, finds the shower in the catalogue, reads the
 * planet series and the two exports, reduces them to bins and writes what was asked for. One
 * ProfileReport travels through these steps: ShowerOf fills its head, the reduction its bins, and
 * the picture, the CSV file and the standard output are made from it. The sessions are read before
 * the rates, which need them, and files are written only once the reduction has succeeded.
 */
#include "commands/profile_command.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

#include "astro/planet_file.h"
#include "commands/command_arguments.h"
#include "commands/command_run.h"
#include "commands/night_state.h"
#include "commands/profile_output.h"
#include "commands/usage_error.h"
#include "core/code_page.h"
#include "core/program_state.h"
#include "core/replace_file.h"
#include "core/whole_file.h"
#include "data/font_file.h"
#include "program/batch_session.h"
#include "sheet/canvas_png.h"
#include "sheet/profile_plot.h"
#include "sheet/sheet_file.h"
#include "showers/catalogue.h"
#include "showers/catalogue_text.h"
#include "showers/meteor_profile.h"
#include "showers/shower_names.h"

namespace skyrond {
namespace {

// An empty csvFile or pngFile means that this file was not asked for. When help is set the rest is
// left at its defaults.
struct ProfileOptions {
  NightOptions night;  // only the data folder and the catalogue
  std::string ratesFile, sessionsFile, shower;
  std::optional<float> r;
  ProfileRules rules;
  ProfileBinning binning;
  bool strict = false;
  bool json = false;
  bool csv = false;     // on standard output
  std::string csvFile;  // --csv=FILE
  std::string pngFile;
  bool help = false;
};

// The ranges of the number options.
const NumberRange kBinWidth{0.01f, 10, true, false, "a bin width from 0.01 to 10 degrees"};
const NumberRange kMeteors{1, 1000000, true, true, "a whole number of meteors from 1 to 1000000"};
const NumberRange kR{1, 5, true, false, "a population index from 1 to 5"};
const NumberRange kAltitude{0, 90, true, false, "an altitude from 0 to 90 degrees"};
const NumberRange kLm{0, 8, true, false, "a limiting magnitude from 0 to 8"};
const NumberRange kF{1, 10, true, false, "a cloud correction F from 1 to 10"};
// C can fall below 1: F 1, r 2, Lm 7.5 and the radiant overhead give 2^(6.5 - 7.5) = 0.5.
const NumberRange kC{0.1f, 1000, true, false, "a correction C from 0.1 to 1000"};

// The number option `name` within its range; `otherwise` when it is not given.
float NumberOr(const std::map<std::string, std::string>& found, const char* name,
               const NumberRange& range, float otherwise) {
  return found.count(name) ? ParseNumberArgument(name, found.at(name), range) : otherwise;
}

// Chooses between two ways of binning by minMeteors: 0 means bins of the fixed width, a larger
// count means bins grown to it. The options of the two ways exclude each other, so a width given
// by the user is not silently ignored.
ProfileBinning BinningOf(const std::map<std::string, std::string>& found) {
  ProfileBinning b;
  const bool grown = found.count("--min-meteors") > 0;
  if (grown && found.count("--bin")) throw UsageError("give either --bin or --min-meteors");
  if (!grown && found.count("--bin-max")) {
    throw UsageError("--bin-max is the widest a grown bin may be: give --min-meteors as well");
  }
  b.widthDeg = NumberOr(found, "--bin", kBinWidth, 0.25f);
  // 0, below the range the option allows, stands for the missing option. Whole numbers up to
  // 1000000 are exact in a float, so the cast loses nothing.
  b.minMeteors = static_cast<int>(NumberOr(found, "--min-meteors", kMeteors, 0));
  b.maxWidthDeg = NumberOr(found, "--bin-max", kBinWidth, 2);
  return b;
}

ProfileOptions ParseProfileOptions(const std::vector<std::string>& args) {
  const std::map<std::string, std::string> found = ReadArguments(args, KnownOptions(ProfileHelp()));
  ProfileOptions o;
  o.help = found.count("--help") + found.count("-h") > 0;
  // Returns before the required options are looked up, so that --help alone is not a usage error.
  if (o.help) return o;
  o.night = ReadNightOptions(found);
  o.ratesFile = ParseFileArgument("--rates", RequiredArgument(found, "--rates"));
  o.sessionsFile = ParseFileArgument("--sessions", RequiredArgument(found, "--sessions"));
  o.shower = RequiredArgument(found, "--shower");
  // Lets "per" find "PER"; toupper is undefined for a negative char other than EOF, hence the
  // cast.
  for (char& c : o.shower) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Left empty when not given, so that ShowerOf can fall back on the catalogue; the 0 is not used
  // here.
  if (found.count("--r")) o.r = NumberOr(found, "--r", kR, 0);
  o.binning = BinningOf(found);
  // These defaults are repeated in the texts of ProfileHelp and have to change together with them.
  o.rules.minAltitudeDeg = NumberOr(found, "--min-altitude", kAltitude, 20);
  o.rules.minLm = NumberOr(found, "--min-lm", kLm, 5.5f);
  o.rules.maxF = NumberOr(found, "--max-f", kF, 1.5f);
  // With F 1, r 2, Lm 5.5 and the radiant 30 degrees high, C is 1 * 2 / 0.5 = 4, still within 5.
  o.rules.maxC = NumberOr(found, "--max-c", kC, 5);
  o.strict = found.count("--strict") > 0;
  const TableOutputs tables = ReadTableOutputs(found);
  o.json = tables.json;
  o.csv = tables.csv;
  o.csvFile = tables.csvFile;
  if (found.count("--png")) o.pngFile = ParseFileArgument("--png", found.at("--png"));
  // The picture is written before the CSV, so with one path for both only the CSV would remain.
  RefuseOneFileTwice({{"--csv", o.csvFile}, {"--png", o.pngFile}});
  return o;
}

// The main-catalogue slot of the shower; UsageError for a daytime stream, a code the catalogue
// does not list and a shower without radiant positions.
int ShowerSlot(const ProgramState& s, const std::string& code) {
  const std::string& file = MainCatalogueFile(s);
  std::string codes;
  // Slots count from 1. The codes seen on the way are collected for the last message, which is
  // reached only when the whole list has been passed.
  for (int slot = 1; slot <= s.catalogue.mainCount; ++slot) {
    const ShowerRecord& shower = s.catalogue.slots[slot];
    codes += " " + shower.code;
    if (shower.code != code) continue;
    if (shower.driftCount < 1) {
      throw UsageError("--shower: " + code + " has no radiant position in " + file);
    }
    return slot;
  }
  // Looked through only after the main list, to tell a daytime stream from an unknown code.
  for (int slot = kFirstDaytimeSlot; slot <= kLastDaytimeSlot; ++slot) {
    if (s.catalogue.slots[slot].code == code) {
      throw UsageError("--shower: " + code + " is a daytime radio stream; visual counts are of " +
                       "showers seen at night");
    }
  }
  throw UsageError("--shower: " + code + " is not in " + file + " (its showers:" + codes + ")");
}

// A view, not a copy: the bytes must outlive each use of it.
std::string_view TextOf(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// What the plot takes from the data folder, read before the work so that a missing file ends
// the command first.
struct PlotMaterial {
  StrokeFont font;
  PictureColours palette;
  std::array<std::string, 13> monthNames;
};

// The profile drawn (sheet/profile_plot.h) and written whole as a PNG picture in the sheet's
// palette.
void WritePlot(const std::string& path, const PlotMaterial& material, const PlanetSeries& series,
               const ProfileReport& report) {
  ProfilePlot plot;
  plot.title = report.code + " " + report.name + "  ZHR profile";
  plot.subtitle = PlotSubtitle(report);
  plot.maximumDeg = report.maximumDeg;
  plot.bins = report.profile.bins;
  plot.monthNames = material.monthNames;
  const std::vector<std::uint8_t> png =
      CanvasPng(DrawProfilePlot(material.font, series, plot), material.palette, PngPacking::kSmall);
  ReplaceFile(path, png.data(), png.size());
}

// The shower of the options with the solar longitude of its maximum and its r, and the head of
// the report.
ProfileShower ShowerOf(const ProgramState& s, const ProfileOptions& o, ProfileReport& report) {
  const int slot = ShowerSlot(s, o.shower);
  ProfileShower shower;
  shower.record = s.catalogue.slots[slot];
  shower.maximumDeg = ReadListedMaximum(MainCatalogueLine(s, slot)).solarLongitude;
  shower.r = o.r ? *o.r : CatalogueR(s, slot);
  report.code = o.shower;
  report.name = SpelledShowerName(shower.record.name);
  report.catalogueFile = MainCatalogueFile(s);
  // The range of --r starts at 1, so this is about the catalogue's value; below 1 counts as none
  // listed.
  if (shower.r < 1) {
    throw UsageError("--r is needed: " + report.catalogueFile + " gives no r for " + o.shower);
  }
  report.maximumDeg = shower.maximumDeg;
  report.r = shower.r;
  report.binning = o.binning;
  return shower;
}

// Reads the catalogue, the series and the two files, reduces them, draws the plot when asked
// and prints the profile.
int Profile(const ProfileOptions& o, std::ostream& out) {
  BatchSession session(StartOptionsOf(o.night, StartFor::kCatalogues));
  const ProgramState& s = session.State();
  ProfileReport report;
  // Comes first, so that a wrong shower code is reported before the exports are opened.
  const ProfileShower shower = ShowerOf(s, o, report);
  // File names are appended to the folder as it stands, so dataFolder has to end in its slash.
  const PlanetSeries series = ReadPlanetSeries(s.dataFolder + kPlanetFile);
  std::optional<PlotMaterial> plot;
  // The call of WritePlot below dereferences plot under this same test, so the two have to stay
  // alike.
  if (!o.pngFile.empty()) {
    plot = PlotMaterial{ReadFontGlyphs(s.dataFolder + "pism.dat"),
                        SheetPalette(ReadSheetTemplate(s.dataFolder)), s.monthNames};
  }
  // The sessions' bytes are gone once this statement ends, so the result must not point into them;
  // the bytes of the rates stay until the function returns.
  const VmdbSessions sessions =
      ReadVmdbSessions(o.sessionsFile, TextOf(ReadWholeFile(o.sessionsFile)), o.strict);
  const std::vector<std::uint8_t> ratesBytes = ReadWholeFile(o.ratesFile);
  const VmdbRates rates = ReadVmdbRates(o.ratesFile, TextOf(ratesBytes), sessions, o.strict);
  report.profile = ReduceMeteorProfile(series, shower, o.rules, o.binning, sessions, rates);
  if (!o.pngFile.empty()) WritePlot(o.pngFile, *plot, series, report);
  // Only now, after the plot, which is given the name in the program's code page; of the outputs
  // left only the text table prints it.
  report.name = CodePageToUtf8(report.name);
  if (!o.csvFile.empty()) {
    const std::string csv = ProfileCsv(report);
    ReplaceFile(o.csvFile, csv.data(), csv.size());
  }
  if (o.json) {
    out << ProfileJson(report).dump() << "\n";
  } else if (o.csv) {
    out << ProfileCsv(report);
  } else {
    out << ProfileText(report);
  }
  return 0;
}

}  // namespace

// The parser takes its known options from this table: an entry added here also needs a line in
// ParseProfileOptions to have an effect. Built on the first call and kept, so the reference stays
// valid.
const CommandHelp& ProfileHelp() {
  static const CommandHelp kHelp{
      "profile",
      "A shower's ZHR profile over solar longitude from the rates and sessions exports of the "
      "IMO's Visual Meteor Database, with every row of the rates accounted for.",
      {"--rates FILE --sessions FILE --shower CODE [--catalogue YEAR] [--data DIR] [--r R] "
       "[--bin DEG | --min-meteors N [--bin-max DEG]] [--min-altitude DEG] [--min-lm X] "
       "[--max-f X] [--max-c X] [--strict] [--json] [--csv[=FILE]] [--png FILE]"},
      {
          {"--rates", "FILE",
           "the rates export (semicolon-separated): the meteors of each interval and shower",
           ValueKind::kFile},
          {"--sessions", "FILE", "the sessions export that goes with it: where each session was",
           ValueKind::kFile},
          {"--shower", "CODE", "the shower, by its code in the catalogue (not a daytime stream)",
           ValueKind::kNightShowerCode},
          NightOptionHelpOf("--catalogue"),
          NightOptionHelpOf("--data"),
          {"--r", "R", "the population index, 1 to 5 (default: the catalogue's)"},
          {"--bin", "DEG",
           "bins of this width in solar longitude, 0.01 to 10 degrees (default: 0.25)"},
          {"--min-meteors", "N",
           "instead of --bin: bins grown in solar longitude until they hold N meteors"},
          {"--bin-max", "DEG",
           "with --min-meteors: the widest a bin may grow, 0.01 to 10 degrees (default: 2)"},
          {"--min-altitude", "DEG",
           "leave out intervals with the radiant lower, 0 to 90 degrees (default: 20)"},
          {"--min-lm", "X",
           "leave out intervals with a lower limiting magnitude, 0 to 8 (default: 5.5)"},
          {"--max-f", "X",
           "leave out intervals with a larger cloud correction F, 1 to 10 (default: 1.5)"},
          {"--max-c", "X",
           "leave out intervals whose correction C = F r^(6.5 - Lm) / sin h is larger, 0.1 to "
           "1000 (default: 5)"},
          {"--strict", "",
           "make the first row that cannot be read an error naming its file, line and column",
           ValueKind::kFlag},
          {"--json", "", "print one JSON object with stable keys instead of the table",
           ValueKind::kFlag},
          {"--csv", "FILE",
           "print one CSV record per bin instead of the table; with =FILE write them into FILE",
           ValueKind::kOptionalFile},
          {"--png", "FILE", "draw the profile into a PNG picture as well", ValueKind::kFile},
          HelpOptionHelp(),
      }};
  return kHelp;
}

// Profile does not look at help, so RunCommand has to end a help request before the second step.
int RunProfileCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCommand(
      ProfileHelp(), out, err, [&] { return ParseProfileOptions(args); },
      [&](const ProfileOptions& options) { return Profile(options, out); });
}

}  // namespace skyrond
