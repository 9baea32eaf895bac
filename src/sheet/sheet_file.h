// The files of the observation sheet: the header template "hlavsk.dat" of the data folder, and
// the finished picture written into the picture folder as a BMP file and, as asked, a PNG and a
// PDF of the same picture beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sheet/sheet_canvas.h"

namespace skyrond {

// The template's bytes (at least the 1077 that the sheet copies). Throws DataError naming the
// file when it is missing, unreadable or too short, and naming the field when its header does not
// describe the sheet's layout (sheet_template.h).
std::vector<std::uint8_t> ReadSheetTemplate(const std::string& dataFolder);

// The copies written beside the BMP file, under its name with ".png" or ".pdf".
struct SheetCopies {
  bool png = false;
  bool pdf = false;
};

struct SheetFilesWritten {
  std::vector<std::string> paths;  // the files written, the BMP first; empty when none was
  std::string error;               // why a file was not written ("" when all were)
};

// Writes the canvas as folder + bmpName (creating the folder when missing) and the copies, all
// made from the canvas in memory. Each file appears only complete and never through a link at
// its name (core/replace_file); the set is committed together, so that runs writing the same
// names at the same time leave the files of one run. The BMP comes first: when it cannot be
// written nothing is; when a copy cannot be made or written, the BMP and the copies before it
// are written and the error names the copy and the reason. No temporary file is left. The PDF
// carries `pdfTitle` as its title.
SheetFilesWritten WriteSheetFiles(const SheetCanvas& c, const std::string& folder,
                                  const std::string& bmpName, const SheetCopies& copies,
                                  const std::string& pdfTitle);

}  // namespace skyrond
