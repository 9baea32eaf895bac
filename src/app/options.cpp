/*
 * Turns the argument list into an AppOptions, or throws a UsageError that says what is wrong.
 * ParseOptions walks the list once, splits "--name=value" into its halves and passes options with
 * a value to TakeValue, which shares the loop's index and may move it forward. Rules between
 * options are tested after the loop, so their order on the command line does not matter.
 */
#include "app/options.h"

#include <cctype>

namespace skyrond {

namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1..12, since it indexes the table directly.
int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The caller makes sure that the text reaches start + count; the cast keeps isdigit defined for
// bytes above 127.
bool DigitsAt(const std::string& text, std::size_t start, std::size_t count) {
  for (std::size_t i = start; i < start + count; ++i) {
    if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
  }
  return true;
}

// Sets a value option once; "--name=value" and "--name value" are both accepted.
void TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               const std::string* inlineValue, std::string& target) {
  // An empty target means "not given yet", which works because an empty value is refused below.
  if (!target.empty()) throw UsageError(name + " is given twice");
  if (inlineValue != nullptr) {
    target = *inlineValue;
  } else if (i + 1 < args.size()) {
    // Moving the caller's index keeps the loop from reading the value as an argument of its own.
    target = args[++i];
  }
  if (target.empty()) throw UsageError(name + " needs a value");
}

void CheckCombination(const AppOptions& options) {
  if (options.headless) return;
  if (!options.scriptFile.empty())
    throw UsageError("--script is for headless runs: add --headless");
  if (!options.screenshotFile.empty()) {
    throw UsageError("--screenshot is for headless runs: add --headless");
  }
}

}  // namespace

std::array<int, 3> ParseDate(const std::string& text) {
  // The length is tested first, so the fixed positions after it exist.
  bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' && DigitsAt(text, 0, 4) &&
                DigitsAt(text, 5, 2) && DigitsAt(text, 8, 2);
  if (!shaped) throw UsageError("--date: '" + text + "' is not a date of the form YYYY-MM-DD");
  // Only digits are left here, four at most, so stoi can neither fail nor overflow.
  int year = std::stoi(text.substr(0, 4));
  int month = std::stoi(text.substr(5, 2));
  int day = std::stoi(text.substr(8, 2));
  // The month's range is tested before DaysInMonth uses it: 2023-02-29 is refused, 2024-02-29
  // passes.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    throw UsageError("--date: " + text + " is not a day of the calendar");
  }
  return {year, month, day};
}

AppOptions ParseOptions(const std::vector<std::string>& args) {
  AppOptions options;
  std::string dateText;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::string value;
    bool hasInline = false;
    // The first '=' splits, so "--data=a=b" gives the value "a=b".
    if (name.rfind("--", 0) == 0 && name.find('=') != std::string::npos) {
      value = name.substr(name.find('=') + 1);
      name = name.substr(0, name.find('='));
      hasInline = true;
    }
    // "--data=" gives a pointer to an empty string, not null, so TakeValue throws instead of
    // taking the next argument.
    const std::string* inlineValue = hasInline ? &value : nullptr;
    if ((name == "--help" || name == "-h") && !hasInline) {
      options.help = true;
    } else if (name == "--headless" && !hasInline) {
      options.headless = true;
    } else if (name == "--script") {
      TakeValue(args, i, name, inlineValue, options.scriptFile);
    } else if (name == "--screenshot") {
      TakeValue(args, i, name, inlineValue, options.screenshotFile);
    } else if (name == "--data") {
      TakeValue(args, i, name, inlineValue, options.dataFolder);
    } else if (name == "--date") {
      TakeValue(args, i, name, inlineValue, dateText);
      options.date = ParseDate(dateText);
    } else {
      throw UsageError("unknown argument '" + args[i] + "'");
    }
  }
  // Help lifts only this check; unknown arguments and bad dates have thrown already.
  if (!options.help) CheckCombination(options);
  return options;
}

std::string UsageText() {
  return "Usage:\n"
         "  skyrond [--data DIR] [--date YYYY-MM-DD]\n"
         "  skyrond --headless [--script FILE] [--screenshot OUT.png] [--data DIR]\n"
         "          [--date YYYY-MM-DD]\n"
         "  skyrond report ...\n"
         "\n"
         "Options:\n"
         "  --data DIR          the data folder (default: skd/ in the current folder, next to\n"
         "                      the program, or the installed one)\n"
         "  --date YYYY-MM-DD   start the clock on this date at 21:00 instead of today\n"
         "  --headless          run without a window, input from --script\n"
         "  --script FILE       keys, moves, clicks and waits, one per line; the program\n"
         "                      exits when the script ends\n"
         "  --screenshot FILE   write the final page as a PNG picture\n"
         "  --help              this text\n"
         "  report ...          the night report\n";
}

}  // namespace skyrond
