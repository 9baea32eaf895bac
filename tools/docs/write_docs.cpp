// Writes the manual page and the bash completion of skyrond from the program's own help tables:
//
//   write_docs PAGE_TEMPLATE MANUAL_PAGE COMPLETION_SCRIPT
//
// The build runs it (CMakeLists.txt) and installs what it writes.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "commands/completion_script.h"
#include "commands/manual_page.h"
#include "core/replace_file.h"
#include "core/whole_file.h"

namespace {

void Write(const std::string& path, const std::string& text) {
  skyrond::ReplaceFile(path, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: write_docs PAGE_TEMPLATE MANUAL_PAGE COMPLETION_SCRIPT\n";
    return 2;
  }
  try {
    const std::vector<std::uint8_t> bytes = skyrond::ReadWholeFile(argv[1]);
    Write(argv[2], skyrond::ManualPage(std::string(bytes.begin(), bytes.end())));
    Write(argv[3], skyrond::BashCompletion());
  } catch (const std::exception& error) {
    std::cerr << "write_docs: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
