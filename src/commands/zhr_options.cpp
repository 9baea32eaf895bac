/*
 * Turns the command's arguments into a ZhrOptions, or throws UsageError at the first one that does
 * not fit. ParseZhrOptions reads the found arguments in a fixed order, in which the interval has
 * to come before the breaks, because its length is their upper limit. Where two options exclude
 * each other, Exactly picks the text and its caller then asks which name was given.
 */
#include "commands/zhr_options.h"

#include <cctype>
#include <cfloat>
#include <optional>

#include "commands/command_arguments.h"
#include "commands/usage_error.h"
#include "commands/zhr_command.h"
#include "core/number_text.h"
#include "showers/zhr_calculation.h"

namespace skyrond {
namespace {

[[noreturn]] void Refuse(const std::string& name, const std::string& text,
                         const std::string& wanted) {
  throw UsageError(name + ": '" + text + "' is not " + wanted);
}

// A whole number of exactly the digits given.
std::optional<int> Digits(const std::string& text) {
  // Nine digits always fit a 32-bit int, 999999999 being below 2147483647, so the sum below cannot
  // overflow.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int v = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

// "T/N" as the calculator reads it: area and count without leading zeros ("05/03" is "5/3"),
// so that every accepted text fits its 5 characters.
std::string TriangleArgument(const std::string& text) {
  // Without a slash the area is the whole text and the count is missing, so "5" is refused. So is
  // "5/3/1", as "3/1" is not all digits.
  const std::size_t slash = text.find('/');
  const std::optional<int> area = Digits(text.substr(0, slash));
  const std::optional<int> count =
      slash == std::string::npos ? std::nullopt : Digits(text.substr(slash + 1));
  // Digits takes no sign, so the count cannot be negative and only its upper end is tested.
  if (!area || !count || *area < 1 || *area > kLmAreas || *count > kLmCounts - 1) {
    Refuse("--triangle", text,
           "an area 1.." + std::to_string(kLmAreas) + " and a star count 0.." +
               std::to_string(kLmCounts - 1) + " as T/N");
  }
  return std::to_string(*area) + "/" + std::to_string(*count);
}

// The result refers into found and is valid only as long as the map is.
const std::string& Exactly(const std::map<std::string, std::string>& found, const char* a,
                           const char* b) {
  const bool hasA = found.count(a) > 0, hasB = found.count(b) > 0;
  // Equal means both or neither, and both cases are refused.
  if (hasA == hasB) throw UsageError(std::string("give either ") + a + " or " + b);
  return hasA ? found.at(a) : found.at(b);
}

// The interval's length in minutes, from --duration or from the start to --end.
float ReadInterval(const std::map<std::string, std::string>& found, const NightOptions& night,
                   ZhrInputs& in) {
  const std::string& text = Exactly(found, "--duration", "--end");
  if (found.count("--duration")) {
    // The two flags after the range say whether its upper end is included and whether the number
    // must be whole.
    in.duration = ParseNumberArgument(
        "--duration", text, {1, 1440, true, true, "a whole number of minutes from 1 to 1440"});
    return in.duration;
  }
  // Called for its check alone; its error is replaced by one that names --end and the form wanted.
  try {
    ParseTimeArgument(text);
  } catch (const UsageError&) {
    Refuse("--end", text, "a time of day HH:MM from 00:00 to 23:59");
  }
  SkyClock start;
  start.hour = static_cast<float>(night.time[0]);
  start.minute = static_cast<float>(night.time[1]);
  // A start of 23:30 and an end of 00:15 give 45 minutes.
  const float minutes = MinutesUntilEnd(start, text);
  if (minutes == 0) {
    throw UsageError("--end: " + text + " is the start (--time) itself; an interval lasts 1 to " +
                     "1440 minutes");
  }
  // With --end the inputs carry the end's text; the length only goes back to the caller, as the
  // limit for the breaks.
  in.endText = text;
  return minutes;
}

void ReadLimitingMagnitude(const std::map<std::string, std::string>& found, ZhrInputs& in) {
  const std::string& text = Exactly(found, "--lm", "--triangle");
  if (found.count("--triangle")) {
    in.triangleText = TriangleArgument(text);
    return;
  }
  in.lm = ParseNumberArgument(
      "--lm", text, {1, 8, false, false, "a limiting magnitude from 1 up to (not including) 8"});
}

}  // namespace

ZhrOptions ParseZhrOptions(const std::vector<std::string>& args) {
  const std::map<std::string, std::string> found = ReadArguments(args, KnownOptions(ZhrHelp()));
  ZhrOptions o;
  o.help = found.count("--help") + found.count("-h") > 0;
  // Returns before the required options are asked for, so that --help works alone.
  if (o.help) return o;
  o.json = found.count("--json") > 0;
  o.night = ReadNightOptions(found);
  o.shower = RequiredArgument(found, "--shower");
  // ListedEntry compares codes exactly, so "per" has to become "PER". The inner cast is needed
  // because toupper is undefined for most negative values.
  for (char& c : o.shower) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  ZhrInputs& in = o.inputs;
  const float duration = ReadInterval(found, o.night, in);
  if (found.count("--breaks")) {
    in.breaks =
        ParseNumberArgument("--breaks", found.at("--breaks"),
                            {0, duration, false, false,
                             "a number of minutes from 0 up to (not including) the interval's " +
                                 PlainNumber(duration)});
  }
  ReadLimitingMagnitude(found, in);
  if (found.count("--r")) {
    o.rText = found.at("--r");
    // The range lets through any finite number, since the calculator decides whether to use it;
    // rText keeps the spelling for the text output.
    in.userR = ParseNumberArgument("--r", o.rText, {-FLT_MAX, FLT_MAX, true, false, "a number"});
  }
  if (found.count("--clouds")) {
    in.clouds = ParseNumberArgument("--clouds", found.at("--clouds"),
                                    {0, 99, true, false, "a cloud cover from 0 to 99 percent"});
  }
  in.meteorCount = ParseNumberArgument("--meteors", RequiredArgument(found, "--meteors"),
                                       {0, 100000, true, true, "a whole number from 0 to 100000"});
  return o;
}

}  // namespace skyrond
