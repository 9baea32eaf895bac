#include "ui/site_entry.h"

#include <regex>

#include "astro/clock.h"
#include "data/leading_number.h"
#include "data/site_limits.h"

namespace skyrond {
namespace {

// A whole decimal number, as the leading-number rule reads it (an exponent may be E or D).
bool IsWholeNumber(const std::string& text) {
  static const std::regex kNumber(R"([+-]?(\d+\.?\d*|\.\d+)([EeDd][+-]?\d+)?)");
  return std::regex_match(text, kNumber);
}

struct LineRange {
  ValueRange range;
  bool packed;          // D.MMSS, checked unpacked
  const char* problem;  // shown when the value lies outside
};

LineRange RangeOf(SiteLine line) {
  switch (line) {
    case kLongitudeLine:
      return {kLongitudeRange, true, "-180..360"};
    case kLatitudeLine:
      return {kLatitudeRange, true, "-90..90"};
    case kElevationLine:
      return {kElevationRange, false, "-500..9000"};
    default:
      return {kTimeZoneRange, false, "-14..14"};
  }
}

SiteEntry Refused(const std::string& problem) {
  SiteEntry entry;
  entry.problem = problem;
  return entry;
}

}  // namespace

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

SiteEntry CheckSiteNumber(SiteLine line, const std::string& text) {
  const std::string number = TrimBlanks(text);
  if (!IsWholeNumber(number)) return Refused("no number");
  const LineRange limits = RangeOf(line);
  const LeadingNumberParse parse = ParseLeadingNumber(number);
  const float degrees = limits.packed ? UnpackSexagesimal(parse.value) : parse.value;
  if (parse.outOfRange || !limits.range.Holds(degrees)) return Refused(limits.problem);
  SiteEntry entry;
  entry.accepted = true;
  entry.number = parse.value;
  return entry;
}

SiteEntry CheckSiteName(const std::string& text) {
  if (text.size() > static_cast<std::size_t>(kSiteNameWidth)) return Refused("too long");
  SiteEntry entry;
  entry.accepted = true;
  return entry;
}

}  // namespace skyrond
