// Numbers of the commands' JSON output.
#pragma once

#include <nlohmann/json.hpp>

namespace skyrond {

// v rounded to `decimals` places, so that the JSON carries the digits the text shows; null when v
// is not finite.
nlohmann::ordered_json RoundedNumber(double v, int decimals);

}  // namespace skyrond
