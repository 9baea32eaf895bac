// The files of the observation sheet: the header template "hlavsk.dat" of the data folder and
// the finished picture in the picture folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sheet/sheet_canvas.h"

namespace skyrond {

// The template's bytes (at least the 1077 that the sheet copies). Throws DataError naming the
// file when it is missing, unreadable or too short.
std::vector<std::uint8_t> ReadSheetTemplate(const std::string& dataFolder);

// Writes the canvas's file as folder + name, creating the folder when it is missing; the file
// appears only complete (written to a temporary file in the folder, then renamed). Returns the
// written path. Throws DataError naming the folder or the file and the reason; nothing is left
// behind then.
std::string WriteSheetFile(const SheetCanvas& c, const std::string& folder,
                           const std::string& name);

}  // namespace skyrond
