// Calendar files (iCalendar, RFC 5545) that desktop calendars import: one VCALENDAR of VEVENTs,
// each with its UID, DTSTAMP, DTSTART and DTEND in UTC, SUMMARY, DESCRIPTION and LOCATION.
//
// Every content line ends in CR LF and is folded so that no line holds more than 75 octets: the
// rest goes on in the next line after one blank, and a UTF-8 character is never cut. Texts are
// UTF-8; in the text values a backslash, a semicolon and a comma are escaped with a backslash, a
// line end (LF, or CR LF) is written "\n", and the other control characters, which a text value
// may not hold, are left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skyrond {

// A date and time of the Gregorian calendar in universal time, to the second.
struct UtcDateTime {
  int year = 2000;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

struct CalendarEvent {
  std::string uid;  // unique and the same every time the same event is written
  UtcDateTime start, end;
  std::string summary, description, location;
};

// "20260812T213000Z".
std::string CalendarDateTime(const UtcDateTime& t);

// A text value with its characters escaped as above.
std::string CalendarText(std::string_view text);

// One content line ("SUMMARY:Perseids maximum"), folded, with its CR LF.
std::string FoldedLine(std::string_view line);

// The whole file: VERSION 2.0, PRODID `productId` ("-//Skyrond//Skyrond 1.0//EN"), the events in
// their order, each stamped with `stamp` (the time the file is made).
std::string CalendarFile(std::string_view productId, const UtcDateTime& stamp,
                         const std::vector<CalendarEvent>& events);

}  // namespace skyrond
