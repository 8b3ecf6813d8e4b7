#!/usr/bin/env bash
# Runs the browser tests on build/web (scripts/build.sh web makes it), in the system's Chromium, headless.
# Usage: tests/web/run.sh [FOLDER FOR THE SCREENSHOTS]
set -euo pipefail
cd "$(dirname "$0")/../.."

# The test's driver, at exactly the lock file's version. It uses the system's browser and never downloads one.
if [ ! -e node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
command -v chromium >/dev/null || { echo "The browser test needs chromium (see packages.txt)." >&2; exit 1; }
status=0
node tests/web/play_test.mjs "$@" || status=$?
node tests/web/storage_test.mjs || status=$?
node tests/web/server_test.mjs || status=$?
node tests/web/package_test.mjs || status=$?
exit "$status"
