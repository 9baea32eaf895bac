// The plan of `skyrond year` as text for people, as one JSON object and as CSV, from the lines of
// its showers (year_lines.h).
//
// Table: the site line of the night report, a line with the year, the catalogue and the
// settings, a heading, then one line a shower: code, name, maximum, ZHR as listed, useful hours
// with the first start and the last end, moonless hours, the best time with the radiant's
// altitude and the hourly rate, the Moon's illuminated percentage and altitude then, the note.
//
// JSON: {site (as the report's), year, catalogue, lm, min_altitude_deg, showers: [{code, name,
// maximum {time, solar_longitude_deg, reference_date}, zhr (number or null), zhr_text, r (number
// or null), night {date, sky}, useful [{start, end}], useful_hours, moonless_hours, best {time,
// radiant_altitude_deg, hr (or null), moon_illuminated_pct, moon_altitude_deg} (or null), note (or
// null)}]}.
//
// CSV (RFC 4180): the header row, then one row a shower, an empty field for what JSON has as
// null; useful_start is the first start, useful_end the last end.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "commands/year_lines.h"

namespace skyrond {

struct YearHeading {
  std::string siteText;         // the report's site line
  nlohmann::ordered_json site;  // the report's site object
  int year = 0;
  std::string catalogue;       // "cat2026.tab"
  std::string catalogueLabel;  // "(IMO 2026)"
  std::string zone;            // "CET"
  float limitingMagnitude = 6.5f;
  float minAltitudeDeg = 20;
};

std::string YearTable(const YearHeading& heading, const std::vector<YearLine>& lines);
std::string YearJson(const YearHeading& heading, const std::vector<YearLine>& lines);
std::string YearCsv(const std::vector<YearLine>& lines);

}  // namespace skyrond
