// The hourly rate an observer can expect from a shower: HR = ZHR x sin(h) / r ^ (6.5 - lm), with
// h the radiant's altitude, lm the limiting magnitude of the sky, and the ZHR and the population
// index r of the catalogue.
#pragma once

#include <optional>
#include <string_view>

namespace skyrond {

// The ZHR a catalogue lists as a number: a whole or decimal number, or a lower bound (">15" counts
// as 15); nullopt for "var", a blank or any other text.
std::optional<float> ListedZhr(std::string_view text);

// The population index r a catalogue lists (a number above 0); nullopt for a blank or a text.
std::optional<float> ListedR(std::string_view text);

// HR at radiant altitude `altitudeDeg` (degrees) under limiting magnitude `lm`; nullopt without
// a ZHR or an r. Below the horizon the rate is 0.
std::optional<float> ExpectedHourlyRate(std::optional<float> zhr, std::optional<float> r,
                                        float altitudeDeg, float lm);

}  // namespace skyrond
