/*
 * Makes the short texts of the sheet: times, dates, the Moon's age, shower names and the file
 * name. The functions keep no state and return new strings. Times pass through one test for the
 * "no event" value, so missing events look alike wherever SheetEventText is used.
 */
#include "sheet/sheet_texts.h"

#include <cmath>
#include <cstdlib>

#include "core/number_text.h"

namespace skyrond {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsFileNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c) || c == '-';
}

}  // namespace

std::string SheetTimeText(float t) {
  return HoursMinutesText(t, ' ');
}

bool IsNoEvent(float t) {
  // Any value from 99 up to but not including 100 counts as no event, so the fraction does not
  // matter.
  return std::floor(t) == 99;
}

std::string SheetEventText(float t) {
  return IsNoEvent(t) ? "  -  " : SheetTimeText(t);
}

std::string SheetEventText(const std::optional<float>& t) {
  // An absent value becomes kNoEvent and then follows the same path as a plain time.
  return SheetEventText(t ? *t : kNoEvent);
}

std::string SheetDayLabel(const ProgramState& s, const CalendarDate& date) {
  return s.monthNames[date.month] + " " + TwoDigit(date.day);
}

std::string SheetMoonAgeText(float age) {
  const int wide = age > 9.9f ? 1 : 0;
  // The number text has a leading blank: " 12.3456" gives "12.3", " 5.67" gives "5.6".
  std::string text = NumberText(age).substr(1, static_cast<std::size_t>(3 + wide));
  // " .4" gives ".4", shown as "0.4".
  if (age < 1) text = ("0" + text).substr(0, 3);
  return text;
}

std::string DecodedShowerName(const std::string& name) {
  std::string out;
  for (std::size_t k = 0; k < name.size(); ++k) {
    const char ch = name[k];
    // A digit from 0 to 2 followed by another digit is a code for one character; other digits, and
    // one at the very end, are kept.
    if ((ch == '0' || ch == '1' || ch == '2') && k + 1 < name.size() && IsDigit(name[k + 1])) {
      // "05" gives character 25 and "29" gives 49.
      out += static_cast<char>(20 + 10 * (ch - '0') + (name[k + 1] - '0'));
      ++k;
    } else {
      out += ch;
    }
  }
  return out;
}

std::string ShowerFileCode(const ProgramState& s, int slot) {
  const ShowerRecord& shower = s.catalogue.slots[static_cast<std::size_t>(slot)];
  // Slots above kMainShowerSlots take the first three characters of the name in place of the code.
  return slot > kMainShowerSlots ? shower.name.substr(0, 3) : shower.code;
}

std::string SheetFileName(const std::string& code, const SkyClock& clock) {
  std::string name;
  // Replaced one for one, so the code keeps its length.
  for (char c : code) name += IsFileNameCharacter(c) ? c : '_';
  const int year = static_cast<int>(clock.year);
  // Only the year's last digit is used, and abs keeps a minus sign out of it: code GEM on 13
  // December 2024 gives "GEM12134.bmp". Years ten apart share a name.
  return name + TwoDigit(clock.month) + TwoDigit(clock.day) + std::to_string(std::abs(year) % 10) +
         ".bmp";
}

}  // namespace skyrond
