// What skyrond profile prints: the table for people and the JSON for programs (the CSV takes the
// JSON's bin keys as its header).
//
// Longitudes are printed in 0..360 degrees: a bin's from_deg, and to_deg as from_deg plus its
// width, so a bin that ends at the equinox point runs from 359.75 to 360 and the next from 0.
// "ut" is the bin's instant (meteor_profile.h) to the minute, "YYYY-MM-DD HH:MM".
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "showers/meteor_profile.h"
#include "showers/profile_bins.h"

namespace skyrond {

struct ProfileReport {
  std::string code;
  std::string name;           // UTF-8, Greek letters spelled out
  std::string catalogueFile;  // "cat2026.tab"
  float maximumDeg = 0;       // the catalogue's solar longitude of the maximum
  float r = 0;
  ProfileBinning binning;
  MeteorProfile profile;
};

// {shower, catalogue, r, rows {read, used, other_showers, skipped {reason: count}}, sessions
// {read, skipped}, dropped {rule: count}, bins [BinJson]}; every reason and rule is given, 0 too.
nlohmann::ordered_json ProfileJson(const ProfileReport& report);

// {solar_longitude_deg, from_deg, to_deg, ut, zhr, error, upper_zhr, intervals, observers,
// meteors, teff_h, partial}; zhr and error null for a bin without meteors, upper_zhr null for the
// others.
nlohmann::ordered_json BinJson(const DatedProfileBin& bin);

// One CSV record per bin (core/csv_text.h) under a header of BinJson's keys; a null is an empty
// field, true and false are written so.
std::string ProfileCsv(const ProfileReport& report);

// The shower, the account of the rows and sessions, the binning, and one line per bin.
std::string ProfileText(const ProfileReport& report);

// The plot's second line: r, the binning, the meteors and intervals used, the catalogue.
std::string PlotSubtitle(const ProfileReport& report);

}  // namespace skyrond
