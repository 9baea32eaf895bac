// The sheet's header template "hlavsk.dat" on arbitrary bytes: every outcome is a template whose
// header describes the sheet's layout, or a DataError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/data_error.h"
#include "fuzz_temp_file.h"
#include "sheet/sheet_canvas.h"
#include "sheet/sheet_file.h"

namespace {

unsigned Field(const std::vector<std::uint8_t>& b, std::size_t at, int size) {
  unsigned v = 0;
  for (int k = size - 1; k >= 0; --k) v = (v << 8) | b[at + static_cast<std::size_t>(k)];
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  skyrond::fuzz::WriteFile("hlavsk.dat", data, size);
  std::vector<std::uint8_t> head;
  try {
    head = skyrond::ReadSheetTemplate(skyrond::fuzz::TempFolder());
  } catch (const skyrond::DataError&) {
    return 0;
  }
  if (head.size() < skyrond::kSheetPixelOffset - 1) std::abort();
  if (head[0] != 'B' || head[1] != 'M' || Field(head, 10, 4) != 1078 || Field(head, 28, 2) != 8) {
    std::abort();
  }
  if (Field(head, 20, 2) != 0 || Field(head, 24, 2) != 0) std::abort();
  return 0;
}
