/*
 * Builds the manual page in roff form by filling a template with text made from the help tables.
 * ManualPage first puts in the version, then gathers a synopsis, the program's options and one
 * section per command, and sets each in the place of its marker line. Words from the tables pass
 * through RoffText on their way; the font changes, macros and unbreakable blanks are added around
 * them and must not pass through it again, or their backslashes would be printed.
 */
#include "commands/manual_page.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "commands/command_help.h"
#include "commands/command_list.h"
#include "commands/program_command.h"
#include "core/program_version.h"

namespace skyrond {
namespace {

// Bold for an option or a literal value, italic for a placeholder (it starts with a capital:
// "DIR", "OUT.png"), plain for what has no letter or digit ("...").
std::string FormWord(const std::string& word) {
  const auto c = static_cast<unsigned char>(word[0]);
  bool hasAlnum = false;
  for (char w : word) hasAlnum = hasAlnum || std::isalnum(static_cast<unsigned char>(w));
  if (!hasAlnum) return RoffText(word);
  const char* font = c != '-' && std::isupper(c) ? "\\fI" : "\\fB";
  return font + RoffText(word) + "\\fR";
}

// A form of the command line with its options bold and its placeholders italic; brackets,
// parentheses, bars and the "=" of "--csv[=FILE]" stay as they are, and the blanks within
// brackets do not break the line.
std::string FormLine(const std::string& form) {
  std::string line;
  std::string word;
  int depth = 0;
  for (char c : form + ' ') {
    if (c == ' ' || c == '[' || c == ']' || c == '(' || c == ')' || c == '|' || c == '=') {
      if (!word.empty()) line += FormWord(word);
      word.clear();
      if (c == '[' || c == '(') ++depth;
      if ((c == ']' || c == ')') && depth > 0) --depth;
      line += c == ' ' && depth > 0 ? std::string("\\ ") : std::string(1, c);
    } else {
      word += c;
    }
  }
  line.pop_back();
  return line;
}

// One .SY and .YS pair for each form, so that each starts on a new line under the command's name.
std::string Synopsis(const CommandHelp& help) {
  std::string text;
  for (const std::string& form : UsageForms(help)) {
    text += ".SY \"" + RoffText(CommandLineName(help)) + "\"\n" + FormLine(form) + "\n.YS\n";
  }
  return text;
}

std::string OptionItem(const OptionHelp& option) {
  std::string item = ".TP\n";
  if (!option.alias.empty()) item += "\\fB" + RoffText(option.alias) + "\\fR, ";
  item += "\\fB" + RoffText(option.name) + "\\fR";
  // An optional file is shown joined to the name, as --csv[=FILE], any other value after a blank.
  if (option.kind == ValueKind::kOptionalFile) {
    item += "[=\\fI" + RoffText(option.value) + "\\fR]";
  } else if (!option.value.empty()) {
    item += " \\fI" + RoffText(option.value) + "\\fR";
  }
  return item + "\n" + RoffText(option.text) + "\n";
}

// Whether the program lists the option with the same text.
bool SharedWithProgram(const OptionHelp& option) {
  for (const OptionHelp& own : ProgramHelp().options) {
    // The text has to match too: an option of the same name described differently keeps its own
    // entry.
    if (own.name == option.name && own.text == option.text) return true;
  }
  return false;
}

std::string CommandSection(const CommandHelp& help) {
  std::string text =
      ".SS \"" + RoffText(CommandLineName(help)) + "\"\n" + RoffText(help.summary) + "\n";
  std::vector<std::string> shared;
  std::string own;
  for (const OptionHelp& option : help.options) {
    if (SharedWithProgram(option)) {
      shared.push_back("\\fB" + RoffText(option.name) + "\\fR" +
                       (option.alias.empty() ? "" : " (\\fB" + RoffText(option.alias) + "\\fR)"));
    } else {
      own += OptionItem(option);
    }
  }
  if (!shared.empty()) {
    text += ".PP\nThe options";
    for (std::size_t i = 0; i < shared.size(); ++i) {
      // One shared option stands alone; three read "A, B and C", as roff turns the line ends into
      // blanks.
      text += (i == 0 ? "\n" : i + 1 == shared.size() ? "\nand\n" : ",\n") + shared[i];
    }
    text += "\nare those of the program (see OPTIONS).\n";
  }
  return text + own;
}

void ReplaceMarker(std::string& page, const std::string& marker, const std::string& text) {
  // The line end goes with the marker, so the text put in must bring its own.
  const std::string line = marker + "\n";
  const std::size_t at = page.find(line);
  if (at == std::string::npos) {
    throw std::runtime_error("the manual page template has no line " + marker);
  }
  page.replace(at, line.size(), text);
}

}  // namespace

std::string RoffText(const std::string& text) {
  std::string roff;
  char previous = ' ';
  // previous holds the source character, not what was written for it: "--min-lm" gives
  // "\-\-min-lm", its inner dash staying plain.
  for (char c : text) {
    if (c == '\\') {
      roff += "\\e";
    } else if (c == '-' && (previous == ' ' || previous == '(' || previous == '[' ||
                            previous == '-' || previous == '\n')) {
      roff += "\\-";
    } else {
      if ((previous == '\n' || roff.empty()) && (c == '.' || c == '\'')) roff += "\\&";
      roff += c;
    }
    previous = c;
  }
  return roff;
}

std::string ManualPage(const std::string& pageTemplate) {
  std::string page = pageTemplate;
  const std::string version = "@VERSION@";
  // The search goes on from the start of the inserted text, so the name and version must not
  // contain the marker, or the loop would not end. A template without this marker is accepted,
  // unlike the three below.
  for (std::size_t at = page.find(version); at != std::string::npos; at = page.find(version, at)) {
    page.replace(at, version.size(), ProgramNameAndVersion());
  }
  std::string synopsis = Synopsis(ProgramHelp());
  std::string commands;
  for (const Command& command : Commands()) {
    synopsis += Synopsis(command.help());
    commands += CommandSection(command.help());
  }
  std::string options;
  for (const OptionHelp& option : ProgramHelp().options) options += OptionItem(option);
  ReplaceMarker(page, "@SYNOPSIS@", synopsis);
  ReplaceMarker(page, "@OPTIONS@", options);
  ReplaceMarker(page, "@COMMANDS@", commands);
  return page;
}

}  // namespace skyrond
