#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests, the browser's build in a headless browser last.
# Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"

scripts/build.sh web
tests/web/run.sh
