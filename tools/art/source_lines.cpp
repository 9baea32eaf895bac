/*
 * Turns a source file into numbered, cleaned lines and provides the parsing helpers and errors its
 * readers share. ReadSourceLines loads the file through ReadWholeSource, then cuts comments, trims
 * line ends and drops what is left empty. Failures leave as a DataError from FailAt or FailIn, so
 * callers need no return codes.
 */
#include "source_lines.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "core/data_error.h"

namespace skyrond::art {

std::string ReadWholeSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) FailIn(path, "the file cannot be opened");
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

std::vector<SourceLine> ReadSourceLines(const std::string& path, Comments comments) {
  std::istringstream in(ReadWholeSource(path));
  std::vector<SourceLine> lines;
  std::string text;
  // The number goes up for skipped lines too, so messages match the line in the file.
  for (int number = 1; std::getline(in, text); ++number) {
    if (comments == Comments::kAnywhere || text == "#" || text.starts_with("# ")) {
      // Without a "#" find returns npos and the text stays whole.
      text = text.substr(0, text.find('#'));
    }
    // "\r" is trimmed as well because the file is read in binary mode, which keeps Windows line
    // ends.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
      text.pop_back();
    }
    // Leading blanks are kept in the stored text.
    if (text.find_first_not_of(" \t") != std::string::npos) lines.push_back({number, text});
  }
  return lines;
}

void FailAt(const std::string& path, int line, const std::string& problem) {
  throw DataError(path + ": line " + std::to_string(line) + ": " + problem);
}

void FailIn(const std::string& path, const std::string& problem) {
  throw DataError(path + ": " + problem);
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

int ParseWholeNumber(const std::string& word, int low, int high, const std::string& path, int line,
                     const std::string& what) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Both bounds are allowed. Trailing characters, an empty word and a number too large for int all
  // fail here.
  if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) {
    FailAt(path, line,
           what + " must be a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not \"" + word + "\"");
  }
  return value;
}

}  // namespace skyrond::art
