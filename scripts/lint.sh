#!/usr/bin/env bash
# Checks the formatting and runs clang-tidy. Needs a configured release build.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh --checks
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror
# Version 16 is the first that can read GCC 12's <ranges>.
# The browser's own files are compiled only by emscripten, and this build does not know them.
find src tools tests -name '*.cpp' ! -name 'web_*' -print0 |
    xargs -0 -n 4 -P "$(nproc)" clang-tidy-16 -p build/release --quiet --extra-arg=-w 2>&1 |
    { grep -v ' generated\.$' || true; }
echo "Formatting and lint are clean."
