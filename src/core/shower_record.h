// A shower of the catalogue as the program holds it once read (showers/catalogue.h): the days of
// its activity and its drift table. Plain numbers and texts, no behaviour.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace skyrond {

// A day of the year as a catalogue lists it, in no year: month 1..12 (0 in an empty slot) and
// day of the month.
struct MonthDay {
  std::int16_t month = 0;
  std::int16_t day = 0;
};

struct ShowerRecord {
  std::string name;  // 20 characters
  std::string code;  // 3 characters
  MonthDay begin;    // the first day of activity
  MonthDay end;      // the last; before `begin` in the year when the period runs over the year end
  MonthDay driftDate;  // the drift record's date, the day before its first position (day 0..31)
  std::int16_t driftCount = 0;
  std::array<std::int16_t, 17> driftRa{};  // entries 1..16, whole degrees
  std::array<std::int16_t, 17> driftDec{};
};

}  // namespace skyrond
