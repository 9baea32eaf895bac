// The readers of the Visual Meteor Database's exports on arbitrary bytes, as a sessions file and
// as a rates file beside the sessions of the profile fixture: every outcome accounts for every
// row (read = used + skipped) with the used ones in their ranges, or is a DataError; with
// --strict, the same rows or a DataError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string_view>

#include "core/data_error.h"
#include "showers/vmdb_rates.h"
#include "showers/vmdb_sessions.h"

namespace {

const char kSessions[] =
    "Session ID;Observer ID;Actual Observer Name;Latitude;Longitude;Elevation;City;Country\n"
    "501;7;A. Observer;48.4;17.3;530;Modra;Slovakia\n"
    "502;8;B. Observer;-33.9;151.2;30;Sydney;Australia\n";

void Check(bool holds) {
  if (!holds) std::abort();
}

void CheckRates(const skyrond::VmdbRates& rates) {
  const int skipped = std::accumulate(rates.skipped.begin(), rates.skipped.end(), 0);
  Check(rates.read == static_cast<int>(rates.rows.size()) + skipped);
  for (const skyrond::VmdbRate& r : rates.rows) {
    Check(r.teffHours > 0 && r.teffHours <= 24 && r.f >= 1 && r.lm >= 0 && r.lm <= 8);
    Check(r.meteors >= 0 && !r.shower.empty() && r.line >= 2);
    Check(JulianDayOf(r.end) >= JulianDayOf(r.start));
  }
}

void CheckSessions(const skyrond::VmdbSessions& s) {
  Check(s.read == static_cast<int>(s.sites.size()) + s.skipped);
  for (const auto& [id, site] : s.sites) {
    Check(!id.empty() && site.latitudeDeg >= -90 && site.latitudeDeg <= 90);
    Check(site.longitudeDeg >= -180 && site.longitudeDeg <= 180);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const skyrond::VmdbSessions sessions =
      skyrond::ReadVmdbSessions("sessions.csv", kSessions, false);
  try {
    const skyrond::VmdbRates rates = skyrond::ReadVmdbRates("rates.csv", text, sessions, false);
    CheckRates(rates);
    try {
      Check(skyrond::ReadVmdbRates("rates.csv", text, sessions, true).rows.size() ==
            rates.rows.size());
      Check(rates.rows.size() == static_cast<std::size_t>(rates.read));
    } catch (const skyrond::DataError&) {
      Check(rates.rows.size() < static_cast<std::size_t>(rates.read));
    }
  } catch (const skyrond::DataError&) {
  }
  try {
    CheckSessions(skyrond::ReadVmdbSessions("sessions.csv", text, false));
  } catch (const skyrond::DataError&) {
  }
  return 0;
}
