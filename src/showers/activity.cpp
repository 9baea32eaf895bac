#include "showers/activity.h"

#include "showers/catalogue.h"

namespace skyrond {
namespace {

bool IsActive(const ShowerRecord& shower, int slot, float mjd) {
  if (slot <= kMainShowerSlots && PeriodRunsOverYearEnd(shower)) {
    return mjd >= shower.beginMjd || mjd <= shower.endMjd;
  }
  return shower.beginMjd <= mjd && mjd <= shower.endMjd;
}

void Append(ActiveShowerList& list, int slot) {
  list.activeCount += 1;
  list.entries[static_cast<int>(list.activeCount)] = static_cast<std::int16_t>(slot);
}

}  // namespace

bool PeriodRunsOverYearEnd(const ShowerRecord& shower) {
  return shower.endMjd < shower.beginMjd;
}

void BuildActiveShowerList(ProgramState& s) {
  if (s.catalogue.loadedYear != s.clock.year) LoadShowerCatalogue(s);
  const float mjd = s.astroTime.mjd;
  ActiveShowerList& list = s.activeShowers;
  list.activeCount = 0;
  for (int slot = 1; slot <= kLastDaytimeSlot; ++slot) {
    if (slot > s.catalogue.mainCount && slot < kFirstDaytimeSlot) slot = kFirstDaytimeSlot;
    if (IsActive(s.catalogue.slots[slot], slot, mjd)) Append(list, slot);
  }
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
    if (s.catalogue.slots[s.activeShowers.entries[e]].code == code) found = e;
  }
  return found;
}

}  // namespace skyrond
