// The locality list on arbitrary bytes: reading gives a list or a DataError, and a list that was
// read is written and read back with the same texts and sites.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/data_error.h"
#include "data/site_list_file.h"
#include "data/site_list_writer.h"
#include "fuzz_temp_file.h"

namespace {

// The texts as the writer makes them safe: no double quote, no line end, at most 255 characters.
bool SafeText(const std::string& text) {
  return text.size() <= 255 && text.find_first_of("\"\r\n") == std::string::npos;
}

bool Close(float a, float b) {
  return std::fabs(a - b) <= 1e-6f * std::fmax(1.0f, std::fabs(a));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = skyrond::fuzz::WriteInput(data, size);
  skyrond::SiteList list;
  try {
    list = skyrond::ReadSiteList(path);
  } catch (const skyrond::DataError&) {
    return 0;
  }
  skyrond::WriteSiteList(path, list);
  const skyrond::SiteList back = skyrond::ReadSiteList(path);
  if (back.currentSite != list.currentSite) std::abort();
  for (std::size_t i = 0; i < list.sites.size(); ++i) {
    const skyrond::ObserverSite& a = list.sites[i];
    const skyrond::ObserverSite& b = back.sites[i];
    if (SafeText(a.name) && a.name != b.name) std::abort();
    if (SafeText(a.zoneAbbreviation) && a.zoneAbbreviation != b.zoneAbbreviation) std::abort();
    if (!Close(a.elevation, b.elevation) || !Close(a.longitude, b.longitude) ||
        !Close(a.latitude, b.latitude) || !Close(a.timeZone, b.timeZone)) {
      std::abort();
    }
  }
  return 0;
}
