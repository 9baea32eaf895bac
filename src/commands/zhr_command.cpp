/*
 * Runs one ZHR calculation from the command line and prints its values as text or JSON.
 * RunZhrCommand hands RunCommand two steps: parsing the arguments, then opening a session, finding
 * the shower among those listed and calling ComputeZhr. The values come back in one ZhrValues,
 * which ValuesJson and ValuesText only format, so both show the same result. Unknown values are
 * marked in it by an empty end, an lm of 0, an r of 1 or less, or a false hasResult.
 */
#include "commands/zhr_command.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "commands/command_run.h"
#include "commands/json_number.h"
#include "commands/night_state.h"
#include "commands/usage_error.h"
#include "commands/zhr_options.h"
#include "core/code_page.h"
#include "core/number_text.h"
#include "core/program_state.h"
#include "program/batch_session.h"
#include "showers/activity.h"
#include "showers/catalogue_text.h"
#include "showers/shower_names.h"
#include "showers/zhr_calculation.h"

namespace skyrond {
namespace {

// The listed entry of the shower; UsageError when it is not listed at the start or is a
// daytime stream.
int ListedEntry(const ProgramState& s, const std::string& code) {
  const std::vector<std::string> codes = ListedCodes(s);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != code) continue;
    // codes counts from 0 and the entries from 1, so the first code belongs to entries[1].
    const int entry = static_cast<int>(i) + 1;
    // The slots above kMainShowerSlots are the daytime streams. They can be listed like the
    // others, so the slot has to be tested after the code has matched.
    if (s.activeShowers.entries[entry] > kMainShowerSlots) {
      throw UsageError("--shower: " + code + " is a daytime radio stream; the calculator is for " +
                       "showers seen at night");
    }
    return entry;
  }
  // Each code brings its own leading blank, so the message ends in "(active: PER GEM)", or in
  // "(active: none)" for an empty list.
  std::string listed;
  for (const std::string& c : codes) listed += " " + c;
  throw UsageError("--shower: " + code + " is not active at the start of the interval (active:" +
                   (listed.empty() ? std::string(" none") : listed) + ")");
}

// Each key is written in every case, with null for an unknown value, so a script finds the same
// keys in the same order.
nlohmann::ordered_json ValuesJson(const std::string& code, const ZhrValues& v) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  const bool endKnown = !v.end.empty();
  j["shower"] = code;
  j["night"] = v.night;
  j["start"] = v.start;
  // The end and the duration go together: without an end, v.duration is not a result and is left
  // out.
  j["end"] = endKnown ? nlohmann::ordered_json(v.end) : nullptr;
  j["duration_min"] = endKnown ? nlohmann::ordered_json(v.duration) : nullptr;
  j["breaks_min"] = v.breaks;
  // The marker is tested before rounding, so an unknown magnitude never appears as the number 0.
  j["lm"] = v.lm != 0 ? RoundedNumber(v.lm, 2) : nullptr;
  j["r"] = v.r > 1 ? RoundedNumber(v.r, 1) : nullptr;
  j["r_source"] = v.typedR ? "given" : "catalogue";
  j["clouds_pct"] = v.clouds;
  j["radiant_altitude_deg"] = RoundedNumber(v.altitudeDeg, 1);
  // The rate as the panel shows it (rounded) and the whole part of its error.
  j["zhr"] = v.hasResult ? nlohmann::ordered_json(std::round(v.zhr)) : nullptr;
  // A rate of 84.6 with an error of 6.9 is written as 85.0 and 6.0: both stay floating-point
  // values, which the library prints with a decimal point.
  j["error"] = v.hasResult ? nlohmann::ordered_json(std::floor(v.error)) : nullptr;
  return j;
}

// v with `decimals` places, or "?" when the calculator shows none.
std::string Fixed(double v, int decimals, bool known = true) {
  if (!known) return "?";
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

// Which r the rate uses: the one given when the calculator takes it (1 < r < 4), otherwise the
// catalogue's.
std::string RSource(const ZhrValues& v, const std::string& rText) {
  // typedR is asked first, because rText is also set when the calculator did not take the value:
  // --r 5 gives "the catalogue's; --r 5 is not between 1 and 4".
  if (v.typedR) return "as given";
  if (rText.empty()) return "the catalogue's";
  return "the catalogue's; --r " + rText + " is not between 1 and 4";
}

// Uses the same tests for unknown values as ValuesJson and the same rounding of the rate and its
// error. A change to either has to be made in both, or the two outputs disagree.
std::string ValuesText(const std::string& code, const std::string& name, const ZhrValues& v,
                       const std::string& rText) {
  const bool endKnown = !v.end.empty();
  std::string text = "Shower    " + code + " " + name + ", night " + v.night + "\n";
  text += "Interval  " + v.start + " - " + (endKnown ? v.end : "?") + ", " +
          (endKnown ? PlainNumber(v.duration) : "?") + " min, breaks " + PlainNumber(v.breaks) +
          " min\n";
  text += "LM        " + Fixed(v.lm, 2, v.lm != 0) + "\n";
  text += "r         " + Fixed(v.r, 1, v.r > 1) + " (" + RSource(v, rText) + ")\n";
  text += "Clouds    " + PlainNumber(v.clouds) + " %\n";
  text += "Radiant   altitude " + Fixed(v.altitudeDeg, 1) + " deg, cos z " + Fixed(v.cosZenith, 3) +
          "\n";
  text += "Meteors   " + PlainNumber(v.meteorCount) + "\n";
  text += "ZHR       " +
          (v.hasResult ? PlainNumber(std::round(v.zhr)) + " +- " + PlainNumber(std::floor(v.error))
                       : std::string("no result")) +
          "\n";
  return text;
}

}  // namespace

const CommandHelp& ZhrHelp() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. ParseZhrOptions takes its known options from here: a new option needs an entry in this
  // list to be known and code there to have an effect.
  static const CommandHelp kHelp{
      "zhr",
      "The ZHR of one observing interval of a shower, starting at the clock's time, as the ZHR "
      "calculator computes it.",
      {"[--date YYYY-MM-DD] [--time HH:MM] [--site N] [--data DIR] [--sites FILE] "
       "[--catalogue YEAR] --shower CODE (--duration MIN | --end HH:MM) [--breaks MIN] "
       "(--lm X | --triangle T/N) [--r R] [--clouds PCT] --meteors N [--json]"},
      NightOptionsWith({
          {"--shower", "CODE",
           "the shower, by its code: one listed at the start of the interval, not a daytime "
           "stream",
           ValueKind::kNightShowerCode},
          {"--duration", "MIN", "the length of the interval, a whole number of minutes 1 to 1440"},
          {"--end", "HH:MM",
           "the end of the interval instead (over midnight when earlier than the start), 1 to "
           "1440 minutes after the start"},
          {"--breaks", "MIN",
           "the breaks within the interval in minutes, from 0 up to (not including) its length "
           "(default: 0)"},
          {"--lm", "X", "the limiting magnitude, from 1 up to (not including) 8"},
          {"--triangle", "T/N",
           "instead of --lm: IMO limiting-magnitude area T (1 to 30) with N stars (0 to 40) "
           "counted in it"},
          {"--r", "R",
           "the population index, used between 1 and 4 (otherwise, and by default, the "
           "catalogue's); the output says which"},
          {"--clouds", "PCT", "the cloud cover in percent, 0 to 99 (default: 0)"},
          {"--meteors", "N", "the number of meteors seen, a whole number 0 to 100000"},
          {"--json", "", "print one JSON object with stable keys instead of text",
           ValueKind::kFlag},
      })};
  return kHelp;
}

int RunZhrCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCommand(
      ZhrHelp(), out, err, [&] { return ParseZhrOptions(args); },
      [&](ZhrOptions& options) {
        // Opened only after the arguments have been parsed, so a mistyped option is refused before
        // a session starts. The state below belongs to the session and is used only while it
        // lives.
        BatchSession session(StartOptionsOf(options.night, StartFor::kNightAndLmCounts));
        ProgramState& s = session.State();
        const int entry = ListedEntry(s, options.shower);
        // The state keeps the choice as a float. Both fields get the same entry before ComputeZhr
        // is given the state.
        s.selectedShower = static_cast<float>(entry);
        s.listLine = static_cast<float>(entry);
        // entry is the place in the list of active showers, slot the place in the catalogue; r and
        // the name are looked up by slot.
        const int slot = s.activeShowers.entries[entry];
        const bool triangle = !options.inputs.triangleText.empty();
        const ZhrValues v = ComputeZhr(s, options.inputs, CatalogueR(s, slot));
        // An lm of 0 here means that the star count gave no magnitude. The test comes before any
        // output, so nothing is written to out on this error.
        if (triangle && v.lm == 0) {
          throw UsageError("--triangle: " + options.inputs.triangleText +
                           " gives no limiting magnitude between 1 and 8 in ntri.dat");
        }
        if (options.json) {
          out << ValuesJson(options.shower, v).dump() << "\n";
        } else {
          // Needed for the text alone, as the JSON object names the shower by its code.
          const std::string name =
              CodePageToShownUtf8(SpelledShowerName(s.catalogue.slots[slot].name));
          out << ValuesText(options.shower, name, v, options.rText);
        }
        return 0;
      });
}

int RunZhrCommand(const std::vector<std::string>& args) {
  return RunZhrCommand(args, std::cout, std::cerr);
}

}  // namespace skyrond
