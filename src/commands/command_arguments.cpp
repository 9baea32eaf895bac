/*
 * Turns the words of a command line into checked values in two steps. ReadArguments matches the
 * words against an option table and returns raw strings by option name; the Parse functions then
 * each turn one such string into a date, time, number or path. A failed check leaves by
 * UsageError, so callers have no error value to test. Nothing is kept between calls, and the disk
 * is asked only about paths.
 */
#include "commands/command_arguments.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "astro/supported_dates.h"
#include "commands/usage_error.h"
#include "core/data_folder.h"
#include "core/program_state.h"
#include "data/leading_number.h"
#include "showers/catalogue_choice.h"

namespace skyrond {
namespace {

// The number of exactly `width` digits at text[from], or -1.
int Digits(const std::string& text, std::size_t from, std::size_t width) {
  int value = 0;
  for (std::size_t i = from; i < from + width; ++i) {
    // The bounds test comes first, so a text that ends early gives -1 instead of a read past its
    // end; callers may use this before they check the length.
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsLeapYear(int year) {
  // 1900 divides by 100 but not by 400, so it has no 29 February; 2000 divides by 400 and has one.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, since month - 1 indexes the table; ParseDateArgument tests it
  // earlier in the same || chain.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

const KnownOption* FindOption(const std::vector<KnownOption>& known, const std::string& name) {
  for (const KnownOption& option : known) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

std::map<std::string, std::string> ReadArguments(const std::vector<std::string>& args,
                                                 const std::vector<KnownOption>& known) {
  std::map<std::string, std::string> found;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    // Only a word that starts with "--" is split, at its first '=': "--csv=a=b" gives the name
    // "--csv" and the value "a=b".
    const std::size_t equals = name.rfind("--", 0) == 0 ? name.find('=') : std::string::npos;
    const bool inlineValue = equals != std::string::npos;
    std::string value = inlineValue ? name.substr(equals + 1) : "";
    if (inlineValue) name.resize(equals);
    const KnownOption* option = FindOption(known, name);
    if (option == nullptr) throw UsageError("unknown argument '" + args[i] + "'");
    if (found.count(name) != 0) throw UsageError(name + " is given twice");
    if (!option->takesValue) {
      if (inlineValue) throw UsageError(name + " takes no value");
    } else if (option->valueOptional) {
      // The next word is never taken as the value here: in "--csv out.csv" the second word is
      // looked up as an argument of its own.
      if (inlineValue && value.empty()) throw UsageError(name + "= needs a value after the =");
      found[name] = value;
      continue;
    } else if (!inlineValue) {
      if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
      // Stepping i over the value keeps the loop from reading it as an option.
      value = args[++i];
    }
    // Catches both "--date=" and an empty quoted word after "--date".
    if (option->takesValue && value.empty()) throw UsageError(name + " needs a value");
    found[name] = value;
  }
  return found;
}

std::array<int, 3> ParseDateArgument(const std::string& text) {
  const int y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
  // The length is tested first, so that text[4] and text[7] exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || y < 0 || m < 0 || d < 0) {
    throw UsageError("--date: '" + text + "' is not a date of the form YYYY-MM-DD");
  }
  if (y < 1 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) {
    throw UsageError("--date: " + text + " is not a day of the calendar");
  }
  if (!IsSupportedYear(static_cast<float>(y))) {
    throw UsageError("--date: " + text + " is outside the supported dates " + SupportedDatesText());
  }
  return {y, m, d};
}

std::array<int, 2> ParseTimeArgument(const std::string& text) {
  const int h = Digits(text, 0, 2), m = Digits(text, 3, 2);
  if (text.size() != 5 || text[2] != ':' || h < 0 || h > 23 || m < 0 || m > 59) {
    throw UsageError("--time: '" + text + "' is not a time of day HH:MM from 00:00 to 23:59");
  }
  return {h, m};
}

int ParseSiteArgument(const std::string& text) {
  const int site = text.size() == 1 ? Digits(text, 0, 1) : -1;
  if (site < 0 || site >= kSiteCount) {
    throw UsageError("--site: '" + text + "' is not a site number 0.." +
                     std::to_string(kSiteCount - 1));
  }
  return site;
}

int ParseCatalogueArgument(const std::string& text) {
  for (int choice = 1; choice <= kNewestCatalogueChoice; ++choice) {
    // Comparing file names ties the year to its choice number: "2007" is looked for as
    // "cat2007.tab".
    if (CatalogueFileOfChoice(choice) == "cat" + text + ".tab") return choice;
  }
  throw UsageError("--catalogue: '" + text + "' is not one of the lists 2006, 2007, 2026");
}

std::string ParsePictureFolderArgument(const std::string& text) {
  std::error_code error;
  // With an error code these calls return false instead of throwing, so a path that cannot be
  // examined passes as if it were missing.
  if (std::filesystem::exists(text, error) && !std::filesystem::is_directory(text, error)) {
    throw UsageError("--pictures: '" + text + "' is not a folder");
  }
  return WithTrailingSlash(text);
}

std::string ParseDataFolderArgument(const std::string& text) {
  // A folder that does not exist is left to the readers, whose error names the missing file.
  std::error_code error;
  if (std::filesystem::exists(text, error) && !std::filesystem::is_directory(text, error)) {
    throw UsageError("--data: '" + text + "' is not a folder");
  }
  return WithTrailingSlash(text);
}

const std::string& RequiredArgument(const std::map<std::string, std::string>& found,
                                    const std::string& option) {
  const auto value = found.find(option);
  if (value == found.end()) throw UsageError(option + " is needed");
  // The reference points into `found`, which must outlive it.
  return value->second;
}

float ParseNumberArgument(const std::string& option, const std::string& text,
                          const NumberRange& range) {
  const std::optional<LeadingNumberParse> number = ParseNumberText(text);
  // Without a number v is 0, which may lie in the range, so !number has to refuse that case by
  // itself below. Where only whole numbers are wanted, 2.5 fails because its floor is 2.
  const float v = number ? number->value : 0;
  const bool inRange = v >= range.low && (range.highIncluded ? v <= range.high : v < range.high);
  if (!number || number->outOfRange || !inRange || (range.whole && v != std::floor(v))) {
    throw UsageError(option + ": '" + text + "' is not " + range.wanted);
  }
  return v;
}

TableOutputs ReadTableOutputs(const std::map<std::string, std::string>& found) {
  TableOutputs t;
  t.json = found.count("--json") > 0;
  if (found.count("--csv")) {
    // ReadArguments stores "" for a bare --csv, which selects standard output; a file name leaves
    // `csv` false, so --json may go with it.
    t.csvFile = found.at("--csv").empty() ? "" : ParseFileArgument("--csv", found.at("--csv"));
    t.csv = t.csvFile.empty();
  }
  if (t.json && t.csv) {
    throw UsageError("--json and --csv both print on standard output: give one, or --csv=FILE");
  }
  return t;
}

void RefuseOneFileTwice(std::initializer_list<NamedFile> files) {
  for (auto a = files.begin(); a != files.end(); ++a) {
    for (auto b = a + 1; b != files.end(); ++b) {
      // Each pair is compared once. An empty path equals no real name after normalizing, so
      // testing the first for emptiness is enough; "./out.png" and "out.png" match.
      if (!a->path.empty() && std::filesystem::path(a->path).lexically_normal() ==
                                  std::filesystem::path(b->path).lexically_normal()) {
        throw UsageError(std::string(a->option) + " and " + b->option + " name the same file '" +
                         a->path + "'");
      }
    }
  }
}

std::string ParseFileArgument(const std::string& option, const std::string& text) {
  std::error_code error;
  if (std::filesystem::is_directory(text, error)) {
    throw UsageError(option + ": '" + text + "' is a folder, not a file");
  }
  return text;
}

}  // namespace skyrond
