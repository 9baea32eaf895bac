/*
 * Rebuilds the list of active showers from the catalogue and the clock's date, and answers
 * questions about it. The list holds slot numbers, not records, so names and codes are looked up
 * in the catalogue at each call; after another catalogue is loaded the list must be built again.
 */
#include "showers/activity.h"

#include "astro/calendar.h"
#include "astro/clock.h"
#include "showers/shower_at_instant.h"

namespace skyrond {
namespace {

void Append(ActiveShowerList& list, int slot) {
  // The count goes up first, so entries start at 1 and entry 0 stays unused.
  list.activeCount += 1;
  list.entries[static_cast<int>(list.activeCount)] = static_cast<std::int16_t>(slot);
}

}  // namespace

void BuildActiveShowerList(ProgramState& s) {
  // The clock's date as the user set it, resolved into its month and year.
  const CalendarDate date = DateOfClock(s.clock);
  ActiveShowerList& list = s.activeShowers;
  list.activeCount = 0;
  for (int slot = 1; slot <= kLastDaytimeSlot; ++slot) {
    // Jumps over the unfilled main slots: with a mainCount of 37, slot 38 becomes 41.
    if (slot > s.catalogue.mainCount && slot < kFirstDaytimeSlot) slot = kFirstDaytimeSlot;
    if (StreamInMainList(s, slot)) continue;
    if (IsActiveOnDate(s.catalogue.slots[slot], date, slot <= kMainShowerSlots)) {
      Append(list, slot);
    }
  }
}

bool StreamInMainList(const ProgramState& s, int slot) {
  const std::string& code = s.catalogue.slots[slot].code;
  // Main showers stop here, so none is dropped for matching itself.
  if (slot < kFirstDaytimeSlot || code.empty()) return false;
  for (int main = 1; main <= s.catalogue.mainCount; ++main) {
    if (s.catalogue.slots[main].code == code) return true;
  }
  return false;
}

bool ListedByYearEndTest(const ProgramState& s, int slot) {
  return slot <= kMainShowerSlots && PeriodRunsOverYearEnd(s.catalogue.slots[slot]);
}

std::vector<std::string> ListedCodes(const ProgramState& s) {
  std::vector<std::string> codes;
  for (int entry = 1; entry <= static_cast<int>(s.activeShowers.activeCount); ++entry) {
    codes.push_back(s.catalogue.slots[s.activeShowers.entries[entry]].code);
  }
  return codes;
}

int ActiveEntryWithCode(const ProgramState& s, const std::string& code) {
  int found = 0;
  const int count = static_cast<int>(s.activeShowers.activeCount);
  for (int e = 1; e <= count; ++e) {
    // The search runs on, so the last match wins.
    if (s.catalogue.slots[s.activeShowers.entries[e]].code == code) found = e;
  }
  return found;
}

}  // namespace skyrond
