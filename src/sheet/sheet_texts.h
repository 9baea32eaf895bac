// The texts of the observation sheet: times, dates, shower names and codes, and the sheet's file
// name.
#pragma once

#include <optional>
#include <string>

#include "astro/calendar.h"
#include "core/program_state.h"

namespace skyrond {

// "hh mm" of a local clock time (hours): minutes rounded, a rounded 60 carried into the hour
// and a carried 24 shown as 00.
std::string SheetTimeText(float t);
// True for a no-event time (99.99: its hour is 99).
bool IsNoEvent(float t);
// SheetTimeText, or "  -  " for a no-event time.
std::string SheetEventText(float t);
std::string SheetEventText(const std::optional<float>& t);
// The month name, a blank and the two-digit day of a date: "Aug 12".
std::string SheetDayLabel(const ProgramState& s, const CalendarDate& date);
// The Moon's age in days with one decimal, cut rather than rounded: "0.4", "5.6", "12.3" (an
// age above 9.9 takes one more character, drawn one place further left).
std::string SheetMoonAgeText(float age);
// A catalogue name with each two-digit symbol code ("0", "1" or "2" and the next character)
// replaced by the one character of code 20 + the code, the font's symbol glyph.
std::string DecodedShowerName(const std::string& name);
// The shower's three-letter code; a daytime stream (slot above 40) is named in the file name by
// the first three characters of its name.
std::string ShowerFileCode(const ProgramState& s, int slot);
// code + two-digit month + two-digit day + the last digit of the year + ".bmp"
// ("PER08127.bmp" for the Perseids on 12 August 2007). Only letters, digits and "-" of the code
// reach the name; any other character becomes "_", so catalogue data cannot make a path.
std::string SheetFileName(const std::string& code, const SkyClock& clock);

}  // namespace skyrond
