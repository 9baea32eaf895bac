/*
 * Turns the finished lines of the year plan into the text of a calendar file, one event a line and
 * in the same order. The wording is put together here from values that YearLineOf has already
 * rounded and formatted, while CalendarFile makes the file's text from the events.
 */
#include "commands/year_calendar.h"

#include <cmath>
#include <cstdio>

#include "commands/number_format.h"
#include "core/program_version.h"

namespace skyrond {
namespace {

// The signs become letters and the numbers are printed without them, always with four decimals:
// latitude -33.5 gives "S33.5000", and 0 counts as north or east. Changing this form changes the
// identity of events already imported.
std::string Uid(const YearLine& line, const YearCalendarSite& site, int year) {
  return std::to_string(year) + "-" + line.code + "-" + (site.latitudeDeg < 0 ? "S" : "N") +
         FormatNumber("%.4f", std::fabs(site.latitudeDeg)) + "-" +
         (site.longitudeDeg < 0 ? "W" : "E") + FormatNumber("%.4f", std::fabs(site.longitudeDeg)) +
         "@skyrond";
}

std::string Description(const YearLine& l, const std::string& zone) {
  std::string text = "Maximum " + l.maximum + " " + zone + ", solar longitude " +
                     FormatNumber("%g", l.solarLongitudeDeg) +
                     (l.referenceDate ? " (a reference date)" : "") + "\n";
  text += "Night of " + l.nightDate + ", " + l.sky + " dark\n";
  text += "Useful " + FormatNumber("%.1f", l.usefulHours) + " h";
  for (std::size_t i = 0; i < l.useful.size(); ++i) {
    text += (i == 0 ? ": " : ", ") + l.useful[i].start + " to " + l.useful[i].end;
  }
  text += "\nMoonless " + FormatNumber("%.1f", l.moonlessHours) + " h\n";
  // Without a best time the whole line is left out; without an hourly rate only the HR part is.
  // The ZHR line comes last and has no line end.
  if (l.best) {
    const YearBest& b = *l.best;
    text += "Best " + b.time + ": radiant " + FormatNumber("%.1f", b.radiantAltitudeDeg) + " deg" +
            (b.hourlyRate ? ", HR " + FormatNumber("%.1f", *b.hourlyRate) : "") + ", Moon " +
            std::to_string(b.moonIlluminatedPct) + " % lit at " +
            FormatNumber("%.1f", b.moonAltitudeDeg) + " deg\n";
  }
  if (!l.note.empty()) text += l.note + "\n";
  text += "ZHR " + (l.zhrText.empty() ? std::string("not listed") : l.zhrText);
  return text;
}

}  // namespace

std::string YearCalendar(const std::vector<YearLine>& lines, const YearCalendarSite& site, int year,
                         const UtcDateTime& stamp) {
  std::vector<CalendarEvent> events;
  for (const YearLine& l : lines) {
    events.push_back({Uid(l, site, year), l.eventStart, l.eventEnd,
                      l.name + " maximum" + (l.zhrText.empty() ? "" : " (ZHR " + l.zhrText + ")"),
                      Description(l, site.zone), site.name});
  }
  return CalendarFile("-//Skyrond//" + std::string(ProgramNameAndVersion()) + "//EN", stamp,
                      events);
}

}  // namespace skyrond
