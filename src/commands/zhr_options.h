// The options of `skyrond zhr`, each checked against what an observing interval can be, so that
// a value the calculator would drop or wrap is refused instead (UsageError, exit code 2, the
// message naming the option and its range):
//
//   --shower CODE          required; upper-cased
//   --duration MIN         a whole number of minutes 1..1440; or instead
//   --end HH:MM            an end 1..1440 minutes after the start (--time), over midnight when
//                          it is the earlier time of day; an end equal to the start is refused
//   --breaks MIN           0 up to (not including) the interval's duration
//   --lm X                 1 up to (not including) 8; or instead
//   --triangle T/N         IMO area T 1..30 with N 0..40 stars counted
//   --r R                  any number; the calculator uses it only between 1 and 4
//   --clouds PCT           0..99
//   --meteors N            a whole number 0..100000
//
// A number is one decimal number and nothing else, as in the reference files: "0x10", "inf",
// "12x" and numbers beyond the single-precision range are no numbers.
#pragma once

#include <string>
#include <vector>

#include "commands/night_state.h"
#include "core/program_state.h"

namespace skyrond {

struct ZhrOptions {
  NightOptions night;
  std::string shower;
  ZhrInputs inputs;   // the triangle as "T/N" without leading zeros
  std::string rText;  // --r as given; "" without it
  bool json = false;
  bool help = false;
};

ZhrOptions ParseZhrOptions(const std::vector<std::string>& args);

}  // namespace skyrond
