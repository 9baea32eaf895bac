#include "sheet/sheet_file.h"

#include <filesystem>

#include "core/data_error.h"
#include "core/data_folder.h"
#include "core/replace_file.h"
#include "core/whole_file.h"
#include "sheet/sheet_pdf.h"
#include "sheet/sheet_png.h"
#include "sheet/sheet_template.h"

namespace skyrond {
namespace {

// The BMP's path with another extension.
std::string CopyPath(const std::string& bmpPath, const std::string& extension) {
  return bmpPath.substr(0, bmpPath.size() - std::string(".bmp").size()) + extension;
}

// Starts the replacement of `path` by the bytes; false with `error` set when they cannot be
// written.
bool AddFile(std::vector<FileReplacement>& files, const std::string& path,
             const std::vector<std::uint8_t>& bytes, std::string& error) {
  try {
    FileReplacement file(path);
    file.Write(bytes.data(), bytes.size());
    files.push_back(std::move(file));
    return true;
  } catch (const FileWriteError& e) {
    error = e.what();
    return false;
  }
}

// The bytes of the file `path` from `make`; false with `error` naming the file when they cannot
// be made.
template <typename Make>
bool MakeBytes(const std::string& path, Make make, std::vector<std::uint8_t>& bytes,
               std::string& error) {
  try {
    bytes = make();
    return true;
  } catch (const DataError& e) {
    error = path + ": " + e.what();
    return false;
  }
}

// Writes the temporary files of the set in its order, up to the first failure (error set).
void WriteTemporaries(const SheetCanvas& c, const std::string& bmpPath, const SheetCopies& copies,
                      const std::string& pdfTitle, std::vector<FileReplacement>& files,
                      std::string& error) {
  if (!AddFile(files, bmpPath, c.bytes, error) || (!copies.png && !copies.pdf)) return;
  const std::string pngPath = CopyPath(bmpPath, ".png");
  const std::string pdfPath = CopyPath(bmpPath, ".pdf");
  // The PDF holds the PNG's image data.
  std::vector<std::uint8_t> png;
  if (!MakeBytes(
          copies.png ? pngPath : pdfPath, [&] { return SheetPng(c); }, png, error))
    return;
  if (copies.png && !AddFile(files, pngPath, png, error)) return;
  std::vector<std::uint8_t> pdf;
  if (copies.pdf && MakeBytes(
                        pdfPath, [&] { return SheetPdf(png, pdfTitle); }, pdf, error)) {
    AddFile(files, pdfPath, pdf, error);
  }
}

}  // namespace

std::vector<std::uint8_t> ReadSheetTemplate(const std::string& dataFolder) {
  const std::string path = dataFolder + "hlavsk.dat";
  std::vector<std::uint8_t> bytes = ReadWholeFile(path);
  if (bytes.size() < kSheetPixelOffset - 1) {
    throw DataError(path + ": the file is too short for a picture header (" +
                    std::to_string(bytes.size()) + " of " + std::to_string(kSheetPixelOffset - 1) +
                    " bytes)");
  }
  CheckSheetTemplate(path, bytes);
  return bytes;
}

SheetFilesWritten WriteSheetFiles(const SheetCanvas& c, const std::string& folder,
                                  const std::string& bmpName, const SheetCopies& copies,
                                  const std::string& pdfTitle) {
  const std::string slashed = folder.empty() ? std::string("./") : WithTrailingSlash(folder);
  std::error_code failure;
  std::filesystem::create_directories(slashed, failure);
  if (failure) {
    return {{}, slashed + ": the picture folder cannot be created (" + failure.message() + ")"};
  }
  SheetFilesWritten result;
  std::vector<FileReplacement> files;
  WriteTemporaries(c, slashed + bmpName, copies, pdfTitle, files, result.error);
  try {
    CommitTogether(files);
  } catch (const FileWriteError& e) {
    result.error = e.what();
  }
  for (const FileReplacement& file : files) {
    if (file.Committed()) result.paths.push_back(file.Path());
  }
  return result;
}

}  // namespace skyrond
