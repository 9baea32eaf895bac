#!/usr/bin/env python3
"""Checks the built manual page against the program itself.

Every option that `skyrond --help` lists stands in the page before its COMMANDS section, every
command that it lists has a subsection there, and every option that `skyrond COMMAND --help`
lists stands in that command's subsection. groff must read the page without a warning.
Usage: manual_page_check.py SKYROND MANUAL_PAGE
"""
import re
import subprocess
import sys

OPTION = re.compile(r"(?<![\w-])(--[a-z][a-z-]*|-[a-z])(?![\w-])")


def run(args):
    result = subprocess.run(args, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        sys.exit(f"manual_page_check: {' '.join(args)} ended with {result.returncode}: "
                 f"{result.stderr}")
    return result


def options(help_text):
    return sorted(set(OPTION.findall(help_text)))


def mentions(text, option):
    return re.search(rf"(?<![\w-]){re.escape(option)}(?![\w-])", text) is not None


def commands(help_text):
    """The command words of the program's --help: the lines of its Commands section."""
    section = help_text.split("\nCommands", 1)[1].split("\n", 1)[1]
    return re.findall(r"^  ([a-z]+) ", section, re.MULTILINE)


def rendered_page(page):
    result = run(["groff", "-man", "-Tutf8", "-P-cbou", "-ww", "-rLL=200n", page])
    if result.stderr:
        sys.exit(f"manual_page_check: groff warns about {page}:\n{result.stderr}")
    return result.stdout


def subsections(text):
    """The text before COMMANDS, and the text of each "skyrond NAME" subsection by name."""
    head, rest = text.split("\nCOMMANDS\n", 1)
    rest = re.split(r"\n(?=[A-Z])", rest, maxsplit=1)[0]  # up to the next section
    parts = re.split(r"^   skyrond ([a-z]+)\n", rest, flags=re.MULTILINE)
    return head, dict(zip(parts[1::2], parts[2::2]))


def main(skyrond, page):
    text = rendered_page(page)
    program_part, sections = subsections(text)
    program_help = run([skyrond, "--help"]).stdout
    faults = [f"skyrond --help lists {option}, the page before COMMANDS does not"
              for option in options(program_help) if not mentions(program_part, option)]
    words = commands(program_help)
    if not words:
        faults.append("skyrond --help lists no command")
    for word in words:
        if word not in sections:
            faults.append(f"the page has no subsection 'skyrond {word}'")
            continue
        for option in options(run([skyrond, word, "--help"]).stdout):
            if not mentions(sections[word], option):
                faults.append(f"skyrond {word} --help lists {option}, its subsection does not")
    for fault in faults:
        print(f"manual_page_check: {fault}")
    if faults:
        return 1
    print(f"manual_page_check: the page lists every option of skyrond and of "
          f"{', '.join(words)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
