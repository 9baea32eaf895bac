// The shower catalogue reader on arbitrary bytes, as the main catalogue beside the committed
// daytime streams and as the daytime streams beside the committed main catalogue: every outcome
// is a catalogue whose fields hold their meaning (the stored ones and the columns that the
// information panel and the calculator read later), or a DataError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "astro/clock.h"
#include "core/data_error.h"
#include "core/program_state.h"
#include "data/leading_number.h"
#include "fuzz_temp_file.h"
#include "showers/catalogue.h"
#include "showers/catalogue_text.h"

namespace {

using skyrond::fuzz::CopyDataFile;
using skyrond::fuzz::TempFolder;
using skyrond::fuzz::WriteFile;

skyrond::ProgramState& State() {
  static const auto state = [] {
    auto s = std::make_unique<skyrond::ProgramState>();
    s->dataFolder = TempFolder();
    skyrond::FillNameTables(*s);
    return s;
  }();
  return *state;
}

bool InYear(const skyrond::MonthDay& d, int firstDay) {
  return d.month >= 1 && d.month <= 12 && d.day >= firstDay && d.day <= 31;
}

// Every slot a load fills has dates of the year and drift positions in their ranges.
void CheckLoaded(const skyrond::ShowerCatalogue& c) {
  for (int slot = 1; slot <= skyrond::kLastDaytimeSlot; ++slot) {
    const skyrond::ShowerRecord& r = c.slots[slot];
    if (r.code.empty()) continue;
    if (!InYear(r.begin, 1) || !InYear(r.end, 1)) std::abort();
    if (slot <= c.mainCount && !InYear(r.driftDate, 0)) std::abort();
    if (r.driftCount < 0 || r.driftCount > 16) std::abort();
    for (int k = 1; k <= r.driftCount; ++k) {
      if (r.driftRa[k] < 0 || r.driftRa[k] > 720 + 360) std::abort();
      if (r.driftDec[k] < -90 || r.driftDec[k] > 90) std::abort();
    }
  }
}

bool Within(const std::string& column, float low, float high) {
  const float v = skyrond::LeadingNumber(column);
  return v >= low && v <= high;
}

// The radiant at maximum within the sky, r blank or 1..5 (what the calculator uses).
void CheckListings(const skyrond::ProgramState& s) {
  for (int slot = 1; slot <= s.catalogue.mainCount; ++slot) {
    const skyrond::ShowerListing l =
        skyrond::ReadShowerListing(skyrond::MainCatalogueLine(s, slot));
    if (!Within(l.ra, 0, 360) || !Within(l.dec, -90, 90)) std::abort();
    const float r = skyrond::CatalogueR(s, slot);
    if (r != 0 && (r < 1 || r > 5)) std::abort();
  }
}

void Load(const char* fuzzed, const char* committed, const std::uint8_t* data, std::size_t size) {
  CopyDataFile(committed);
  WriteFile(fuzzed, data, size);
  skyrond::ProgramState& s = State();
  try {
    skyrond::LoadShowerCatalogue(s);
  } catch (const skyrond::DataError&) {
    return;
  }
  CheckLoaded(s.catalogue);
  CheckListings(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Load("cat2007.tab", "catday.tab", data, size);
  Load("catday.tab", "cat2007.tab", data, size);
  return 0;
}
