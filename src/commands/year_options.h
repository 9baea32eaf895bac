// The options of `skyrond year`, each checked as it is read (UsageError, exit code 2, the message
// naming the option and what it may be):
//
//   --year YYYY            a year of the supported dates, 1900..2100 (default: the clock's year,
//                          today's)
//   --site N, --data DIR, --sites FILE, --catalogue YEAR   as for the night of every command
//   --lm X                 the limiting magnitude of the hourly rates, 1..8 (default 6.5)
//   --min-altitude DEG     the lowest radiant altitude that counts as useful, 0..60 (default 20)
//   --shower CODE[,CODE...]  only these showers (three letters or digits each; whether the list
//                          has them is checked once it is read)
//   --min-zhr X            only the showers whose listed ZHR is a number at least X (0..100000)
//   --json, --csv[=FILE]   the plan as JSON or as CSV on standard output instead of the table;
//                          "--csv=FILE" writes the CSV to FILE and leaves standard output to the
//                          table or the JSON
//   --ics FILE, --png FILE the calendar file and the year chart
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/night_state.h"

namespace skyrond {

struct YearOptions {
  NightOptions night;       // the site, the data folder, the site list, the catalogue
  std::optional<int> year;  // default: the clock's
  float limitingMagnitude = 6.5f;
  float minAltitudeDeg = 20;
  std::vector<std::string> showers;  // upper-cased; empty: every shower
  std::optional<float> minZhr;
  bool json = false;
  bool csv = false;     // CSV on standard output
  std::string csvFile;  // "" for none
  std::string icsFile;  // "" for none
  std::string pngFile;  // "" for none
  bool help = false;
};

YearOptions ParseYearOptions(const std::vector<std::string>& args);

}  // namespace skyrond
