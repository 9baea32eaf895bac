// The catalogue files as text: the lines the list viewer shows unchanged, and the columns of a
// shower's line that the information panel, the maximum search and the ZHR calculator read.
//
// A main-catalogue shower line, columns counted from 1: name 1-20, code 21-23, activity 24-37
// (" Jan 01-Jan 05", with the blank before it), maximum 39-44 ("Jan 04"; an uncertain maximum
// stands in parentheses, 38 and 45), solar longitude of the maximum 46-51 (degrees, J2000),
// radiant R.A. 53-55 and Decl. 57-59 (degrees), v 61-62 (km/s), r 64-66, ZHR 68-70.
#pragma once

#include <string>
#include <vector>

#include "core/program_state.h"

namespace skyrond {

// The text columns of one shower line; a column beyond the end of the line is "".
struct ShowerListing {
  std::string activity;
  std::string maximum;
  std::string solarLongitude;
  std::string ra;
  std::string dec;
  std::string velocity;
  std::string r;
  std::string zhr;
};

ShowerListing ReadShowerListing(const std::string& line);

// The columns of a daytime-stream line of "catday.tab": the period 24-36 ("May 07-Jun 09"), the
// maximum 38-50 ("Jun 07", or a range "May 14-May 25"), the radiant R.A. 52-54 and Decl. 56-58;
// the fields the file does not hold are "".
ShowerListing ReadDaytimeListing(const std::string& line);

// The listed maximum: the month name of columns 39-41, the day of 42-44 and the solar longitude
// (degrees) of 46-51.
struct ListedMaximum {
  std::string monthName;
  float day = 0;
  float solarLongitude = 0;
};

ListedMaximum ReadListedMaximum(const std::string& line);

// The view of a catalogue file: the first item of line 1 is the number of lines n that follow;
// returned are the rest of line 1 and those n lines, at most maxLines of them (a comma also ends a
// field, as everywhere in the text files). Ends quietly at the end of the file. Throws DataError
// when the file cannot be read.
std::vector<std::string> ReadCatalogueView(const std::string& path, int maxLines);

// The line of main-catalogue slot `slot` (1..mainCount) of the catalogue in use: catalogueFile,
// or savedCatalogueFile while the daytime list has borrowed catalogueFile. Throws DataError when
// the file cannot be read or ends before the line.
std::string MainCatalogueLine(const ProgramState& s, int slot);

// The population index r of that shower's line (0 where the line gives none). Throws DataError
// as MainCatalogueLine does.
float CatalogueR(const ProgramState& s, int slot);

}  // namespace skyrond
