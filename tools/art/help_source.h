// The help text source datasrc/help/ttt.txt and the file "ttt.txt" built from it.
//
// The source holds exactly the twelve lines the help screen shows (no comments: every line is
// help text). The help screen reads them as text items, so a line may not contain a comma (it
// would split the line) nor start with a double quote or a blank, and it writes line j at text
// row 5 + j from column 27: a line may be 52 characters long, the twelfth only 36 (the author
// line stands on its row from column 63). The title, the program's name and version as
// `skyrond --version` prints them ("skyrond 1.0"), is written over the start of line 1, so line 1
// begins with that title and a blank; a new version asks for a new line 1.
#pragma once

#include <string>
#include <vector>

namespace skyrond::art {

constexpr int kHelpLines = 12;

// Throws DataError naming the file and line.
std::vector<std::string> ReadHelpSource(const std::string& path);

// The lines with carriage return and line feed after each.
std::string HelpFileText(const std::vector<std::string>& lines);

}  // namespace skyrond::art
