// The fields of a shower catalogue file, checked one by one once the reader has taken the file in
// (catalogue.h gives the layout; the reader itself checks the counts, the line lengths and the
// month names). Numbers in columns must be numbers ("xx" is not a day), whole where the layout
// says so, and within their meaning.
#pragma once

#include <array>
#include <string>

namespace skyrond {

using MonthNameTable = std::array<std::string, 13>;  // entries 1..12: "Jan" .. "Dec"

// The heading lines between the shower lines and the drift records of a main catalogue.
constexpr int kHeadingLines = 4;
// A drift record holds 1..16 positions (0: the shower has no radiant position). Positions 1..6
// stand on its first line, 7..12 and 13..16 on one continuation line each.
constexpr int kMaxDriftPositions = 16;
constexpr int kPositionsPerLine = 6;

// The column of position k's right ascension on its line; the declination starts 4 further.
int DriftPositionColumn(int k);

// Main catalogue: every shower line's first and last day of activity (a day of its month,
// Feb 1..29), its maximum (month in 39-41, day in 42-44), the solar longitude of the maximum
// (46-51, 0..360 degrees), the radiant at the maximum (right ascension 53-55, 0..360 degrees;
// declination 57-59, -90..90), v (61-62, 10..75 km/s, or blank), r (64-66, 1..5, or blank) and the
// ZHR (68-70: 0..1000, the same with a ">" in front, "var" or blank); every drift record's number
// of positions (0..16), its date (the day before the first position, so day 0 stands before the
// 1st) and its positions (whole degrees: right ascension 0..720, as a drift across 0 h runs on
// past 360; declination -90..90). Throws DataError "<path>: line 3: columns 36-37 (the day of the
// end of activity): 30 is not a day of Feb (1..29)".
void CheckMainCatalogueFields(const std::string& path, const MonthNameTable& monthNames);

// Daytime streams: the first and last day of activity and the radiant (right ascension 0..360,
// declination -90..90, whole degrees).
void CheckDaytimeStreamFields(const std::string& path, const MonthNameTable& monthNames);

}  // namespace skyrond
