/*
 * Turns option tables into the texts and lists that depend on them. UsageText and HelpText lay out
 * a command's table through Wrapped, which takes the words that FormGroups or Words has split;
 * KnownOptions turns the same table into what ReadArguments accepts. The night options are one
 * shared table that NightOptionsWith combines with a command's own. Its catalogue years come from
 * the catalogue choices, so the help follows when a choice is added.
 */
#include "commands/command_help.h"

#include <cstddef>
#include <stdexcept>

#include "showers/catalogue_choice.h"

namespace skyrond {
namespace {

constexpr std::size_t kLineWidth = 79;
constexpr std::size_t kTextColumn = 22;  // where an option's text starts in --help

// The words of a form, a bracketed or parenthesised group counted as one word, so that a line
// break never parts an option from its value.
std::vector<std::string> FormGroups(const std::string& form) {
  std::vector<std::string> groups;
  std::string group;
  int depth = 0;
  for (char c : form) {
    // Spaces inside brackets stay in the group: "[--date YYYY-MM-DD] [--json]" gives two groups.
    if (c == ' ' && depth == 0) {
      if (!group.empty()) groups.push_back(group);
      group.clear();
      continue;
    }
    if (c == '[' || c == '(') ++depth;
    // A stray closing bracket must not take the depth below 0, or the spaces after it would no
    // longer split.
    if ((c == ']' || c == ')') && depth > 0) --depth;
    group += c;
  }
  if (!group.empty()) groups.push_back(group);
  return groups;
}

// The words after `first` (which fills the first line's start), wrapped to the line width, the
// following lines indented by `indent`.
std::string Wrapped(const std::string& first, const std::vector<std::string>& words,
                    std::size_t indent) {
  std::string text = first;
  std::size_t column = first.size();
  // `first` brings its own spacing, so no space goes before the first word.
  bool lineStart = true;
  for (const std::string& word : words) {
    // The 1 is the space before the word: from column 70 a word of 8 just fits (79), one of 9
    // moves down. A word at a line start is never moved, so an overlong one runs past the width
    // instead of leaving empty lines.
    if (!lineStart && column + 1 + word.size() > kLineWidth) {
      text += "\n" + std::string(indent, ' ');
      column = indent;
      lineStart = true;
    }
    if (!lineStart) {
      text += ' ';
      ++column;
    }
    text += word;
    column += word.size();
    lineStart = false;
  }
  return text + "\n";
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The added space ends the last word, so it is stored inside the loop too.
  for (char c : text + ' ') {
    if (c != ' ') {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

std::string OptionLine(const OptionHelp& option) {
  std::string left =
      "  " + (option.alias.empty() ? "" : option.alias + ", ") + OptionWithValue(option);
  // At least two spaces part the option from its text: "  --date YYYY-MM-DD" has 19 characters and
  // gets 3 more. Anything longer than 20 puts its text on the next line.
  left = left.size() + 2 <= kTextColumn ? left + std::string(kTextColumn - left.size(), ' ')
                                        : left + "\n" + std::string(kTextColumn, ' ');
  return Wrapped(left, Words(option.text), kTextColumn);
}

// The years of the IMO working lists ("2006"), oldest first.
std::vector<std::string> CatalogueYears() {
  std::vector<std::string> years;
  for (int choice = 1; choice <= kNewestCatalogueChoice; ++choice) {
    // Takes the year out of a name shaped like "cat2007.tab".
    years.push_back(CatalogueFileOfChoice(choice).substr(3, 4));
  }
  return years;
}

std::string CatalogueText() {
  const std::vector<std::string> years = CatalogueYears();
  std::string text = "the IMO working list of that year:";
  for (std::size_t i = 0; i < years.size(); ++i) {
    // i == 0 is tested first, so a single year gets no "or"; three give "2006, 2007 or 2026".
    text += (i == 0 ? " " : i + 1 == years.size() ? " or " : ", ") + years[i];
  }
  return text + " (default: " + CatalogueFileOfChoice(kNewestCatalogueChoice).substr(3, 4) + ")";
}

}  // namespace

std::string WrapText(const std::string& first, const std::string& text, std::size_t indent) {
  return Wrapped(first, Words(text), indent);
}

std::string CommandLineName(const CommandHelp& help) {
  return help.name.empty() ? "skyrond" : "skyrond " + help.name;
}

std::string OptionWithValue(const OptionHelp& option) {
  if (option.value.empty()) return option.name;
  if (option.kind == ValueKind::kOptionalFile) return option.name + "[=" + option.value + "]";
  return option.name + " " + option.value;
}

std::vector<std::string> UsageForms(const CommandHelp& help) {
  if (!help.forms.empty()) return help.forms;
  std::string form;
  for (const OptionHelp& option : help.options) {
    if (option.name == HelpOptionHelp().name) continue;
    if (!form.empty()) form += ' ';
    form += "[" + OptionWithValue(option) + "]";
  }
  // One form comes back even when it is empty, so UsageText still prints a usage line.
  return {form};
}

std::vector<KnownOption> KnownOptions(const CommandHelp& help) {
  std::vector<KnownOption> known;
  for (const OptionHelp& option : help.options) {
    const bool takesValue = option.kind != ValueKind::kFlag;
    const bool optional = option.kind == ValueKind::kOptionalFile;
    known.push_back({option.name, takesValue, optional});
    // ReadArguments matches names exactly, so the alias needs an entry of its own.
    if (!option.alias.empty()) known.push_back({option.alias, takesValue, optional});
  }
  return known;
}

std::string UsageText(const CommandHelp& help) {
  std::string text;
  const std::string name = CommandLineName(help);
  for (const std::string& form : UsageForms(help)) {
    // Both openings are 7 characters long, which lines up the forms; after "usage: skyrond report
    // " the wrapped lines are indented by 22.
    const std::string first = (text.empty() ? "usage: " : "   or: ") + name + " ";
    text += Wrapped(first, FormGroups(form), first.size());
  }
  return text;
}

std::string HelpText(const CommandHelp& help) {
  std::string text = UsageText(help) + "\n" + WrapText("", help.summary, 0) + "\nOptions:\n";
  for (const OptionHelp& option : help.options) text += OptionLine(option);
  return text;
}

const std::vector<OptionHelp>& NightOptionHelp() {
  // Built once at the first call and kept to the end of the program, so references into it stay
  // valid.
  static const std::vector<OptionHelp> kOptions = {
      {"--date", "YYYY-MM-DD",
       "the date of the clock instead of today (1900-01-01 to 2100-12-31, the dates the "
       "results hold for)"},
      {"--time", "HH:MM", "the local time of the clock instead of 21:00"},
      {"--site", "N",
       "site N (0-4) of the locality list instead of its current site (the stored list is not "
       "changed)"},
      {"--data", "DIR",
       "the data folder (default: skd/ in the current folder, next to the program, or the "
       "installed one)",
       ValueKind::kFolder},
      {"--sites", "FILE",
       "the locality list to use (default: DIR/miesta.dat of --data; without --data the own list "
       "~/.config/skyrond/miesta.dat when it exists, else the data folder's miesta.dat)",
       ValueKind::kFile},
      {"--catalogue", "YEAR", CatalogueText(), ValueKind::kChoice, CatalogueYears()},
  };
  return kOptions;
}

const OptionHelp& NightOptionHelpOf(const std::string& name) {
  for (const OptionHelp& option : NightOptionHelp()) {
    if (option.name == name) return option;
  }
  throw std::out_of_range("no night option " + name);
}

const OptionHelp& HelpOptionHelp() {
  static const OptionHelp kHelp{"--help", "", "print this help", ValueKind::kFlag, {}, "-h"};
  return kHelp;
}

std::vector<OptionHelp> NightOptionsWith(const std::vector<OptionHelp>& own) {
  // A copy, so adding options leaves the shared table as it is.
  std::vector<OptionHelp> options = NightOptionHelp();
  options.insert(options.end(), own.begin(), own.end());
  options.push_back(HelpOptionHelp());
  return options;
}

}  // namespace skyrond
