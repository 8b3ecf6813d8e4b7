#!/usr/bin/env bash
# Usage: scripts/build.sh PRESET [TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh
configure=(cmake --preset "$1" --log-level=WARNING)
if [ "$1" = web ]; then
    export NODE_PATH=/usr/share/nodejs # where Debian's emscripten finds its JavaScript modules
    scripts/web-libraries.sh
    configure=(emcmake "${configure[@]}")
fi
"${configure[@]}" >/dev/null
cmake --build --preset "$1" --target "${2:-all}"
