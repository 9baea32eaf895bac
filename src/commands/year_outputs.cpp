/*
 * Writes a year's shower lines in three forms: an aligned table, one JSON object and CSV records.
 * Each writer makes one pass over the lines in the order given and returns the whole text, keeping
 * nothing between calls. They differ in how they show a missing value: usually a dash in the
 * table, null in JSON and an empty field in CSV. Optional values are tested before they are read,
 * in the small helpers or next to the value.
 */
#include "commands/year_outputs.h"

#include <cstdio>

#include "commands/json_number.h"
#include "commands/number_format.h"
#include "core/csv_text.h"

namespace skyrond {
namespace {

using Json = nlohmann::ordered_json;

std::string OptionalText(const std::optional<double>& v, const char* format) {
  return v ? FormatNumber(format, *v) : "";
}

// A default-made Json is null, so the key stays in the object even without a number.
Json OptionalNumber(const std::optional<double>& v, int decimals) {
  return v ? RoundedNumber(*v, decimals) : Json();
}

Json TextOrNull(const std::string& text) {
  return text.empty() ? Json() : Json(text);
}

// The columns of the table, the heading's and each line's: code, name, maximum, ZHR, useful
// hours, first start, last end, moonless hours, best time, radiant altitude, HR, Moon.
constexpr const char* kColumns = "%-4s %-24s %-16s %4s %8s  %-16s  %-16s %8s  %-16s %6s %6s  %-11s";

// v must hold at least twelve texts in the order of kColumns, as the indexes are not checked. The
// widths are minimums: a longer text pushes the rest of its line to the right, and snprintf ends
// the line at 255 characters.
std::string Columns(const std::vector<std::string>& v) {
  char text[256];
  std::snprintf(text, sizeof text, kColumns, v[0].c_str(), v[1].c_str(), v[2].c_str(), v[3].c_str(),
                v[4].c_str(), v[5].c_str(), v[6].c_str(), v[7].c_str(), v[8].c_str(), v[9].c_str(),
                v[10].c_str(), v[11].c_str());
  return text;
}

std::string TableLine(const YearLine& l) {
  const bool useful = !l.useful.empty(), best = l.best.has_value();
  std::string moon = "-";
  if (best) {
    char text[32];
    // Padded to fill the 11-character column: 45 and -3.4 give " 45 %  -3.4". Positive altitudes
    // get their sign too.
    std::snprintf(text, sizeof text, "%3d %% %+5.1f", l.best->moonIlluminatedPct,
                  l.best->moonAltitudeDeg);
    moon = text;
  }
  // Only the outer ends of the useful spans are shown: 22:00-23:00 and 02:00-04:00 give 22:00 and
  // 04:00, without the gap.
  std::string line = Columns(
      {l.code, l.name, l.maximum, l.zhrText.empty() ? "-" : l.zhrText,
       FormatNumber("%.1f h", l.usefulHours), useful ? l.useful.front().start : "-",
       useful ? l.useful.back().end : "-", FormatNumber("%.1f h", l.moonlessHours),
       best ? l.best->time : "-", best ? FormatNumber("%.1f", l.best->radiantAltitudeDeg) : "-",
       best && l.best->hourlyRate ? FormatNumber("%.1f", *l.best->hourlyRate) : "-", moon});
  // Added after Columns, so a long note is not cut by the buffer there.
  if (!l.note.empty()) line += "  " + l.note;
  return line + "\n";
}

}  // namespace

std::string YearTable(const YearHeading& h, const std::vector<YearLine>& lines) {
  // No line end is added after siteText, so it has to bring its own.
  std::string text = h.siteText;
  text += "Year      " + std::to_string(h.year) + ", catalogue " + h.catalogue + " " +
          h.catalogueLabel + ", limiting magnitude " + FormatNumber("%.1f", h.limitingMagnitude) +
          ", radiant at least " + FormatNumber("%g", h.minAltitudeDeg) + " deg, times " + h.zone +
          "\n";
  // Goes through Columns as the lines do, which keeps each heading above its column.
  text += Columns({"code", "name", "maximum", "ZHR", "useful", "first start", "last end",
                   "moonless", "best", "alt", "HR", "Moon"}) +
          "  note\n";
  for (const YearLine& line : lines) text += TableLine(line);
  if (lines.empty()) text += "no shower chosen\n";
  return text;
}

std::string YearJson(const YearHeading& h, const std::vector<YearLine>& lines) {
  Json j;
  j["site"] = h.site;
  j["year"] = h.year;
  j["catalogue"] = h.catalogue;
  j["lm"] = RoundedNumber(h.limitingMagnitude, 2);
  j["min_altitude_deg"] = RoundedNumber(h.minAltitudeDeg, 2);
  // Set before the loop, so that a plan without showers gives [] and not a missing key.
  j["showers"] = Json::array();
  for (const YearLine& l : lines) {
    Json shower;
    shower["code"] = l.code;
    shower["name"] = l.name;
    // A braced list whose items are all pairs starting with a string becomes a JSON object, not an
    // array.
    shower["maximum"] = {{"time", l.maximum},
                         {"solar_longitude_deg", RoundedNumber(l.solarLongitudeDeg, 3)},
                         {"reference_date", l.referenceDate}};
    shower["zhr"] = OptionalNumber(l.zhr, 2);
    shower["zhr_text"] = TextOrNull(l.zhrText);
    shower["r"] = OptionalNumber(l.r, 2);
    shower["night"] = {{"date", l.nightDate}, {"sky", l.sky}};
    shower["useful"] = Json::array();
    for (const YearSpanText& span : l.useful) {
      shower["useful"].push_back({{"start", span.start}, {"end", span.end}});
    }
    shower["useful_hours"] = RoundedNumber(l.usefulHours, 2);
    shower["moonless_hours"] = RoundedNumber(l.moonlessHours, 2);
    // Makes the key first, so that it is there, as null, when the shower has no best time.
    shower["best"] = nullptr;
    if (l.best) {
      const YearBest& b = *l.best;
      shower["best"] = {{"time", b.time},
                        {"radiant_altitude_deg", RoundedNumber(b.radiantAltitudeDeg, 1)},
                        {"hr", OptionalNumber(b.hourlyRate, 1)},
                        {"moon_illuminated_pct", b.moonIlluminatedPct},
                        {"moon_altitude_deg", RoundedNumber(b.moonAltitudeDeg, 1)}};
    }
    shower["note"] = TextOrNull(l.note);
    j["showers"].push_back(shower);
  }
  return j.dump() + "\n";
}

std::string YearCsv(const std::vector<YearLine>& lines) {
  // These names and the values below match by position alone, so a new column has to go to the
  // same place in both lists.
  std::string csv = CsvRecord({"code", "name", "maximum", "solar_longitude_deg", "reference_date",
                               "zhr", "r", "night", "sky", "useful_start", "useful_end",
                               "useful_hours", "moonless_hours", "best", "radiant_altitude_deg",
                               "hr", "moon_illuminated_pct", "moon_altitude_deg", "note"});
  for (const YearLine& l : lines) {
    // Guards each use of l.best below. The hourly rate is tested once more, as it can be absent
    // when the best time is known.
    const bool best = l.best.has_value();
    csv += CsvRecord(
        {l.code, l.name, l.maximum, FormatNumber("%g", l.solarLongitudeDeg),
         l.referenceDate ? "true" : "false", OptionalText(l.zhr, "%g"), OptionalText(l.r, "%g"),
         l.nightDate, l.sky, l.useful.empty() ? "" : l.useful.front().start,
         l.useful.empty() ? "" : l.useful.back().end, FormatNumber("%.2f", l.usefulHours),
         FormatNumber("%.2f", l.moonlessHours), best ? l.best->time : "",
         best ? FormatNumber("%.1f", l.best->radiantAltitudeDeg) : "",
         best ? OptionalText(l.best->hourlyRate, "%.1f") : "",
         best ? std::to_string(l.best->moonIlluminatedPct) : "",
         best ? FormatNumber("%.1f", l.best->moonAltitudeDeg) : "", l.note});
  }
  return csv;
}

}  // namespace skyrond
