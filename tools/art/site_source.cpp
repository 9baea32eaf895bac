/*
 * Reads the observing sites from a text source and checks every field before it reaches the
 * SiteList. ReadSiteSource sorts the lines by their first word and passes each site line to
 * ReadSite, which splits it at the bars and sends the fields through the number, packed angle and
 * zone checks. Problems are thrown by FailAt with the line number, or by FailIn when the file as a
 * whole is incomplete. A list is returned only when it has all five sites and a current one.
 */
#include "site_source.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "source_lines.h"

namespace skyrond::art {
namespace {

// Also bounds the current site number, which runs up to kSiteCount - 1.
constexpr std::size_t kSiteCount = 5;
constexpr std::size_t kNameWidth = 20;  // the side panel shows 20 characters
constexpr std::size_t kZoneWidth = 5;

// Cuts at each bar and trims blanks from both ends. Empty fields are kept, so "a||b" gives three
// fields and the count check in ReadSite still sees a field left blank.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    std::string field = text.substr(start, bar == std::string::npos ? bar : bar - start);
    const std::size_t first = field.find_first_not_of(' ');
    const std::size_t last = field.find_last_not_of(' ');
    fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
    if (bar == std::string::npos) return fields;
    start = bar + 1;
  }
}

float ParseNumber(const std::string& text, float limit, const std::string& what,
                  const std::string& path, int line) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be used up, so "12m" fails, as does an empty field. std::from_chars
  // takes no leading "+", so positive values are written without a sign. The limit itself is
  // allowed.
  if (error != std::errc() || end != text.data() + text.size() || std::fabs(value) > limit) {
    FailAt(path, line,
           what + " \"" + text + "\" is not a number within +-" +
               std::to_string(static_cast<int>(limit)));
  }
  return value;
}

// A packed D.MMSS text whose minutes and seconds are below 60.
float ParsePacked(const std::string& text, float limit, const std::string& what,
                  const std::string& path, int line) {
  const float value = ParseNumber(text, limit, what, path, line);
  const std::size_t point = text.find('.');
  // The added zeros make both pairs complete: "48.1" gives "10000", read as 10 minutes and 0
  // seconds, while "17.7" gives 70 minutes and fails. Comparing as text works because both sides
  // are two digits, and it keeps float rounding out of the check.
  const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1) + "0000";
  if (!decimals.empty() && (decimals.substr(0, 2) >= "60" || decimals.substr(2, 2) >= "60")) {
    FailAt(path, line, what + " \"" + text + "\" is not D.MMSS with minutes and seconds below 60");
  }
  return value;
}

std::string ZoneAbbreviation(const std::string& text, const std::string& path, int line) {
  if (text.empty() || text.size() > kZoneWidth) FailAt(path, line, "a zone has 1..5 characters");
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-') {
      FailAt(path, line, "a zone holds letters, digits, \"+\" and \"-\" only");
    }
  }
  // The length check above keeps this subtraction from wrapping below zero.
  return text + std::string(kZoneWidth - text.size(), ' ');
}

ObserverSite ReadSite(const SourceLine& line, const std::string& path) {
  // Drops the word "site" so that the name is the first field.
  const std::vector<std::string> fields = SplitFields(line.text.substr(4));
  if (fields.size() != 6) FailAt(path, line.number, "six fields separated by \"|\" expected");
  ObserverSite site;
  site.name = fields[0];
  // A name cannot hold "#" either, since ReadSourceLines cuts the line there, nor "|", which ends
  // the field.
  if (site.name.empty() || site.name.size() > kNameWidth ||
      site.name.find('"') != std::string::npos) {
    FailAt(path, line.number, "a name has 1..20 characters and no double quote");
  }
  site.elevation = ParseNumber(fields[1], 9000, "the elevation", path, line.number);
  site.longitude = ParsePacked(fields[2], 180, "the longitude", path, line.number);
  site.latitude = ParsePacked(fields[3], 90, "the latitude", path, line.number);
  site.timeZone = ParseNumber(fields[4], 14, "the time zone", path, line.number);
  site.zoneAbbreviation = ZoneAbbreviation(fields[5], path, line.number);
  return site;
}

}  // namespace

SiteList ReadSiteSource(const std::string& path) {
  SiteList list;
  std::size_t count = 0;
  bool haveCurrent = false;
  for (const SourceLine& line : ReadSourceLines(path)) {
    const std::vector<std::string> words = SplitWords(line.text);
    // The "current" line may stand anywhere among the sites. A second one, or a sixth site, falls
    // through to the error below. words[0] exists because ReadSourceLines drops blank lines.
    if (words[0] == "current" && words.size() == 2 && !haveCurrent) {
      list.currentSite = static_cast<float>(
          ParseWholeNumber(words[1], 0, kSiteCount - 1, path, line.number, "the current site"));
      haveCurrent = true;
    } else if (words[0] == "site" && count < kSiteCount) {
      list.sites[count++] = ReadSite(line, path);
    } else {
      FailAt(path, line.number, "\"current N\" and five \"site ...\" lines expected");
    }
  }
  if (!haveCurrent || count != kSiteCount) FailIn(path, "\"current N\" and five sites expected");
  return list;
}

}  // namespace skyrond::art
