// The 640 x 480, 16-colour page and every drawing operation the program uses. Pure memory: the
// platform layer shows the page, this class only draws into it.
//
// Coordinates are logical unless a name says "physical": x -320..319 left to right, y -240..239
// bottom to top; px = x + 320, py = 239 - y, non-integral values rounded to the nearest pixel
// (halves to even). Every drawing result is clipped to the clip rectangle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/image_block.h"

namespace skyrond {

enum class LineShape { kLine, kBox, kFilledBox };
enum class PutMode { kXor, kPset };

// A run of pixels of one physical row, both ends included.
struct PixelSpan {
  int py = 0, px1 = 0, px2 = 0;
  bool operator==(const PixelSpan&) const = default;
};
using PixelSpans = std::vector<PixelSpan>;

class Screen {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;
  static constexpr std::uint16_t kSolid = 0xFFFF;

  Screen();

  // Fills the clip rectangle with colour 0; the graphics point moves to its centre.
  void ClearPage();
  void SetTextColour(int c) { textColour_ = c; }
  int TextColour() const { return textColour_; }

  // Text cell row 1..30, column 1..80 (8 x 16 pixels); each cell is painted whole: glyph pixels
  // in the text colour, the rest colour 0.
  void TextAt(int row, int col, std::string_view text);

  void SetPixel(float x, float y) { SetPixel(x, y, textColour_); }
  void SetPixel(float x, float y, int c);
  // Colour index, or -1 outside the clip rectangle.
  int GetPixel(float x, float y) const;

  // Line, box outline or filled box between two points; the dash pattern is applied along the
  // line, bit 15 first, repeating. The end point becomes the graphics point.
  void DrawLine(float x1, float y1, float x2, float y2, int c, LineShape shape = LineShape::kLine,
                std::uint16_t dash = kSolid);
  // The same from the graphics point.
  void DrawLineTo(float x2, float y2, int c, LineShape shape = LineShape::kLine,
                  std::uint16_t dash = kSolid);

  // Circle of radius r. The centre becomes the graphics point.
  void DrawCircle(float x, float y, float r, int c);
  // Circle or ellipse with an aspect: below 1 the vertical radius is r * aspect, at 1 or more the
  // horizontal radius is r / aspect.
  void DrawEllipse(float x, float y, float r, int c, float aspect);
  // Arc from start to end (radians, counter-clockwise from the positive x axis). A negative angle
  // means its absolute value, with the radius to that end drawn as well. aspect <= 0: round.
  void DrawArc(float x, float y, float r, int c, float start, float end, float aspect = 0.0f);

  // Fills the region containing (x, y) with paint, stopping at pixels of colour border
  // (border < 0: the paint colour).
  void FloodFill(float x, float y, int paint, int border = -1);
  // Paints the spans in colour c, clipped to the clip rectangle: a fill whose region is known
  // beforehand.
  void FillSpans(const PixelSpans& spans, int c);
  // The pixels of the clip rectangle outside the circle that DrawCircle(x, y, r) draws, row by
  // row: for a circle within the clip rectangle, what a fill from outside up to the circle (with
  // nothing else of its colour on the page) covers.
  PixelSpans SpansOutsideCircle(float x, float y, float r) const;

  // Pen commands U D L R E F G H with optional signed counts, prefixes B (move only) and N (draw
  // and return), C n (pen colour), from the graphics point; the pen starts in the text colour.
  // A C command's colour stays for later strings ("c4" alone sets the pen for the next glyphs).
  // Throws std::invalid_argument for an unknown command.
  void DrawTurtle(std::string_view commands);

  // Copies the rectangle spanned by two opposite corners.
  ImageBlock SaveBlock(float x1, float y1, float x2, float y2) const;
  // Draws an image with its top-left corner at (x, y).
  void PutBlock(float x, float y, const ImageBlock& image, PutMode mode);

  // Physical rectangle; border >= 0 draws a one-pixel frame just outside it.
  void SetClip(int px1, int py1, int px2, int py2, int border = -1);

  // 256 colour registers x (red, green, blue), 6-bit components. Colour index i shows the
  // register the 16-colour mode assigns to it (0..5, 20, 7, 56..63).
  void SetPalette(const std::array<std::uint8_t, 768>& registers);
  // The look of colour index i as 8-bit (red, green, blue).
  std::array<std::uint8_t, 3> IndexColour(int index) const;
  static int RegisterOfIndex(int index);

  float GraphicsX() const { return gx_; }
  float GraphicsY() const { return gy_; }
  void SetGraphicsPoint(float x, float y) {
    gx_ = x;
    gy_ = y;
  }

  // Direct access for tests, the PNG writer and the window.
  const std::array<std::uint8_t, kWidth * kHeight>& Page() const { return page_; }
  std::uint8_t PhysicalPixel(int px, int py) const { return page_[py * kWidth + px]; }
  // Counts every change to the page, so that a window knows when to show it again.
  std::uint64_t Revision() const { return revision_; }
  const std::array<std::uint8_t, 768>& Registers() const { return registers_; }

  static int ToPx(float x);
  static int ToPy(float y);

 private:
  bool InClip(int px, int py) const;
  void Plot(int px, int py, int c);
  void PlotLine(int px1, int py1, int px2, int py2, int c, std::uint16_t dash);
  void PlotConic(float x, float y, float rx, float ry, int c, float start, float end,
                 bool startRadius, bool endRadius, bool whole);
  // Writes a pixel anywhere on the page, ignoring the clip rectangle.
  void WritePage(int px, int py, int c);
  void PlotBoxOutline(int px1, int py1, int px2, int py2, int c, std::uint16_t dash);
  void PlotFilledBox(int px1, int py1, int px2, int py2, int c);
  // Pixels px1..px2 of row py (within the page) in colour c.
  void FillRow(int py, int px1, int px2, int c);
  void PlotGlyph(int px, int py, unsigned char code);
  // One turtle move of (dx, dy) logical pixels from the graphics point.
  void TurtleMove(float dx, float dy, bool draw, bool stay, int colour);

  std::array<std::uint8_t, kWidth * kHeight> page_{};
  std::array<std::uint8_t, 768> registers_{};
  int textColour_ = 15;
  float gx_ = 0.0f;
  float gy_ = 0.0f;
  int clipX1_ = 0, clipY1_ = 0, clipX2_ = kWidth - 1, clipY2_ = kHeight - 1;
  std::uint64_t revision_ = 0;
  int penColour_ = -1;  // turtle pen set by a C command; -1 while it follows the text colour
  // FloodFill marks visited pixels with the current generation, so the marks need no clearing.
  // One byte a pixel: after 255 fills the marks are cleared once.
  std::vector<std::uint8_t> fillMarks_;
  std::uint8_t fillGeneration_ = 0;
};

}  // namespace skyrond
