/*
 * Loads the palette by checking the line count first and then parsing each line into the entry of
 * the same position, so every entry is filled or an error is thrown.
 */
#include "print_palette.h"

#include <vector>

#include "source_lines.h"

namespace skyrond::art {

PrintPalette ReadPrintPalette(const std::string& path) {
  PrintPalette palette{};
  const std::vector<SourceLine> lines = ReadSourceLines(path);
  if (lines.size() != palette.size()) FailIn(path, "256 colour lines expected");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const SourceLine& line = lines[i];
    const std::vector<std::string> words = SplitWords(line.text);
    if (words.size() != 4) FailAt(path, line.number, "\"INDEX RED GREEN BLUE\" expected");
    const int index = static_cast<int>(i);
    // Passing the position as both bounds accepts that one number only, so a swapped, repeated or
    // missing index fails at its own line.
    ParseWholeNumber(words[0], index, index, path, line.number, "the index");
    const auto component = [&](int w, const char* name) {
      return static_cast<std::uint8_t>(
          ParseWholeNumber(words[static_cast<std::size_t>(w)], 0, 255, path, line.number, name));
    };
    palette[i] = {component(1, "red"), component(2, "green"), component(3, "blue")};
  }
  return palette;
}

}  // namespace skyrond::art
