/*
 * Cuts fixed columns out of catalogue lines and fetches the lines themselves. The listing
 * functions work on a line already in hand; MainCatalogueLine reads the file anew on each call,
 * and CatalogueR chains it with ReadShowerListing.
 */
#include "showers/catalogue_text.h"

#include <algorithm>
#include <cmath>

#include "core/data_error.h"
#include "data/leading_number.h"
#include "data/text_items.h"
#include "showers/catalogue.h"

namespace skyrond {
namespace {

// Columns count from 1 and both ends are included: 24 to 37 becomes substr(23, 14). The length
// test comes first because substr throws when the start lies beyond the end; a line that stops
// inside the field yields the part it has.
std::string Columns(const std::string& line, int first, int last) {
  if (static_cast<int>(line.size()) < first) return "";
  return line.substr(first - 1, last - first + 1);
}

}  // namespace

ShowerListing ReadShowerListing(const std::string& line) {
  ShowerListing l;
  l.activity = Columns(line, 24, 37);
  l.maximum = Columns(line, 39, 44);
  l.solarLongitude = Columns(line, 46, 51);
  l.ra = Columns(line, 53, 55);
  l.dec = Columns(line, 57, 59);
  l.velocity = Columns(line, 61, 62);
  l.r = Columns(line, 64, 66);
  l.zhr = Columns(line, 68, 70);
  return l;
}

ShowerListing ReadDaytimeListing(const std::string& line) {
  ShowerListing l;
  l.activity = Columns(line, 24, 36);
  l.maximum = Columns(line, 38, 50);
  l.ra = Columns(line, 52, 54);
  l.dec = Columns(line, 56, 58);
  return l;
}

ListedMaximum ReadListedMaximum(const std::string& line) {
  ListedMaximum m;
  m.monthName = Columns(line, 39, 41);
  m.day = LeadingNumber(Columns(line, 42, 44));
  m.solarLongitude = LeadingNumber(Columns(line, 46, 51));
  return m;
}

std::vector<std::string> ReadCatalogueView(const std::string& path, int maxLines) {
  TextItemReader reader(path);
  std::vector<std::string> view;
  if (reader.AtEnd()) return view;
  const float count = reader.ReadNumberItem();
  const int shown = std::clamp(static_cast<int>(std::floor(count)), 0, maxLines);
  for (int i = 0; i <= shown && !reader.AtEnd(); ++i) view.push_back(reader.ReadTextItem());
  return view;
}

std::string MainCatalogueLine(const ProgramState& s, int slot) {
  const std::string path = s.dataFolder + MainCatalogueFile(s);
  // Line 1 is the count and the title; the shower lines follow in slot order.
  TextItemReader reader(path);
  reader.ReadNumberItem();
  std::string line;
  for (int i = 0; i <= slot; ++i) {
    if (reader.AtEnd()) {
      throw DataError(path + ": line " + std::to_string(i + 1) + ": the file ends early");
    }
    line = reader.ReadTextItem();
  }
  return line;
}

float CatalogueR(const ProgramState& s, int slot) {
  return LeadingNumber(ReadShowerListing(MainCatalogueLine(s, slot)).r);
}

}  // namespace skyrond
