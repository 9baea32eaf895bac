// The command line of the interactive and headless program (the night report has its own).
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace skyrond {

struct AppOptions {
  bool help = false;
  bool headless = false;
  std::string scriptFile;      // headless only; empty: no input, the program exits at once
  std::string screenshotFile;  // headless only; empty: no picture
  std::string dataFolder;      // empty: the folder FindDataFolder finds
  std::optional<std::array<int, 3>> date;  // year, month, day instead of today
};

// A command line that cannot be used; its message says why.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// The options of the arguments after the program name; throws UsageError.
AppOptions ParseOptions(const std::vector<std::string>& args);

// "YYYY-MM-DD" as year, month, day of a real Gregorian date (years 1..9999); throws UsageError.
std::array<int, 3> ParseDate(const std::string& text);

// The text of --help.
std::string UsageText();

}  // namespace skyrond
