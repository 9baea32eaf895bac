"""The README's sample outputs are what the program prints.

Every fenced block that follows a line ending in "`skyrond ...`:" (the whole output) or
"`skyrond ...` begins:" (its first lines) is compared with the output of that command, run from the
source folder so that it uses the committed data folder. A command that names a placeholder (DIR,
FILE) or writes a file is left out: its files are not at hand here.

Usage: readme_samples_check.py SKYROND README
"""

import re
import shlex
import subprocess
import sys


def samples(readme):
    """(command, expected lines, whole) for each sample block."""
    found = []
    lookup = re.compile(r"`(skyrond [^`]*)`( begins)?:\n\n+```\n(.*?)```", re.S)
    for match in lookup.finditer(readme):
        command = " ".join(match.group(1).split())
        found.append((command, match.group(3), match.group(2) is None))
    return found


def runnable(command):
    if re.search(r"\b(DIR|FILE)\b", command):
        return False
    return not any(w in ("--png", "--ics", "--pdf") or w.startswith("--csv=")
                   for w in shlex.split(command))


def main():
    skyrond, readme_path = sys.argv[1], sys.argv[2]
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    checked, failures = 0, []
    for command, expected, whole in samples(readme):
        if not runnable(command):
            continue
        words = shlex.split(command)
        run = subprocess.run([skyrond] + words[1:], capture_output=True, text=True)
        printed = run.stdout
        agrees = printed == expected if whole else printed.startswith(expected)
        if run.returncode != 0 or not agrees:
            failures.append((command, expected, printed, run.stderr))
        checked += 1
    for command, expected, printed, errors in failures:
        print(f"README sample differs: {command}\n--- README\n{expected}--- printed\n{printed}"
              f"{errors}")
    if checked == 0:
        print("no README sample found")
        return 1
    print(f"{checked} README samples checked, {len(failures)} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
