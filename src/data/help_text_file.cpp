/*
 * Reads the help text into a HelpLines, one text item per line, in order.
 */
#include "data/help_text_file.h"

#include "data/text_items.h"

namespace skyrond {

HelpLines ReadHelpText(const std::string& path) {
  TextItemReader reader(path, kHelpLines);
  HelpLines lines;
  for (std::string& line : lines) line = reader.ReadTextItem();
  return lines;
}

}  // namespace skyrond
