#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
