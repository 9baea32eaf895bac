#include "sheet/sheet_flood_fill.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace skyrond {
namespace {

constexpr int kUsed = 2;  // the direction of a seed once the fill has started from it

struct Seed {
  int direction;  // -1 or +1: the row direction of the fill from this seed; kUsed once taken
  int x, y;
};

class Fill {
 public:
  explicit Fill(Canvas& c) : c_(c), colour_(static_cast<std::uint8_t>(c.penColour)) {}

  bool Border(int x, int y) const {
    return !InsideCanvas(c_, x, y) || !PassesSheetClip(c_, x, y) ||
           SheetGetPixel(c_, x, y) == colour_;
  }

  void Run(int x, int y) {
    int dx = 1, dy = 1, sx = x, right = x;
    for (;;) {
      if (!Border(x, y)) {
        if (!seeds_.empty() && seeds_.back().x == x && seeds_.back().y == y) {
          seeds_.pop_back();
          next_ = std::min(next_, seeds_.size());
        }
        c_.bytes[CanvasPixelIndex(c_, x, y)] = colour_;
        x += dx;
        continue;
      }
      if (dx == 1) {
        right = x - 1;
        x = sx - 1;
        dx = -1;
        continue;
      }
      const int left = x + 1;
      PushNeighbours(left, right, y - dy, -1);
      PushNeighbours(left, right, y + dy, +1);
      y += dy;
      x = static_cast<int>(std::nearbyint((right + left) / 2.0));
      sx = x;
      dx = 1;
      if (!Border(x, y)) continue;
      if (!TakeSeed(x, y, dy)) return;
      sx = x;
    }
  }

 private:
  // One seed at the middle of each group of fillable pixels of row y within columns left..right.
  void PushNeighbours(int left, int right, int y, int direction) {
    int groupStart = -1;
    for (int x = left; x <= right; ++x) {
      if (!Border(x, y)) {
        if (groupStart < 0) groupStart = x;
        continue;
      }
      if (groupStart >= 0) seeds_.push_back({direction, (groupStart + x - 1) / 2, y});
      groupStart = -1;
    }
    if (groupStart >= 0) seeds_.push_back({direction, (groupStart + right) / 2, y});
  }

  // The oldest seed not used yet whose pixel can still be filled. A seed passed over here can
  // never become usable again (used, or its pixel filled), so the search goes on from where the
  // last one stopped.
  bool TakeSeed(int& x, int& y, int& dy) {
    for (; next_ < seeds_.size(); ++next_) {
      Seed& seed = seeds_[next_];
      if (seed.direction == kUsed || Border(seed.x, seed.y)) continue;
      dy = seed.direction;
      seed.direction = kUsed;
      x = seed.x;
      y = seed.y;
      return true;
    }
    return false;
  }

  Canvas& c_;
  std::uint8_t colour_;
  std::vector<Seed> seeds_;
  std::size_t next_ = 0;
};

}  // namespace

void SheetFloodFill(Canvas& c, float xf, float yf) {
  const int x = SheetRound(xf), y = SheetRound(yf);
  Fill fill(c);
  if (fill.Border(x, y)) return;
  fill.Run(x, y);
}

}  // namespace skyrond
