/*
 * Starts a whole program state that the calling benchmark owns, and selects the Perseids in such a
 * state by looking up their code among the active showers.
 */
#include "bench_program.h"

#include <stdexcept>

#include "program/startup.h"
#include "showers/activity.h"

namespace skyrond::bench {

std::unique_ptr<ProgramState> StartedProgram(const std::array<int, 3>& date, int site) {
  auto s = std::make_unique<ProgramState>();
  StartOptions options;
  options.dataFolder = std::string(SKYROND_SOURCE_DIR) + "/skd/";
  options.date = date;
  options.site = site;
  options.catalogueChoice = 2;  // cat2007.tab
  StartProgram(*s, options);
  return s;
}

void PickPerseids(ProgramState& s) {
  const int entry = ActiveEntryWithCode(s, "PER");
  // Entry 0 means no match; throwing here keeps a benchmark from timing a run without its shower.
  if (entry == 0) throw std::runtime_error("the Perseids are not listed");
  s.selectedShower = static_cast<float>(entry);
  s.listLine = static_cast<float>(entry);
}

}  // namespace skyrond::bench
