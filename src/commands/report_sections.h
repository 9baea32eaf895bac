// The night report's sections (site, clock, sun, moon, planets, catalogue, showers), each with its
// JSON value and its text lines (texts as UTF-8), so further sections can be appended. JSON:
// angles in degrees, times of day as local "HH:MM" strings (null for no event), sidereal time in
// hours.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "astro/instant.h"
#include "core/program_state.h"

namespace skyrond {

struct ReportSection {
  std::string key;              // JSON key of the section
  nlohmann::ordered_json json;  // its JSON value
  std::string text;             // its lines for people
};

// The site section: the current site of the locality list in use, its coordinates, elevation
// and zone. `skyrond year` heads its plan with it too.
ReportSection SiteSection(const ProgramState& s);

// The sections of one recompute pass, in their order; maxima holds the local date and time of
// each listed shower's maximum in list order (nullopt for a daytime stream).
std::vector<ReportSection> ReportSections(const ProgramState& s,
                                          const std::vector<std::optional<LocalClockTime>>& maxima);

// The text lines of every section, or one JSON object of them.
void PrintReport(const std::vector<ReportSection>& sections, bool json, std::ostream& out);

}  // namespace skyrond
