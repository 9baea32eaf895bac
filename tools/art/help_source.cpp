/*
 * Reads the help text, checks that it fits the screen layout and gives it back with fixed line
 * ends. ReadHelpSource counts the lines before CheckLine sees them, since the width allowed
 * depends on a line's number.
 */
#include "help_source.h"

#include <sstream>

#include "core/program_version.h"
#include "source_lines.h"

namespace skyrond::art {
namespace {

constexpr std::size_t kLineWidth = 52;      // columns 27..78
constexpr std::size_t kLastLineWidth = 36;  // columns 27..62

void CheckLine(const std::string& line, int number, const std::string& path) {
  const std::size_t width = number == kHelpLines ? kLastLineWidth : kLineWidth;
  // The test for an empty line must come before front() and back() are used below.
  if (line.empty() || line.size() > width) {
    FailAt(path, number, "a help line has 1 to " + std::to_string(width) + " characters");
  }
  for (char c : line) {
    // Both comparisons are needed: bytes above 127 are negative where char is signed and exceed
    // '~' where it is not.
    if (c < ' ' || c > '~') FailAt(path, number, "only printable ASCII characters");
  }
  if (line.find(',') != std::string::npos) FailAt(path, number, "a comma would split the line");
  if (line.front() == '"' || line.front() == ' ' || line.back() == ' ') {
    FailAt(path, number, "a line may not start with a quote or a blank nor end with a blank");
  }
  const std::string title(ProgramNameAndVersion());
  if (number == 1 && !line.starts_with(title + " ")) {
    FailAt(path, number, "line 1 begins with the title \"" + title + "\" that covers it");
  }
}

}  // namespace

std::vector<std::string> ReadHelpSource(const std::string& path) {
  std::istringstream in(ReadWholeSource(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // Drops the carriage return of a CRLF source, which would otherwise count towards the width
    // and fail the ASCII test. HelpFileText puts it back.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  if (lines.size() != kHelpLines) FailIn(path, "twelve help lines expected");
  for (std::size_t j = 0; j < lines.size(); ++j) CheckLine(lines[j], static_cast<int>(j + 1), path);
  return lines;
}

std::string HelpFileText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace skyrond::art
