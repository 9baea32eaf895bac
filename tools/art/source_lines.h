// The text sources in datasrc/ are read line by line: "#" starts a comment that runs to the end of
// the line (in pictures, where "#" is a pixel, only a line that begins with "# " or is "#"),
// blank lines are skipped, and every problem names the file and the line.
#pragma once

#include <string>
#include <vector>

namespace skyrond::art {

struct SourceLine {
  int number = 0;    // line number in the file, from 1
  std::string text;  // without the comment and without trailing blanks
};

enum class Comments { kAnywhere, kWholeLines };

// The non-empty lines of a source file. Throws DataError naming the file when it is missing.
std::vector<SourceLine> ReadSourceLines(const std::string& path,
                                        Comments comments = Comments::kAnywhere);

// The whole file unchanged. Throws DataError naming the file when it is missing.
std::string ReadWholeSource(const std::string& path);

// "<path>: line 12: <problem>".
[[noreturn]] void FailAt(const std::string& path, int line, const std::string& problem);
[[noreturn]] void FailIn(const std::string& path, const std::string& problem);

// The blank-separated words of a text.
std::vector<std::string> SplitWords(const std::string& text);

// A whole decimal number within [low, high]; anything else fails naming the file, line and what
// the number is.
int ParseWholeNumber(const std::string& word, int low, int high, const std::string& path, int line,
                     const std::string& what);

}  // namespace skyrond::art
