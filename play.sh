#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" release korvel
exec "$root/build/release/korvel" "$@"
