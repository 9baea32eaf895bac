// Reading a calendar file back with libical's parser, for the tests of the files the program
// writes: every event with its texts (unfolded and unescaped by libical) and its times.
#pragma once

#include <libical/ical.h>

#include <ctime>
#include <string>
#include <vector>

namespace skyrond::testing {

struct ReadEvent {
  std::string uid, summary, description, location;
  bool utcTimes = false;  // DTSTART and DTEND both in UTC
  std::time_t start = 0, end = 0, stamp = 0;
};

struct ReadCalendar {
  bool parsed = false;
  int errors = 0;  // the problems libical marks (X-LIC-ERROR), the calendar's and its events'
  std::string version, productId;
  std::vector<ReadEvent> events;
};

inline std::string TextOf(const char* text) {
  return text == nullptr ? std::string() : std::string(text);
}

inline std::time_t UtcSeconds(icaltimetype t) {
  return icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone());
}

inline ReadCalendar ParseCalendar(const std::string& text) {
  ReadCalendar result;
  icalcomponent* calendar = icalparser_parse_string(text.c_str());
  if (calendar == nullptr) return result;
  result.parsed = icalcomponent_isa(calendar) == ICAL_VCALENDAR_COMPONENT;
  result.errors = icalcomponent_count_errors(calendar);
  icalproperty* version = icalcomponent_get_first_property(calendar, ICAL_VERSION_PROPERTY);
  if (version != nullptr) result.version = TextOf(icalproperty_get_version(version));
  icalproperty* product = icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY);
  if (product != nullptr) result.productId = TextOf(icalproperty_get_prodid(product));
  for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
       e != nullptr; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    ReadEvent event;
    event.uid = TextOf(icalcomponent_get_uid(e));
    event.summary = TextOf(icalcomponent_get_summary(e));
    event.description = TextOf(icalcomponent_get_description(e));
    event.location = TextOf(icalcomponent_get_location(e));
    const icaltimetype start = icalcomponent_get_dtstart(e), end = icalcomponent_get_dtend(e);
    event.utcTimes = icaltime_is_utc(start) && icaltime_is_utc(end);
    event.start = UtcSeconds(start);
    event.end = UtcSeconds(end);
    event.stamp = UtcSeconds(icalcomponent_get_dtstamp(e));
    result.events.push_back(event);
  }
  icalcomponent_free(calendar);
  return result;
}

// Seconds since 1970 of a UTC date and time.
inline std::time_t UtcTimeOf(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return timegm(&t);
}

}  // namespace skyrond::testing
