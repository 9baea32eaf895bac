// The one reader of every command line: the options of a command, and the values that several
// commands share (the date, the time of day, the site number, the data folder).
//
// "--name VALUE" and "--name=VALUE" are the same; an option may be given once; a value may not be
// empty; a flag takes no value; an option whose value may be left out takes one only as
// "--name=VALUE". Every fault is a UsageError whose message names the option.
#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace skyrond {

struct KnownOption {
  std::string name;  // with its dashes: "--date"
  bool takesValue = true;
  bool valueOptional = false;  // with takesValue: "--name" alone, or "--name=VALUE"
};

// The options found, name -> value ("" for a flag and for an optional value left out). Throws
// UsageError for an unknown argument, a repeated option, a missing or empty value, and a value
// given to a flag.
std::map<std::string, std::string> ReadArguments(const std::vector<std::string>& args,
                                                 const std::vector<KnownOption>& known);

// "YYYY-MM-DD" as year, month, day of a day of the Gregorian calendar within the supported dates
// (astro/supported_dates.h: 1900-01-01 to 2100-12-31).
std::array<int, 3> ParseDateArgument(const std::string& text);
// "HH:MM" from 00:00 to 23:59 as hour, minute.
std::array<int, 2> ParseTimeArgument(const std::string& text);
// A site number of the locality list, 0..kSiteCount - 1.
int ParseSiteArgument(const std::string& text);
// "2006", "2007" or "2026": the catalogueChoice of that year's IMO working list.
int ParseCatalogueArgument(const std::string& text);
// A picture folder, returned with a trailing slash; it is created when missing, so only an
// existing path that is not a folder is refused.
std::string ParsePictureFolderArgument(const std::string& text);
// A data folder, returned with a trailing slash; an existing path that is not a folder is refused.
std::string ParseDataFolderArgument(const std::string& text);
// The value of an option that must be given; UsageError "--rates is needed" without it.
const std::string& RequiredArgument(const std::map<std::string, std::string>& found,
                                    const std::string& option);
// What a number option may hold: low <= v <= high, or low <= v < high where the high end is not
// included, and only a whole number where `whole`; `wanted` names it in the refusal ("a
// limiting magnitude from 1 to 8").
struct NumberRange {
  float low, high;
  bool highIncluded;
  bool whole;
  std::string wanted;
};
// The number of `option`: one decimal number and nothing else, as in the reference files ("12x",
// "inf", "0x10" and numbers beyond the single-precision range are none), within the range.
// Throws UsageError "--lm: '9' is not a limiting magnitude from 1 to 8".
float ParseNumberArgument(const std::string& option, const std::string& text,
                          const NumberRange& range);
// Where a command's tables go: --json (a flag) and --csv[=FILE], the CSV on standard output
// (`csv`) or into FILE (`csvFile`, checked by ParseFileArgument). Throws UsageError when both
// would print on standard output.
struct TableOutputs {
  bool json = false;
  bool csv = false;
  std::string csvFile;
};
TableOutputs ReadTableOutputs(const std::map<std::string, std::string>& found);
// The files that options name, "" for none: two that name one file (after removing "." and ".."
// steps) are refused, since the second output would leave only itself. Throws UsageError "--csv
// and --png name the same file 'out.png'".
struct NamedFile {
  const char* option;
  const std::string& path;
};
void RefuseOneFileTwice(std::initializer_list<NamedFile> files);
// A file to read or write for `option` ("--script"); an existing folder is refused (a missing
// file is left to the reader or writer, whose error names it).
std::string ParseFileArgument(const std::string& option, const std::string& text);

}  // namespace skyrond
