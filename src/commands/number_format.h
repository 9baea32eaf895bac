// Numbers in the texts the commands print: a printf format applied to one number.
#pragma once

#include <string>

namespace skyrond {

// `format` ("%.1f", "%+.4f", "%g") with the number v.
std::string FormatNumber(const char* format, double v);

}  // namespace skyrond
