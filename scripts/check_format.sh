#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format (the committed .clang-format)
# makes of it. Usage: scripts/check_format.sh SOURCE_TREE
set -euo pipefail
cd "$1"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench fuzz scripts -name '*.cpp' -o -name '*.h')
# shellcheck disable=SC2086
if ! clang-format --dry-run --Werror $files; then
  echo "check_format: run clang-format -i on the files above"
  exit 1
fi
echo "check_format: every C++ file is formatted"
