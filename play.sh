#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
#   ./play.sh --web         builds the browser's version and serves it to this machine's browser
#   ./play.sh --web --lan   serves it to the phones on the local network instead
set -euo pipefail
root=$(dirname "$0")

if [ "${1:-}" = --web ]; then
    shift
    "$root/scripts/build.sh" web
    exec "$root/scripts/serve-web.py" "$root/build/web" "$@"
fi
"$root/scripts/build.sh" release korvel
exec "$root/build/release/korvel" "$@"
