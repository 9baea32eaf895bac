#include "sheet/sheet_file.h"

#include <filesystem>

#include "core/data_error.h"
#include "core/data_folder.h"
#include "core/replace_file.h"
#include "core/whole_file.h"

namespace skyrond {

std::vector<std::uint8_t> ReadSheetTemplate(const std::string& dataFolder) {
  const std::string path = dataFolder + "hlavsk.dat";
  std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  if (bytes.size() < kSheetPixelOffset - 1) {
    throw DataError(path + ": the file is too short for a picture header (" +
                    std::to_string(bytes.size()) + " of " + std::to_string(kSheetPixelOffset - 1) +
                    " bytes)");
  }
  return bytes;
}

std::string WriteSheetFile(const SheetCanvas& c, const std::string& folder,
                           const std::string& name) {
  const std::string slashed = folder.empty() ? std::string("./") : WithTrailingSlash(folder);
  std::error_code error;
  std::filesystem::create_directories(slashed, error);
  if (error) {
    throw DataError(slashed + ": the picture folder cannot be created (" + error.message() + ")");
  }
  const std::string path = slashed + name;
  ReplaceFile(path, c.file.data(), c.file.size());
  return path;
}

}  // namespace skyrond
