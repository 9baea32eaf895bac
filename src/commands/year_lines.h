// What the outputs of `skyrond year` say about one shower, taken once from its plan so that the
// table, the JSON, the CSV, the calendar and the chart agree: times as local "YYYY-MM-DD HH:MM"
// of the site's zone (rounded to the minute), hours and altitudes rounded as they are printed,
// the note as a text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/icalendar_text.h"
#include "showers/year_plan.h"

namespace skyrond {

struct YearBest {
  std::string time;
  double radiantAltitudeDeg = 0;     // 0.1 degree
  std::optional<double> hourlyRate;  // 0.1
  int moonIlluminatedPct = 0;
  double moonAltitudeDeg = 0;  // 0.1 degree
};

struct YearSpanText {
  std::string start, end;
};

struct YearLine {
  std::string code;
  std::string name;  // Greek letters spelled out, UTF-8
  std::string maximum;
  double solarLongitudeDeg = 0;  // as listed
  bool referenceDate = false;
  std::string zhrText;  // as listed
  std::optional<double> zhr, r;
  std::string nightDate;  // the local date of the night's evening, "YYYY-MM-DD"
  std::string sky;        // "astronomical", "nautical" or "bright"
  std::vector<YearSpanText> useful;
  double usefulHours = 0, moonlessHours = 0;  // 0.01 hour
  std::optional<YearBest> best;
  std::string note;  // "" for none
  // The calendar event: the useful time from its first start to its last end, or the night.
  UtcDateTime eventStart, eventEnd;
};

// "2026-08-13 03:12" of a Julian day (UT) in zone `timeZone` (hours).
std::string LocalTimeText(double jd, float timeZone);

// The date and time in UT of a Julian day, rounded to the minute.
UtcDateTime UtcMinuteOf(double jd);

YearLine YearLineOf(const ShowerPlan& plan, float timeZone, float minAltitudeDeg);

}  // namespace skyrond
