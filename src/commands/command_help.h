// The help of a command as one table: --help prints it, the argument reader takes the options it
// knows from it, and the build writes the manual page and the shell completion from the same
// tables (commands/manual_page.h, commands/completion_script.h), so that none of them can miss an
// option the command takes.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_arguments.h"

namespace skyrond {

// What the value of an option is, for the shell completion.
enum class ValueKind {
  kFlag,             // the option takes no value
  kText,             // a value the shell cannot propose (a date, a number)
  kFile,             // a file name
  kFolder,           // a folder name
  kChoice,           // one of the option's choices
  kShowerCode,       // a shower code of the catalogue, as `skyrond showers` lists them
  kNightShowerCode,  // the same without the daytime streams
  kOptionalFile,     // "--name" alone, or "--name=FILE" with a file name
};

struct OptionHelp {
  OptionHelp(std::string name, std::string value, std::string text,
             ValueKind kind = ValueKind::kText, std::vector<std::string> choices = {},
             std::string alias = "")
      : name(std::move(name)),
        value(std::move(value)),
        text(std::move(text)),
        kind(kind),
        choices(std::move(choices)),
        alias(std::move(alias)) {}

  std::string name;   // with its dashes: "--date"
  std::string value;  // what the usage calls the value ("YYYY-MM-DD"); "" for a flag
  std::string text;   // what the option does
  ValueKind kind;
  std::vector<std::string> choices;  // the values of a kChoice option
  std::string alias;                 // a short form ("-h"), or ""
};

struct CommandHelp {
  std::string name;     // the command word ("report"); "" for the program without one
  std::string summary;  // what the command does, one sentence
  // The forms of the command line after "skyrond NAME", one string each; none: one form of every
  // option in brackets.
  std::vector<std::string> forms;
  std::vector<OptionHelp> options;
};

// "skyrond" or "skyrond NAME".
std::string CommandLineName(const CommandHelp& help);

// The option with its value as the usage writes it: "--date YYYY-MM-DD", "--json", and
// "--csv[=FILE]" for a value that may be left out.
std::string OptionWithValue(const OptionHelp& option);

// The forms of the command line, each as "[--date YYYY-MM-DD] [--json]" and the like.
std::vector<std::string> UsageForms(const CommandHelp& help);

// The option names the argument reader knows, the aliases too.
std::vector<KnownOption> KnownOptions(const CommandHelp& help);

// "usage: skyrond NAME FORM", one form after the other, wrapped to 79 columns: what a command says
// after a bad command line.
std::string UsageText(const CommandHelp& help);

// The usage, the summary and every option with its text: what --help prints.
std::string HelpText(const CommandHelp& help);

// `first`, then the words of `text` wrapped to 79 columns, the following lines indented by
// `indent`; ends with a line end.
std::string WrapText(const std::string& first, const std::string& text, std::size_t indent);

// The options of the night a batch command computes, which the program takes as well: --date,
// --time, --site, --data, --sites and --catalogue.
const std::vector<OptionHelp>& NightOptionHelp();

// The night option of that name ("--data"); throws std::out_of_range for another name.
const OptionHelp& NightOptionHelpOf(const std::string& name);

// --help (-h).
const OptionHelp& HelpOptionHelp();

// The night options, then `own`, then --help: the options of a batch command that computes a
// night.
std::vector<OptionHelp> NightOptionsWith(const std::vector<OptionHelp>& own);

}  // namespace skyrond
