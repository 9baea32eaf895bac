/*
 * Builds the bash completion script as one string from the option tables of the commands. Fixed
 * shell helpers come first and leave a `case` on the command word open; CommandCase adds a branch
 * per command, and kEnd closes it. Within a branch, ValueCompletion picks the shell call for an
 * option's value, ValueCase decides when it returns, and the options not yet typed are offered
 * last.
 */
#include "commands/completion_script.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "commands/command_help.h"
#include "commands/command_list.h"
#include "commands/program_command.h"

namespace skyrond {
namespace {

// The helpers the generated cases call.
constexpr const char* kHelpers =
    R"(# bash completion for skyrond, written by the build from the program's own option tables.

# The value given to option $1 before the word being completed; "" when none.
_skyrond_value() {
  local i
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == "$1" ]] || continue
    if [[ ${COMP_WORDS[i + 1]} == = ]]; then
      printf '%s' "${COMP_WORDS[i + 2]}"
    else
      printf '%s' "${COMP_WORDS[i + 1]}"
    fi
    return
  done
}

# Whether option $1 or its short form $2 stands before the word being completed.
_skyrond_given() {
  local i
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == "$1" || (-n ${2-} && ${COMP_WORDS[i]} == "${2-}") ]] && return 0
  done
  return 1
}

# The shower codes that `skyrond showers` lists for the line's --data and --catalogue; with
# "night", without the daytime streams.
_skyrond_showers() {
  local program=${COMP_WORDS[0]} data catalogue code rest
  local args=(showers)
  data=$(_skyrond_value --data)
  catalogue=$(_skyrond_value --catalogue)
  [[ -n $data ]] && args+=(--data "${data/#\~/$HOME}")
  [[ -n $catalogue ]] && args+=(--catalogue "$catalogue")
  "${program/#\~/$HOME}" "${args[@]}" 2>/dev/null | while read -r code rest; do
    [[ $code =~ ^[A-Z0-9]{3}$ ]] || continue
    [[ ${1-} == night && $rest == *" daytime" ]] && continue
    printf '%s\n' "$code"
  done | sort -u
}

# Completes $1 from the words that follow.
_skyrond_words() {
  local cur=$1
  shift
  mapfile -t COMPREPLY < <(compgen -W "$*" -- "$cur")
}

# Completes $2 as a folder (-d) or file (-f) name.
_skyrond_paths() {
  compopt -o filenames 2>/dev/null
  mapfile -t COMPREPLY < <(compgen "$1" -- "$2")
}

# Completes $1 from the options that follow as pairs of a name and its short form ("" for none),
# less those on the line already, and from the words after "--".
_skyrond_offer() {
  local cur=$1 words=()
  shift
  while (($# > 1)) && [[ $1 != -- ]]; do
    _skyrond_given "$1" "$2" || words+=("$1")
    shift 2
  done
  [[ ${1-} == -- ]] && shift && words+=("$@")
  _skyrond_words "$cur" "${words[@]}"
}

_skyrond() {
  local cur=$2 prev=$3 option=$3 command=""
  # "--name=VALUE" reaches completion as the words "--name", "=" and "VALUE".
  [[ $prev == = ]] && option=${COMP_WORDS[COMP_CWORD - 2]}
  ((COMP_CWORD > 1)) && command=${COMP_WORDS[1]}
  case $command in
)";

// Closes the `case` and the function that kHelpers leaves open, then registers that function for
// skyrond.
constexpr const char* kEnd = R"(  esac
}

complete -F _skyrond skyrond
)";

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes in the shell, so the string is closed, an
  // escaped quote added and the string reopened: it's becomes 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The completion of an option's value, or "" for a flag.
std::string ValueCompletion(const OptionHelp& option) {
  switch (option.kind) {
    case ValueKind::kFlag:
      return "";
    case ValueKind::kFile:
    case ValueKind::kOptionalFile:
      return "_skyrond_paths -f \"$cur\"";
    case ValueKind::kFolder:
      return "_skyrond_paths -d \"$cur\"";
    case ValueKind::kChoice: {
      std::string words;
      for (const std::string& choice : option.choices) words += " " + Quoted(choice);
      return "_skyrond_words \"$cur\"" + words;
    }
    case ValueKind::kShowerCode:
      // The $(...) goes into the script as text and runs at completion time, because the codes
      // depend on the --data and --catalogue typed on the line.
      return "_skyrond_words \"$cur\" $(_skyrond_showers)";
    case ValueKind::kNightShowerCode:
      return "_skyrond_words \"$cur\" $(_skyrond_showers night)";
    case ValueKind::kText:
      break;
  }
  // An empty list: nothing is proposed for free text, and no options are offered in its place.
  return "COMPREPLY=()";
}

// The lines that complete an option's value and return. A value that may be left out is
// completed only after "=": otherwise the options are offered.
std::string ValueCase(const OptionHelp& option, const std::string& value) {
  // After "--csv " the test fails and control leaves the inner `case` for the offer of options;
  // after "--csv=" files are completed and the function returns.
  if (option.kind == ValueKind::kOptionalFile) return "[[ $prev == = ]] && " + value + " && return";
  return value + "\n          return";
}

// The case of one command: the values of its options, then its options and the `extra` words
// (an array that `prologue` may fill).
std::string CommandCase(const std::string& pattern, const CommandHelp& help,
                        const std::string& prologue, const std::string& extra) {
  // The options that complete alike share a pattern, in the order of their first option.
  std::vector<std::pair<std::string, std::string>> alike;  // completion, pattern
  for (const OptionHelp& option : help.options) {
    const std::string completion = ValueCompletion(option);
    // A flag gets no branch, so the word after it falls through to the options.
    if (completion.empty()) continue;
    const std::string value = ValueCase(option, completion);
    // The finished branch text is compared, so --date and --time, both free text, share a branch,
    // while a file and an optional file stay apart because ValueCase words them differently.
    auto same =
        std::find_if(alike.begin(), alike.end(), [&](const auto& a) { return a.first == value; });
    if (same == alike.end()) {
      alike.emplace_back(value, option.name);
    } else {
      same->second += "|" + option.name;
    }
  }
  std::string text = "    " + pattern + ")\n      case $option in\n";
  for (const auto& [value, names] : alike) {
    text += "        " + names + ")\n          " + value + "\n          ;;\n";
  }
  // The prologue has to run before the offer, whose `extra` may use the array it fills.
  text += "      esac\n" + prologue + "      _skyrond_offer \"$cur\"";
  for (const OptionHelp& option : help.options) {
    // _skyrond_offer reads its arguments in pairs, so a missing alias must be written as '';
    // without it the next option's name would be taken for the short form.
    text += " " + option.name + " " + (option.alias.empty() ? "''" : option.alias);
  }
  return text + extra + "\n      ;;\n";
}

}  // namespace

std::string BashCompletion() {
  std::string script = kHelpers;
  std::string words;
  // This loop must come before the "*" branch: bash takes the first pattern that matches, and
  // `words` has to be complete by then. The substr(1) below drops the leading space and needs at
  // least one command.
  for (const Command& command : Commands()) {
    script += CommandCase(command.help().name, command.help(), "", "");
    words += " " + command.help().name;
  }
  // Without a command word the options are the program's, and the first word may be a command.
  script += CommandCase(
      "*", ProgramHelp(),
      "      local commands=()\n      ((COMP_CWORD == 1)) && commands=(" + words.substr(1) + ")\n",
      " -- \"${commands[@]}\"");
  return script + kEnd;
}

}  // namespace skyrond
