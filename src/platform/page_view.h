// Where the 640 x 480 page sits in a window: the largest whole scale factor that fits, centred,
// with black bars on the sides that are left over. A window smaller than the page shows it shrunk
// to fit, aspect kept.
#pragma once

namespace skyrond {

struct PageView {
  int x = 0;  // left edge of the page in output pixels
  int y = 0;  // top edge of the page in output pixels
  int width = 640;
  int height = 480;
};

// The page's place in an output area of width x height pixels.
PageView FitPage(int width, int height);

struct PagePixel {
  int px = 0;  // 0..639
  int py = 0;  // 0..479
};

// The page pixel under the output point (x, y); points on the bars map to the nearest edge pixel.
PagePixel PagePixelAt(const PageView& view, double x, double y);

}  // namespace skyrond
