/*
 * Rounds by scaling with a power of ten; ties go to even by default.
 */
#include "commands/json_number.h"

#include <cmath>

namespace skyrond {

nlohmann::ordered_json RoundedNumber(double v, int decimals) {
  if (!std::isfinite(v)) return nullptr;
  const double scale = std::pow(10.0, decimals);
  return std::nearbyint(v * scale) / scale;
}

}  // namespace skyrond
