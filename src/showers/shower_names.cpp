/*
 * Spells out the two-digit letter codes in shower names in one pass, looking each up in a table of
 * the Greek alphabet.
 */
#include "showers/shower_names.h"

#include <array>

namespace skyrond {

std::string_view GreekLetterName(int n) {
  static constexpr std::array<std::string_view, 24> kLetters = {
      "alpha", "beta",  "gamma",  "delta",   "epsilon", "zeta", "eta",     "theta",
      "iota",  "kappa", "lambda", "mu",      "nu",      "xi",   "omicron", "pi",
      "rho",   "sigma", "tau",    "upsilon", "phi",     "chi",  "psi",     "omega"};
  return n >= 1 && n <= 24 ? kLetters[n - 1] : std::string_view();
}

std::string SpelledShowerName(std::string_view name) {
  std::string out;
  for (std::size_t k = 0; k < name.size(); ++k) {
    const char c = name[k];
    // The length test comes first, so a digit ending the name stays text.
    const bool code = (c == '0' || c == '1' || c == '2') && k + 1 < name.size() &&
                      name[k + 1] >= '0' && name[k + 1] <= '9';
    std::string_view letter =
        code ? GreekLetterName((c - '0') * 10 + (name[k + 1] - '0')) : std::string_view();
    // Codes 00 and 25 to 29 have no letter: only the first digit is copied here, and the second is
    // examined afresh as a possible code start.
    if (letter.empty()) {
      out += c;
      continue;
    }
    out += letter;
    ++k;
  }
  const std::size_t end = out.find_last_not_of(' ');
  return end == std::string::npos ? "" : out.substr(0, end + 1);
}

}  // namespace skyrond
