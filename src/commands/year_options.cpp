/*
 * Turns the arguments of the year command into a checked YearOptions. ReadArguments splits them
 * into a map by option name, and ParseYearOptions converts the values present, leaving the
 * defaults of the struct for the rest. A value that does not fit throws UsageError, so no
 * half-checked options reach the planning.
 */
#include "commands/year_options.h"

#include <cctype>

#include "astro/supported_dates.h"
#include "commands/command_arguments.h"
#include "commands/usage_error.h"
#include "commands/year_command.h"

namespace skyrond {
namespace {

int YearArgument(const std::string& text) {
  int year = 0;
  for (char c : text) {
    if (text.size() != 4 || !std::isdigit(static_cast<unsigned char>(c))) {
      throw UsageError("--year: '" + text + "' is not a year YYYY");
    }
    // Builds the number digit by digit: "2026" goes through 2, 20, 202 and 2026.
    year = year * 10 + (c - '0');
  }
  if (!IsSupportedYear(static_cast<float>(year))) {
    throw UsageError("--year: " + text + " is outside the supported dates " + SupportedDatesText());
  }
  return year;
}

// "PER,gem" as {"PER", "GEM"}: codes of three letters or digits, none empty.
std::vector<std::string> ShowerCodesArgument(const std::string& text) {
  std::vector<std::string> codes;
  std::string code;
  // The added comma closes the last code, so it needs no handling after the loop. "PER," or
  // "PER,,GEM" yields an empty code and is refused. Repeated codes are kept here.
  for (char c : text + ",") {
    if (c != ',') {
      code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      continue;
    }
    bool valid = code.size() == 3;
    for (char k : code) valid = valid && std::isalnum(static_cast<unsigned char>(k));
    if (!valid) {
      throw UsageError("--shower: '" + text +
                       "' is not a list of shower codes CODE[,CODE...] (three letters each)");
    }
    codes.push_back(code);
    code.clear();
  }
  return codes;
}

}  // namespace

YearOptions ParseYearOptions(const std::vector<std::string>& args) {
  const std::map<std::string, std::string> found = ReadArguments(args, KnownOptions(YearHelp()));
  YearOptions o;
  o.help = found.count("--help") + found.count("-h") > 0;
  // Help ends the parsing early, so a bad value beside it is not reported.
  if (o.help) return o;
  o.night = ReadNightOptions(found);
  if (found.count("--year")) o.year = YearArgument(found.at("--year"));
  if (found.count("--lm")) {
    o.limitingMagnitude = ParseNumberArgument(
        "--lm", found.at("--lm"), {1, 8, true, false, "a limiting magnitude from 1 to 8"});
  }
  if (found.count("--min-altitude")) {
    o.minAltitudeDeg =
        ParseNumberArgument("--min-altitude", found.at("--min-altitude"),
                            {0, 60, true, false, "an altitude from 0 to 60 degrees"});
  }
  if (found.count("--shower")) o.showers = ShowerCodesArgument(found.at("--shower"));
  if (found.count("--min-zhr")) {
    o.minZhr = ParseNumberArgument("--min-zhr", found.at("--min-zhr"),
                                   {0, 100000, true, false, "a ZHR from 0 to 100000"});
  }
  const TableOutputs tables = ReadTableOutputs(found);
  o.json = tables.json;
  o.csv = tables.csv;
  o.csvFile = tables.csvFile;
  if (found.count("--ics")) o.icsFile = ParseFileArgument("--ics", found.at("--ics"));
  if (found.count("--png")) o.pngFile = ParseFileArgument("--png", found.at("--png"));
  // Comes last because it compares the three names with each other; an output not asked for is
  // still "" here.
  RefuseOneFileTwice({{"--csv", o.csvFile}, {"--ics", o.icsFile}, {"--png", o.pngFile}});
  return o;
}

}  // namespace skyrond
