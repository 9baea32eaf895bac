#!/usr/bin/env bash
# The bash completion of skyrond, run as bash runs it: each line of the table below is split into
# COMP_WORDS as bash splits a line ("--name=VALUE" into "--name", "=", "VALUE"), the completion
# function is called as `complete -F` calls it, and what it offers must be the expected words.
# Besides the table, the options offered after "skyrond COMMAND --" must be exactly those that
# `skyrond COMMAND --help` lists, for the program and every command its --help names.
# Usage: tests/completion_check.sh SKYROND COMPLETION_SCRIPT FIXTURE_DATA_FOLDER
set -uo pipefail
skyrond=$1
script=$2
data=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/files/alpha" "$work/files/beta"
touch "$work/files/list.dat"
ln -s "$skyrond" "$work/bin/skyrond"
export PATH="$work/bin:$PATH"
set -f  # the table's words are never file patterns

# shellcheck source=/dev/null
source "$script" || exit 1
if [[ $(complete -p skyrond) != "complete -F _skyrond skyrond" ]]; then
  echo "completion_check: the script does not bind _skyrond to skyrond" >&2
  exit 1
fi

# The words offered for the line (the cursor at its end), sorted, on one line.
offered() {
  local line=$1 word cur prev
  COMP_WORDS=()
  for word in $line; do
    if [[ $word == --*=* ]]; then
      COMP_WORDS+=("${word%%=*}" "=")
      [[ -n ${word#*=} ]] && COMP_WORDS+=("${word#*=}")
    else
      COMP_WORDS+=("$word")
    fi
  done
  [[ $line == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD - 1]}
  # Right after "--name=" bash gives an empty word to complete, the option as the one before it.
  [[ $cur == = ]] && cur=""
  COMPREPLY=()
  _skyrond skyrond "$cur" "$prev"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

# The long options that a --help text lists, and the command words of the program's.
help_options() { grep -o -- '--[a-z][a-z-]*' | sort -u | tr '\n' ' ' | sed 's/ $//'; }
help_commands() { sed -n '/^Commands/,$p' | sed -n 's/^  \([a-z][a-z]*\) .*/\1/p'; }

failures=0
expect() {
  local line=$1 want=$2 got
  got=$(offered "$line")
  if [[ $got != "$want" ]]; then
    printf 'completion_check: "%s"\n  offered:  %s\n  expected: %s\n' "$line" "$got" "$want"
    failures=$((failures + 1))
  fi
}

f=$work/files
while IFS='|' read -r line want; do
  [[ -z $line || $line == \#* ]] && continue
  line=${line//@DATA@/$data}
  expect "${line//@FILES@/$f}" "${want//@FILES@/$f}"
done <<EOF
skyrond re|report
skyrond s|sheet showers
skyrond report --catalogue |2006 2007 2026
skyrond report --catalogue=20|2006 2007 2026
skyrond report --catalogue=|2006 2007 2026
skyrond showers --catalogue 2|2006 2007 2026
# an option given once is not offered again, nor its short form's long one
skyrond report --date 2007-08-12 --d|--data
skyrond report --json --j|
skyrond -h --he|--headless
skyrond report --date |
skyrond zhr --meteors |
skyrond showers --s|
skyrond report --json |--catalogue --data --date --help --site --sites --time
# the codes of the line's catalogue; zhr refuses the daytime streams and is not offered them
skyrond zhr --data @DATA@ --catalogue 2007 --shower A|ACE AMO AUR
skyrond sheet --data @DATA@ --catalogue 2007 --shower A|ACE AMO ARI AUR
skyrond zhr --data=@DATA@ --catalogue=2007 --shower Z|
skyrond sheet --data=@DATA@ --catalogue=2007 --shower Z|ZPE
skyrond sheet --data @DATA@ --shower=G|GDR GEM GUM
skyrond sheet --data $work/nowhere --shower |
# folders and files
skyrond --data @FILES@/|@FILES@/alpha @FILES@/beta
skyrond report --sites @FILES@/l|@FILES@/list.dat
skyrond sheet --pictures @FILES@/a|@FILES@/alpha
# a value that may be left out is completed only after "="
skyrond year --csv=@FILES@/l|@FILES@/list.dat
skyrond year --csv --j|--json
skyrond year --data @DATA@ --catalogue 2007 --shower A|ACE AMO AUR
EOF

# Every option of every --help, and nothing else, after "--"; the commands after "skyrond".
commands=$("$skyrond" --help | help_commands | sort | tr '\n' ' ' | sed 's/ $//')
expect "skyrond --" "$("$skyrond" --help | help_options)"
expect "skyrond " "$( (
  "$skyrond" --help | help_options | tr ' ' '\n'
  echo
  printf '%s\n' $commands
) | sort | tr '\n' ' ' | sed 's/ $//')"
for command in $commands; do
  expect "skyrond $command --" "$("$skyrond" "$command" --help | help_options)"
done

if ((failures > 0)); then
  echo "completion_check: $failures line(s) completed wrongly"
  exit 1
fi
echo "completion_check: the table and the options of skyrond and of $commands complete"
