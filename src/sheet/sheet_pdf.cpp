#include "sheet/sheet_pdf.h"

#include <hpdf.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "core/data_error.h"

namespace skyrond {
namespace {

constexpr const char* kCreator = "Skyrond";
// The image is drawn a thousandth of a point (0.35 micrometres) inside its whole-pixel frame on
// every side. At the frame's exact edges poppler's rasteriser blends the picture's pixels with
// their neighbours (a raster row and column more than the picture has); inside it, a raster of
// the page at 200 dpi holds exactly the picture's pixels.
constexpr double kInset = 0.001;

// libharu reports an error through this handler and then fails the call; the first is kept.
struct PdfErrors {
  HPDF_STATUS error = HPDF_OK;
  HPDF_STATUS detail = HPDF_OK;
};

void OnPdfError(HPDF_STATUS error, HPDF_STATUS detail, void* data) {
  auto* errors = static_cast<PdfErrors*>(data);
  if (errors->error != HPDF_OK) return;
  errors->error = error;
  errors->detail = detail;
}

struct PdfFree {
  void operator()(HPDF_Doc pdf) const { HPDF_Free(pdf); }
};

[[noreturn]] void FailPdf(const PdfErrors& errors) {
  char code[40];
  std::snprintf(code, sizeof code, "0x%04X, detail %u", static_cast<unsigned>(errors.error),
                static_cast<unsigned>(errors.detail));
  throw DataError(std::string("the PDF cannot be made (libharu error ") + code + ")");
}

std::string PrintableAscii(const std::string& text) {
  std::string safe = text;
  for (char& c : safe) {
    if (c < ' ' || c > '~') c = '?';
  }
  return safe;
}

// Builds the document; false when libharu failed (errors says why).
bool BuildPage(HPDF_Doc pdf, const std::vector<std::uint8_t>& png, const std::string& title) {
  HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
  HPDF_SetInfoAttr(pdf, HPDF_INFO_TITLE, PrintableAscii(title).c_str());
  HPDF_SetInfoAttr(pdf, HPDF_INFO_CREATOR, kCreator);
  HPDF_Page page = HPDF_AddPage(pdf);
  if (page == nullptr) return false;
  HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(kPdfPageWidth));
  HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(kPdfPageHeight));
  HPDF_Image image = HPDF_LoadPngImageFromMem(pdf, png.data(), static_cast<HPDF_UINT>(png.size()));
  if (image == nullptr) return false;
  if (HPDF_Dict_AddBoolean(image, "Interpolate", HPDF_FALSE) != HPDF_OK) return false;
  const double width = kSheetWidth * kPointsPerSheetPixel - 2 * kInset;
  const double height = kSheetHeight * kPointsPerSheetPixel - 2 * kInset;
  const double left = kPdfPictureLeft * kPointsPerSheetPixel + kInset;
  const double bottom = kPdfPageHeight - kPdfPictureTop * kPointsPerSheetPixel - kInset - height;
  return HPDF_Page_DrawImage(page, image, static_cast<HPDF_REAL>(left),
                             static_cast<HPDF_REAL>(bottom), static_cast<HPDF_REAL>(width),
                             static_cast<HPDF_REAL>(height)) == HPDF_OK;
}

// The saved document from libharu's memory stream.
bool SavedBytes(HPDF_Doc pdf, std::vector<std::uint8_t>& bytes) {
  if (HPDF_SaveToStream(pdf) != HPDF_OK) return false;
  bytes.resize(HPDF_GetStreamSize(pdf));
  if (HPDF_ResetStream(pdf) != HPDF_OK) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size() - done);
    const HPDF_STATUS status = HPDF_ReadFromStream(pdf, bytes.data() + done, &size);
    done += size;
    if (size == 0 || (status != HPDF_OK && status != HPDF_STREAM_EOF)) break;
  }
  return done == bytes.size();
}

}  // namespace

std::vector<std::uint8_t> SheetPdf(const std::vector<std::uint8_t>& png, const std::string& title) {
  PdfErrors errors;
  std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, PdfFree> pdf(HPDF_New(OnPdfError, &errors));
  if (pdf == nullptr) throw DataError("the PDF cannot be made (out of memory)");
  std::vector<std::uint8_t> bytes;
  if (!BuildPage(pdf.get(), png, title) || !SavedBytes(pdf.get(), bytes) ||
      errors.error != HPDF_OK) {
    FailPdf(errors);
  }
  return bytes;
}

}  // namespace skyrond
