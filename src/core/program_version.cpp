/*
 * Joins two string literals at compile time, so the view never dangles.
 */
#include "core/program_version.h"

namespace skyrond {

std::string_view ProgramNameAndVersion() {
  return "skyrond " SKYROND_VERSION;
}

}  // namespace skyrond
