#include "data/constellation_files.h"

#include "data/record_file.h"
#include "data/text_items.h"

namespace skyrond {
namespace {

constexpr std::size_t kBoundaryRecordLength = 12;
constexpr float kFigureScale = 10000;  // suhv.dat holds radians x 10000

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
  }
  return segments;
}

std::array<FigureSegment, kFigureSegmentCount + 1> ReadFigureSegments(const std::string& path) {
  TextItemReader reader(path, kFigureSegmentCount * 4);
  std::array<FigureSegment, kFigureSegmentCount + 1> segments{};
  for (int k = 1; k <= kFigureSegmentCount; ++k) {
    for (float* value :
         {&segments[k].ra1, &segments[k].dec1, &segments[k].ra2, &segments[k].dec2}) {
      *value = reader.ReadNumberItem() / kFigureScale;
    }
  }
  return segments;
}

std::vector<ConstellationLabel> ReadConstellationLabels(const std::string& path) {
  TextItemReader reader(path, kConstellationLabelCount * 5);
  std::vector<ConstellationLabel> labels(kConstellationLabelCount);
  for (ConstellationLabel& label : labels) {
    label.firstText = reader.ReadTextItem();
    label.secondText = reader.ReadTextItem();
    label.labelText = reader.ReadTextItem();
    label.ra = reader.ReadNumberItem();
    label.dec = reader.ReadNumberItem();
  }
  return labels;
}

}  // namespace skyrond
