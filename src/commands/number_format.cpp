/*
 * Prints through a 64-byte buffer, so text past 63 characters is cut.
 */
#include "commands/number_format.h"

#include <cstdio>

namespace skyrond {

std::string FormatNumber(const char* format, double v) {
  char text[64];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

}  // namespace skyrond
