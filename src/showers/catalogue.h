// The shower catalogue: the main catalogue of the chosen year ("cat2006.tab", "cat2007.tab" or
// "cat2026.tab", catalogue_choice.h) in slots 1..40 and the daytime radio streams of "catday.tab"
// in slots 41..53. Dates are kept as days of the year (month and day), in no year: the clock
// plays no part in loading, and a shower's activity and radiant on any date of any year come from
// showers/shower_at_instant.h.
//
// File layout (text lines ending in CR LF, columns counted from 1). Main catalogue: line 1 the
// number of showers and a title; one line per shower with the name in 1-20, the code in 21-23,
// the first day of activity as month 25-27 and day 29-30, the last day as month 32-34 and day
// 36-37 (further columns are read by the information panel and the list viewer); four heading
// lines; then one drift record per shower in the same order: code 1-3, number of positions 5-6,
// month 8-10 and day 12-13 of the day BEFORE the first position, positions 1..6 from column 16
// (9 columns each: RA in 3 columns, Dec 4 columns further), positions 7..12 and 13..16 on one
// continuation line each, from column 1. Daytime streams: line 1 the number of streams and a
// title; one line per stream with the name in 1-20, the code in 21-23, the period as month 24-26,
// day 28-29, month 31-33, day 35-36, and one radiant, RA 52-54 and Dec 56-58, whole degrees.
#pragma once

#include <string>

#include "core/program_state.h"

namespace skyrond {

// The file of the daytime radio streams.
constexpr const char* kDaytimeCatalogueFile = "catday.tab";

// Chooses the yearly list: catalogueChoice and catalogueFile (catalogue_choice.h); the caller
// loads it.
void ChooseCatalogue(ProgramState& s, int choice);

// The main catalogue in use: catalogueFile, or savedCatalogueFile while the daytime list has put
// "catday.tab" into catalogueFile.
const std::string& MainCatalogueFile(const ProgramState& s);

// Reads the main catalogue named by catalogueFile (or, while the daytime list has put
// "catday.tab" there, the one kept in savedCatalogueFile) and then "catday.tab", both from the
// data folder; sets mainCount. The first and last days of activity and the drift record's date
// (the day before its first position) are stored as month and day. Right ascensions of code "SPI"
// below 180 degrees are raised by 360 so that its drift runs on continuously across 0 h.
//
// Throws DataError "<file>: line N: <problem>" for a missing file, a file that ends early, a
// count the tables have no room for (more than 40 showers, 13 streams or 16 positions), a line
// too short for the columns read, a month that is not one of "Jan" .. "Dec", or a field out of
// its meaning (catalogue_fields.h). On an error the catalogue is left as it was.
void LoadShowerCatalogue(ProgramState& s);

// Toolbar icon 6: the next year's catalogue (catalogueChoice 3 -> 1 -> 2 -> 3, "cat2026.tab",
// "cat2006.tab", "cat2007.tab"), loaded at once, and one sky-chart redraw requested (chartDirty).
// The caller then runs the recompute-and-redraw pass. When the load fails the choice stays as it
// was.
void SwitchCatalogueYear(ProgramState& s);

}  // namespace skyrond
