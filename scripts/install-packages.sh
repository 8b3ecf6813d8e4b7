#!/usr/bin/env bash
# Usage: scripts/install-packages.sh [--checks]
# Installs whichever packages of packages.txt are missing. Asks for root only when there is something to do.
set -euo pipefail
cd "$(dirname "$0")/.."

list=$(<packages.txt)
[ "${1:-}" = --checks ] || list=${list%%"# Checks"*}

missing=()
while read -r package condition; do
    # "command=NAME": a command of that name, from wherever, stands in for the package.
    [[ "$condition" == command=* ]] && command -v "${condition#command=}" >/dev/null && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done < <(grep -vE '^\s*(#|$)' <<<"$list")
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
