/*
 * Judges typed site values and answers with a SiteEntry that is either accepted or carries a short
 * problem text; numbers pass through parsing, the minute and second check and the range check in
 * that order.
 */
#include "ui/site_entry.h"

#include <optional>

#include "core/sexagesimal.h"
#include "data/leading_number.h"
#include "data/site_limits.h"

namespace skyrond {
namespace {

struct LineRange {
  ValueRange range;
  bool packed;  // D.MMSS, checked unpacked
};

LineRange RangeOf(SiteLine line) {
  switch (line) {
    case kLongitudeLine:
      return {kLongitudeRange, true};
    case kLatitudeLine:
      return {kLatitudeRange, true};
    case kElevationLine:
      return {kElevationRange, false};
    default:
      return {kTimeZoneRange, false};
  }
}

SiteEntry Refused(const std::string& problem) {
  SiteEntry entry;
  entry.problem = problem;
  return entry;
}

}  // namespace

SiteEntry CheckSiteNumber(SiteLine line, const std::string& text) {
  const std::optional<LeadingNumberParse> parse = ParseNumberText(text);
  if (!parse) return Refused("no number");
  const LineRange limits = RangeOf(line);
  // Checked before unpacking, which would hide the error: 10.7530 has 75 minutes but unpacks to
  // about 11.258 degrees, a plausible angle.
  if (limits.packed && !SexagesimalMinutesSecondsValid(parse->value)) return Refused("mm ss 0-59");
  const float degrees = limits.packed ? UnpackSexagesimal(parse->value) : parse->value;
  if (parse->outOfRange || !limits.range.Holds(degrees)) return Refused(limits.range.Text());
  SiteEntry entry;
  entry.accepted = true;
  // Stored still packed for the angles; the unpacked degrees serve only the range check.
  entry.number = parse->value;
  return entry;
}

SiteEntry CheckSiteName(const std::string& text) {
  if (text.size() > static_cast<std::size_t>(kSiteNameWidth)) return Refused("too long");
  SiteEntry entry;
  entry.accepted = true;
  return entry;
}

}  // namespace skyrond
