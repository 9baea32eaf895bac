#include "showers/catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "astro/clock.h"
#include "core/data_error.h"
#include "data/leading_number.h"
#include "data/text_items.h"
#include "showers/catalogue_choice.h"
#include "showers/catalogue_fields.h"

namespace skyrond {
namespace {

// The lines of one catalogue file. A catalogue line holds no comma, so each line is one text item
// (line 1: the count and the title); the lines are counted so that every error names its line.
class CatalogueLines {
 public:
  explicit CatalogueLines(const std::string& path) : path_(path), reader_(path) {}

  // Line 1: the count, which must fit a table of `room` entries; the title is not used.
  int ReadCount(int room, const char* what) {
    line_ = 1;
    const float count = reader_.ReadNumberItem();
    if (count != std::floor(count) || count < 0 || count > static_cast<float>(room)) {
      Fail(std::string("the number of ") + what + " is not a whole number from 0 to " +
           std::to_string(room));
    }
    if (!reader_.AtEnd()) reader_.ReadTextItem();
    return static_cast<int>(count);
  }

  void Next() {
    ++line_;
    if (reader_.AtEnd()) Fail("the file ends early");
    text_ = reader_.ReadTextItem();
  }

  // The line must reach `column`, where the last field read from it begins.
  void Require(int column, const char* field) const {
    if (static_cast<int>(text_.size()) < column) {
      Fail("the line ends before column " + std::to_string(column) + " (" + field + ")");
    }
  }

  std::string Columns(int first, int last) const {
    if (static_cast<int>(text_.size()) < first) return "";
    return text_.substr(first - 1, last - first + 1);
  }

  float Number(int first, int last) const { return LeadingNumber(Columns(first, last)); }

  [[noreturn]] void Fail(const std::string& problem) const {
    throw DataError(path_ + ": line " + std::to_string(line_) + ": " + problem);
  }

 private:
  std::string path_;
  TextItemReader reader_;
  std::string text_;
  int line_ = 0;
};

// A column of up to three characters may hold up to 9E9; such values are refused by the field
// check after the reading, and the clamp keeps their conversion defined until then.
std::int16_t WholeNumber(float value) {
  return static_cast<std::int16_t>(std::clamp(std::nearbyint(value), -32768.0f, 32767.0f));
}

// The day `day` of the month named in columns monthColumn..+2.
MonthDay DateAt(const ProgramState& s, const CatalogueLines& lines, int monthColumn, float day) {
  const std::string month = lines.Columns(monthColumn, monthColumn + 2);
  const int number = MonthOfName(s.monthNames, month);
  if (number == 0) {
    lines.Fail("columns " + std::to_string(monthColumn) + "-" + std::to_string(monthColumn + 2) +
               ": \"" + month + "\" is not a month name");
  }
  return {static_cast<std::int16_t>(number), WholeNumber(day)};
}

void ReadShowerLines(const ProgramState& s, CatalogueLines& lines, ShowerCatalogue& c) {
  c.mainCount = lines.ReadCount(kMainShowerSlots, "showers");
  for (int i = 1; i <= c.mainCount; ++i) {
    lines.Next();
    lines.Require(36, "the last day of activity");
    ShowerRecord& shower = c.slots[i];
    shower.name = lines.Columns(1, 20);
    shower.code = lines.Columns(21, 23);
    shower.begin = DateAt(s, lines, 25, lines.Number(29, 30));
    shower.end = DateAt(s, lines, 32, lines.Number(36, 37));
  }
}

void ReadDriftRecord(const ProgramState& s, CatalogueLines& lines, ShowerRecord& shower) {
  lines.Next();
  lines.Require(12, "the day of the first position");
  const float count = std::nearbyint(lines.Number(5, 6));
  if (count > kMaxDriftPositions) {
    lines.Fail("columns 5-6: " + std::to_string(static_cast<int>(count)) +
               " positions, a drift record holds at most 16");
  }
  shower.driftCount = static_cast<std::int16_t>(count);
  shower.driftDate = DateAt(s, lines, 8, lines.Number(12, 13));
  for (int k = 1; k <= shower.driftCount; ++k) {
    if (k == kPositionsPerLine + 1 || k == 2 * kPositionsPerLine + 1) lines.Next();
    const int column = DriftPositionColumn(k);
    lines.Require(column + 4, "a declination");
    float ra = lines.Number(column, column + 2);
    // The "SPI" radiant crosses RA 0 h; the interpolation needs a continuous sequence.
    if (shower.code == "SPI" && ra < 180) ra += 360;
    shower.driftRa[k] = WholeNumber(ra);
    shower.driftDec[k] = WholeNumber(lines.Number(column + 4, column + 6));
  }
}

void ReadMainCatalogue(const ProgramState& s, const std::string& path, ShowerCatalogue& c) {
  CatalogueLines lines(path);
  ReadShowerLines(s, lines, c);
  for (int i = 0; i < kHeadingLines; ++i) lines.Next();
  for (int i = 1; i <= c.mainCount; ++i) ReadDriftRecord(s, lines, c.slots[i]);
  CheckMainCatalogueFields(path, s.monthNames);
}

void ReadDaytimeStreams(const ProgramState& s, const std::string& path, ShowerCatalogue& c) {
  CatalogueLines lines(path);
  const int count = lines.ReadCount(kDaytimeStreamSlots, "streams");
  for (int i = 1; i <= count; ++i) {
    lines.Next();
    lines.Require(56, "the declination");
    ShowerRecord& stream = c.slots[kMainShowerSlots + i];
    stream.name = lines.Columns(1, 20);
    stream.code = lines.Columns(21, 23);
    stream.begin = DateAt(s, lines, 24, lines.Number(28, 29));
    stream.end = DateAt(s, lines, 31, lines.Number(35, 36));
    stream.driftCount = 1;
    stream.driftRa[1] = WholeNumber(lines.Number(52, 54));
    stream.driftDec[1] = WholeNumber(lines.Number(56, 58));
  }
  CheckDaytimeStreamFields(path, s.monthNames);
}

}  // namespace

void ChooseCatalogue(ProgramState& s, int choice) {
  s.catalogueChoice = choice;
  s.catalogueFile = CatalogueFileOfChoice(choice);
}

const std::string& MainCatalogueFile(const ProgramState& s) {
  return s.daytimeListOpen == 1 ? s.savedCatalogueFile : s.catalogueFile;
}

void LoadShowerCatalogue(ProgramState& s) {
  ShowerCatalogue loaded;
  ReadMainCatalogue(s, s.dataFolder + MainCatalogueFile(s), loaded);
  ReadDaytimeStreams(s, s.dataFolder + kDaytimeCatalogueFile, loaded);
  s.catalogue = loaded;
}

void SwitchCatalogueYear(ProgramState& s) {
  const int previousChoice = s.catalogueChoice;
  const std::string previousFile = s.catalogueFile;
  ChooseCatalogue(s, NextCatalogueChoice(s.catalogueChoice));
  try {
    LoadShowerCatalogue(s);
  } catch (const DataError&) {
    s.catalogueChoice = previousChoice;
    s.catalogueFile = previousFile;
    throw;
  }
  s.chartDirty = 1;
}

}  // namespace skyrond
