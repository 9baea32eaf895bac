/*
 * Converts a computed ShowerPlan into the texts and rounded numbers that the outputs share.
 * YearLineOf does the work: it formats times through LocalTimeText in the site's zone and keeps
 * the event's two ends in UT through UtcMinuteOf. Optional values stay unset when the plan has
 * none.
 */
#include "commands/year_lines.h"

#include <cmath>
#include <cstdio>

#include "astro/calendar.h"
#include "astro/instant.h"
#include "core/code_page.h"
#include "showers/shower_names.h"

namespace skyrond {
namespace {

double Rounded(double v, double step) {
  return std::nearbyint(v / step) * step;
}

std::string DateText(const CalendarDate& d) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::string SkyName(NightSky sky) {
  switch (sky) {
    case NightSky::kAstronomical:
      return "astronomical";
    case NightSky::kNautical:
      return "nautical";
    case NightSky::kBright:
      break;
  }
  // kBright leaves the switch and ends here, so the function returns a text on every path.
  return "bright";
}

std::string NoteText(PlanNote note, float minAltitudeDeg) {
  char limit[16];
  // %g drops needless zeros: 20 prints as "20" and 22.5 as "22.5".
  std::snprintf(limit, sizeof limit, "%g", minAltitudeDeg);
  switch (note) {
    case PlanNote::kNone:
      return "";
    case PlanNote::kNoDarkTime:
      return "no dark time";
    case PlanNote::kNoRadiant:
      return "no radiant position";
    case PlanNote::kRadiantNeverHigh:
      return std::string("radiant never above ") + limit + " deg";
    case PlanNote::kRadiantOnlyInDaylight:
      break;
  }
  return std::string("radiant above ") + limit + " deg only in daylight";
}

}  // namespace

std::string LocalTimeText(double jd, float timeZone) {
  // Date and time are taken from the same rounded value, so they agree when rounding or the zone
  // carries the time past midnight.
  const LocalClockTime t = LocalClockTimeOf(InstantAt(jd), timeZone);
  char text[8];
  std::snprintf(text, sizeof text, " %02d:%02d", t.hour, t.minute);
  return DateText(t.date) + text;
}

UtcDateTime UtcMinuteOf(double jd) {
  const LocalClockTime t = LocalClockTimeOf(InstantAt(jd), 0);
  return {t.date.year, t.date.month, t.date.day, t.hour, t.minute, 0};
}

YearLine YearLineOf(const ShowerPlan& plan, float timeZone, float minAltitudeDeg) {
  const PlanShower& shower = plan.shower;
  YearLine line;
  line.code = shower.record.code;
  line.name = CodePageToUtf8(SpelledShowerName(shower.record.name));
  line.maximum = LocalTimeText(plan.maximum, timeZone);
  line.solarLongitudeDeg = shower.maximumSolarLongitude;
  line.referenceDate = shower.referenceDate;
  line.zhrText = shower.zhrText;
  if (plan.zhr) line.zhr = *plan.zhr;
  if (plan.r) line.r = *plan.r;
  line.nightDate = DateText(plan.night.evening);
  line.sky = SkyName(plan.night.sky);
  for (const TimeSpan& span : plan.useful) {
    line.useful.push_back({LocalTimeText(span.start, timeZone), LocalTimeText(span.end, timeZone)});
  }
  line.usefulHours = Rounded(HoursOf(plan.useful), 0.01);
  line.moonlessHours = Rounded(HoursOf(plan.moonless), 0.01);
  if (plan.best) {
    const BestTime& b = *plan.best;
    // nearbyint rounds halves to the even number in the default rounding mode, so a fraction of
    // 0.625 gives 62, not 63.
    YearBest best{LocalTimeText(b.at, timeZone), Rounded(b.radiantAltitudeDeg, 0.1), std::nullopt,
                  static_cast<int>(std::nearbyint(100 * b.moonIlluminatedFraction)),
                  Rounded(b.moonAltitudeDeg, 0.1)};
    if (b.hourlyRate) best.hourlyRate = Rounded(*b.hourlyRate, 0.1);
    line.best = best;
  }
  line.note = NoteText(plan.note, minAltitudeDeg);
  // front() and back() may not be called on an empty list, hence the switch to sunset and sunrise.
  // With spans 22:00 to 23:00 and 01:00 to 04:00 the event runs from 22:00 to 04:00, gap included,
  // while usefulHours is 4.
  const bool useful = !plan.useful.empty();
  line.eventStart = UtcMinuteOf(useful ? plan.useful.front().start : plan.night.sunset);
  line.eventEnd = UtcMinuteOf(useful ? plan.useful.back().end : plan.night.sunrise);
  return line;
}

}  // namespace skyrond
