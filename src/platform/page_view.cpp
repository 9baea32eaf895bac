/*
 * Computes where the page lands in an output area and maps output points back to page pixels.
 * PagePixelAt needs the view FitPage gave for the same output size.
 */
#include "platform/page_view.h"

#include <algorithm>
#include <cmath>

#include "core/screen.h"

namespace skyrond {

PageView FitPage(int width, int height) {
  int factor = std::min(width / Screen::kWidth, height / Screen::kHeight);
  PageView view;
  if (factor >= 1) {
    view.width = Screen::kWidth * factor;
    view.height = Screen::kHeight * factor;
  } else {
    // A 320 x 480 area gives 0.5, so the page becomes 320 x 240 with y = 120.
    double shrink = std::min(static_cast<double>(width) / Screen::kWidth,
                             static_cast<double>(height) / Screen::kHeight);
    // At least 1, so PagePixelAt never divides by zero.
    view.width = std::max(1, static_cast<int>(Screen::kWidth * shrink));
    view.height = std::max(1, static_cast<int>(Screen::kHeight * shrink));
  }
  view.x = (width - view.width) / 2;
  view.y = (height - view.height) / 2;
  return view;
}

PagePixel PagePixelAt(const PageView& view, double x, double y) {
  int px = static_cast<int>(std::floor((x - view.x) * Screen::kWidth / view.width));
  int py = static_cast<int>(std::floor((y - view.y) * Screen::kHeight / view.height));
  return {std::clamp(px, 0, Screen::kWidth - 1), std::clamp(py, 0, Screen::kHeight - 1)};
}

}  // namespace skyrond
