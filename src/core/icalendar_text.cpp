/*
 * Builds the calendar text in memory: dates and text values become strings, each is joined to its
 * property name, and every content line passes through the folding step. Text is escaped before it
 * is folded, since folding counts the octets actually written and adds breaks that must not be
 * escaped.
 */
#include "core/icalendar_text.h"

#include <cstdio>

namespace skyrond {
namespace {

constexpr std::size_t kLineOctets = 75;

bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string CalendarDateTime(const UtcDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::string CalendarText(std::string_view text) {
  std::string escaped;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The CR of a CR LF pair matches no branch and is dropped, so the pair gives one "\n" from its
    // LF; a CR alone counts as a line end. The unsigned cast keeps UTF-8 bytes from 0x80 up, which
    // may be negative as char.
    const char c = text[i];
    if (c == '\\' || c == ';' || c == ',') {
      escaped += '\\';
      escaped += c;
    } else if (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      escaped += "\\n";
    } else if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t') {
      escaped += c;
    }
  }
  return escaped;
}

std::string FoldedLine(std::string_view line) {
  std::string folded;
  // The first line holds 75 octets; every further one a blank and 74.
  std::size_t room = kLineOctets;
  while (line.size() > room) {
    // If octets 74 and 75, counted from 0, hold one two-byte character, cut steps back to 74 and
    // the character opens the next line. Cut stays at least 1, so the loop ends.
    std::size_t cut = room;
    while (cut > 0 && IsContinuationByte(line[cut])) --cut;
    // Bytes that are no UTF-8 (a run of continuation bytes) are cut where the room ends.
    if (cut == 0) cut = room;
    folded.append(line.substr(0, cut));
    folded += "\r\n ";
    line.remove_prefix(cut);
    room = kLineOctets - 1;
  }
  folded.append(line);
  return folded + "\r\n";
}

std::string CalendarFile(std::string_view productId, const UtcDateTime& stamp,
                         const std::vector<CalendarEvent>& events) {
  std::string file = FoldedLine("BEGIN:VCALENDAR") + FoldedLine("VERSION:2.0") +
                     FoldedLine("PRODID:" + CalendarText(productId)) +
                     FoldedLine("CALSCALE:GREGORIAN");
  const std::string stamped = "DTSTAMP:" + CalendarDateTime(stamp);
  for (const CalendarEvent& event : events) {
    file += FoldedLine("BEGIN:VEVENT");
    file += FoldedLine("UID:" + CalendarText(event.uid));
    file += FoldedLine(stamped);
    file += FoldedLine("DTSTART:" + CalendarDateTime(event.start));
    file += FoldedLine("DTEND:" + CalendarDateTime(event.end));
    file += FoldedLine("SUMMARY:" + CalendarText(event.summary));
    file += FoldedLine("DESCRIPTION:" + CalendarText(event.description));
    file += FoldedLine("LOCATION:" + CalendarText(event.location));
    file += FoldedLine("END:VEVENT");
  }
  return file + FoldedLine("END:VCALENDAR");
}

}  // namespace skyrond
