#include "commands/zhr_command.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "commands/command_arguments.h"
#include "commands/command_run.h"
#include "commands/json_number.h"
#include "commands/night_state.h"
#include "commands/usage_error.h"
#include "core/code_page.h"
#include "core/number_text.h"
#include "core/program_state.h"
#include "data/lm_area_files.h"
#include "showers/activity.h"
#include "showers/catalogue_text.h"
#include "showers/shower_names.h"
#include "showers/zhr_calculation.h"

namespace skyrond {
namespace {

struct ZhrOptions {
  NightOptions night;
  std::string shower;
  ZhrInputs inputs;
  bool json = false;
  bool help = false;
};

// A decimal number filling the whole value.
float NumberArgument(const std::string& name, const std::string& text) {
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v) ||
      std::isspace(static_cast<unsigned char>(text[0]))) {
    throw UsageError(name + ": '" + text + "' is not a number");
  }
  return static_cast<float>(v);
}

std::string EndArgument(const std::string& text) {
  try {
    ParseTimeArgument(text);
  } catch (const UsageError&) {
    throw UsageError("--end: '" + text + "' is not a time of day HH:MM from 00:00 to 23:59");
  }
  return text;
}

std::string TriangleArgument(const std::string& text) {
  if (text.size() > kZhrFieldWidth) {
    throw UsageError("--triangle: '" + text + "' is longer than the calculator's 5 characters");
  }
  return text;
}

const std::string& Exactly(const std::map<std::string, std::string>& found, const char* a,
                           const char* b) {
  const bool hasA = found.count(a) > 0, hasB = found.count(b) > 0;
  if (hasA == hasB) throw UsageError(std::string("give either ") + a + " or " + b);
  return hasA ? found.at(a) : found.at(b);
}

const std::string& Required(const std::map<std::string, std::string>& found, const char* name) {
  if (found.count(name) == 0) throw UsageError(std::string(name) + " is needed");
  return found.at(name);
}

ZhrOptions ParseZhrOptions(const std::vector<std::string>& args) {
  const std::map<std::string, std::string> found = ReadArguments(args, KnownOptions(ZhrHelp()));
  ZhrOptions o;
  o.help = found.count("--help") + found.count("-h") > 0;
  if (o.help) return o;
  o.json = found.count("--json") > 0;
  o.night = ReadNightOptions(found);
  o.shower = Required(found, "--shower");
  for (char& c : o.shower) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ZhrInputs& in = o.inputs;
  const std::string& interval = Exactly(found, "--duration", "--end");
  if (found.count("--duration")) {
    in.duration = NumberArgument("--duration", interval);
  } else {
    in.endText = EndArgument(interval);
  }
  const std::string& lm = Exactly(found, "--lm", "--triangle");
  if (found.count("--lm")) {
    in.lm = NumberArgument("--lm", lm);
  } else {
    in.triangleText = TriangleArgument(lm);
  }
  if (found.count("--breaks")) in.breaks = NumberArgument("--breaks", found.at("--breaks"));
  if (found.count("--r")) in.userR = NumberArgument("--r", found.at("--r"));
  if (found.count("--clouds")) in.clouds = NumberArgument("--clouds", found.at("--clouds"));
  in.meteorCount = NumberArgument("--meteors", Required(found, "--meteors"));
  return o;
}

// The listed entry of the shower; UsageError when it is not listed at the start or is a
// daytime stream.
int ListedEntry(const ProgramState& s, const std::string& code) {
  const std::vector<std::string> codes = ListedCodes(s);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] != code) continue;
    const int entry = static_cast<int>(i) + 1;
    if (s.activeShowers.entries[entry] > kMainShowerSlots) {
      throw UsageError("--shower: " + code + " is a daytime radio stream; the calculator is for " +
                       "showers seen at night");
    }
    return entry;
  }
  std::string listed;
  for (const std::string& c : codes) listed += " " + c;
  throw UsageError("--shower: " + code + " is not active at the start of the interval (active:" +
                   (listed.empty() ? std::string(" none") : listed) + ")");
}

nlohmann::ordered_json ValuesJson(const std::string& code, const ZhrValues& v) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  const bool endKnown = !v.end.empty();
  j["shower"] = code;
  j["night"] = v.night;
  j["start"] = v.start;
  j["end"] = endKnown ? nlohmann::ordered_json(v.end) : nullptr;
  j["duration_min"] = endKnown ? nlohmann::ordered_json(v.duration) : nullptr;
  j["breaks_min"] = v.breaks;
  j["lm"] = v.lm != 0 ? RoundedNumber(v.lm, 2) : nullptr;
  j["r"] = v.r > 1 ? RoundedNumber(v.r, 1) : nullptr;
  j["clouds_pct"] = v.clouds;
  j["radiant_altitude_deg"] = RoundedNumber(v.altitudeDeg, 1);
  // The rate as the panel shows it (rounded) and the whole part of its error.
  j["zhr"] = v.hasResult ? nlohmann::ordered_json(std::round(v.zhr)) : nullptr;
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

std::string ValuesText(const std::string& code, const std::string& name, const ZhrValues& v) {
  const bool endKnown = !v.end.empty();
  std::string text = "Shower    " + code + " " + name + ", night " + v.night + "\n";
  text += "Interval  " + v.start + " - " + (endKnown ? v.end : "?") + ", " +
          (endKnown ? PlainNumber(v.duration) : "?") + " min, breaks " + PlainNumber(v.breaks) +
          " min\n";
  text += "LM        " + Fixed(v.lm, 2, v.lm != 0) + "\n";
  text += "r         " + Fixed(v.r, 1, v.r > 1) + "\n";
  text += "Clouds    " + PlainNumber(v.clouds) + " %\n";
  text += "Radiant   altitude " + Fixed(v.altitudeDeg, 1) + " deg, cos z " + Fixed(v.cosZenith, 3) +
          "\n";
  text += "Meteors   " + (v.meteorCount != 0 ? PlainNumber(v.meteorCount) : "?") + "\n";
  text += "ZHR       " +
          (v.hasResult ? PlainNumber(std::round(v.zhr)) + " +- " + PlainNumber(std::floor(v.error))
                       : std::string("no result")) +
          "\n";
  return text;
}

}  // namespace

const CommandHelp& ZhrHelp() {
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
          {"--duration", "MIN", "the length of the interval in minutes"},
          {"--end", "HH:MM",
           "the end of the interval instead (over midnight when earlier than "
           "the start)"},
          {"--breaks", "MIN", "the breaks within the interval in minutes (default: 0)"},
          {"--lm", "X", "the limiting magnitude, 1 to 8"},
          {"--triangle", "T/N",
           "instead of --lm: IMO limiting-magnitude area T with N stars counted in it"},
          {"--r", "R", "the population index, used from 1 to 4 (default: the catalogue's)"},
          {"--clouds", "PCT", "the cloud cover in percent (default: 0)"},
          {"--meteors", "N", "the number of meteors seen"},
          {"--json", "", "print one JSON object with stable keys instead of text",
           ValueKind::kFlag},
      })};
  return kHelp;
}

int RunZhrCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunCommand(
      ZhrHelp(), out, err, [&] { return ParseZhrOptions(args); },
      [&](ZhrOptions& options) {
        auto s = std::make_unique<ProgramState>();
        PrepareNightState(*s, options.night);
        s->lmStarCounts = ReadLmStarCounts(s->dataFolder + "ntri.dat");
        RunNightPass(*s);
        const int entry = ListedEntry(*s, options.shower);
        s->selectedShower = static_cast<float>(entry);
        s->listLine = static_cast<float>(entry);
        const int slot = s->activeShowers.entries[entry];
        const ZhrValues v = ComputeZhr(*s, options.inputs, CatalogueR(*s, slot));
        if (options.json) {
          out << ValuesJson(options.shower, v).dump() << "\n";
        } else {
          const std::string name = CodePageToUtf8(SpelledShowerName(s->catalogue.slots[slot].name));
          out << ValuesText(options.shower, name, v);
        }
        return 0;
      });
}

int RunZhrCommand(const std::vector<std::string>& args) {
  return RunZhrCommand(args, std::cout, std::cerr);
}

}  // namespace skyrond
