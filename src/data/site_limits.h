// The values a site of the locality list may hold: checked when the list is read and when the
// locality editor takes a typed value. Angles in degrees (unpacked from D.MMSS), east and north
// positive; the time zone in hours (local time minus universal time); the elevation in metres.
#pragma once

#include "data/value_range.h"

namespace skyrond {

constexpr ValueRange kLatitudeRange{-90, 90};
constexpr ValueRange kLongitudeRange{-180, 360};
constexpr ValueRange kTimeZoneRange{-14, 14};
constexpr ValueRange kElevationRange{-500, 9000};
// The side panel shows a site's name in the 20 columns of its scratch strip.
constexpr int kSiteNameWidth = 20;

}  // namespace skyrond
