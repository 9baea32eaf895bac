/*
 * Computes the state of one night in a BatchSession and prints it as report sections, in text or
 * JSON. RunCommand gets two callables, one that parses the arguments and one that does the work
 * with the parsed options. The work step builds the session, collects the shower maxima from its
 * state and passes both to ReportSections, whose result goes to PrintReport.
 */
#include "commands/report_command.h"

#include <iostream>

#include "commands/command_arguments.h"
#include "commands/command_run.h"
#include "commands/night_state.h"
#include "commands/report_sections.h"
#include "core/program_state.h"
#include "program/batch_session.h"
#include "showers/shower_maximum.h"

namespace skyrond {
namespace {

struct ReportOptions {
  NightOptions night;
  bool json = false;
  bool help = false;
};

// KnownOptions takes its list from ReportHelp, so the help table decides which options are
// accepted. The night options are read even when --help is present.
ReportOptions ParseReportOptions(const std::vector<std::string>& args) {
  const std::map<std::string, std::string> found = ReadArguments(args, KnownOptions(ReportHelp()));
  ReportOptions o;
  o.json = found.count("--json") > 0;
  o.help = found.count("--help") + found.count("-h") > 0;
  o.night = ReadNightOptions(found);
  return o;
}

// The maximum of every listed shower, in list order, as the information panel finds it.
std::vector<std::optional<LocalClockTime>> ShowerMaxima(const ProgramState& s) {
  std::vector<std::optional<LocalClockTime>> maxima;
  const int count = static_cast<int>(s.activeShowers.activeCount);
  // List entries count from 1 but the vector from 0, so the maximum of entry e lands at e - 1,
  // where ShowersSection looks for it. A shower without a maximum still gets an element, or the
  // later ones would shift.
  for (int e = 1; e <= count; ++e)
    maxima.push_back(ShowerMaximumTime(s, s.activeShowers.entries[e]));
  return maxima;
}

}  // namespace

const CommandHelp& ReportHelp() {
  static const CommandHelp kHelp{
      "report",
      "The night report: the clock and its time scales, the Sun and the twilights, the Moon, the "
      "planets and the active showers with their radiants, for one date, time and site.",
      {},
      NightOptionsWith({{"--json", "", "print one JSON object with stable keys instead of text",
                         ValueKind::kFlag}})};
  return kHelp;
}

int RunNightReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCommand(
      ReportHelp(), out, err, [&] { return ParseReportOptions(args); },
      [&](const ReportOptions& options) {
        // The state is a reference into the session, so the session must live until the report is
        // printed.
        BatchSession session(StartOptionsOf(options.night, StartFor::kNight));
        const ProgramState& s = session.State();
        PrintReport(ReportSections(s, ShowerMaxima(s)), options.json, out);
        return 0;
      });
}

// The form for the real command line; the one with streams lets a caller capture the output.
int RunNightReport(const std::vector<std::string>& args) {
  return RunNightReport(args, std::cout, std::cerr);
}

}  // namespace skyrond
