/*
 * Turns the boundary, figure and label files into tables in memory, checking positions against the
 * sky's ranges as they are read. Boundaries come from fixed-length records through RecordFile; the
 * other two files are consumed item by item through a TextItemReader, so their reads must keep the
 * order of the file. The boundary and figure tables count from entry 1 and leave entry 0 at its
 * defaults, while the label list counts from 0.
 */
#include "data/constellation_files.h"

#include "core/data_error.h"
#include "data/ranged_number_item.h"
#include "data/record_file.h"
#include "data/text_items.h"

namespace skyrond {
namespace {

constexpr std::size_t kBoundaryRecordLength = 12;
constexpr float kFigureScale = 10000;  // suhv.dat holds radians x 10000
constexpr ValueRange Scaled(ValueRange range, float factor) {
  return {range.low * factor, range.high * factor};
}
// The limits are scaled up instead of the values down, so the check works on the numbers as they
// stand in the file: the upper right ascension limit of 2 pi becomes about 62832.
constexpr ValueRange kFigureRaRange = Scaled(kRightAscensionRange, kFigureScale);
constexpr ValueRange kFigureDecRange = Scaled(kDeclinationRange, kFigureScale);

void CheckBoundaryValue(const RecordFile& file, int entry, const std::string& what, float value,
                        ValueRange range) {
  if (range.Holds(value)) return;
  throw DataError(file.Path() + ": record " + std::to_string(entry) + ": " +
                  OutOfRange(what, value, range));
}

void CheckBoundaryPiece(const RecordFile& file, int entry, const BoundarySegment& piece) {
  // Entry 5 is odd and not above 726, so its a is checked as a declination and its b and c as
  // right ascensions; entries 6 and 800 swap the two ranges.
  const bool parallel = IsParallelPiece(entry);
  const ValueRange fixed = parallel ? kDeclinationRange : kRightAscensionRange;
  const ValueRange along = parallel ? kRightAscensionRange : kDeclinationRange;
  const std::string alongName = parallel ? "right ascension" : "declination";
  CheckBoundaryValue(file, entry, "the first " + alongName, piece.b, along);
  CheckBoundaryValue(file, entry, "the last " + alongName, piece.c, along);
  CheckBoundaryValue(file, entry, parallel ? "the fixed declination" : "the fixed right ascension",
                     piece.a, fixed);
}

}  // namespace

std::array<BoundarySegment, kBoundarySegmentCount + 1> ReadBoundarySegments(
    const std::string& path) {
  const RecordFile file(path, kBoundaryRecordLength);
  file.RequireRecords(kBoundarySegmentCount);
  std::array<BoundarySegment, kBoundarySegmentCount + 1> segments{};
  for (int k = 1; k <= kBoundarySegmentCount; ++k) {
    const Record record = file.Read(k);
    segments[k].b = record.SingleAt(0);
    segments[k].c = record.SingleAt(4);
    segments[k].a = record.SingleAt(8);
    if (k != kReplacedBoundaryEntry) CheckBoundaryPiece(file, k, segments[k]);
  }
  return segments;
}

std::array<FigureSegment, kFigureSegmentCount + 1> ReadFigureSegments(const std::string& path) {
  // Four items for each of the 564 lines make 2256 in all.
  TextItemReader reader(path, kFigureSegmentCount * 4);
  std::array<FigureSegment, kFigureSegmentCount + 1> segments{};
  for (int k = 1; k <= kFigureSegmentCount; ++k) {
    FigureSegment& f = segments[k];
    const std::string line = " of line " + std::to_string(k) + " (radians x 10000)";
    f.ra1 = ReadNumberItemWithin(reader, "the first right ascension" + line, kFigureRaRange);
    f.dec1 = ReadNumberItemWithin(reader, "the first declination" + line, kFigureDecRange);
    f.ra2 = ReadNumberItemWithin(reader, "the second right ascension" + line, kFigureRaRange);
    f.dec2 = ReadNumberItemWithin(reader, "the second declination" + line, kFigureDecRange);
    // Division has to wait until the range checks are done, as their limits are in file units;
    // 15708 in the file becomes 1.5708 radians.
    for (float* value : {&f.ra1, &f.dec1, &f.ra2, &f.dec2}) *value /= kFigureScale;
  }
  return segments;
}

std::vector<ConstellationLabel> ReadConstellationLabels(const std::string& path) {
  TextItemReader reader(path, kConstellationLabelCount * 5);
  std::vector<ConstellationLabel> labels(kConstellationLabelCount);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    ConstellationLabel& label = labels[k];
    // Labels are numbered from 1 in the item descriptions, so labels[0] is called label 1.
    const std::string of = " of label " + std::to_string(k + 1);
    label.firstText = reader.ReadTextItem();
    label.secondText = reader.ReadTextItem();
    label.labelText = reader.ReadTextItem();
    label.ra = ReadNumberItemWithin(reader, "the right ascension" + of, kRightAscensionRange);
    label.dec = ReadNumberItemWithin(reader, "the declination" + of, kDeclinationRange);
  }
  return labels;
}

}  // namespace skyrond
